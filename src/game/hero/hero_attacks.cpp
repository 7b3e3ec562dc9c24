// What a press of attack starts, for each hero and each direction of the stick, and how an attack moves the hero.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/hero/hit_shapes.h"
#include "game/hero/other_heroes.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {

namespace {
// How far the stick must be pushed for each kind of attack.
constexpr float kSprintMoveTilt = 0.3f;
constexpr float kRisingTilt = 0.5f;
constexpr float kAirSwordDashTilt = 0.2f;
constexpr float kComboSwordDashTilt = 0.5f;
constexpr float kStraightDownTilt = -0.71f;
constexpr float kSlantDownTilt = -0.3f;

// The Heroine's ground combo.
constexpr int kFirstSwordDashStep = 4;
constexpr int kWhirlStep = 5;

constexpr float kSteepSwordDash = 0.85f;
constexpr float kGravityAfterRising = 0.4f;
constexpr float kSlantDiveShare = 0.666f;
constexpr float kSlashEffectSize = 3;

// The weapon's effect after attacks in a row.
constexpr float kLongestPauseInRow = 1;
constexpr float kFirstWaveDistance = 2.5f;
constexpr float kWaveInterval = 0.2f;

/// Counts from 1 to `last`, and round again.
int next_step(int step, int last) { return step < last ? step + 1 : 1; }
}  // namespace

void 角色_通用操作::攻击() {
  if (是否攻击状态 || input_blocked() || work_claw()) return;
  // A direction pressed in this same frame counts, though no step has seen it yet.
  read_stick();
  连续攻击触发效果();
  是否按下攻击按键 = true;
  角色祝福->战意激增触发效果();
  角色祝福->攻击时生成效果(aimed(0), 角色通用脚本->身前位置->position(), 角色基础属性->中点());
  if (holds_to_fire()) 是否冲刺冷却 = false;

  if (std::exchange(是否冲刺后攻击, false)) {
    attack_from_dash();
  } else if (holds_to_fire() && has_bullet()) {
    if (!是否长按攻击中) begin_hold_fire(true);
    是否播放移动动画 = false;
  } else if (is(英雄::剑十三)) {
    get<操作_剑十三>()->剑灵攻击();
  } else if (is(英雄::女主) && wants_sword_dash()) {
    剑冲刺攻击(false);
  } else if (是否在跳跃中) {
    attack_in_air();
  } else {
    attack_on_ground();
  }
}

void 角色_通用操作::攻击通用() {
  face_stick();
  if (是否播放抓墙动画) 翻转();
  是否攻击状态 = true;
  hang_in_air();
  角色祝福->机械师特殊攻击时生成效果();
  冲刺防卡住计时器.stop();
}

void 角色_通用操作::attack_from_dash() {
  const bool moving = std::abs(输入左右按键) > kSprintMoveTilt;
  if (is(英雄::剑十三)) return moving ? slash_from_dash() : get<操作_剑十三>()->剑灵攻击();
  if (is(英雄::机械师) && has_bullet() && has_clear_shot()) return shoot_from_dash(moving);

  攻击通用();
  play_once(moving ? "attack/attack_sprint_move" : "attack/attack_sprint");
  if (is(英雄::女主)) shape_hit_box(moving ? hit_shapes::kSwordThrust : hit_shapes::kSwordWhirl);
  if (is(英雄::战族少女)) shape_hit_box(hit_shapes::kFistSprint);
}

void 角色_通用操作::slash_from_dash() {
  攻击通用();
  play_once("attack/attack_sprint");
  if (auto slash = 对象池::获得(池::剑十三斩击, 角色通用脚本->身前位置->position())) {
    slash->set_local_scale(Vec2{-facing(), 1} * kSlashEffectSize);
  }
  音效控制器::播放剑鸣(0.5f);
}

void 角色_通用操作::attack_on_ground() {
  攻击通用();
  if (is(英雄::战族少女) && 输入上下按键 >= kRisingTilt) return uppercut();
  if (!try_shot_upward() && !try_shot_ahead()) ground_combo();
}

void 角色_通用操作::attack_in_air() {
  if (try_special_in_air() || 空中攻击冷却计时器.running()) return;
  攻击通用();
  if (!try_shot_ahead()) air_combo();
}

bool 角色_通用操作::try_special_in_air() {
  const bool down = 输入上下按键 <= kSlantDownTilt;
  const bool straight_down = 输入上下按键 <= kStraightDownTilt;
  if (is(英雄::战族少女) && 输入上下按键 > kRisingTilt && 攻击上冲冷却计时器.idle()) {
    攻击通用();
    空中攻击冷却计时器.stop();
    空中攻击序号 = 0;
    攻击上冲冷却计时器.start(攻击上冲冷却时间);
    uppercut();
  } else if (is(英雄::战族少女) && down) {
    dive(straight_down ? 是否攻击下冲 : 是否攻击斜下冲);
  } else if (down && can_shoot()) {
    shoot_downward(straight_down);
  } else {
    return false;
  }
  return true;
}

void 角色_通用操作::ground_combo() {
  空中攻击序号 = 0;
  攻击序号 = next_step(攻击序号, 攻击最大序号);
  if (攻击序号 == 攻击最大序号) 攻击上冲冷却计时器.stop();
  if (is(英雄::女主) && 攻击序号 >= kFirstSwordDashStep && std::abs(输入左右按键) > kComboSwordDashTilt) {
    return 剑冲刺攻击(true);
  }
  play_once(fmt::format("attack/attack_{}", 攻击序号));
  shape_hit_box_for_combo();
}

void 角色_通用操作::air_combo() {
  攻击序号 = 0;
  空中攻击序号 = next_step(空中攻击序号, 空中攻击最大序号);
  play_once(fmt::format("attack/attack_sky_{}", 空中攻击序号));
  shape_hit_box_for_combo();
  if (空中攻击序号 < 空中攻击最大序号) return;
  攻击上冲冷却计时器.stop();
  空中攻击冷却计时器.start(空中攻击冷却时间);
}

void 角色_通用操作::uppercut() {
  play_once("attack/attack_ground_up");
  shape_hit_box(hit_shapes::kFist);
}

void 角色_通用操作::dive(bool& kind) {
  攻击通用();
  kind = true;
  是否攻击中受伤不会被击飞跳跃 = true;
  play_looping("attack/attack_sky_xiachong");
  shape_hit_box(hit_shapes::kFistDive);
}

bool 角色_通用操作::wants_sword_dash() const {
  if (攻击上冲冷却计时器.running() || 攻击上冲计时器.running()) return false;
  if (!是否在跳跃中) return 输入上下按键 > kRisingTilt;
  return 空中攻击冷却计时器.running() || std::abs(输入上下按键) > kAirSwordDashTilt;
}

void 角色_通用操作::剑冲刺攻击(bool 是否普通攻击) {
  攻击通用();
  刚体->gravity_scale = 记录重力大小;
  if (!是否普通攻击) 攻击上冲冷却计时器.start(攻击上冲冷却时间);
  空中攻击序号 = 0;
  play_looping("attack/攻击上冲_循环");
  shape_hit_box(hit_shapes::kSwordDash);
  音效控制器::播放剑冲刺(0.3f);
  攻击上冲计时器.start(攻击上冲时间);

  摇杆方向 = normalized({输入左右按键, 输入上下按键});
  if ((是否普通攻击 && 是否站在地上) || 摇杆方向 == Vec2{}) 摇杆方向 = kRight * facing();
  const Vec2 place = 摇杆方向.y > kSteepSwordDash ? 角色通用脚本->头顶位置->position() : 角色基础属性->中点();
  对象池::获得(池::剑击中刀光, place, {.旋转角度 = angle_of(摇杆方向)});
}

void 角色_通用操作::end_sword_dash() {
  end_rising();
  空中攻击冷却计时器.stop();
  是否攻击状态 = false;
  攻击碰撞体隐藏();
  play_looping("idle");
}

void 角色_通用操作::end_rising() {
  是否攻击上冲 = false;
  刚体->velocity = {};
  刚体->gravity_scale = kGravityAfterRising;
  攻击上冲恢复重力计时器.start(攻击上冲恢复重力时间);
}

void 角色_通用操作::move_with_attack() {
  Vec2& velocity = 刚体->velocity;
  const float ahead = object().local_scale().x;
  if (是否攻击上冲) velocity = {0, 攻击上冲速度};
  if (攻击上冲计时器.running()) velocity = 摇杆方向 * 攻击上冲速度;
  if (攻击上冲计时器.tick()) end_sword_dash();
  if (是否攻击下冲) velocity = kDown * 攻击下冲速度 * kStepLength;
  if (是否攻击斜下冲) velocity = Vec2{ahead * kSlantDiveShare, -1} * 攻击斜下冲速度 * kStepLength;
  if (是否冲刺攻击) velocity.x = ahead * 冲刺攻击速度 * kStepLength;
  if (是否蓄力冲刺中) velocity.x = ahead * 2 * 冲刺攻击速度 * kStepLength;
  if (蓄力冲刺中计时器.tick() || (是否蓄力冲刺中 && 是否近距离前方有敌人)) end_charge_dash();
  if (攻击上冲恢复重力计时器.tick()) 恢复重力计时器.start(恢复重力时间);
}

void 角色_通用操作::end_attack() {
  是否攻击中受伤不会被击飞跳跃 = false;
  角色停止移动();
  是否攻击状态 = false;
  攻击序号归0计时器.start(攻击序号归0时间);
  恢复重力计时器.start(恢复重力时间);
}

void 角色_通用操作::刷新攻击碰撞体大小(float offsetX, float offsetY, float sizeX, float sizeY) {
  shape_hit_box({{offsetX, offsetY}, {sizeX, sizeY}});
}

void 角色_通用操作::shape_hit_box(const HitShape& shape) {
  攻击碰撞体->offset = shape.offset;
  攻击碰撞体->size = shape.size;
}

void 角色_通用操作::shape_hit_box_for_combo() {
  if (is(英雄::女主)) shape_hit_box(攻击序号 == kWhirlStep ? hit_shapes::kSwordWhirl : hit_shapes::kSword);
  if (is(英雄::战族少女)) shape_hit_box(hit_shapes::kFist);
  if (is(英雄::机械师)) shape_hit_box(hit_shapes::kGunStock);
}

void 角色_通用操作::攻击碰撞体隐藏() {
  角色攻击碰撞& box = *角色攻击碰撞脚本;
  box.击中特效类型 = 记录击中特效类型;
  box.是否可以击飞敌人 = false;
  box.击飞敌人方式 = box.记录击飞敌人方式;
  box.是否技能伤害 = 记录是否技能伤害;
  box.是否角色攻击 = 记录是否角色攻击;
  box.object().set_active(false);
}

void 角色_通用操作::连续攻击触发效果() {
  if (!是否连续攻击后有额外效果) return;
  连续攻击归0计时器.start(kLongestPauseInRow);
  if (++连续攻击当前次数 < 连续攻击达到次数) return;
  连续攻击当前次数 = 0;
  if (连续攻击效果类型 == "剑气") start(release_sword_qi());
}

Routine 角色_通用操作::release_sword_qi() {
  for (int i = 0; i <= 角色祝福->造物本源之力数量(); ++i) {
    const float x = position().x + facing() * (kFirstWaveDistance + static_cast<float>(i));
    if (auto wave = 对象池::获得(池::额外剑气, {x, 角色基础属性->中点().y})) {
      // It is drawn facing left.
      wave->set_local_scale(Vec2{-facing(), 1} * wave->local_scale().y);
    }
    co_await seconds(kWaveInterval);
  }
}

}  // namespace ink
