// A widget to press.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/interactive.h"

namespace ink {

/// In content, `operation` or `[operation, argument]`.
struct ButtonCall {
  std::string operation, argument;
  /// "file:line".
  std::string source;
};
void read_field(const Node& node, ButtonCall& call, const ReadContext&);

class Button : public Interactive {
 public:
  /// `click`, `press` and `release` in content. Each is called on `target`, or else on the nearest object that has the
  /// operation: this one or an ancestor.
  ButtonCall click_call, press_call, release_call;
  Handle<Object> target;
  /// Lights up under the mouse, sinks when held, and greys while not interactable.
  bool feedback = true;

  Signal<> pressed, released, clicked;
  /// With the pointer's place on the screen.
  Signal<Vec2> dragged;

  /// Does what a click does, even while the button is hidden or not interactable.
  void click();

 private:
  void on_assembled() override;
  void on_frame() override;
  void on_disable() override;
  void on_press(Vec2 point) override;
  void on_drag(Vec2 point) override { dragged.emit(point); }
  void on_release(bool completed) override;
  bool keeps_drags() const override { return false; }

  Object* receiver(const ButtonCall& call) const;
  void check(const ButtonCall& call) const;
  void perform(const ButtonCall& call);
};

}  // namespace ink
