// Walking, crouching, jumping, holding walls and dashing, and how gravity and the camera follow them.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/joystick.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/hero/movement_core.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"
#include "game/settings.h"
#include "game/world/camera_control.h"

namespace ink {

namespace {
constexpr float kWalkDeadZone = 0.1f;
/// The stick crouches when it is further down than this, and less far to the side.
constexpr float kCrouchTilt = 0.6f;

/// Enough to hold the round end of the capsule on a ledge for as long as a foot is over it.
constexpr float kFootGrip = 2;
constexpr float kSlowestWalk = 0.1f;

constexpr float kSlowestRise = 0.1f;
constexpr float kFastestRiseToGrab = 0.3f;
constexpr float kWallGravityShare = 0.3f;
constexpr float kBounceGravity = 0.5f;
constexpr float kBounceBackShare = 0.66f;

constexpr float kAirViewSize = 6;
constexpr float kAirViewSizeOnMobile = 5;
constexpr float kAirZoomStep = 0.01f;
}  // namespace

bool 角色_通用操作::rising() const { return 刚体->velocity.y > kSlowestRise; }

bool 角色_通用操作::busy() const {
  return 是否攻击状态 || 是否冲刺中 || 是否长按攻击中 || 是否播放受伤动画 || 是否播放击飞动画 ||
         当前控制 == 控制对象::宝藏猎人机器 || 角色基础属性->是否死亡;
}

void 角色_通用操作::read_stick() {
  const Vec2 输入移动 = read_move_input(输入, 摇杆.get());
  输入左右按键 = 输入移动.x;
  输入上下按键 = 输入移动.y;
  移动按键时的移动参数 = std::abs(输入移动.x) > kWalkDeadZone ? std::copysign(1.0f, 输入移动.x) : 0;
}

void 角色_通用操作::face_stick() {
  if (移动按键时的移动参数 != 0) 翻转方向(移动按键时的移动参数 > 0);
}

void 角色_通用操作::walk() {
  // A page that opens by itself may catch her in mid-stride, and she would run on behind it.
  if (UI界面通用::是否打开UI界面 && !busy() && 当前控制 != 控制对象::坐骑) {
    移动按键时的移动参数 = 刚体->velocity.x = 0;
    animate_walk();
  }
  if (是否冲刺中 || input_blocked() || 当前控制 == 控制对象::宝藏猎人机器) return;
  if (!是否攻击状态 || 是否蓄力状态) face_stick();
  if (是否攻击状态) return;

  const bool down = 输入上下按键 < -kCrouchTilt;
  if (down && std::abs(输入左右按键) < kCrouchTilt && !是否长按攻击中) {
    if (是否蹲下 || 是否在跳跃中) return;
    crouch();
    下蹲镜头拉下计时器.start(下蹲镜头拉下时间);
    return;
  }
  if (!down) {
    下蹲镜头拉下计时器.stop();
    if (std::exchange(是否镜头拉下, false)) 角色通用脚本->相机恢复默认位置();
    if (是否蹲下 && 是否站在地上) play_looping("idle");
  }
  stand_up();

  const float speed = 角色基础属性->移动速度减速倍数 * static_cast<float>(角色基础属性->属性_当前移动速度);
  刚体->velocity.x = 移动按键时的移动参数 * speed * kStepLength;
  if (!是否长按攻击中) animate_walk();
}

void 角色_通用操作::animate_walk() {
  const bool moving = 移动按键时的移动参数 != 0;
  if (moving == 是否播放移动动画 || !是否站在地上 || (moving && 是否在跳跃中)) return;
  是否播放移动动画 = moving;
  play_looping(moving ? "移动" : "idle");
}

// Friction would slow every move, but without any she would slip off ledges, and slide on under a page.
void 角色_通用操作::grip_floor() {
  const bool standing = 是否站在地上 && (std::abs(刚体->velocity.x) < kSlowestWalk || input_blocked());
  人物碰撞体->friction = standing ? kFootGrip : 0;
}

void 角色_通用操作::crouch() {
  是否蹲下 = true;
  是否播放移动动画 = false;
  刚体->velocity = {};
  人物碰撞体->offset = 下蹲人物碰撞体偏移;
  人物碰撞体->size = 下蹲人物碰撞体大小;
  play_looping("蹲下");
}

void 角色_通用操作::stand_up() {
  是否蹲下 = false;
  人物碰撞体->offset = 记录人物碰撞体偏移;
  人物碰撞体->size = 记录人物碰撞体大小;
}

void 角色_通用操作::跳跃() {
  if (是否攻击状态 || input_blocked() || work_claw()) return;
  if (是否站在可跳穿平台 && 是否蹲下) {
    object().set_layer(图层::角色_不与跳穿平台触碰);
    切换回图层计时器.start(切换回图层时间);
    刚体->gravity_scale = 记录重力大小_掉落;
  } else if (跳跃序号 <= 0) {
    take_off();
  }
  是否按下攻击按键 = false;
}

void 角色_通用操作::take_off() {
  角色停止移动();
  cancel_gravity_ramp();
  冲刺防卡住计时器.stop();
  // A jump off a wall is free.
  if (!std::exchange(是否抓墙中, false)) ++跳跃序号;
  刚体->velocity = {0, 跳跃速度};
  // At once, or the height would depend on what the last fall, dash or attack left of gravity.
  重力恢复_速度判断();
  if (!是否站在地上) 对象池::获得(池::跳跃产生云, position());
}

void 角色_通用操作::animate_in_air() {
  if (当前控制 == 控制对象::坐骑 || busy()) return;
  if (!是否在跳跃中) {
    是否播放抓墙动画 = false;
    return;
  }
  if (是否可抓墙 && 刚体->velocity.y < kFastestRiseToGrab) hold_or_release_wall();
  if (是否播放抓墙动画) {
    刚体->velocity = {};
    return;
  }

  const bool up = rising();
  if (up ? 是否播放跳跃动画 : 是否播放落下动画) return;
  是否播放跳跃动画 = up;
  是否播放落下动画 = !up;
  play_looping(up ? "jump_1" : "jump_2");
  if (up || (攻击上冲恢复重力计时器.idle() && 恢复重力计时器.idle())) 重力恢复_速度判断();
}

void 角色_通用操作::hold_or_release_wall() {
  const bool pushing = 移动按键时的移动参数 == facing();
  if (pushing == 是否播放抓墙动画) return;
  if (!pushing) return let_go_of_wall();

  是否播放抓墙动画 = 是否抓墙中 = true;
  是否播放跳跃动画 = 是否播放落下动画 = false;
  跳跃序号 = 0;
  刚体->gravity_scale = 记录重力大小 * kWallGravityShare;
  play_looping("抓墙");
}

void 角色_通用操作::let_go_of_wall() {
  是否播放抓墙动画 = false;
  重力恢复_速度判断();
}

void 角色_通用操作::冲刺() {
  if (是否冲刺中 || 是否冲刺冷却 || input_blocked() || 是否攻击状态 || 当前控制 == 控制对象::宝藏猎人机器 ||
      是否长按攻击中) {
    return;
  }
  if (是否播放抓墙动画) 翻转();
  冲刺方向 = facing();

  是否按下攻击按键 = false;
  hang_in_air();
  是否冲刺中 = 是否冲刺冷却 = 是否冲刺后攻击 = true;
  冲刺后攻击计时器.stop();
  角色祝福->冲刺瞬间生成效果(position(), *角色通用脚本->中点位置);
  play_once("冲刺");
  冲刺防卡住计时器.start(冲刺防卡住时间);
  专属操作->开始冲刺();
}

void 角色_通用操作::end_dash() {
  // The clip may outlive a dash that a jump cut short, and must not stop that jump.
  if (!是否冲刺中) return;
  角色祝福->冲刺到达生成效果(position(), *角色通用脚本->中点位置);
  角色停止移动();
}

void 角色_通用操作::leave_dash() {
  是否冲刺中 = false;
  冲刺冷却计时器.start(当前冲刺冷却时间);
  if (冲刺冷却计时器.idle()) 是否冲刺冷却 = false;
  冲刺后攻击计时器.start(冲刺后攻击时间);
  恢复重力计时器.start(恢复重力时间);
}

void 角色_通用操作::刷新冲刺冷却时间() { 当前冲刺冷却时间 = 角色基础属性->缩减后冷却(冲刺冷却时间); }

void 角色_通用操作::击中跳跃(float 跳跃倍数) {
  // A rider's body is carried in the saddle without gravity, so a bounce there would lift her away for ever.
  if (当前控制 != 控制对象::角色) return;
  if (是否攻击中受伤不会被击飞跳跃 || 是否冲刺中 || 角色基础属性->是否无敌状态) return;
  bounce({0, 跳跃倍数}, kBounceGravity);
  // A swing's end brings gravity back by the ramp. Anything else, a charge or a knock-up above all, may last, and
  // so little gravity would carry the hero out of sight: the ramp starts at once.
  if (!是否攻击状态 || 是否蓄力状态) 恢复重力计时器.start(恢复重力时间);
}

void 角色_通用操作::反向45度跳跃(float 跳跃倍数) {
  bounce(Vec2{-kBounceBackShare * object().local_scale().x, 1} * 跳跃倍数, 记录重力大小);
}

void 角色_通用操作::bounce(Vec2 share_of_jump, float gravity) {
  hang_in_air();
  刚体->gravity_scale = gravity;
  刚体->velocity = share_of_jump * 跳跃速度;
}

void 角色_通用操作::hang_in_air() {
  角色停止移动();
  cancel_gravity_ramp();
  刚体->gravity_scale = 0;
}

void 角色_通用操作::重力恢复_速度判断() {
  刚体->gravity_scale = 刚体->velocity.y >= 0 ? 记录重力大小 : 记录重力大小_掉落;
}

void 角色_通用操作::cancel_gravity_ramp() {
  恢复重力计时器.stop();
  攻击上冲恢复重力计时器.stop();
}

void 角色_通用操作::ramp_gravity() {
  if (是否播放抓墙动画 || !恢复重力计时器.tick()) return;
  if (刚体->gravity_scale >= 记录重力大小_掉落) return 重力恢复_速度判断();
  刚体->gravity_scale += 恢复重力数值;
  恢复重力计时器.start(恢复重力时间);
}

void 角色_通用操作::move_camera() {
  if (下蹲镜头拉下计时器.tick()) {
    角色通用脚本->相机跟随位置->set_position(角色通用脚本->相机往下位置->position());
    是否镜头拉下 = true;
  }
  在空中时拉远镜头倒计时();
}

void 角色_通用操作::在空中时拉远镜头倒计时() {
  if (当前控制 == 控制对象::宝藏猎人机器 || !在空中时拉远镜头计时器.tick()) return;
  if (auto camera = 场景控制器::相机控制脚本) {
    camera->相机镜头拉远后不会自动恢复(settings().是否手游 ? kAirViewSizeOnMobile : kAirViewSize, kAirZoomStep);
  }
}

}  // namespace ink
