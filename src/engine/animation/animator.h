// A state machine whose states are clips that move, fade and switch objects and widgets. See docs/animation.md.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/scene/component.h"

namespace ink {

class Binding;
struct AnimatorState;
struct Channels;
struct StateMachine;

/// A field that holds states. The objects and operations that they name are checked when it is read.
struct AnimatorClips {
  std::shared_ptr<const StateMachine> machine;
};
/// A map from state names to clips, or the name of such a map in content/animations.
void read_field(const Node& node, AnimatorClips& clips, const ReadContext& context);

/// The name of an operation of the component's own object, checked when it is read.
struct OwnOperation {
  std::string name;
};
void read_field(const Node& node, OwnOperation& operation, const ReadContext& context);

/// Starts from its first state at each activation, and puts back what it changed when it is deactivated.
class Animator : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  Animator();
  ~Animator() override;

  AnimatorClips clips;
  /// Called at the end of each clip that neither loops nor leads to another.
  OwnOperation finish;
  float speed = 1;
  /// Goes on while the game is paused.
  bool real_time = false;

  /// The next update enters the state that answers to this trigger, from its start; if none does, it is dropped.
  void trigger(std::string_view name);
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  /// The name of the present state.
  const std::string& state() const;

  std::vector<std::string> state_names() const;
  /// In seconds; 0 for a state it lacks.
  float length(std::string_view state) const;
  /// The operations that its clip calls, in order.
  std::vector<ClipEvent> events(std::string_view state) const;
  /// Whether any clip, or `finish`, calls that operation.
  bool calls(std::string_view operation) const;

  /// Goes to a state at once, whatever its triggers.
  void enter(std::string_view state);
  /// Takes triggers, moves the clip on and applies it. The frame loop does this for live animators.
  void advance(float seconds);

 private:
  friend void pose_new_animators();
  struct Trigger {
    std::string name;
    std::uint64_t frame;
  };

  void on_enable() override;
  void on_disable() override;

  const StateMachine& machine() const;
  bool may_enter(const AnimatorState& state) const;
  void enter(const AnimatorState& state);
  void take_transitions();
  void finish_state();
  void apply();

  const AnimatorState* state_ = nullptr;
  Playhead playhead_;
  std::vector<Trigger> triggers_;
  std::vector<std::string> true_bools_;
  /// One for each object or component that the clips key.
  std::vector<Binding> bindings_;
  /// For each of those, its values when the state began, and room to work out the present ones.
  std::vector<Channels> starts_, values_;
  /// The state has no more to change.
  bool settled_ = false;
  bool posed_ = false;
};

}  // namespace ink
