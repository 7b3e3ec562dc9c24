/*
 * Picks the girl's attack from the stick's tilt and from whether she is in the air, and drives her
 * dives, her charge dash and her rage. An attack sets a flag on the shared controller, and 攻击移动
 * turns the flags into velocity and decides when the dash ends. Hits raise rage, and time without
 * a hit drains it. Each change of rage works out the critical bonus again, and with it the flame
 * drawn on her body.
 */
#include "game/hero/war_clan_girl.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/physics/body.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"
#include "game/stat_bonuses.h"

namespace ink {

namespace {
constexpr float kRisingTilt = 0.5f;
constexpr float kStraightDownTilt = -0.71f;
constexpr float kSlantDownTilt = -0.3f;
// Sideways speed for each unit of fall, which puts the slanted dive about 34 degrees off the
// vertical.
constexpr float kSlantDiveShare = 0.666f;

/// She takes this many percent less damage while she charges.
constexpr int kChargeGuard = 30;
constexpr float kChargeDashPerSecondHeld = 0.1f;
// Caps the whole dash, its base time included, and not just the part gained by holding.
constexpr float kLongestChargeDash = 0.3f;

/// What her own hits give her, and what a critical hit gives besides.
constexpr float kRagePerHit = 2.5f;
constexpr float kRagePerCriticalHit = 10;
constexpr float kRageLostPerStep = 2;
/// Each point of rage above this is one of critical rate.
constexpr float kCalmRage = 50;
constexpr std::string_view kRageSlot = "怒气";
}  // namespace

COMPONENT(操作_战族少女, 攻击下冲速度, 攻击斜下冲速度, 蓄力冲刺中时间, 属性_最大怒气值, 怒气值开始减少时间,
          怒气值减少时间, 技能生成点, 法天象地持续时间);

void 操作_战族少女::on_assembled() {
  角色专属操作::on_assembled();
  if (角色基础属性) ADD_BONUS(角色基础属性->加成(角色属性::暴击率), *this, 怒气值增加暴击率);
}

void 操作_战族少女::on_destroy() {
  if (角色基础属性) 角色基础属性->移除加成(*this);
}

void 操作_战族少女::on_frame() {
  更新怒气值();
  if (法天象地持续计时器.tick()) 结束法天象地();
}

// On the ground a tilt of exactly 0.5 already gives the uppercut, while in the air it has to be
// above 0.5.
void 操作_战族少女::攻击() {
  角色_通用操作& hero = *角色通用操作;
  if (hero.是否在跳跃中) {
    if (!try_special_in_air()) 空中攻击();
    return;
  }
  hero.攻击通用();
  if (hero.输入上下按键 >= kRisingTilt) return uppercut();
  hero.地面连击();
}

// Returns false with nothing changed, so that the caller can do the plain air attack instead. That
// includes an upward tilt while the rising attack is still cooling down.
bool 操作_战族少女::try_special_in_air() {
  角色_通用操作& hero = *角色通用操作;
  if (hero.输入上下按键 > kRisingTilt && hero.攻击上冲冷却计时器.idle()) {
    hero.攻击通用();
    // The rising attack clears the air combo, so the next air attack starts from the first again,
    // without a wait.
    hero.空中攻击冷却计时器.stop();
    hero.空中攻击序号 = 0;
    hero.攻击上冲冷却计时器.start(hero.攻击上冲冷却时间);
    uppercut();
  } else if (hero.输入上下按键 <= kSlantDownTilt) {
    // A tilt of -0.8 dives straight down, and -0.5 dives at a slant. The flag goes by reference,
    // so dive sets the controller's own member, which 攻击移动 reads.
    dive(hero.输入上下按键 <= kStraightDownTilt ? hero.是否攻击下冲 : hero.是否攻击斜下冲);
  } else {
    return false;
  }
  return true;
}

void 操作_战族少女::uppercut() {
  角色通用操作->play_once("attack/attack_ground_up");
  角色通用操作->shape_hit_box(hit_shapes::kFist);
}

void 操作_战族少女::dive(bool& kind) {
  角色_通用操作& hero = *角色通用操作;
  hero.攻击通用();
  kind = true;
  hero.是否攻击中受伤不会被击飞跳跃 = true;
  hero.play_looping("attack/attack_sky_xiachong");
  hero.shape_hit_box(hit_shapes::kFistDive);
}

HitShape 操作_战族少女::连击攻击形状(int /*序号*/, bool /*是否空中*/) const { return hit_shapes::kFist; }

std::optional<HitShape> 操作_战族少女::冲刺攻击形状(bool /*向前*/) const { return hit_shapes::kFistSprint; }

void 操作_战族少女::攻击移动() {
  角色_通用操作& hero = *角色通用操作;
  Vec2& velocity = hero.刚体->velocity;
  const float ahead = hero.object().local_scale().x;
  // The order decides between flags: the slanted dive overwrites the straight one, and the charge
  // dash replaces only the sideways part.
  if (hero.是否攻击下冲) velocity = kDown * 攻击下冲速度 * kStepLength;
  if (hero.是否攻击斜下冲) velocity = Vec2{ahead * kSlantDiveShare, -1} * 攻击斜下冲速度 * kStepLength;
  if (hero.是否蓄力冲刺中) velocity.x = ahead * 2 * hero.冲刺攻击速度 * kStepLength;
  // The tick stands first so that the countdown advances on every call. The dash ends when time
  // runs out or an enemy is close ahead, whichever comes first.
  if (蓄力冲刺中计时器.tick() || (hero.是否蓄力冲刺中 && hero.是否近距离前方有敌人)) end_charge_dash();
}

void 操作_战族少女::俯冲落地() {
  音效控制器::播放砸地(0.5f);
  对象池::获得(池::俯冲砸地效果, position());
}

void 操作_战族少女::释放蓄力() {
  角色_通用操作& hero = *角色通用操作;
  hero.play_looping("attack/蓄力冲刺中");
  hero.是否蓄力冲刺中 = true;
  // With a base of 0.1, holding for 1.5 seconds gives 0.25, and holding for 3 would give 0.4 but
  // is cut to 0.3.
  蓄力冲刺中计时器.start(std::min(蓄力冲刺中时间 + kChargeDashPerSecondHeld * hero.攻击蓄力时间, kLongestChargeDash));
  // Without gravity the dash does not sink.
  hero.刚体->gravity_scale = 0;
}

void 操作_战族少女::end_charge_dash() {
  角色_通用操作& hero = *角色通用操作;
  hero.角色停止移动();
  蓄力冲刺中计时器.stop();
  hero.play_once("attack/蓄力冲刺结束攻击");
  if (auto punch = 对象池::获得(池::蓄力轰拳, hero.获取骨骼位置("攻击生成点")))
    punch->set_local_scale({hero.facing(), 1});
  音效控制器::播放爆炸();
  set_charge_guard(false);
}

void 操作_战族少女::中止() {
  // Stopped so that the countdown cannot run out later and set off the closing punch.
  蓄力冲刺中计时器.stop();
  if (角色通用操作->蓄力免伤加成 != 0) set_charge_guard(false);
}

void 操作_战族少女::set_charge_guard(bool on) {
  set_active(角色通用操作->角色通用脚本->蓄力, on);
  角色通用操作->蓄力免伤加成 = on ? kChargeGuard : 0;
  // The controller's bonus takes effect through this recalculation, so it has to follow the
  // assignment.
  角色基础属性->角色免伤赋值();
}

void 操作_战族少女::击中敌人() { 怒气值增加显示(kRagePerHit); }
void 操作_战族少女::暴击敌人() { 怒气值增加显示(kRagePerCriticalHit); }

void 操作_战族少女::怒气值增加显示(float 数值) {
  属性_当前怒气值 = std::min(属性_最大怒气值, 属性_当前怒气值 + 数值);
  刷新怒气值暴击率();
  角色通用操作->角色通用脚本->怒气值显示(属性_当前怒气值, 属性_最大怒气值);
  // A hit halts any drain under way and starts the calm wait over.
  怒气值减少计时器.stop();
  怒气值开始减少计时器.start(怒气值开始减少时间);
}

// Two countdowns in a row: the wait after the last hit, then the drain steps. Each step starts the
// next only while rage is left, so the drain ends at zero.
void 操作_战族少女::更新怒气值() {
  if (怒气值开始减少计时器.tick()) 怒气值减少计时器.start(怒气值减少时间);
  if (!怒气值减少计时器.tick()) return;

  属性_当前怒气值 = std::max(0.0f, 属性_当前怒气值 - kRageLostPerStep);
  if (属性_当前怒气值 > 0) 怒气值减少计时器.start(怒气值减少时间);
  角色通用& display = *角色通用操作->角色通用脚本;
  if (属性_当前怒气值 > 属性_最大怒气值 / 2) {
    display.怒气值显示(属性_当前怒气值, 属性_最大怒气值);
  } else if (属性_当前怒气值 > 0) {
    display.怒气值显示但不启用隐藏计时器(属性_当前怒气值, 属性_最大怒气值);
  }
  刷新怒气值暴击率();
}

void 操作_战族少女::刷新怒气值暴击率() {
  // With a maximum of 100, rage of 63.5 gives 13 points of critical rate, and 50 gives none.
  怒气值增加暴击率 = 属性_当前怒气值 > 属性_最大怒气值 / 2 ? std::trunc(属性_当前怒气值 - kCalmRage) : 0;
  角色基础属性->角色暴击率赋值();
  刷新怒气火焰();
}

void 操作_战族少女::刷新怒气火焰() {
  const float share = 属性_当前怒气值 / 属性_最大怒气值;
  // A share of 0.4 is level 1, 0.5 is level 2, and only a full bar is level 3.
  const int level = share >= 1 ? 3 : share >= 0.5f ? 2 : share >= 1 / 3.0f ? 1 : 0;
  const auto skeleton = get<Skeleton>();
  // A body drawn without the slot shows her rage on the bar alone.
  if (level == 怒气火焰等级 || !skeleton || !skeleton->find_bone(kRageSlot)) return;
  // Stored only once the slot is known to exist, so a level that could not be drawn is tried again
  // on the next change.
  怒气火焰等级 = level;
  if (level == 0) return skeleton->clear_attachment(kRageSlot);
  skeleton->set_attachment(kRageSlot, fmt::format("怒气_{}", level));
}

}  // namespace ink
