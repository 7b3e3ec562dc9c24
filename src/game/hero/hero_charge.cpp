// Holding attack to charge, and letting it go.
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/hit_shapes.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {

namespace {
constexpr float kThrustFlashDistance = 2;
/// War-Clan Girl takes this many percent less damage while she charges.
constexpr int kChargeGuard = 30;
constexpr float kChargeDashPerSecondHeld = 0.1f;
constexpr float kLongestChargeDash = 0.3f;
constexpr float kEnergyPerTick = 2;
}  // namespace

void 角色_通用操作::charge() {
  if (!是否按下攻击按键 || input_blocked() || holds_to_fire()) return;
  攻击蓄力时间 += frame_time();
  if (攻击蓄力时间 < 攻击蓄力最大时间 || is(英雄::剑十三)) return;

  是否攻击状态 = true;
  if (!是否蓄力状态) begin_charge();
  if (蓄力回复计时器.tick()) {
    蓄力回复计时器.start(蓄力回复时间);
    角色基础属性->回复能量条(kEnergyPerTick);
    对象池::获得(池::回复能量, 角色基础属性->中点());
  }
}

void 角色_通用操作::begin_charge() {
  是否蓄力状态 = true;
  角色停止移动();
  play_looping("attack/蓄力");
  音效控制器::播放蓄力_剑();
  对象池::获得(池::蓄力, 角色基础属性->中点());
  if (is(英雄::战族少女)) set_charge_guard(true);
  if (is(英雄::机械师)) 蓄力回复计时器.start(蓄力回复时间);
}

void 角色_通用操作::攻击抬手() {
  是否按下攻击按键 = false;
  if (input_blocked()) return drop_charge();
  if (holds_to_fire()) {
    是否攻击状态 = false;
    长按攻击扣除子弹计时器.stop();
    if (是否长按攻击中) return end_hold_fire();
  }
  if (std::exchange(是否蓄力状态, false)) release_charge();
  攻击蓄力时间 = 0;
}

// Without this the hero would go on charging after a page closes, with the key long since up.
void 角色_通用操作::drop_charge() {
  攻击蓄力时间 = 0;
  if (!是否蓄力状态) return;
  中止当前动作();
  play_looping("idle");
}

void 角色_通用操作::release_charge() {
  if (is(英雄::女主)) {
    play_once("attack/蓄力攻击");
    shape_hit_box(hit_shapes::kSwordThrust);
    音效控制器::播放剑冲刺(cosmetic_dice().fraction(0.3f, 0.5f));
    对象池::获得(池::剑击中刀光, 角色基础属性->中点() + kRight * facing() * kThrustFlashDistance, {.旋转角度 = 0});
  } else if (is(英雄::战族少女)) {
    play_looping("attack/蓄力冲刺中");
    是否蓄力冲刺中 = true;
    蓄力冲刺中计时器.start(std::min(蓄力冲刺中时间 + kChargeDashPerSecondHeld * 攻击蓄力时间, kLongestChargeDash));
    刚体->gravity_scale = 0;
  } else {
    play_once("attack/蓄力结束");
  }
}

void 角色_通用操作::end_charge_dash() {
  角色停止移动();
  蓄力冲刺中计时器.stop();
  play_once("attack/蓄力冲刺结束攻击");
  if (auto punch = 对象池::获得(池::蓄力轰拳, 获取骨骼位置("攻击生成点"))) punch->set_local_scale({facing(), 1});
  音效控制器::播放爆炸();
  set_charge_guard(false);
}

void 角色_通用操作::set_charge_guard(bool on) {
  set_active(角色通用脚本->蓄力, on);
  蓄力免伤加成 = on ? kChargeGuard : 0;
  角色基础属性->角色免伤赋值();
}

}  // namespace ink
