// Input actions: what the game listens to in place of keys. They are described in content/input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/input/controls.h"

namespace ink {

class InputAction : public Tracked {
 public:
  struct Binding {
    /// As described. Empty for the head of a composite, whose next four bindings are up, down, left and right.
    std::string path;
    /// The player's choice, if any.
    std::string override_path;

    const std::string& effective_path() const { return override_path.empty() ? path : override_path; }
  };

  InputAction(std::string name, const std::vector<std::string>& paths);

  /// `started` and `performed` fire when a control passes its press point; a pointer position is also `performed`
  /// at every move. `cancelled` fires when all is released again, or the action is disabled while held.
  Signal<> started, performed, cancelled;

  const std::string& name() const { return name_; }
  bool enabled() const { return enabled_; }
  /// A control that is already down starts nothing.
  void enable();
  void disable();

  /// Between `started` and `cancelled`.
  bool held() const { return held_; }
  /// The strongest composite's direction, or the pointer's position; zero while disabled.
  Vec2 vector() const;
  /// The device that holds it down.
  Device active_device() const { return held_ ? device_ : Device::none; }

  const std::vector<Binding>& bindings() const { return bindings_; }
  /// Such as "Space" or "Button South"; empty when there is no such binding.
  std::string binding_name(int index) const;
  /// The index of the first binding that names a control; -1 when none does.
  int first_control_binding() const;
  /// An empty path gives the described binding back. False, and no change, for an unknown index or path.
  bool override_binding(int index, std::string_view path);
  /// Makes the next control pressed this binding's override, and calls `done` 0.1 real seconds later. No action or
  /// widget sees that press. It replaces a rebinding that is still waiting, and ends unfinished with `owner`.
  void rebind(int index, Tracked* owner, std::function<void()> done);

 private:
  friend class InputDispatcher;
  void resolve();
  Vec2 composite(size_t head) const;

  std::string name_;
  std::vector<Binding> bindings_;
  std::vector<ControlSet> controls_;
  ControlSet all_controls_;
  bool follows_pointer_ = false;
  bool enabled_ = false;
  bool held_ = false;
  unsigned times_enabled_ = 0;
  Device device_ = Device::none;
};

class ActionMap {
 public:
  explicit ActionMap(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  /// Any of its actions is.
  bool enabled() const;
  void enable();
  void disable();

  InputAction* find(std::string_view action) const;
  /// Throws a ContentError for an unknown name.
  InputAction& operator[](std::string_view action) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

 private:
  friend class ActionSet;
  std::string name_;
  std::vector<std::unique_ptr<InputAction>> actions_;
};

/// One independent instance of a description, with every map disabled. Instances hear input oldest first.
class ActionSet : public Tracked {
 public:
  /// Throws a ContentError when the description is missing or faulty.
  explicit ActionSet(std::string_view description);

  const std::vector<std::unique_ptr<ActionMap>>& maps() const { return maps_; }
  /// Throws a ContentError for an unknown name.
  ActionMap& map(std::string_view name) const;
  /// "map/action", or the first action of that name in any map.
  InputAction* find(std::string_view action) const;
  void enable();
  void disable();

  /// The overrides as JSON.
  std::string save_overrides() const;
  /// Removes every override, then applies these. What cannot be understood is skipped with a warning.
  void load_overrides(std::string_view json);

 private:
  std::vector<std::unique_ptr<ActionMap>> maps_;
};

/// Gives up a rebinding that is waiting for its control, without a change, and without calling its `done`.
void cancel_rebinding();

/// For the frame loop: applies what the devices did since the last frame, and fires the actions.
void dispatch_input();

}  // namespace ink
