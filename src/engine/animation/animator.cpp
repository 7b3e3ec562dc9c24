/*
 * Plays one state of a machine at a time and carries its clip to the scene through one Binding for
 * each animated part. Each advance first settles which state should run, from bools and then
 * triggers, and then moves the playhead from stop to stop, applying the pose at each. Events,
 * finish operations and switched objects can run game code that changes the state midway. The
 * playhead's serial number tells when that has happened, and whatever was under way for the old
 * state then stops.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/binding.h"
#include "engine/animation/roster.h"
#include "engine/content/describe.h"

namespace ink {

COMPONENT(Animator, clips, finish, speed, real_time);

namespace {

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// Stands in an empty machine where no clips are set, so that callers can search its states without
// a null check.
const StateMachine& Animator::machine() const {
  static const StateMachine kEmpty;
  return clips.machine ? *clips.machine : kEmpty;
}

void Animator::on_enable() {
  per_game<Roster<Animator>>().add(*this);
  // A state that is already set is kept. Deactivation clears it, so a later activation begins at
  // the first state again.
  if (!state_ && !machine().states.empty()) enter(machine().states.front());
}

void Animator::on_disable() {
  per_game<Roster<Animator>>().remove(*this);
  state_ = nullptr;
  playhead_.start(nullptr, false);
  // Pending triggers are lost here, while the bools keep their values into the next activation.
  triggers_.clear();
  // The bindings are released but not discarded, and read the objects afresh when they are next
  // held.
  for (Binding& binding : bindings_) binding.release();
}

void Animator::trigger(std::string_view name) {
  // Each name is pending at most once. Pulling it again renews its frame and moves it to the end,
  // which matters because the last trigger answered wins.
  std::erase_if(triggers_, [&](const Trigger& trigger) { return trigger.name == name; });
  triggers_.push_back({std::string(name), frame_number()});
}

void Animator::set_bool(std::string_view name, bool value) {
  std::erase(true_bools_, name);
  if (value) true_bools_.emplace_back(name);
}

bool Animator::get_bool(std::string_view name) const { return contains(true_bools_, name); }

const std::string& Animator::state() const {
  static const std::string kNone;
  return state_ ? state_->clip.name : kNone;
}

std::vector<std::string> Animator::state_names() const {
  std::vector<std::string> names;
  for (const AnimatorState& state : machine().states) names.push_back(state.clip.name);
  return names;
}

float Animator::length(std::string_view state) const {
  const AnimatorState* found = machine().find(state);
  return found ? found->clip.length : 0;
}

std::vector<ClipEvent> Animator::events(std::string_view state) const {
  const AnimatorState* found = machine().find(state);
  return found ? found->clip.events : std::vector<ClipEvent>();
}

bool Animator::calls(std::string_view operation) const {
  return finish.name == operation || std::ranges::any_of(machine().states, [&](const AnimatorState& state) {
           return std::ranges::count(state.clip.events, operation, &ClipEvent::name) > 0;
         });
}

void Animator::enter(std::string_view state) {
  const AnimatorState* found = machine().find(state);
  if (!found) return log_error("The animator of \"{}\" has no state \"{}\"", name(), state);
  enter(*found);
}

void Animator::enter(const AnimatorState& state) {
  state_ = &state;
  // Starts from the beginning even if this state is already the present one.
  playhead_.start(&state.clip, state.clip.loops);
  settled_ = posed_ = false;
}

bool Animator::may_enter(const AnimatorState& state) const {
  return state.from.empty() || contains(state.from, this->state());
}

void Animator::take_transitions() {
  if (!state_) return;
  // A bool lets a triggered clip play out.
  if (playhead_.looping() || playhead_.time() >= state_->clip.length || !state_->when.empty() ||
      !state_->unless.empty()) {
    // The first state in the machine's order that is called for wins. The present state counts
    // without regard to its `from` list, so it holds its place against any that come after it.
    const auto wanted = std::ranges::find_if(machine().states, [&](const AnimatorState& state) {
      const bool called_for = get_bool(state.when) || (!state.unless.empty() && !get_bool(state.unless));
      return called_for && (&state == state_ || may_enter(state));
    });
    if (wanted != machine().states.end() && &*wanted != state_) enter(*wanted);
  }
  for (const Trigger& trigger : triggers_) {
    // A trigger pulled in frame 10 still works in frames 10 and 11, and is too old in frame 12.
    if (trigger.frame + 1 < frame_number()) continue;
    // `from` is checked against the state that an earlier trigger in this same list may just have
    // entered.
    const auto wanted = std::ranges::find_if(machine().states, [&](const AnimatorState& state) {
      return contains(state.triggers, trigger.name) && may_enter(state);
    });
    if (wanted != machine().states.end()) enter(*wanted);
  }
  triggers_.clear();
}

void Animator::advance(float seconds) {
  take_transitions();
  if (!state_ || settled_) return;
  seconds = std::max(seconds, 0.0f);
  const std::uint32_t serial = playhead_.serial();
  while (playhead_.serial() == serial) {
    const Playhead::Stop stop = playhead_.advance(seconds);
    // Applied before the event is called, so that game code finds the objects posed as at that
    // moment.
    apply();
    // Writing the pose can end the state and leave state_ null, so it must not be touched after
    // this.
    if (playhead_.serial() != serial) return;
    if (stop == Playhead::Stop::spent) {
      // Once a clip that does not loop has no track, wave or flash left to play, later calls only
      // look for transitions, until enter clears the flag.
      settled_ = !playhead_.looping() && !state_->clip.moves_after(playhead_.elapsed());
      return;
    }
    if (stop == Playhead::Stop::event) {
      guarded(typeid(Animator), [this] { object().call(playhead_.event()); });
    } else if (!playhead_.looping()) {
      finish_state();
    }
  }
}

void Animator::finish_state() {
  if (!state_->next.empty()) {
    enter(state_->next);
  } else if (!finish.name.empty() && state_->clip.length > 0) {
    object().call(finish.name);
  }
}

void Animator::apply() {
  if (!state_) return;
  const StateMachine& states = machine();
  // Made on first use, in the order of the machine's parts. The same index then serves bindings_,
  // values_, starts_ and the state's keyed sets.
  if (bindings_.empty()) {
    for (const AnimatedPart& part : states.parts) bindings_.emplace_back(part, object());
  }
  values_.clear();
  // Every pose is built up from the values at rest, so a channel that this state does not key
  // returns to rest.
  for (size_t i = 0; i < bindings_.size(); ++i) values_.push_back(bindings_[i].hold(state_->keyed[i]));
  // Taken once for each state, after hold has read the newly keyed channels: what the previous
  // clip left showing is where open tracks begin.
  if (!std::exchange(posed_, true)) {
    starts_.clear();
    for (const Binding& binding : bindings_) starts_.push_back(binding.shown());
  }
  state_->clip.pose(playhead_, values_, starts_);

  // Switching an object runs game code, which may end this state.
  const std::uint32_t serial = playhead_.serial();
  for (size_t i = 0; i < bindings_.size() && playhead_.serial() == serial; ++i) {
    bindings_[i].write(values_[i], states.pictures);
  }
}

}  // namespace ink
