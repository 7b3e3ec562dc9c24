// The objects that the heroes' blade skills leave: the sword-shadow sword, which hangs on a line from the Heroine and
// homes on her when its time ends; the boomerang blade, which flies out, hangs still and comes back; the fire-blade
// palm, which slides ahead; and the homing dart. The sword-art sword is only a tether (生成连线, movers.h). What they
// hit with is the hit box on their templates.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class Animator;
class Body;
class Collider;
class DistanceJoint;
class Line;

class 剑影的剑 : public Component {
 public:
  /// The hero's middle: where it is tethered, and where it homes.
  Handle<Object> 前往位置;
  /// Units a second, while it homes.
  float 移动速度 = 5;
  bool 是否追踪 = false;
  /// Has arrived and gone back to the pool.
  bool 是否到达目标点 = false;

  /// It hits only from now on, on its way to the hero.
  void 开启追踪();

 private:
  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
  /// The line from the hero to it, and the rope that keeps it near her.
  void 生成角色与幻影之前的连线();

  Handle<Collider> 碰撞体;
  Handle<Animator> 动画;
  Handle<Line> lineRenderer;
  Handle<DistanceJoint> distanceJoint;
};

class 回旋刃 : public Component {
 public:
  /// Where it comes back to: the hero's middle.
  Handle<Object> 传入位置;
  /// Units a second outward; twice that on the way back.
  float 速度 = 0;
  float 停止移动时间 = 0.3f;
  /// How long it hangs still before it comes back.
  float 开始移动回传入位置身上时间 = 2;
  bool 是否开始移动回传入位置身上 = false;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  /// Sends it along its right axis a frame after it is taken, once its creator has turned it.
  Routine 协程移动();

  Handle<Body> 刚体;
  Countdown 停止移动计时器, 开始移动回传入位置身上计时器;
  float 记录速度 = 0;
};

class 火刃掌 : public Component {
 public:
  /// Units a second, the way its scale faces.
  float 移动速度 = 0;

 private:
  void on_create() override;
  void on_enable() override;
  Routine 协程激活移动();

  Handle<Body> 刚体;
};

/// A dart or a homing bullet. Launched along an angle, it flies straight and expires, or, given a point to home on,
/// turns toward it more sharply the nearer it comes, and goes back to the pool on arrival or at the first enemy.
class 追踪枪子弹 : public Component {
 public:
  /// Set by the shooter as it takes the copy; a fixed point, not the enemy.
  Vec2 前往位置{};
  bool 是否追踪 = false;
  /// Units a second, launched and homing.
  float 移动速度 = 5;
  /// How long one that does not home flies.
  float 返回时间 = 0.5f;
  /// How sharply it turns: the share of the way it turns in a frame is this over its distance.
  float 弧度 = 0.5f;

  void 设置移动角度(float 移动角度);
  void 设置移动方向(Vec2 方向);
  void 返回对象池();

  void on_trigger_enter(Object& other) override;

 private:
  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
  Routine 协程激活();
  Routine 协程移动(Vec2 方向);

  Handle<Body> 刚体;
  Countdown 返回计时器;
  bool 是否激活 = false;
  bool 是否到达目标点 = false;
  float 记录尺寸 = 1;
};

}  // namespace ink
