// How a mount moves: under its rider, and by itself about the hub.
#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/movement_core.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/sound/sound_controller.h"

namespace ink {

namespace {
/// Slower than this, up or down, counts as still.
constexpr float kStill = 0.1f;
constexpr float kLandingVolume = 0.3f;
constexpr float kBobHeight = 0.5f, kBobPace = 2;
constexpr float kShortestWalk = 3, kLongestWalk = 15;
constexpr float kShortestIdle = 3, kLongestIdle = 7, kDragonIdle = 0.5f;
/// Drawn on the rope faster than this, in units a second, a beast walks; it stands again once slower than the second.
constexpr float kDrawnWalks = 0.5f, kDrawnStands = 0.2f;
constexpr std::string_view kAzureDragons[] = {"小青龙", "青龙幼仔", "青龙"};
constexpr char kRobot[] = "操纵机器人";
/// A walker pressed into the floor this far at most climbs back onto it.
constexpr float kDeepestSink = 1;

bool is_azure_dragon(std::string_view name) {
  for (std::string_view dragon : kAzureDragons) {
    if (name == dragon) return true;
  }
  return false;
}
}  // namespace

void 坐骑_控制::read_stick() {
  输入移动 = read_move_input(输入, 摇杆.get());
  输入左右按键 = 输入移动.x;
  输入上下按键 = 输入移动.y;
}

void 坐骑_控制::移动() {
  if (是否停止坐骑操作 || 是否冲刺中 || UI界面通用::是否打开UI界面 || 是否开始驯化游戏) return;
  刚体->velocity.x = 输入左右按键 * 属性_移动速度x * kStepLength;
  if (!是否可以点击跳跃) 刚体->velocity.y = 输入上下按键 * 属性_移动速度y * kStepLength;
  face_input();
  turn_to_input();
  if (坐骑名称 != kRobot || !是否攻击状态) animate_move();
}

void 坐骑_控制::face_input() {
  if (!角色通用操作 || (是否攻击状态 && 是否攻击中不能翻转)) return;
  if (输入左右按键 > 0) 翻转方向(true);
  if (输入左右按键 < 0) 翻转方向(false);
}

void 坐骑_控制::turn_to_input() {
  if (!是否移动有朝向 || 输入移动 == Vec2{}) return;
  float angle = to_degrees(std::atan2(输入移动.y, 输入移动.x));
  if (输入移动.x < 0 || (输入移动.x == 0 && !是否面向右())) angle += 180;
  object().set_local_rotation(angle);
}

void 坐骑_控制::animate_move() {
  const bool moving = 是否可以点击跳跃 ? 输入左右按键 != 0 : 输入移动 != Vec2{};
  if (是否可以点击跳跃) {
    // A walker's stride is for the ground; in the air the jump's clips play.
    const bool free_on_ground = 是否站在地上 && !是否在跳跃中 && !是否攻击状态;
    if (moving && free_on_ground && !是否播放移动动画) {
      skeletonAnimation->clear();
      play_looping("移动");
      是否播放移动动画 = true;
    } else if (!moving && 是否播放移动动画 && 是否站在地上 && !是否攻击状态) {
      skeletonAnimation->clear();
      play_looping("idle");
      是否播放移动动画 = false;
    }
    return;
  }
  if (moving == 是否播放移动动画) return;
  skeletonAnimation->clear();
  play_looping(moving ? "移动" : "idle");
  是否播放移动动画 = moving;
}

void 坐骑_控制::walk_on_rope() {
  // The rope moves it without a velocity of its own, so how fast it goes is how far it went since the last step.
  const Vec2 at = position();
  const Vec2 moved = rope_drawn_from ? (at - *rope_drawn_from) / kStepLength : Vec2{};
  rope_drawn_from = at;
  if (是否切换到坐骑控制 || 是否在主城自动移动 || 是否神兽未驯化 || 是否无法骑行 || 是否攻击状态 || 是否冲刺中) return;
  const float speed = 是否可以点击跳跃 ? std::abs(moved.x) : glm::length(moved);
  const bool walking = speed > (是否播放移动动画 ? kDrawnStands : kDrawnWalks);
  // It faces the way it is drawn, and strides there rather than sliding in its idle pose.
  if (walking && moved.x != 0) 翻转方向(moved.x > 0);
  if (walking == 是否播放移动动画) return;
  play_looping(walking ? "移动" : "idle");
  是否播放移动动画 = walking;
}

void 坐骑_控制::翻转方向(bool 是否正面方向) {
  object().set_local_scale({是否正面方向 ? 记录尺寸 : -记录尺寸, 记录尺寸});
  if (角色通用操作 && 角色通用操作->角色通用脚本) 角色通用操作->角色通用脚本->角色通用Canvas翻转(!是否正面方向);
}

bool 坐骑_控制::是否面向右() const { return object().local_scale().x > 0; }

void 坐骑_控制::跳跃() {
  if (!是否切换到坐骑控制 || 是否停止坐骑操作 || UI界面通用::是否打开UI界面 || 是否开始驯化游戏) return;
  if (!是否可以点击跳跃 || 跳跃序号 >= 跳跃最大序号) return;
  是否冲刺中 = false;
  刚体->velocity = {0, 跳跃速度};
  是否在跳跃中 = true;
  ++跳跃序号;
}

void 坐骑_控制::animate_jump() {
  if (!是否切换到坐骑控制 || !是否可以点击跳跃 || !是否在跳跃中 || 是否攻击状态 || 是否冲刺中) return;
  const bool rising = 刚体->velocity.y > kStill;
  if (rising ? 是否播放跳跃动画 : 是否播放落下动画) return;
  是否播放跳跃动画 = rising;
  是否播放落下动画 = !rising;
  play_looping(rising ? "jump_1" : "jump_2");
  if (rising) 刚体->gravity_scale = 记录重力大小;
}

void 坐骑_控制::环境检测() {
  if (!坐骑通用脚本) return;
  const 坐骑通用& anchors = *坐骑通用脚本;
  是否前方有墙壁 = any_ray_hits({anchors.身前位置.get()}, kRight * (是否面向右() ? 1.0f : -1.0f), 检测跟地板距离,
                                LayerMask{坐骑移动层.bits | 地面.bits});
  // The floor and the roof matter once she is on it.
  if (wandering_alone()) return;
  climb_out_of_floor();
  const bool on_floor = any_ray_hits({anchors.中点位置.get(), anchors.左脚位置.get(), anchors.右脚位置.get()}, kDown,
                                     检测跟地板距离, 地面);
  是否头顶是否有墙 = any_ray_hits({anchors.头顶位置.get(), anchors.头顶位置_左边.get(), anchors.头顶位置_右边.get()},
                                  kUp, 检测头顶距离, 地面);

  if (!是否切换到坐骑控制 || !是否可以点击跳跃) return;
  if (!on_floor) {
    是否站在地上 = false;
    是否在空中 = true;
    是否播放移动动画 = false;
    return;
  }
  land();
}

void 坐骑_控制::climb_out_of_floor() {
  // The floor's edges hold only what lies above them: a walker that something solid and unstoppable (the fire
  // dragon's body, swimming through the floor) has pressed below its top would sink through it for good, its feet
  // still finding the floor that they are in. A platform is not the floor: what is in one falls back through it, as
  // from a jump that ends there, and what rises goes on through it.
  if (!是否可以点击跳跃 || 刚体->velocity.y > kStill) return;
  const LayerMask solid{地面.bits & ~LayerMask::of({图层::可跳穿平台}).bits};
  const 坐骑通用& anchors = *坐骑通用脚本;
  float lift = 0;
  for (const Object* foot : {anchors.中点位置.get(), anchors.左脚位置.get(), anchors.右脚位置.get()}) {
    if (!foot) continue;
    const RayHit top = raycast(foot->position() + kUp * kDeepestSink, kDown, kDeepestSink, solid);
    // From inside the ground it is deeper still, or under a roof.
    if (top && top.distance > 0) lift = std::max(lift, kDeepestSink - top.distance);
  }
  if (lift <= 0) return;
  set_position(position() + kUp * lift);
  刚体->velocity.y = 0;
}

void 坐骑_控制::land() {
  if (是否在空中 && !是否攻击状态) play_looping("idle");
  是否在空中 = false;
  if (是否在跳跃中 && 刚体->velocity.y <= kStill && !是否攻击状态) {
    是否冲刺中 = false;
    play_once("jump_3");
    刚体->velocity = {};
    跳跃序号 = 0;
    音效控制器::播放跳起后落地(kLandingVolume);
  }
  if (是否攻击状态) 跳跃序号 = 0;
  if (刚体->velocity.y < kStill) 是否在跳跃中 = false;
  是否站在地上 = true;
  是否播放跳跃动画 = 是否播放落下动画 = false;
  刚体->gravity_scale = 记录重力大小;
}

void 坐骑_控制::开始移动(float 传入移动速度, float 传入移动速度y) {
  const float way = 是否向左移动 ? -1 : 1;
  刚体->velocity.x = way * 传入移动速度 * kStepLength;
  object().set_local_scale({way * 记录尺寸, 记录尺寸});
  if (传入移动速度y != 0) {
    set_position({position().x, 初始Y位置 + kBobHeight * std::sin(kBobPace * static_cast<float>(game_time()))});
  }
}

void 坐骑_控制::播放移动动画() { play_once("移动"); }

void 坐骑_控制::停止坐骑移动() {
  是否播放移动动画 = false;
  play_looping("idle");
  刚体->velocity = {};
}

void 坐骑_控制::wander() {
  if (!是否切换到坐骑控制 && !是否无法骑行 && 闲置计时器.idle()) {
    开始移动(属性_移动速度x, 属性_移动速度y);
    if (是否前方有墙壁) {
      是否向左移动 = !是否向左移动;
      开始移动(属性_移动速度x, 属性_移动速度y);
    }
    if (skeletonAnimation->current() != "移动") 播放移动动画();
  }
  tick_wander();
}

void 坐骑_控制::tick_wander() {
  if (闲置计时器.tick(kStepLength)) {
    是否向左移动 = dice().value() > 0.5f;
    if (!是否切换到坐骑控制) {
      开始移动(属性_移动速度x, 属性_移动速度y);
      播放移动动画();
    }
    开始移动后闲置计时器.start(dice().fraction(kShortestWalk, kLongestWalk));
  }
  if (开始移动后闲置计时器.tick(kStepLength)) {
    闲置计时器.start(is_azure_dragon(坐骑名称) ? kDragonIdle : dice().fraction(kShortestIdle, kLongestIdle));
    刚体->velocity = {};
    skeletonAnimation->clear();
    play_looping("idle");
  }
}

}  // namespace ink
