#include "game/hero/heroine.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {

namespace {
/// How far the stick must be pushed for the up-slash: up on the ground, either way in the air.
constexpr float kRisingTilt = 0.5f;
constexpr float kAirSwordDashTilt = 0.2f;
/// From this step on, a push to the side turns a step of the combo into a dash ahead.
constexpr int kFirstSwordDashStep = 4;
constexpr float kComboSwordDashTilt = 0.5f;
/// The last step sweeps all round her.
constexpr int kWhirlStep = 5;
constexpr float kSteepSwordDash = 0.85f;
constexpr float kThrustFlashDistance = 2;
}  // namespace

COMPONENT(操作_女主, 攻击上冲时间, 扇形角度, 扇形半径, (射线数量, at_least(2)), 敌人);

void 操作_女主::攻击() {
  if (wants_sword_dash()) return 剑冲刺攻击(false);
  if (角色通用操作->是否在跳跃中) return 空中攻击();
  地面攻击();
}

bool 操作_女主::wants_sword_dash() const {
  const 角色_通用操作& hero = *角色通用操作;
  if (hero.攻击上冲冷却计时器.running() || 攻击上冲计时器.running()) return false;
  if (!hero.是否在跳跃中) return hero.输入上下按键 > kRisingTilt;
  return hero.空中攻击冷却计时器.running() || std::abs(hero.输入上下按键) > kAirSwordDashTilt;
}

void 操作_女主::地面攻击() {
  角色_通用操作& hero = *角色通用操作;
  hero.攻击通用();
  if (hero.前进地面连击() >= kFirstSwordDashStep && std::abs(hero.输入左右按键) > kComboSwordDashTilt) {
    return 剑冲刺攻击(true);
  }
  hero.播放连击(false);
}

HitShape 操作_女主::连击攻击形状(int 序号, bool 是否空中) const {
  return !是否空中 && 序号 == kWhirlStep ? hit_shapes::kSwordWhirl : hit_shapes::kSword;
}

std::optional<HitShape> 操作_女主::冲刺攻击形状(bool 向前) const {
  return 向前 ? hit_shapes::kSwordThrust : hit_shapes::kSwordWhirl;
}

void 操作_女主::剑冲刺攻击(bool 是否普通攻击) {
  角色_通用操作& hero = *角色通用操作;
  hero.攻击通用();
  hero.刚体->gravity_scale = hero.记录重力大小;
  if (!是否普通攻击) hero.攻击上冲冷却计时器.start(hero.攻击上冲冷却时间);
  hero.空中攻击序号 = 0;
  hero.play_looping("attack/攻击上冲_循环");
  hero.shape_hit_box(hit_shapes::kSwordDash);
  音效控制器::播放剑冲刺(0.3f);
  攻击上冲计时器.start(攻击上冲时间);

  摇杆方向 = normalized({hero.输入左右按键, hero.输入上下按键});
  if ((是否普通攻击 && hero.是否站在地上) || 摇杆方向 == Vec2{}) 摇杆方向 = kRight * hero.facing();
  const Vec2 place = 摇杆方向.y > kSteepSwordDash ? hero.角色通用脚本->头顶位置->position() : 角色基础属性->中点();
  对象池::获得(池::剑击中刀光, place, {.旋转角度 = angle_of(摇杆方向)});
}

void 操作_女主::攻击移动() {
  if (攻击上冲计时器.running()) 角色通用操作->刚体->velocity = 摇杆方向 * 角色通用操作->攻击上冲速度;
  if (攻击上冲计时器.tick()) end_sword_dash();
}

void 操作_女主::end_sword_dash() {
  角色_通用操作& hero = *角色通用操作;
  hero.end_rising();
  hero.空中攻击冷却计时器.stop();
  hero.是否攻击状态 = false;
  hero.攻击碰撞体隐藏();
  hero.play_looping("idle");
}

void 操作_女主::释放蓄力() {
  角色_通用操作& hero = *角色通用操作;
  hero.play_once("attack/蓄力攻击");
  hero.shape_hit_box(hit_shapes::kSwordThrust);
  音效控制器::播放剑冲刺(cosmetic_dice().fraction(0.3f, 0.5f));
  const Vec2 flash = 角色基础属性->中点() + kRight * hero.facing() * kThrustFlashDistance;
  对象池::获得(池::剑击中刀光, flash, {.旋转角度 = 0});
}

// A dash gives her the jump back.
void 操作_女主::开始冲刺() { 角色通用操作->恢复跳跃(); }

}  // namespace ink
