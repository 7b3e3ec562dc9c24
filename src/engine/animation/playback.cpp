/*
 * Moves playheads through their clips and drives the skeletons and animators of the game each
 * frame. `Playhead::advance` goes one stop at a time and leaves the unused seconds to its caller,
 * who calls again until it returns `spent`. Events must be sorted by time, as a single index walks
 * through them.
 */
#include "engine/animation/playback.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/roster.h"
#include "engine/animation/skeleton.h"

namespace ink {
namespace {

/// Frames add up with rounding errors: a stop this near is reached now, not a frame late.
constexpr float kSlack = 1e-4f;

float seconds_passed(bool real_time) { return real_time ? real_frame_time() : frame_time(); }

}  // namespace

void Playhead::start(const Clip* clip, bool looping) {
  // Survives the reset, so that restarting the same clip still shows as a change.
  const std::uint32_t serial = serial_ + 1;
  *this = {};
  clip_ = clip;
  // A loop without length would reach its end forever without using up time.
  looping_ = looping && clip && clip->length > kSlack;
  serial_ = serial;
}

Playhead::Stop Playhead::advance(float& seconds) {
  if (clip_ && !ended_) {
    const bool at_event = next_event_ < clip_->events.size();
    const float stop = at_event ? clip_->events[next_event_].time : clip_->length;
    const float needed = std::max(stop - time_, 0.0f);
    if (needed <= seconds + kSlack) {
      // From 0.4 to a stop at 0.5 with 0.15 to spend leaves 0.05.
      seconds = std::max(seconds - needed, 0.0f);
      time_ = stop;
      elapsed_ = looping_ ? elapsed_ + needed : stop;
      if (at_event) {
        ++next_event_;
        return Stop::event;
      }
      ended_ = !looping_;
      if (looping_) {
        time_ = 0;
        next_event_ = 0;
      }
      return Stop::end;
    }
    time_ += seconds;
  }
  elapsed_ += seconds;
  seconds = 0;
  return Stop::spent;
}

// Valid right after `Stop::event`; before the first event, `at` throws.
const std::string& Playhead::event() const { return clip_->events.at(next_event_ - 1).name; }

void advance_animations() {
  per_game<Roster<Skeleton>>().for_each(
      [](Skeleton& skeleton) { skeleton.advance(seconds_passed(skeleton.real_time) * skeleton.time_scale); });
  per_game<Roster<Animator>>().for_each(
      [](Animator& animator) { animator.advance(seconds_passed(animator.real_time) * animator.speed); });
}

void pose_new_animators() {
  per_game<Roster<Animator>>().for_each([](Animator& animator) {
    if (animator.posed_) return;
    animator.take_transitions();
    animator.apply();
  });
}

}  // namespace ink
