// A clip ready to play: curves, waves and events for numbered targets, which are bones or objects.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/core/math.h"

namespace ink {

/// The channels before `red` are motion, which goes on top of the rest pose. Those from `show` on switch.
enum class Channel {
  turn,
  x,
  y,
  scale_x,
  scale_y,
  red,
  green,
  blue,
  alpha,
  width,
  height,
  fill,
  show,
  picture,
  collider
};
inline constexpr int kChannelCount = static_cast<int>(Channel::collider) + 1;
constexpr bool is_motion(Channel channel) { return channel < Channel::red; }
constexpr bool is_switch(Channel channel) { return channel >= Channel::show; }

/// The value of a switch that is left as it is at rest.
inline constexpr float kAtRest = -1;

/// What a clip says of one target. A new one changes nothing.
struct Channels {
  std::array<float, kChannelCount> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, kAtRest, kAtRest, kAtRest};

  float& operator[](Channel channel) { return values[static_cast<int>(channel)]; }
  float operator[](Channel channel) const { return values[static_cast<int>(channel)]; }
  Vec2 move() const { return {(*this)[Channel::x], (*this)[Channel::y]}; }
  Vec2 scale() const { return {(*this)[Channel::scale_x], (*this)[Channel::scale_y]}; }
  Color color() const {
    return {(*this)[Channel::red], (*this)[Channel::green], (*this)[Channel::blue], (*this)[Channel::alpha]};
  }
};

enum class Ease { smooth, linear, in, out, snap, back, bounce, step };

/// One channel of one target over time. Its first key is at 0.
struct Track {
  struct Key {
    float time = 0;
    float value = 0;
    /// How this key is reached.
    Ease ease = Ease::smooth;
    /// Per second, for smooth stretches.
    float slope = 0;
  };

  int target = 0;
  Channel channel = Channel::turn;
  std::vector<Key> keys;
  /// Nothing was written for time 0, so it starts from wherever the target is.
  bool open = false;

  float value_at(float time, float start) const;
};

struct Wave {
  enum class Kind { sway, bob, shiver, pulse, flicker, spin };

  int target = 0;
  Kind kind = Kind::sway;
  float amount = 0;
  float period = 1;
  /// In periods.
  float lag = 0;

  void apply(float time, Channels& channels) const;
};

/// Shows its target for a moment, swelling and fading.
struct Flash {
  int target = 0;
  float time = 0;
  float duration = 0.2f;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loops = false;
  float fade = 0.08f;
  bool airborne = false;
  std::vector<Track> tracks;
  std::vector<Wave> waves;
  std::vector<Flash> flashes;
  std::vector<ClipEvent> events;

  /// Writes into `targets`. Open tracks start from `starts` or, without those, from what `targets` held.
  void pose(const Playhead& playhead, std::span<Channels> targets, std::span<const Channels> starts = {}) const;
  /// Whether anything still changes that long after its start.
  bool moves_after(float seconds) const;
};

}  // namespace ink
