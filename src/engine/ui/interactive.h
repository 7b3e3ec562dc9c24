// Widgets that answer the pointer.
#pragma once

#include "engine/ui/widget.h"

namespace ink {

/// A press goes to the top-most blocking widget under it, and from there up to the nearest control, which keeps that
/// finger until it lifts. Points are on the screen.
class Interactive : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  /// Otherwise it still blocks, but does nothing.
  bool interactable = true;

  Widget& widget() const { return Widget::of(object()); }
  bool held() const { return held_; }
  /// Under the mouse.
  bool hovered() const { return hovered_; }

 protected:
  void on_assembled() override;
  /// Lets go. An override must call it.
  void on_disable() override;
  /// From the screen to the space of an object on this control's canvas.
  Vec2 point_in(const Object& space, Vec2 point) const;

 private:
  friend class PointerRouter;

  virtual void on_press(Vec2 /*point*/) {}
  virtual void on_drag(Vec2 /*point*/) {}
  /// Follows every press. `completed`: the finger lifted over the control, and was not taken from it.
  virtual void on_release(bool /*completed*/) {}
  /// Otherwise a scroll view around it takes over a finger that travels.
  virtual bool keeps_drags() const { return true; }

  bool held_ = false;
  bool hovered_ = false;
};

/// The top-most blocking widget at a point of the screen.
Handle<Widget> widget_at(Vec2 point);

/// Whether the mouse went down on a blocking widget this frame. The same press also reaches the input actions.
bool mouse_pressed_a_widget();

/// Hands this frame's presses, moves and wheel turns to the controls. For the frame loop.
void route_pointers();

}  // namespace ink
