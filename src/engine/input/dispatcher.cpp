/*
 * Keeps the state of every control and turns queued changes into the started, performed and
 * cancelled signals of actions. dispatch() works through the queue in order: a control change
 * updates the state and goes on to notify(), a pointer event updates the position and this frame's
 * list. A rebinding listens in on the same changes, hides the presses it captures from the
 * actions, and is completed at the start of a later dispatch().
 */
#include "engine/input/dispatcher.h"

#include <utility>

#include "engine/core/per_game.h"

namespace ink {
namespace {

// The gap between the two keeps a trembling stick or trigger from pressing again and again.
constexpr float kPressPoint = 0.5f;
constexpr float kReleasePoint = 0.375f;
constexpr float kWaitForBetterMatch = 0.1f;

}  // namespace

InputDispatcher& InputDispatcher::get() { return per_game<InputDispatcher>(); }

void InputDispatcher::add(ActionSet& set) {
  std::erase_if(sets_, [](const Handle<ActionSet>& each) { return !each; });
  sets_.push_back(set);
}

void InputDispatcher::queue(int control, float value) {
  if (control >= 0) queue_.push_back(Change{control, std::clamp(value, 0.0f, 1.0f)});
}

void InputDispatcher::dispatch() {
  pointer_events_.clear();
  advance_rebinding();

  // A release in the frame of its press waits for the next, so that those who poll see the tap too.
  ControlSet pressed_now, put_off;
  // The queue is emptied before the loop, so whatever callbacks queue meanwhile, and whatever is
  // put off, waits for the next frame.
  for (const Event& event : std::exchange(queue_, {})) {
    const Change* change = std::get_if<Change>(&event);
    if (!change) {
      apply(std::get<PointerEvent>(event));
    } else if (put_off[change->control] || (pressed_now[change->control] && change->value < kReleasePoint)) {
      // Once one change of a control waits, its later ones wait too, which keeps their order. Of
      // press, release, press in one frame, the first applies now and the other two in the next.
      put_off.set(change->control);
      queue_.push_back(event);
    } else {
      if (!down_[change->control] && change->value >= kPressPoint) pressed_now.set(change->control);
      apply(*change);
    }
  }
}

float InputDispatcher::value(const ControlSet& controls) const {
  float furthest = 0;
  const ControlSet seen = controls & moved_ & ~swallowed_;
  if (seen.none()) return furthest;
  for (size_t i = 0; i < seen.size(); ++i) {
    if (seen[i]) furthest = std::max(furthest, values_[i]);
  }
  return furthest;
}

template <class Test>
std::vector<Handle<InputAction>> InputDispatcher::enabled_actions(Test test) const {
  // Handles are collected before any callback runs, since a callback may destroy actions or change
  // the sets being walked here.
  std::vector<Handle<InputAction>> actions;
  for (const ActionSet* set : sets_) {
    if (!set) continue;
    for (const auto& map : set->maps()) {
      for (const auto& action : map->actions()) {
        if (action->enabled() && test(*action)) actions.push_back(action.get());
      }
    }
  }
  return actions;
}

void InputDispatcher::apply(const Change& change) {
  const auto [control, value] = change;
  if (values_[control] == value) return;
  const bool newly_pressed = !down_[control] && value >= kPressPoint;
  values_[control] = value;
  moved_[control] = value > 0;
  // At 0.4 a control that was down stays down, but one that was up does not become pressed.
  down_[control] = value >= (down_[control] ? kReleasePoint : kPressPoint);
  if (!down_[control]) swallowed_.reset(control);

  if (rebinding && newly_pressed) {
    swallowed_.set(control);
    if (rebinding->choice < 0) rebinding->wait.start(kWaitForBetterMatch);
    // The first press starts the wait; a later one wins only if it is pushed further than a choice
    // still held. With a stick at 0.55 to the right, up arriving at 0.8 takes over.
    if (rebinding->choice < 0 || (down_[rebinding->choice] && value > values_[rebinding->choice])) {
      rebinding->choice = control;
    }
  }
  notify(control, newly_pressed && !swallowed_[control]);
}

void InputDispatcher::apply(const PointerEvent& event) {
  // This press is about to be captured as the left button. Its release still gets through.
  if (rebinding && event.pointer == kMousePointer && event.kind == PointerEvent::Kind::press) return;
  pointer_events_.push_back(event);
  if (std::exchange(pointer_position_, event.position) == event.position) return;
  for (InputAction* action : enabled_actions([](const InputAction& each) { return each.follows_pointer_; })) {
    if (action && action->enabled()) action->performed.emit();
  }
}

// Only the actions that were listening when the control moved hear of it, whatever their callbacks switch on.
void InputDispatcher::notify(int control, bool newly_pressed) {
  const auto actions = enabled_actions([control](const InputAction& each) { return each.all_controls_[control]; });
  std::vector<unsigned> times_enabled;
  // An action that an earlier callback switched off and on again has a different count, and is
  // passed over below.
  for (const InputAction* action : actions) times_enabled.push_back(action->times_enabled_);

  for (size_t i = 0; i < actions.size(); ++i) {
    const Handle<InputAction>& action = actions[i];
    if (!action || !action->enabled() || action->times_enabled_ != times_enabled[i]) continue;
    // With two keys bound, pressing the second while the first is held starts nothing, and the
    // action is cancelled only once both are let go.
    if (!action->held_ && newly_pressed) {
      action->held_ = true;
      action->device_ = all_controls()[control].device;
      action->started.emit();
      // The callbacks of `started` may have destroyed the action or ended its hold.
      if (action && action->held_) action->performed.emit();
    } else if (action->held_ && value(action->all_controls_) < kReleasePoint) {
      action->held_ = false;
      action->cancelled.emit();
    }
  }
}

void InputDispatcher::advance_rebinding() {
  if (rebinding && (!rebinding->action || !rebinding->owner)) rebinding.reset();
  if (!rebinding || !rebinding->wait.tick(real_frame_time())) return;
  // Cleared before `done` runs, so that `done` can begin another rebinding without losing it.
  const Rebinding finished = *std::exchange(rebinding, std::nullopt);
  finished.action->override_binding(finished.index, all_controls()[finished.choice].path);
  Tracked& owner = *finished.owner;
  if (finished.done) guarded(typeid(owner), finished.done);
}

void dispatch_input() { InputDispatcher::get().dispatch(); }

void cancel_rebinding() { InputDispatcher::get().rebinding.reset(); }

std::span<const PointerEvent> pointer_events() { return InputDispatcher::get().pointer_events(); }

Vec2 pointer_position() { return InputDispatcher::get().pointer_position(); }

}  // namespace ink
