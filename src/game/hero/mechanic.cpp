/*
 * Turns the attack input into a shot, held fire or a blow with the gun, by the stick, the bullets
 * left, the fire-rate timer and what stands close ahead. Single shots only set the angle and start
 * a clip here, whereas held fire also spends bullets on a timer. In each frame the reload and the
 * scans run first, and held fire is settled last.
 */
#include "game/hero/mechanic.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/physics/body.h"
#include "game/assets/weapon.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"

namespace ink {

namespace {
constexpr float kStraightUpTilt = 0.75f;
constexpr float kSlantUpTilt = 0.3f;
constexpr float kStraightDownTilt = -0.71f;
constexpr float kSlantDownTilt = -0.3f;
/// Between shots, at a fire rate of 1.
constexpr float kShotInterval = 0.5f;
constexpr float kSlowestFireRate = 0.01f;
constexpr float kEnergyPerTick = 2;

/// In degrees above the horizon.
float elevation_for(float stick_up) {
  if (stick_up >= kStraightUpTilt) return 90;
  // Strictly above 0.3: a tilt of 0.5 gives 45, 0.8 gives 90, and 0.3 or any downward tilt gives
  // 0.
  return stick_up > kSlantUpTilt ? 45 : 0;
}
}  // namespace

COMPONENT(操作_机械师, 长按攻击扣除子弹时间, 蓄力回复时间, 能量盾持续时间, 隐藏子弹图标时间, (散弹子弹数量, positive),
          散弹散射角度, 扇形角度, 扇形半径, (射线数量, at_least(2)), 敌人);

void 操作_机械师::on_frame() {
  攻速计时器.tick();
  装弹计时();
  能量盾计时();
  扇形检测敌人();
  长按攻击武器();
  扇形检测近距离前方可破坏物();
  hold_fire();
}

void 操作_机械师::扇形检测近距离前方可破坏物() {
  const 角色_通用操作& hero = *角色通用操作;
  // The radius is the controller's own, not the field of the same name here.
  是否近距离前方可破坏物 = hero.scan_fan(hero.近距离扇形角度, hero.扇形半径, hero.物品图层) != nullptr;
}

void 操作_机械师::攻击() {
  角色_通用操作& hero = *角色通用操作;
  if (hero.holds_to_fire() && has_bullet()) {
    // Only the call that begins a hold spends a bullet here; hold_fire() takes over from then on.
    if (!hero.是否长按攻击中) begin_hold_fire(true);
    hero.是否播放移动动画 = false;
    return;
  }
  if (!hero.是否在跳跃中) {
    hero.攻击通用();
    // An upward shot comes first and ignores what stands ahead; the blow is left for when neither
    // shot can be made.
    if (!try_shot_upward() && !try_shot_ahead()) hero.地面连击();
  } else if (hero.输入上下按键 <= kSlantDownTilt && can_shoot()) {
    shoot_downward(hero.输入上下按键 <= kStraightDownTilt);
  } else if (hero.空中攻击冷却计时器.idle()) {
    hero.攻击通用();
    if (!try_shot_ahead()) hero.空中连击();
  }
}

void 操作_机械师::冲刺后攻击(bool 向前) {
  if (has_bullet() && has_clear_shot()) return shoot_from_dash(向前);
  角色专属操作::冲刺后攻击(向前);
}

bool 操作_机械师::can_shoot() const { return has_bullet() && 攻速计时器.idle(); }

bool 操作_机械师::has_clear_shot() const { return !角色通用操作->是否前方有敌人 && !是否近距离前方可破坏物; }

float 操作_机械师::aimed(float elevation) const {
  // Facing left mirrors the angle within -180 to 180: 45 becomes 135, -45 becomes -135, 0 becomes
  // 180, and 90 stays 90.
  return 角色通用操作->是否面向右() ? elevation : std::copysign(180.0f, elevation) - elevation;
}

void 操作_机械师::角色攻速() {
  const float rate = std::max(角色基础属性->当前武器->枪攻速, kSlowestFireRate);
  // A rate of 2 with a bonus of 100 percent gives 0.5 / (2 * 2) = 0.125 seconds between shots.
  攻速计时器.start(kShotInterval / (rate * (1 + 角色祝福->攻速加成百分比 / 100)));
}

bool 操作_机械师::try_shot_upward() {
  const float elevation = elevation_for(角色通用操作->输入上下按键);
  if (elevation == 0 || !can_shoot()) return false;
  子弹发射角度 = aimed(elevation);
  角色通用操作->play_once(elevation == 90 ? "attack/attack_ground_up" : "attack/attack_远程_45度");
  角色攻速();
  return true;
}

bool 操作_机械师::try_shot_ahead() {
  if (!can_shoot() || !has_clear_shot()) return false;
  shoot_ahead();
  角色攻速();
  return true;
}

void 操作_机械师::shoot_ahead() {
  子弹发射角度 = aimed(0);
  角色通用操作->play_once("attack/attack_远程_0度");
}

void 操作_机械师::shoot_downward(bool straight) {
  角色通用操作->攻击通用();
  子弹发射角度 = aimed(straight ? -90 : -45);
  角色通用操作->play_looping(straight ? "attack/attack_sky_远程_下0度" : "attack/attack_sky_远程_下45度");
  角色攻速();
}

void 操作_机械师::shoot_from_dash(bool moving) {
  角色_通用操作& hero = *角色通用操作;
  if (hero.holds_to_fire()) {
    hero.角色停止移动();
    // Still moving, he pays for the first bullet only after a full interval; otherwise at once.
    begin_hold_fire(!moving);
    hero.刚体->gravity_scale = hero.记录重力大小_掉落;
  } else {
    hero.攻击通用();
    shoot_ahead();
  }
}

void 操作_机械师::begin_hold_fire(bool spend_at_once) {
  角色通用操作->是否长按攻击中 = true;
  角色通用操作->skeletonAnimation->clear();
  长按攻击扣除子弹计时器.start(长按攻击扣除子弹时间);
  if (spend_at_once) 扣除子弹();
}

void 操作_机械师::end_hold_fire() {
  角色通用操作->是否长按攻击中 = false;
  是否播放长按攻击动画 = false;
  长按攻击扣除子弹计时器.stop();
  角色通用操作->play_looping("idle");
}

void 操作_机械师::hold_fire() {
  角色_通用操作& hero = *角色通用操作;
  if (长按攻击扣除子弹计时器.tick()) {
    if (hero.是否长按攻击中) 长按攻击扣除子弹计时器.start(长按攻击扣除子弹时间);
    扣除子弹();
    if (hero.是否长按攻击中 && !has_bullet()) end_hold_fire();
  }
  if (hero.是否长按攻击中 && hero.holds_to_fire() && has_bullet()) {
    const float elevation = elevation_for(hero.输入上下按键);
    // The bullets take the mirrored angle, while the clip is named by the elevation, the same for
    // both sides.
    子弹发射角度 = aimed(elevation);
    // Set anew when the aim turns, or when something else took the clip over meanwhile.
    const std::string clip = fmt::format("attack/attack_长按_{}度_移动中", to_int(elevation));
    if (!是否播放长按攻击动画 || 子弹发射角度 != 记录当前角度 || hero.skeletonAnimation->current() != clip) {
      hero.skeletonAnimation->loop(clip);
      是否播放长按攻击动画 = true;
      记录当前角度 = 子弹发射角度;
    }
  }
  // Written in every frame, so a multiplier set elsewhere does not last past this line.
  角色基础属性->移动速度减速倍数 = hero.是否长按攻击中 ? 角色基础属性->移动速度减速倍数记录 : 1;
}

bool 操作_机械师::松开连发() {
  长按攻击扣除子弹计时器.stop();
  if (!角色通用操作->是否长按攻击中) return false;
  end_hold_fire();
  return true;
}

void 操作_机械师::开始蓄力() { 蓄力回复计时器.start(蓄力回复时间); }

void 操作_机械师::蓄力中() {
  if (!蓄力回复计时器.tick()) return;
  蓄力回复计时器.start(蓄力回复时间);
  角色基础属性->回复能量条(kEnergyPerTick);
  对象池::获得(池::回复能量, 角色基础属性->中点());
}

void 操作_机械师::释放蓄力() { 角色通用操作->play_once("attack/蓄力结束"); }

void 操作_机械师::换上武器(const 枪& 武器) {
  基础子弹数量 = 武器.枪弹夹数量;
  恢复全部子弹数量时间 = 记录恢复全部子弹时间 = 武器.枪换弹夹时间;
  恢复子弹数量时间 = 记录恢复子弹时间 = 武器.枪上子弹时间;
  长按攻击扣除子弹时间 = 武器.长按攻击扣除子弹时间;
  // The maximum must be worked out before the magazine is filled from it: 6 bullets and a
  // blessing's 2 more make 8.
  刷新角色子弹数量();
  当前子弹数量 = 子弹最大数量;
  // A new gun comes loaded, so nothing is reloading.
  set_active(角色通用操作->角色通用脚本->子弹恢复图标, false);
}

void 操作_机械师::弹药充盈效果() {
  if (角色祝福 && 角色祝福->弹药充盈触发()) 恢复全部子弹();
}

// Changes the maximum alone; the bullets in the gun stay as they are.
void 操作_机械师::刷新角色子弹数量() { 子弹最大数量 = 基础子弹数量 + 角色祝福->弹夹增加数量; }

}  // namespace ink
