#include "game/summons/sword_spirits.h"

#include <algorithm>
#include <string>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_stats.h"
#include "game/hero/sword_thirteen.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"

namespace ink {
namespace {

/// His nine swords. The slower ones fly through the ground; the ghost-flame fireball also flies longer.
constexpr 剑灵武器 kSwords[] = {
    {"听雪"},
    {"赤焰剑"},
    {"无痕", 1, 0.7f},
    {"殇月", 0.7f, 0.7f, 1, false},
    {"霜华"},
    {"寒魄"},
    {"鬼灵焰火球", 0.7f, 0.7f, 1.5f, false},
    {"蚀魂"},
    {"苍澜"},
};

/// A returning sword nearer than this to the hero is back.
constexpr float kArrival = 0.1f;
/// Within this distance a returning sword points straight at the hero; further off it turns by this over the distance.
constexpr float kHoming = 1.1f;
constexpr float kWallShake = 0.3f, kEnemyShake = 0.1f, kShakeStrength = 0.2f;

std::string child_name(std::string_view sword) { return "武器_" + std::string(sword); }

/// Shows the child of the sword that the hero carries, and hides the others; gives the one shown.
Handle<Object> show_sword(Object& holder, const 角色_基础属性* stats) {
  Handle<Object> shown;
  for (const 剑灵武器& sword : kSwords) {
    const Handle<Object> child = holder.child(child_name(sword.名称));
    if (!child) continue;
    const bool carried = stats && stats->当前武器名称 == sword.名称;
    child->set_active(carried);
    if (carried) shown = child;
  }
  return shown;
}

}  // namespace

bool 飞回角色(Object& sword, Vec2 home, float speed) {
  const float left = distance(sword.position(), home);
  const float step = speed * frame_time();
  // His body's layer never meets the sword's, and a step longer than what is left would carry it past him, to swing
  // about him for ever: it is back as soon as a step reaches him.
  if (left <= step) {
    sword.set_position(home);
    return true;
  }
  const float heading = sword.rotation();
  const float share = std::min(kHoming / left, 1.0f);
  sword.set_rotation(heading + angle_between(heading, angle_of(home - sword.position())) * share);
  sword.set_position(sword.position() + sword.right() * step);
  return distance(sword.position(), home) < kArrival;
}

const 剑灵武器* 找剑灵武器(std::string_view 名称) {
  const auto found = std::ranges::find(kSwords, 名称, &剑灵武器::名称);
  return found == std::end(kSwords) ? nullptr : found;
}

// The spirit.

void 剑灵::on_enable() { start(刷新武器显示()); }

Routine 剑灵::刷新武器显示() {
  co_await next_frame();
  show_sword(object(), 角色基础属性.get());
}

void 剑灵::跟随移动移动() {
  if (!获取跟随位置 || !获取高度跟随位置) return;
  const Object& followed = *获取跟随位置;
  const float facing = followed.local_scale().x;
  if (facing == 0) return;
  const float behind = facing > 0 ? -向后的距离 : 向后的距离;
  const Vec2 target{followed.position().x + behind, 获取高度跟随位置->position().y + 高度};
  const float share = std::clamp(速度 * frame_time(), 0.0f, 1.0f);
  object().set_position(position() + (target - position()) * share);
  if (distance(position(), followed.position()) > 向后的距离) object().set_local_scale({facing > 0 ? 1.0f : -1.0f, 1});
}

COMPONENT(剑灵, 获取跟随位置, 获取高度跟随位置, 向后的距离, 高度, (速度, positive), 当前高度, 角色基础属性);

// The flying sword.

void 剑灵攻击::on_create() { 刚体 = get<Body>(); }

void 剑灵攻击::on_enable() {
  if (!角色基础属性) 角色基础属性 = find_tagged<角色_基础属性>(标签::角色);
  if (!角色祝福) 角色祝福 = find_tagged<角色_祝福>(标签::角色);
  刷新武器显示();
  是否触碰角色 = 是否返回 = 是否不跟墙壁接触 = false;
  // A copy taken back while it was stuck would otherwise turn round early on its next flight.
  与墙壁接触后返回计时器.stop();
  默认返回计时器.start(默认返回时间);
  if (武器碰撞体) 武器碰撞体->set_enabled(true);
  const float bonus = 角色祝福 ? 角色祝福->听雪余音返回速度百分比 : 0;
  返回速度 = 返回速度倍速 * (速度 + 速度 * bonus * 0.01f);
}

void 剑灵攻击::刷新武器显示() {
  速度倍速 = 返回速度倍速 = 1;
  是否武器不会嵌入墙壁 = false;
  float time_factor = 1;
  const Handle<Object> shown = show_sword(object(), 角色基础属性.get());
  if (const 剑灵武器* sword = 角色基础属性 ? 找剑灵武器(角色基础属性->当前武器名称) : nullptr; sword && shown) {
    武器碰撞体 = shown->get<Collider>();
    速度倍速 = sword->速度倍速;
    返回速度倍速 = sword->返回速度倍速;
    是否武器不会嵌入墙壁 = !sword->是否嵌入墙壁;
    time_factor = sword->时间倍速;
  }
  当前返回对象池时间 = 返回对象池时间 * time_factor;
  返回对象池计时器.start(当前返回对象池时间);
}

void 剑灵攻击::有角度的移动(std::optional<Vec2> 敌人位置, Handle<Object> 返回位置) {
  Vec2 way{};
  if (!敌人位置) {
    if (!剑十三脚本) {
      角色位置 = 返回位置;
      return;
    }
    if (剑十三脚本->是否人物翻转()) object().set_rotation(180);
    way = object().right();
  } else {
    way = normalized(*敌人位置 - position());
    if (way != Vec2{}) object().set_rotation(angle_of(way));
  }
  if (刚体) 刚体->velocity = way * 速度 * 速度倍速;
  角色位置 = 返回位置;
}

void 剑灵攻击::turn_back() {
  if (刚体) 刚体->velocity = {};
  是否返回 = 是否不跟墙壁接触 = true;
  if (武器碰撞体) 武器碰撞体->set_enabled(true);
}

void 剑灵攻击::on_frame() {
  if (返回对象池计时器.tick()) {
    是否返回 = true;
    if (刚体) 刚体->velocity = {};
  }
  if (与墙壁接触后返回计时器.tick()) turn_back();
  if (默认返回计时器.tick()) {
    log_debug("触发默认返回");
    turn_back();
  }
  if (!是否返回 || !角色位置) return;
  if (飞回角色(object(), 角色位置->position(), 返回速度)) 返回对象池();
}

void 剑灵攻击::停止移动后返回角色() {
  if (武器碰撞体) 武器碰撞体->set_enabled(false);
  if (刚体) 刚体->velocity = {};
  返回对象池计时器.stop();
  const float bonus = 角色祝福 ? 角色祝福->听雪余音返回速度百分比 : 0;
  const float reduction = 角色基础属性 ? static_cast<float>(角色基础属性->属性_当前冷却缩减) : 0;
  与墙壁接触后返回计时器.start(与墙壁接触后返回时间 * (1 - (bonus + reduction) * 0.01f));
}

void 剑灵攻击::返回对象池() {
  if (!是否返回 || 是否触碰角色) return;
  是否触碰角色 = true;
  if (!是否是剑灵攻击) return;
  if (剑十三脚本 && 是否生成剑灵) 剑十三脚本->生成剑灵(1);
  对象池::返回(&object());
}

void 剑灵攻击::on_trigger_enter(Object& other) {
  if (other.has_tag(标签::角色)) {
    返回对象池();
  } else if (other.has_tag(标签::地面) && !是否不跟墙壁接触 && !是否武器不会嵌入墙壁) {
    停止移动后返回角色();
    if (!是否返回) 场景控制器::相机抖动(kWallShake, kShakeStrength);
  } else if (other.has_tag(标签::敌人)) {
    场景控制器::相机抖动(kEnemyShake, kShakeStrength);
  }
}

COMPONENT(剑灵攻击, (速度, positive), (返回对象池时间, positive), 与墙壁接触后返回时间, (默认返回时间, positive),
          是否是剑灵攻击);

}  // namespace ink
