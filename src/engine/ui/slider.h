// A value set by dragging along a widget.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/interactive.h"

namespace ink {

class Image;

/// From 0 at the widget's left edge to 1 at its right.
class Slider : public Interactive {
 public:
  /// Filled as far as the value.
  Handle<Image> bar;
  /// A child that is moved to the value.
  Handle<Widget> knob;
  /// Only the pointer fires it.
  Signal<float> changed;

  float value() const { return value_; }
  void set_value(float value);

 private:
  void on_assembled() override;
  void on_press(Vec2 point) override { on_drag(point); }
  void on_drag(Vec2 point) override;

  float value_ = 0;
};

}  // namespace ink
