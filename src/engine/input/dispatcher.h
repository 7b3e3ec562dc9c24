// Inside the input system: the state of every control, and the way from a device's event to the actions.
#pragma once

#include <array>
#include <optional>
#include <variant>

#include "engine/core/time.h"
#include "engine/input/actions.h"
#include "engine/input/pointer.h"

namespace ink {

/// The Control::code of one half of an axis; `sign` tells which.
constexpr int axis_code(int axis, int sign) { return 100 + 2 * axis + (sign > 0 ? 1 : 0); }

class InputDispatcher {
 public:
  static InputDispatcher& get();

  void add(ActionSet& set);
  /// An index of -1 is ignored.
  void queue(int control, float value);
  void queue(const PointerEvent& event) { queue_.push_back(event); }
  void dispatch();

  /// The furthest that any of these is pushed.
  float value(const ControlSet& controls) const;
  Vec2 pointer_position() const { return pointer_position_; }
  const std::vector<PointerEvent>& pointer_events() const { return pointer_events_; }

  struct Rebinding {
    Handle<InputAction> action;
    int index = 0;
    Handle<Tracked> owner;
    std::function<void()> done;
    int choice = -1;
    Countdown wait = {};
  };
  std::optional<Rebinding> rebinding;

 private:
  struct Change {
    int control;
    float value;
  };
  using Event = std::variant<Change, PointerEvent>;

  void apply(const Change& change);
  void apply(const PointerEvent& event);
  void notify(int control, bool newly_pressed);
  void advance_rebinding();
  template <class Test>
  std::vector<Handle<InputAction>> enabled_actions(Test test) const;

  std::vector<Handle<ActionSet>> sets_;
  std::vector<Event> queue_;
  std::array<float, ControlSet().size()> values_{};
  ControlSet moved_;
  ControlSet down_;
  /// Captured by a rebinding, and hidden from the actions until they are let go.
  ControlSet swallowed_;
  Vec2 pointer_position_{};
  std::vector<PointerEvent> pointer_events_;
};

}  // namespace ink
