// Keeps a crowd of enemies from standing in one another.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class Collider;
class 敌人_基础属性;

/// Nudges its enemy out of any other enemy that its body overlaps, walker or flyer, so that a crowd spreads out along
/// the floor instead of piling onto the hero in one spot. It never pushes into a wall or off a ledge.
class 敌人_保持间距 : public Component {
 public:
  /// In units a second, when two bodies stand in the same place.
  float 推开速度 = 1.5f;
  /// Flyers spread up and down as well.
  bool 是否上下推开 = false;

  /// Whether a living enemy stands in its body on that side (-1 left, 1 right), so that to walk on is to walk into
  /// it. A chaser waits behind instead.
  bool is_blocked(float side) const;

 private:
  void on_create() override;
  void on_step() override;
  bool may_go(Vec2 step) const;

  Handle<Collider> body_;
  Handle<敌人_基础属性> enemy_;
};

}  // namespace ink
