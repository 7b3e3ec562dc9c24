// What the mounts' attacks leave flying: the kun's bubble, and the mover that takes a steel wing or a light arrow out
// in a burst and then home to a fixed point.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace ink {

class Animator;
enum class 池 : std::uint8_t;

/// Floats a moment and bursts on the first enemy it meets, in a blast with the kun's values.
class 鲲攻击气泡 : public Component {
 public:
  // The kun that blew it writes these as it takes it.
  std::string 传入坐骑名称;
  int 传入攻击力 = 0, 传入暴击率 = 0, 传入护甲穿透 = 0;
  Handle<Animator> 动画;
  float 自动销毁时间 = 0.5f;
  Countdown 自动销毁计时器;

 private:
  void on_enable() override;
  void on_step() override;
  void on_trigger_enter(Object& other) override;
  void burst(池 kind);
};

/// Flies straight for a moment in a random direction, then curves onto 传入目标位置 and ends there.
class 追踪锁定移动 : public Component {
 public:
  /// Set by whoever takes it from the pool.
  Vec2 传入目标位置{};
  Vec2 前往位置{};
  float 移动速度 = 10;
  // What it is decides how it ends; with none of them it stays at the point.
  bool 是否敌人攻击_导弹 = false;
  bool 是否光球 = false;
  bool 是否钢铁之翼 = false;
  bool 是否鹿神光箭 = false;
  float 计时器时间 = 0.05f;
  Countdown 计时器;
  /// Only flies its burst.
  bool 是否不停止 = false;

 private:
  void on_enable() override;
  void on_frame() override;
  void arrive();
};

}  // namespace ink
