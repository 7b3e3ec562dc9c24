// The lock-on mover: it takes a pooled shot out in a short burst along a random heading, curves it home onto a fixed
// point, and ends it there. The mounts' steel wings and light arrows fly with it, and so do the enemies' missiles.
#pragma once

#include "engine/scene/component.h"

namespace ink {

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
