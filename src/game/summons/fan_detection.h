// How the hero and her summons look for enemies: a fan of rays about the way they face.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ink {

/// Its right axis, or the opposite way while it is mirrored.
Vec2 facing_of(const Object& object);

struct 扇形检测 {
  Vec2 起点{};
  Vec2 朝向 = kRight;
  float 扇形角度 = 360;
  float 扇形半径 = 5;
  /// A single ray goes straight ahead.
  int 射线数量 = 16;
  LayerMask 敌人;

  /// What the first ray to hit anything hits, going counter-clockwise; it need not be the nearest.
  Handle<Object> 第一个敌人() const;
  /// What each ray hits, every object once.
  std::vector<Handle<Object>> 所有敌人() const;
};

}  // namespace ink
