// An on-screen stick.
#pragma once

#include "engine/ui/interactive.h"

namespace ink {

/// Its widget is the area that takes the finger.
class Joystick : public Interactive {
 public:
  /// A child, and that child's child. Both have their pivots in the middle.
  Handle<Object> base, knob;
  /// The base jumps to where the finger lands, and goes home when it lifts.
  bool follows = false;
  /// How far the knob travels.
  float radius = 100;
  /// As a part of the radius.
  float dead_zone = 0.15f;

  /// No longer than 1, and zero while nothing holds it.
  Vec2 value() const { return value_; }

 private:
  void on_press(Vec2 point) override;
  void on_drag(Vec2 point) override;
  void on_release(bool completed) override;

  Vec2 value_{};
  Vec2 home_{};
};

}  // namespace ink
