// The Mechanic's aimed shots, and guns that fire while attack is held. The bullets are the Mechanic's own script's.
#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "game/assets/assets.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/other_heroes.h"
#include "game/names.h"

namespace ink {

namespace {
// Aims and paces the Mechanic's fire. For single shots the stick's tilt becomes an elevation,
// aimed turns that into an angle for the side she faces, and 角色攻速 starts the wait that can_shoot
// checks. Held fire runs apart from this: begin_hold_fire starts a bullet timer, hold_fire spends
// and aims while it lasts, and end_hold_fire stops it.
constexpr float kStraightUpTilt = 0.75f;
constexpr float kSlantUpTilt = 0.3f;
/// Between shots, at a fire rate of 1.
constexpr float kShotInterval = 0.5f;
// The rate is a divisor, so it needs a floor: at 0.01 with no bonus, shots are 50 seconds apart.
constexpr float kSlowestFireRate = 0.01f;

/// In degrees above the horizon.
float elevation_for(float stick_up) {
  // A tilt of 0.75 gives 90, 0.5 gives 45, and 0.3 or anything lower, down included, gives 0.
  if (stick_up >= kStraightUpTilt) return 90;
  return stick_up > kSlantUpTilt ? 45 : 0;
}
}  // namespace

bool 角色_通用操作::holds_to_fire() const { return 角色基础属性->当前武器 && 角色基础属性->当前武器->是否长按攻击; }

bool 角色_通用操作::has_bullet() const { return is(英雄::机械师) && 角色基础属性->当前子弹数量 > 0; }

bool 角色_通用操作::can_shoot() const { return has_bullet() && 攻速计时器.idle(); }

bool 角色_通用操作::has_clear_shot() const { return !是否前方有敌人 && !是否近距离前方可破坏物; }

float 角色_通用操作::aimed(float elevation) const {
  // Facing left mirrors the angle and keeps its sign: 45 becomes 135, -45 becomes -135, and 0
  // becomes 180.
  return 是否面向右() ? elevation : std::copysign(180.0f, elevation) - elevation;
}

void 角色_通用操作::角色攻速() {
  const float rate = std::max(角色基础属性->当前武器->枪攻速, kSlowestFireRate);
  // At rate 1 a bonus of 100 halves the gap, from 0.5 to 0.25 seconds.
  攻速计时器.start(kShotInterval / (rate * (1 + 角色祝福->攻速加成百分比 / 100)));
}

bool 角色_通用操作::try_shot_upward() {
  const float elevation = elevation_for(输入上下按键);
  if (elevation == 0 || !can_shoot()) return false;
  子弹发射角度 = aimed(elevation);
  play_once(elevation == 90 ? "attack/attack_ground_up" : "attack/attack_远程_45度");
  角色攻速();
  return true;
}

bool 角色_通用操作::try_shot_ahead() {
  if (!can_shoot() || !has_clear_shot()) return false;
  shoot_ahead();
  角色攻速();
  return true;
}

void 角色_通用操作::shoot_ahead() {
  子弹发射角度 = aimed(0);
  play_once("attack/attack_远程_0度");
}

void 角色_通用操作::shoot_downward(bool straight) {
  攻击通用();
  子弹发射角度 = aimed(straight ? -90 : -45);
  play_looping(straight ? "attack/attack_sky_远程_下0度" : "attack/attack_sky_远程_下45度");
  角色攻速();
}

void 角色_通用操作::shoot_from_dash(bool moving) {
  if (holds_to_fire()) {
    角色停止移动();
    // A standing start pays for its first bullet now, a moving one when the timer first runs out.
    begin_hold_fire(!moving);
    刚体->gravity_scale = 记录重力大小_掉落;
  } else {
    攻击通用();
    shoot_ahead();
  }
}

void 角色_通用操作::begin_hold_fire(bool spend_at_once) {
  是否长按攻击中 = true;
  skeletonAnimation->clear();
  长按攻击扣除子弹计时器.start(长按攻击扣除子弹时间);
  if (spend_at_once) get<操作_机械师>()->扣除子弹();
}

void 角色_通用操作::end_hold_fire() {
  是否长按攻击中 = false;
  长按攻击扣除子弹计时器.stop();
  play_looping("idle");
}

void 角色_通用操作::hold_fire() {
  if (长按攻击扣除子弹计时器.tick()) {
    // If the hold ended elsewhere, the timer still costs this last bullet but is not started
    // again.
    if (是否长按攻击中) 长按攻击扣除子弹计时器.start(长按攻击扣除子弹时间);
    get<操作_机械师>()->扣除子弹();
    // Checked after spending, so the last bullet ends the hold and stops the timer just restarted.
    if (是否长按攻击中 && !has_bullet()) end_hold_fire();
  }
  if (是否长按攻击中 && holds_to_fire() && has_bullet()) {
    const float elevation = elevation_for(输入上下按键);
    子弹发射角度 = aimed(elevation);
    skeletonAnimation->loop(fmt::format("attack/attack_长按_{}度_移动中", to_int(elevation)));
  }
  // Written on each call, so walk gets its full speed back once the hold is over.
  角色基础属性->移动速度减速倍数 = 是否长按攻击中 ? 角色基础属性->移动速度减速倍数记录 : 1;
}

}  // namespace ink
