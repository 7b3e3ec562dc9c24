// A window on something taller than itself.
#pragma once

#include "engine/ui/interactive.h"

namespace ink {

/// Clips its children, and moves `content` up and down with the wheel or a drag.
class ScrollView : public Interactive {
 public:
  /// A child anchored at the top, whose anchored y is how far it is scrolled. Code may write that: it is brought back
  /// within the ends before the frame is drawn.
  Handle<Widget> content;
  /// An optional child, anchored at the top, that shows which part is in view.
  Handle<Widget> thumb;
  float wheel_step = 90;

  void scroll_by(float pixels);

 private:
  void on_assembled() override;
  void on_late_frame() override;
  void on_press(Vec2 point) override;
  void on_drag(Vec2 point) override;
  float range() const;

  float last_y_ = 0;
};

}  // namespace ink
