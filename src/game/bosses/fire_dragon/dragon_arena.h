// The fire dragon's arena: its fight, which opens with a word from him and lets the lava rise and fall at his call;
// the lava's waving surface and its flames; the platforms that he drops; and the floor that gives way to his body.
#pragma once

#include <limits>
#include <vector>

#include "game/bosses/fight_trigger.h"

namespace ink {

class Animator;
class Body;
class Collider;
class SplineShape;

class boss_炎龙_战斗触发 : public boss战斗触发 {
 public:
  /// Where he surfaces, at either edge.
  Handle<Object> 左边位置, 右边位置;
  /// The lava that rises and falls, each at most 2 above where it lay as the scene began.
  std::vector<Handle<Object>> 岩浆列表;
  float 岩浆移动时间 = 0.5f;

  /// At the end of his word: spawns him, closes the arena and holds the hero until his entrance is over.
  void 开启炎龙战斗();
  void 结束战斗() override;
  void 岩浆开始上升();
  void 岩浆开始下降();

  void on_trigger_enter(Object& other) override;

 private:
  void on_start() override;
  /// Each lava object's aim; a rise turns it rough, a fall calm.
  Routine 移动岩浆(std::vector<Vec2> 目标, bool 急促);

  std::vector<Vec2> 原始位置;
  RoutineHandle 当前协程;
  bool 是否触发战斗生成 = false;
};

/// The waving surface of a pool of lava, whose inner points rise and fall each on its own phase.
class 岩浆运动 : public Component {
 public:
  float speed = 30;
  float strength = 0.15f;
  /// The wave is (this + 1) times as high; it grows while the lava is raised.
  float 变化高度 = 0;
  float 过渡时间 = 2;
  /// The top of its pit's banks, in the world, for a pool in a pit. Risen over them, the surface still meets them at
  /// its two ends, and its floor stays where it lay, so that the lava wells up out of a pit that it fills rather than
  /// standing over the floor as a block.
  float 岸高 = std::numeric_limits<float>::infinity();

  void 岩浆变急促();
  void 岩浆变平静();

 private:
  void on_create() override;
  void on_frame() override;
  Routine 改变高度(float 目标);

  Handle<SplineShape> controller;
  std::vector<Vec2> splinePos;
  std::vector<float> pointStrengths, pointOffsets;
  float currentAngle = 0;
  float 记录变化高度 = 0;
  /// Where its floor lies in the world, as it was placed.
  float 池底 = 0;
  RoutineHandle 变化高度协程;
};

/// Sends a flame up now and then, somewhere along a pool's surface.
class 岩浆 : public Component {
 public:
  Handle<Object> 左边, 右边;
  float 生成火焰时间 = 3;

 private:
  void on_enable() override;
  void on_frame() override;

  Countdown 生成火焰计时器;
};

/// A platform that he drops: it falls to the ground, and crumbles a while after the lava goes down.
class 炎龙_平台 : public Component {
 public:
  float 速度 = 6;

  void 销毁平台();

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  void on_collision_enter(Object& other) override;
  void on_trigger_enter(Object& other) override;
  void land(Object& other);

  Handle<Body> 刚体;
  Handle<Collider> 碰撞体;
  Countdown 销毁计时器;
};

/// A tile of crust over the lava, which breaks while his body passes through it.
class 熔岩地面 : public Component {
 private:
  void on_create() override;
  void on_trigger_enter(Object& other) override;
  void on_trigger_exit(Object& other) override;
  static bool 是否炎龙身体(const Object& other);

  Handle<Animator> 动画;
};

}  // namespace ink
