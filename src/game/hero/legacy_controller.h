// 角色_控制 and 测试记录角色控制脚本: a small controller for a hero's body that moves, jumps once, dashes and plays two
// short combos, driven by its own input and by its clips' events (English names). No player meets either: they stand
// on test objects. The hero's controller proper is 角色_通用操作 (hero_controller.h).
#pragma once

#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace ink {

class Body;
class PlayerInputSystem;
class Skeleton;
class 相机控制;
class 角色_基础属性;

/// What the two share: everything but where the speed comes from and whether an open page stops it.
class 简易角色控制 : public Component {
  std::unique_ptr<PlayerInputSystem> own_input_;

 public:
  简易角色控制();
  ~简易角色控制() override;

  PlayerInputSystem& 输入;
  Handle<Skeleton> skeletonAnimation;
  Vec2 输入移动{};
  Handle<Body> 刚体;
  Handle<ink::相机控制> 相机控制;
  float 输入上下按键 = 0, 输入左右按键 = 0, 移动按键时的移动参数 = 0;
  /// Units a second, times the step: 300 is 6 units a second.
  float 移动速度 = 300;
  float 跳跃速度 = 10;
  float 冲刺冷却时间 = 0.5f;
  float 记录尺寸 = 1, 记录重力大小 = 1;
  bool 是否播放移动动画 = false, 是否播放跳跃动画 = false, 是否播放落下动画 = false;
  /// Until its entrance ends.
  bool 是否停止角色控制 = true;
  LayerMask 地面, 可跳穿平台;
  float 检测跟地板位置 = 0.2f, 检测脚下距离 = 0.1f;
  bool 是否站在地上 = false, 是否在跳跃中 = false, 是否站在可跳穿平台 = false;
  bool 是否攻击状态 = false;
  int 攻击序号 = 0, 攻击最大序号 = 2;
  int 空中攻击序号 = 0, 空中攻击最大序号 = 3;
  float 攻击序号归0时间 = 0.6f, 攻击序号归0计时器 = 0;
  /// By the step, as `冲刺位移速度`.
  float 攻击位移速度 = 100;
  Handle<Object> 角色攻击碰撞;
  float 冲刺位移速度 = 5;
  bool 是否冲刺中 = false;
  /// The window of an attack in which a dash is remembered, and the dash remembered.
  bool 是否预加载冲刺 = false, 是否播放完攻击后自动冲刺 = false;
  /// Just after a dash: an attack now is the dash's.
  bool 是否冲刺后攻击 = false;
  bool 是否冲刺冷却 = false;
  int 跳跃序号 = 0;
  /// Landings, counted into the log.
  int 测试数值 = 0;

  void 激活GamePlay();
  void 角色停止移动();
  void 结束动画切换到闲置();
  void HandleAnimationEvent(const std::string& 事件);
  /// Whether a ray down from `偏移` above the feet meets one of those layers.
  bool 射线检测(Vec2 偏移, Vec2 方向, float 长度, LayerMask 图层) const;

  void 跳跃();
  void 攻击();
  void 冲刺();

 protected:
  /// Units a second at full input, before the step.
  virtual float speed() const = 0;
  /// Whether an open page holds it still.
  virtual bool held_by_pages() const = 0;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void on_step() override;

  void move();
  void check_ground();
  void animate_in_air();
  void play_once(const std::string& clip);
  void after_a_frame_animate_in_air();
  void cool_dash_down();
  bool blocked() const;
};

/// The first of the two: its speed is the stats' `属性_当前移动速度`, and an open page holds it still.
class 角色_控制 : public 简易角色控制 {
 public:
  Handle<角色_基础属性> 角色基础属性;

 private:
  float speed() const override;
  bool held_by_pages() const override;
  void on_create() override;
};

/// The test rig: its own `移动速度`, no stats, and it goes on moving while a page is open.
class 测试记录角色控制脚本 : public 简易角色控制 {
  float speed() const override { return 移动速度; }
  bool held_by_pages() const override { return false; }
};

}  // namespace ink
