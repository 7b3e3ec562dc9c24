// The master's limiter. However many sounds coincide, the finished mix stays under a ceiling, between its samples as
// well as on them, so that no converter clips it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ink {

class Limiter {
 public:
  static constexpr int kChannels = 2;
  /// In dB of full scale, between the samples too: half a decibel under the most that the mix may reach.
  static constexpr float kCeilingDecibels = -1.5f;
  /// Frames over which the gain comes down before a peak, and over which it is eased.
  static constexpr int kWindow = 48;
  /// Frames on each side of a point between two samples that its estimate reads.
  static constexpr int kReach = 8;
  /// Frames that the mix is held back: the window, and the reach of the estimate ahead.
  static constexpr int kLatency = kWindow - 1 + kReach;

  explicit Limiter(int sample_rate);

  /// Interleaved frames, in place; each comes out `kLatency` frames later.
  void process(std::span<float> samples);

 private:
  using Frame = std::array<float, kChannels>;
  static constexpr int kHeld = 64;
  static_assert(kHeld > kLatency && kHeld >= 2 * kReach);

  Frame step(const Frame& in);
  /// The highest that the frame `kReach` back rises, on itself and on its way to the next.
  float peak_before_next() const;
  const Frame& held(std::uint64_t frame) const { return held_[frame % kHeld]; }

  float ceiling_;
  /// The share of the way back to unity gain taken each frame once the peaks have passed.
  float release_;
  std::array<Frame, kHeld> held_{};
  /// The gain that each of the last frames allows alone, and the least of those over the window ahead of each.
  std::array<float, kWindow> allowed_, least_;
  float gain_ = 1;
  std::uint64_t frames_ = 0;
};

}  // namespace ink
