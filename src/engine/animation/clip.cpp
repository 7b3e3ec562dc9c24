/*
 * Works out what a clip shows at a given moment. Tracks come first and set their channels by
 * interpolating between keys. Waves and then flashes add to or multiply the result, so the order
 * of the three passes matters. Nothing is stored between calls: the same playhead, targets and
 * starts give the same pose.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace ink {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::in: return t * t;
    case Ease::out: return 1 - left * left;
    case Ease::snap: return 1 - left * left * left * left;
    // Overshoots before it settles: at t = 0.6 it gives about 1.1, and at 1 exactly 1.
    case Ease::back: return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::bounce: return 1 - left * left * std::abs(std::cos(t * t * 4.5f * kPi));
    // Stays on the earlier key's value until the next key's time is reached.
    case Ease::step: return 0;
    default: return t;
  }
}

}  // namespace

float Track::value_at(float time, float start) const {
  size_t next = 1;
  while (next < keys.size() && keys[next].time <= time) ++next;
  // A key whose time equals the present time counts as passed, so its value shows at once.
  const Key& from = keys[next - 1];
  const float from_value = open && next == 1 ? start : from.value;
  // The last key's value holds from then on, and switches jump from key to key without blending.
  if (next == keys.size() || is_switch(channel)) return from_value;

  const Key& to = keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float change = to.value - from_value;
  // The ease belongs to the key being approached, not to the one being left.
  if (to.ease != Ease::smooth) return from_value + change * eased(to.ease, t);
  // A cubic Hermite curve.
  return from_value + change * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}

void Wave::apply(float time, Channels& channels) const {
  // The lag is a fraction of a period: with period 2 and lag 0.25, the swing peaks at time 1.
  const float swing = std::sin((time / period - lag) * 2 * kPi);
  switch (kind) {
    case Kind::sway: channels[Channel::turn] += amount * swing; break;
    case Kind::bob: channels[Channel::y] += amount * swing; break;
    case Kind::shiver: channels[Channel::x] += amount * swing; break;
    case Kind::pulse:
      channels[Channel::scale_x] *= 1 + amount * swing;
      channels[Channel::scale_y] *= 1 + amount * swing;
      break;
    // Only ever dims: an amount of 0.4 moves the alpha between 1 and 0.6 times its value.
    case Kind::flicker: channels[Channel::alpha] *= 1 - amount * (1 + swing) / 2; break;
    case Kind::spin: channels[Channel::turn] += std::fmod(amount * time, 360.0f); break;
  }
}

void Clip::pose(const Playhead& playhead, std::span<Channels> targets, std::span<const Channels> starts) const {
  // A clip that does not loop goes by the elapsed time, so that a flash can outlast its tracks.
  const float time = playhead.looping() ? playhead.time() : playhead.elapsed();
  for (const Track& track : tracks) {
    float& value = targets[track.target][track.channel];
    value = track.value_at(time, starts.empty() ? value : starts[track.target][track.channel]);
  }
  // Waves take the elapsed time even in a loop, so that they do not jump where the clip starts
  // over.
  for (const Wave& wave : waves) wave.apply(playhead.elapsed(), targets[wave.target]);
  for (const Flash& flash : flashes) {
    const float t = (time - flash.time) / flash.duration;
    if (t < 0 || t >= 1) continue;
    Channels& target = targets[flash.target];
    const float swell = blend(0.88f, 1.08f, eased(Ease::snap, t));
    // Shows the target for the flash's duration alone. Outside it, the value from the tracks or
    // from rest stands.
    target[Channel::show] = 1;
    target[Channel::alpha] *= 1 - t * t;
    target[Channel::scale_x] *= swell;
    target[Channel::scale_y] *= swell;
  }
}

bool Clip::moves_after(float seconds) const {
  // A wave has no end, so a clip with one never settles.
  return seconds < length || !waves.empty() ||
         std::ranges::any_of(flashes, [&](const Flash& flash) { return seconds < flash.time + flash.duration; });
}

}  // namespace ink
