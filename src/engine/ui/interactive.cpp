/*
 * Turns the frame's pointer events into presses, drags and releases on controls, and lights the
 * control under the mouse. One router per game looks up the control with `widget_at`, which
 * searches the canvases from front to back, and keeps a grip for each pointer that holds one. A
 * hold starts in `take` and ends in `let_go`, whether by release, by scrolling or by the control
 * being disabled, so `held_` and the grips change together.
 */
#include "engine/ui/interactive.h"

#include "engine/content/describe.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace ink {

COMPONENT(Interactive, interactable);

namespace {

/// Pixels that a finger travels before it is scrolling rather than pressing.
constexpr float kDragThreshold = 14;

bool covers(const Widget& widget, Vec2 point) {
  const Affine& transform = widget.object().transform();
  // The box around the widget is tested first, then the exact shape in its own pixels: a square
  // turned by 45 degrees leaves the corners of its box uncovered.
  return transform.bounds(widget.rect()).contains(point) && widget.rect().contains(transform.inverse().point(point));
}

// Searches in the reverse of painting order, last child first and the widget itself last, so what
// is drawn on top wins. A point outside a clipping widget rules out its children too; without
// clipping, children that stick out are still found.
Widget* top_blocker(const Object& object, Vec2 point) {
  Widget* widget = Widget::find(object);
  if (widget && widget->clips && !covers(*widget, point)) return nullptr;
  for (int i = object.child_count() - 1; i >= 0; --i) {
    const Object* child = object.child_span()[i];
    if (!child->active() || child->drawn_as_group) continue;
    if (Widget* found = top_blocker(*child, point)) return found;
  }
  return widget && widget->blocks && covers(*widget, point) ? widget : nullptr;
}

/// The nearest `T` at or above the blocker under a point, if it is in working order.
template <class T>
T* control_at(Vec2 point) {
  const Widget* widget = widget_at(point);
  T* control = widget ? widget->object().get_in_parents<T>().get() : nullptr;
  // A blocker whose control is not in working order yields null, and the search does not go on to
  // what lies behind it.
  return control && control->live() && control->interactable ? control : nullptr;
}

}  // namespace

class PointerRouter {
 public:
  void route() {
    bool moved = false;
    for (const PointerEvent& event : pointer_events()) {
      mouse_ = event.pointer == kMousePointer ? std::optional(event.position) : std::nullopt;
      moved = moved || event.pointer == kMousePointer;
      guarded(typeid(Interactive), [&] { handle(event); });
    }
    // A control that comes up under a resting mouse is not lit until the mouse moves: the player's eyes are on the
    // keys' selection then, and a glow elsewhere would be taken for it.
    Interactive* under = mouse_ ? control_at<Interactive>(*mouse_) : nullptr;
    if (!moved && under != hovered_.get()) under = nullptr;
    if (hovered_) hovered_->hovered_ = false;
    hovered_ = under;
    if (hovered_) hovered_->hovered_ = true;
  }

  void let_go(Interactive& control, bool completed) {
    std::erase_if(grips_, [&](const Grip& grip) { return grip.control == &control; });
    // Grip and flag are cleared before `on_release` runs, so if that disables the control, the
    // nested call from `on_disable` finds nothing held and does not release it twice.
    if (std::exchange(control.held_, false)) control.on_release(completed);
  }

 private:
  struct Grip {
    int pointer = 0;
    Handle<Interactive> control;
    Vec2 start{};
  };

  void handle(const PointerEvent& event) {
    const auto found = std::ranges::find(grips_, event.pointer, &Grip::pointer);
    // A copy, because `let_go` and `take` change `grips_` and would leave `found` dangling.
    const Grip grip = found == grips_.end() ? Grip{} : *found;
    switch (event.kind) {
      case PointerEvent::Kind::press:
        // A release can be lost, as when the window loses the focus.
        if (grip.control) let_go(*grip.control, false);
        take({event.pointer, control_at<Interactive>(event.position), event.position});
        break;
      case PointerEvent::Kind::move:
        if (grip.control) drag(grip, event.position);
        break;
      case PointerEvent::Kind::release:
        if (grip.control) let_go(*grip.control, control_at<Interactive>(event.position) == grip.control);
        break;
      case PointerEvent::Kind::scroll:
        if (auto* view = control_at<ScrollView>(event.position)) view->scroll_by(-event.scroll * view->wheel_step);
        break;
    }
  }

  void take(const Grip& grip) {
    // A second finger on a control already held gets no grip, so its moves and release do nothing.
    if (!grip.control || grip.control->held_) return;
    grips_.push_back(grip);
    grip.control->held_ = true;
    grip.control->on_press(grip.start);
  }

  void drag(const Grip& grip, Vec2 point) {
    Interactive* control = grip.control;
    if (!control->keeps_drags() && distance(grip.start, point) > kDragThreshold) {
      ScrollView* view = control->object().get_in_parents<ScrollView>();
      if (view && view->interactable) {
        let_go(*control, false);
        // Looked at again after `let_go`, whose `on_release` may have changed the view; another
        // finger may also be scrolling it already.
        if (!view->live() || view->held()) return;
        // The view is pressed where the finger first came down, so the way to the threshold
        // counts: pressed at x = 100 and moved to 120, it gets a press at 100 and then a drag to
        // 120.
        take({grip.pointer, view, grip.start});
        control = view;
      }
    }
    control->on_drag(point);
  }

  std::vector<Grip> grips_;
  std::optional<Vec2> mouse_;
  Handle<Interactive> hovered_;
};

// Without this `top_blocker` would pass over the widget, and a press would reach whatever lies
// behind.
void Interactive::on_assembled() { widget().blocks = true; }

void Interactive::on_disable() { per_game<PointerRouter>().let_go(*this, false); }

Vec2 Interactive::point_in(const Object& space, Vec2 point) const {
  // Needs a canvas at or above this control, and `space` should lie on the same one, since its
  // transform is taken through that canvas.
  return (object().get_in_parents<Canvas>()->to_screen() * space.transform()).inverse().point(point);
}

Handle<Widget> widget_at(Vec2 point) {
  const LayoutPass pass;
  std::vector<Canvas*> canvases = Canvas::back_to_front();
  std::ranges::reverse(canvases);
  for (const Canvas* canvas : canvases) {
    if (Widget* found = top_blocker(canvas->object(), canvas->to_screen().inverse().point(point))) return found;
  }
  return {};
}

bool mouse_pressed_a_widget() {
  return std::ranges::any_of(pointer_events(), [](const PointerEvent& event) {
    return event.kind == PointerEvent::Kind::press && event.pointer == kMousePointer && widget_at(event.position);
  });
}

void route_pointers() { per_game<PointerRouter>().route(); }

}  // namespace ink
