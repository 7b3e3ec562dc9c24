// The eleven swords chasing shadows: a ring about the hero that looses its swords one after another at the nearest
// enemy.
#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"
#include "game/summons/fan_detection.h"
#include "game/summons/sword_ring_layout.h"
#include "game/summons/sword_thirteen_objects.h"

namespace ink {
namespace {

/// The ring stands this long before its first sword flies, and then one flies each tenth.
constexpr float kGather = 1, kInterval = 0.1f;
/// A sword aims this much higher than the enemy's origin, at most.
constexpr float kAimRise = 1;
constexpr float kHitShake = 0.1f, kShakeStrength = 0.2f;
constexpr float kNoDistance = 0.00001f;

}  // namespace

// The ring.

void 十一剑逐影生成点::on_enable() { start(依次发射剑()); }

void 十一剑逐影生成点::on_frame() {
  圆形检测周围敌人();
  if (角色基础属性 && 角色基础属性->角色通用脚本 && 角色基础属性->角色通用脚本->中点位置) {
    object().set_position(角色基础属性->角色通用脚本->中点位置->position());
  }
}

void 十一剑逐影生成点::圆形检测周围敌人() {
  敌人列表 = 扇形检测{position(), facing_of(object()), 360, 圆形半径, 圆形射线数量, 敌人}.所有敌人();
}

Handle<Object> 十一剑逐影生成点::找到最近的敌人() {
  std::erase_if(敌人列表, [](const Handle<Object>& enemy) { return !enemy; });
  Handle<Object> nearest;
  float best = 0;
  for (auto enemy = 敌人列表.rbegin(); enemy != 敌人列表.rend(); ++enemy) {
    const float away = distance((*enemy)->position(), position());
    if (!nearest || away < best) {
      nearest = *enemy;
      best = away;
    }
  }
  return nearest;
}

Routine 十一剑逐影生成点::依次发射剑() {
  收回环上的剑(object(), 池::十一剑逐影);
  剑列表.clear();
  co_await next_frame();

  const int count = 剑数量 + (角色祝福 ? 角色祝福->造物本源之力数量() : 0);
  // Each sword hits for its place in the ring.
  剑列表 = 排成剑环(object(), 池::十一剑逐影, count, 半径, 技能序号, [](Object& sword, int place) {
    if (const auto box = sword.get_in_children<角色攻击碰撞>()) box->传入攻击力 = place + 1;
  });
  co_await seconds(kGather);

  for (const Handle<Object>& copy : 剑列表) {
    if (const auto sword = copy ? copy->get<十一剑逐影>() : Handle<十一剑逐影>{}) {
      std::optional<Vec2> aim;
      if (const Handle<Object> enemy = 找到最近的敌人()) {
        aim = enemy->position() + Vec2{0, dice().fraction(0, kAimRise)};
      }
      copy->set_parent(&对象池::物体());
      sword->有角度的移动(aim);
      音效控制器::播放飞剑(0.5f);
    }
    co_await seconds(kInterval);
  }
  对象池::返回(&object());
}

COMPONENT(十一剑逐影生成点, (剑数量, positive), (半径, positive), 圆形射线数量, (圆形半径, positive), 敌人);

// A sword of it.

void 十一剑逐影::on_create() {
  刚体 = get<Body>();
  碰撞体 = get<Collider>();
}

void 十一剑逐影::on_enable() {
  返回对象池计时器.stop();
  碰撞体->set_enabled(false);
}

void 十一剑逐影::有角度的移动(std::optional<Vec2> 敌人位置) {
  碰撞体->set_enabled(true);
  Vec2 way = object().right();
  if (敌人位置) {
    const Vec2 to = *敌人位置 - position();
    way = length(to) > kNoDistance ? normalized(to) : Vec2{};
    if (way != Vec2{}) object().set_rotation(angle_of(way));
  }
  刚体->velocity = way * 速度;
  返回对象池计时器.start(返回对象池时间);
}

void 十一剑逐影::on_frame() {
  if (返回对象池计时器.tick()) 返回对象池();
}

void 十一剑逐影::返回对象池() {
  碰撞体->set_enabled(false);
  返回对象池计时器.stop();
  刚体->velocity = {};
  对象池::返回(池::十一剑逐影, &object());
}

void 十一剑逐影::on_trigger_enter(Object& other) {
  if (!other.has_tag(标签::敌人) || !object().active()) return;
  场景控制器::相机抖动(kHitShake, kShakeStrength);
  返回对象池();
}

COMPONENT(十一剑逐影, (速度, positive), (返回对象池时间, positive));

}  // namespace ink
