// A countdown in real time, which runs on while the game is closed.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/platform.h"

namespace ink {

/// What a save keeps of it is the wall-clock moment it is due and the length it was started with, so that time away,
/// a kill, a clock set back and a clock set far ahead are one case: what is left is the due moment less the clock,
/// never below 0 and never above the length. Idle when it was never started; due from the moment it is reached.
class DueMoment {
 public:
  /// The longest countdown there is, some 30 years; a longer one is cut to it.
  static constexpr std::int64_t kLongest = std::int64_t{1} << 30;
  /// No moment that a save can name lies past this, some 35,000 years on.
  static constexpr std::int64_t kLatest = std::int64_t{1} << 40;

  DueMoment() = default;
  /// As a save kept it. Out-of-range values are the save's to refuse; here they are only cut to what can be meant.
  static DueMoment kept(std::int64_t due, std::int64_t length) {
    DueMoment moment;
    moment.length_ = std::clamp<std::int64_t>(length, 0, kLongest);
    moment.due_ = moment.length_ > 0 ? std::clamp<std::int64_t>(due, 0, kLatest) : 0;
    return moment;
  }

  void start(std::int64_t seconds) {
    length_ = std::clamp<std::int64_t>(seconds, 0, kLongest);
    due_ = length_ > 0 ? wall_clock() + length_ : 0;
  }
  void stop() { *this = {}; }
  /// Brings it nearer by that many seconds, as if they had passed; at most to now.
  void hasten(std::int64_t seconds) {
    if (idle()) return;
    const std::int64_t left_now = left();
    due_ = wall_clock() + left_now - std::clamp<std::int64_t>(seconds, 0, left_now);
  }

  bool idle() const { return length_ == 0; }
  bool running() const { return !idle() && left() > 0; }
  bool due() const { return !idle() && left() == 0; }
  /// Whole seconds left: 0 once due, the length at most however the clock was set.
  std::int64_t left() const {
    if (idle()) return 0;
    // Both sides lie between 0 and kLatest, so the difference cannot overflow.
    return std::clamp<std::int64_t>(due_ - wall_clock(), 0, length_);
  }

  std::int64_t due_moment() const { return due_; }
  std::int64_t length() const { return length_; }

 private:
  std::int64_t due_ = 0;
  std::int64_t length_ = 0;
};

}  // namespace ink
