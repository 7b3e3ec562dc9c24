/*
 * Moves a hero's body by its own input: each step sets the walking speed, probes for ground with
 * rays and picks the looping clip, while jumps, attacks and dashes start from input callbacks.
 * Attacks and dashes end through their clips' events, which stop the body and restore gravity.
 * Walking and the air clips keep off while an attack or dash flag is set. Control stays blocked
 * until the entrance clip sends generate_over.
 */
#include "game/hero/legacy_controller.h"

#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/controls/player_input_system.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/sound/sound_controller.h"
#include "game/world/camera_control.h"

namespace ink {
namespace {

/// Faster than this, up or down, and she is not standing.
constexpr float kStill = 0.1f;
/// How long after a dash an attack is the dash's.
constexpr float kDashAttackWindow = 0.2f;
constexpr float kShakeSeconds = 0.5f, kShakeStrength = 0.3f;

}  // namespace

// The reference is bound from own_input_, so that member must stay declared before it: members are
// initialised in the order of declaration.
简易角色控制::简易角色控制() : own_input_(std::make_unique<PlayerInputSystem>()), 输入(*own_input_) {}
// Defined here because the header only forward-declares PlayerInputSystem, and unique_ptr needs
// the whole type to delete it.
简易角色控制::~简易角色控制() = default;

void 简易角色控制::on_create() {
  skeletonAnimation = get<Skeleton>();
  刚体 = get<Body>();
  相机控制 = find_tagged<ink::相机控制>(标签::主相机);
  skeletonAnimation->events.subscribe(this, &简易角色控制::HandleAnimationEvent);
  const GamePlayActions& actions = 输入.GamePlay;
  actions.跳跃.started.subscribe(this, &简易角色控制::跳跃);
  actions.攻击.started.subscribe(this, &简易角色控制::攻击);
  actions.位移.started.subscribe(this, &简易角色控制::冲刺);
  // Taken before anything changes them: facing left makes the scale's x negative, and attacks and
  // dashes set gravity to 0, to be restored from this record.
  记录尺寸 = std::abs(object().local_scale().x);
  记录重力大小 = 刚体->gravity_scale;
  是否停止角色控制 = true;
  skeletonAnimation->play("generate", this, &简易角色控制::结束动画切换到闲置);
}

void 简易角色控制::on_enable() { 激活GamePlay(); }
void 简易角色控制::on_disable() { 输入.GamePlay.Disable(); }
void 简易角色控制::激活GamePlay() { 输入.GamePlay.Enable(); }

void 简易角色控制::on_step() {
  输入移动 = 输入.GamePlay.移动.vector();
  输入左右按键 = 输入移动.x;
  输入上下按键 = 输入移动.y;
  移动按键时的移动参数 = 输入左右按键;
  // move() works with the ground state of the step before; animate_in_air() needs the one that
  // check_ground() has just found.
  move();
  check_ground();
  animate_in_air();
  if (攻击序号归0计时器 > 0 && (攻击序号归0计时器 -= frame_time()) <= 0) {
    攻击序号归0计时器 = 0;
    攻击序号 = 空中攻击序号 = 0;
  }
  if (是否冲刺中) 刚体->velocity.x = object().local_scale().x * 冲刺位移速度 * frame_time();
}

bool 简易角色控制::blocked() const { return 是否停止角色控制 || held_by_pages(); }

void 简易角色控制::move() {
  if (是否攻击状态 || 是否冲刺中 || blocked()) return;
  刚体->velocity.x = frame_time() * 移动按键时的移动参数 * speed();
  if (输入左右按键 != 0) object().set_local_scale({输入左右按键 > 0 ? 记录尺寸 : -记录尺寸, 记录尺寸});
  // The exchange starts each loop once, at the change between walking and standing, instead of
  // restarting the clip at every step.
  if (输入左右按键 != 0 && 是否站在地上 && !std::exchange(是否播放移动动画, true)) skeletonAnimation->loop("move");
  if (输入左右按键 == 0 && 是否站在地上 && std::exchange(是否播放移动动画, false)) skeletonAnimation->loop("idle");
}

bool 简易角色控制::射线检测(Vec2 偏移, Vec2 方向, float 长度, LayerMask 图层) const {
  return static_cast<bool>(raycast(position() + 偏移, 方向, 长度, 图层));
}

void 简易角色控制::check_ground() {
  const Vec2 feet{0, 检测脚下距离};
  const bool on_ground = 射线检测(feet, kDown, 检测跟地板位置, 地面);
  const bool on_platform = 射线检测(feet, kDown, 检测跟地板位置, 可跳穿平台);
  是否站在可跳穿平台 = on_platform && !on_ground;
  if (!on_ground && !on_platform) {
    是否站在地上 = false;
    是否在跳跃中 = true;
    是否播放移动动画 = false;
    return;
  }
  // The landing clip plays on the first grounded step after the air. A landing during an attack or
  // dash skips it for good, as the ground flag is set below regardless.
  if (!是否站在地上 && 是否在跳跃中 && !是否攻击状态 && !是否冲刺中) {
    log_debug("测试{}", ++测试数值);
    play_once("jump_3");
  }
  // The rays still reach the ground in the step after a jump: only a hero who is not rising has landed.
  if (刚体->velocity.y < kStill) {
    是否在跳跃中 = false;
    跳跃序号 = 空中攻击序号 = 0;
  }
  是否站在地上 = true;
  if (object().layer() == Layer::named(图层::角色)) 是否在跳跃中 = false;
  是否播放跳跃动画 = 是否播放落下动画 = false;
}

void 简易角色控制::animate_in_air() {
  if (是否攻击状态 || 是否冲刺中 || 是否站在地上) return;
  // Each branch clears the other's flag, so a rise and a fall each start their loop once.
  if (刚体->velocity.y > kStill) {
    是否播放落下动画 = false;
    if (!std::exchange(是否播放跳跃动画, true)) skeletonAnimation->loop("jump_1");
  } else {
    是否播放跳跃动画 = false;
    if (!std::exchange(是否播放落下动画, true)) skeletonAnimation->loop("jump_2");
  }
}

void 简易角色控制::play_once(const std::string& clip) {
  skeletonAnimation->play(clip, this, &简易角色控制::结束动画切换到闲置);
}

void 简易角色控制::结束动画切换到闲置() {
  skeletonAnimation->loop("idle");
  skeletonAnimation->color = kWhite;
  是否攻击状态 = false;
}

void 简易角色控制::角色停止移动() {
  是否冲刺中 = false;
  // Clearing the clip flags lets move() and animate_in_air() start their loops again after
  // whatever clip cuts in.
  是否播放移动动画 = 是否播放跳跃动画 = 是否播放落下动画 = false;
  刚体->velocity = {};
}

void 简易角色控制::攻击() {
  if (是否攻击状态 || blocked()) return;
  是否攻击状态 = true;
  角色停止移动();
  刚体->gravity_scale = 0;
  skeletonAnimation->clear();
  if (是否冲刺后攻击) return play_once("attack_sprint");
  int& step = 是否站在地上 ? 攻击序号 : 空中攻击序号;
  // Steps run from 1 to the maximum and wrap: with 2 on the ground, 0 gives 1, 1 gives 2, and 2
  // gives 2 % 2 + 1 = 1. The maximum must not be 0.
  step = step % (是否站在地上 ? 攻击最大序号 : 空中攻击最大序号) + 1;
  play_once("attack_" + to_text(step));
}

void 简易角色控制::跳跃() {
  if (是否攻击状态 || blocked()) return;
  角色停止移动();
  // A jump may cut into a dash, which had set gravity to 0.
  刚体->gravity_scale = 记录重力大小;
  if (跳跃序号 == 0) {
    跳跃序号 = 1;
    刚体->velocity = {0, 跳跃速度};
  }
  if (是否冲刺冷却) cool_dash_down();
}

void 简易角色控制::冲刺() {
  // Noted before the checks, since the attack under way makes the next line return.
  if (是否预加载冲刺) 是否播放完攻击后自动冲刺 = true;
  if (是否攻击状态 || 是否冲刺中 || 是否冲刺冷却 || blocked()) return;
  角色停止移动();
  是否冲刺后攻击 = 是否冲刺冷却 = 是否冲刺中 = true;
  刚体->gravity_scale = 0;
  skeletonAnimation->clear();
  after(next_frame(), [this] { play_once("sprint"); });
}

void 简易角色控制::cool_dash_down() {
  after(seconds(冲刺冷却时间), [this] { 是否冲刺冷却 = false; });
}

void 简易角色控制::after_a_frame_animate_in_air() {
  after(next_frame(), [this] { animate_in_air(); });
}

void 简易角色控制::HandleAnimationEvent(const std::string& 事件) {
  if (事件 == "generate_over") {
    是否停止角色控制 = false;
  } else if (事件 == "attack_over") {
    角色停止移动();
    // The attack flag must be cleared before the remembered dash below, or 冲刺() would return at
    // once.
    是否预加载冲刺 = 是否攻击状态 = false;
    攻击序号归0计时器 = 攻击序号归0时间;
    刚体->gravity_scale = 记录重力大小;
    after_a_frame_animate_in_air();
    if (std::exchange(是否播放完攻击后自动冲刺, false)) 冲刺();
    if (是否冲刺冷却) cool_dash_down();
  } else if (事件 == "attack_move") {
    // One push the way she faces: at scale 1 and a step of 0.02 s, 100 gives 2 units a second.
    刚体->velocity.x = object().local_scale().x * 攻击位移速度 * frame_time();
  } else if (事件 == "collider" || 事件 == "collider_over") {
    if (角色攻击碰撞) 角色攻击碰撞->set_active(事件 == "collider");
  } else if (事件 == "doudong") {
    if (相机控制) 相机控制->相机抖动(kShakeSeconds, kShakeStrength);
  } else if (事件 == "sprinting") {
    是否冲刺中 = true;
  } else if (事件 == "sprinting_over") {
    角色停止移动();
    刚体->gravity_scale = 记录重力大小;
    after_a_frame_animate_in_air();
    after(seconds(kDashAttackWindow), [this] { 是否冲刺后攻击 = false; });
    cool_dash_down();
  } else if (事件 == "sprinting_read") {
    是否预加载冲刺 = true;
  } else if (事件 == "music_daJian1") {
    音效控制器::播放大剑_攻击1();
  } else if (事件 == "music_daJianZhongJi") {
    音效控制器::播放大剑_攻击重击();
  } else if (事件 == "music_hanJiao") {
    音效控制器::播放女生_攻击喊叫();
  }
}

float 角色_控制::speed() const { return 角色基础属性 ? static_cast<float>(角色基础属性->属性_当前移动速度) : 0; }
bool 角色_控制::held_by_pages() const { return UI界面通用::是否打开UI界面; }

void 角色_控制::on_create() {
  角色基础属性 = get<角色_基础属性>();
  简易角色控制::on_create();
}

COMPONENT(简易角色控制, 输入移动, skeletonAnimation, 刚体, 相机控制, 输入上下按键, 输入左右按键, 移动按键时的移动参数,
          移动速度, 跳跃速度, 冲刺冷却时间, 记录尺寸, 记录重力大小, 是否播放移动动画, 是否播放跳跃动画,
          是否播放落下动画, 是否停止角色控制, 地面, 可跳穿平台, 检测跟地板位置, 检测脚下距离, 是否站在地上,
          是否在跳跃中, 是否站在可跳穿平台, 是否攻击状态, 攻击序号, 攻击最大序号, 空中攻击序号, 空中攻击最大序号,
          攻击序号归0时间, 攻击序号归0计时器, 攻击位移速度, 角色攻击碰撞, 冲刺位移速度, 是否冲刺中, 是否预加载冲刺,
          是否播放完攻击后自动冲刺, 是否冲刺后攻击, 是否冲刺冷却, 跳跃序号, 测试数值, 激活GamePlay, 角色停止移动,
          结束动画切换到闲置, 跳跃, 攻击, 冲刺);
COMPONENT_OF(角色_控制, 简易角色控制, 角色基础属性);
COMPONENT_OF(测试记录角色控制脚本, 简易角色控制);

}  // namespace ink
