// What running skills leave on the hero: the states that their countdowns end, the moves that carry her to a
// sword or an enemy, and the hooks that hurts, kills and fights call.
#include <string>

#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/summons/skill_objects.h"

namespace ink {
namespace {

/// How close counts as arrived, for each move.
constexpr float kSwordArrival = 0.3f, kGhostStepArrival = 0.5f, kFirePalmArrival = 0.2f;
/// The sword intent: a share of the base attack, damage reduction, and a moment's safety.
constexpr float kSwordIntentAttackShare = 0.2f;
constexpr float kSwordIntentReduction = 30;
constexpr float kSwordIntentSafety = 1;
/// A shadow sword points down at first.
constexpr float kShadowSwordRotation = -90;
/// Damage gathered by the energy shield.
constexpr float kShieldShare = 0.2f;

}  // namespace

void 角色_技能::on_frame() { 计时(); }

void 角色_技能::计时() {
  if (无限子弹持续计时器.tick()) {
    是否无限子弹状态 = false;
    set_active(角色通用脚本->无限图标, false);
  }
  if (九剑并辉持续计时器.tick()) {
    是否九剑并辉状态 = false;
    set_active(角色通用脚本->九剑并辉效果, false);
  }
  技能冷却计时器.tick();
  if (技能释放相同计时器.tick()) {
    记录上一个技能释放的名称.clear();
    刷新切换技能();
  }
  if (战争怒吼持续计时器.tick()) {
    是否触发战争怒吼 = false;
    set_active(角色通用脚本->战争怒吼, false);
  }
  if (鬼影步持续计时器.tick()) {
    鬼影步生命偷取加成 = 0;
    角色基础属性->角色生命偷取赋值();
  }
  if (鬼影步防止有墙遮挡做的防护计时器.tick()) 鬼影步结束();
  技能1冷却计时器.tick();
  技能2冷却计时器.tick();
  if (const auto hud = find_status_hud()) {
    hud->技能1冷却当前时间 = 技能1冷却计时器.left();
    hud->技能2冷却当前时间 = 技能2冷却计时器.left();
    hud->技能冷却时间 = 技能冷却时间;
    hud->技能冷却当前时间 = 技能冷却计时器.left();
  }
  const 角色_通用操作& hero = *角色通用操作;
  if (!UI界面::是否打开UI界面 && !hero.是否攻击状态 && !hero.是否冲刺中 && 剑诀自动返回计时器.tick()) 剑诀触发效果();
  if (领悟剑意持续计时器.tick()) {
    领悟剑意攻击力加成 = 0;
    领悟剑意免伤 = 0;
    角色基础属性->角色攻击力赋值();
    角色基础属性->角色免伤赋值();
  }
  if (剑影的剑返回计时器.tick()) {
    是否剑影效果中 = false;
    for (const Handle<Object>& sword : 记录剑影的剑) {
      if (const auto homing = sword ? sword->get<ink::剑影的剑>() : Handle<ink::剑影的剑>{}) homing->开启追踪();
    }
    记录剑影的剑.clear();
  }
}

// Moves, after every frame's steps: each goes at most its speed times the frame's time.

void 角色_技能::on_late_frame() { 移动技能(); }

void 角色_技能::移动技能() {
  const auto move = [&](Vec2 target, float speed) {
    object().set_position(move_towards(position(), target, speed * frame_time()));
    return glm::distance(position(), target);
  };
  if (是否剑诀移动) {
    // A sword that has gone back to the pool, or never came, is reached at once.
    const bool sword_out = 记录剑诀的剑 && 记录剑诀的剑->active();
    if (!sword_out || move(记录剑诀的剑->position(), 剑诀移动速度) < kSwordArrival) {
      角色_通用操作& hero = *角色通用操作;
      object().set_layer(图层::角色);
      是否剑诀移动 = false;
      hero.是否攻击状态 = false;
      开启无敌(false);
      刚体->gravity_scale = hero.记录重力大小;
      hero.是否停止角色控制 = hero.是否播放击飞动画 = hero.是否播放受伤动画 = false;
      hero.角色停止移动并切换回闲置();
      剑诀取消效果();
    }
  }
  if (是否触发鬼影步 && move(记录鬼影步前往位置, 鬼影步移动速度) < kGhostStepArrival) 鬼影步结束();
  if (是否触发火刃掌移动 && move(记录火刃掌前往位置, 火刃掌移动速度) < kFirePalmArrival) 火刃掌结束();
}

void 角色_技能::剑诀触发效果() {
  剑诀自动返回计时器.stop();
  角色通用操作->角色停止移动并切换回闲置();
  刚体->gravity_scale = 0;
  刚体->velocity = {};
  角色通用操作->是否攻击状态 = true;
  是否剑诀移动 = true;
  是否触发剑诀 = false;
  object().set_layer(图层::角色_不与墙壁碰撞);
  开启无敌(true);
}

void 角色_技能::剑诀取消效果() {
  剑诀自动返回计时器.stop();
  是否触发剑诀 = false;
  if (记录剑诀的剑) 对象池::返回(记录剑诀的剑.get());
  记录剑诀的剑 = nullptr;
  剑诀移动速度加成 = 剑诀生命偷取加成 = 0;
  角色基础属性->角色移动速度赋值();
  角色基础属性->角色生命偷取赋值();
}

void 角色_技能::鬼影步结束() {
  if (const Handle<Object> ghost = 对象池::获得(池::鬼影步, 中点())) {
    const float size = ghost->local_scale().y;
    ghost->set_local_scale({object().local_scale().x > 0 ? size : -size, size});
  }
  角色通用操作->角色停止移动();
  开启无敌(false);
  角色通用操作->是否攻击状态 = false;
  鬼影步防止有墙遮挡做的防护计时器.stop();
  记录鬼影步前往位置 = {};
  // Or the hero would be dragged toward the world's origin for good.
  是否触发鬼影步 = false;
}

void 角色_技能::火刃掌结束() {
  是否触发火刃掌移动 = false;
  角色通用操作->角色停止移动();
  开启无敌(false);
  角色通用操作->是否攻击状态 = false;
  记录火刃掌前往位置 = {};
  object().set_layer(图层::角色);
  if (记录火刃掌标记敌人) 记录火刃掌标记敌人->火刃掌标记取消();
  记录火刃掌标记敌人 = nullptr;
}

// Hooks.

void 角色_技能::领悟剑意效果() {
  中点文本("剑意");
  领悟剑意持续计时器.start(领悟剑意持续时间);
  音效控制器::播放释放技能();
  角色基础属性->开启无敌状态(kSwordIntentSafety, true);
  领悟剑意攻击力加成 = static_cast<int>(static_cast<float>(角色基础属性->属性_基础攻击力) * kSwordIntentAttackShare);
  领悟剑意免伤 = kSwordIntentReduction;
  角色基础属性->角色攻击力赋值();
  角色基础属性->角色免伤赋值();
  角色通用脚本->剑意显示(领悟剑意持续时间);
}

namespace {

/// A shadow sword at that point, tethered to the hero's middle, whose hits count for that slot.
Handle<Object> shadow_sword(Vec2 at, int slot, const Handle<Object>& middle) {
  const Handle<Object> sword = 对象池::获得(池::剑影的剑, at);
  if (!sword) return sword;
  if (const auto box = sword->get_in_children<角色攻击碰撞>()) box->手动传入技能序号 = slot;
  sword->set_local_rotation(kShadowSwordRotation);
  if (const auto homing = sword->get<剑影的剑>()) homing->前往位置 = middle;
  return sword;
}

}  // namespace

void 角色_技能::剑影的剑效果() {
  const int slot = 角色基础属性->技能序号;
  if (const Handle<Object> sword = shadow_sword(中点(), slot, 角色通用脚本->中点位置)) 记录剑影的剑.push_back(sword);
  剑影的剑返回计时器.start(剑影的剑返回时间);
  是否剑影效果中 = true;
  记录剑影效果中技能序号 = slot;
}

void 角色_技能::剑影的剑击败敌人效果(Vec2 敌人中心位置) {
  if (!是否剑影效果中) return;
  if (const Handle<Object> sword = shadow_sword(敌人中心位置, 记录剑影效果中技能序号, 角色通用脚本->中点位置))
    记录剑影的剑.push_back(sword);
}

void 角色_技能::受伤时生成效果(int 伤害) {
  if (!是否触发能量盾) return;
  能量盾增加攻击力 += std::max(1, static_cast<int>(static_cast<float>(伤害) * kShieldShare));
  角色基础属性->角色攻击力赋值();
}

}  // namespace ink
