#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace ink {
namespace {

/// After a peak, the gain takes about this long to come most of the way back.
constexpr double kReleaseSeconds = 0.06;
/// Points between two samples that are estimated, as a converter that oversamples four times would see them.
constexpr int kBetween = 3;
constexpr int kTaps = 2 * Limiter::kReach;

using Taps = std::array<std::array<float, kTaps>, kBetween>;

/// A windowed sinc for each point between two samples: tap `j` weighs the frame `j - kReach + 1` from the first.
const Taps& interpolation() {
  static const Taps taps = [] {
    Taps made{};
    for (int point = 0; point < kBetween; ++point) {
      const double at = (point + 1) / double(kBetween + 1);
      for (int j = 0; j < kTaps; ++j) {
        const double x = at - (j - Limiter::kReach + 1);
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / Limiter::kReach);
        made[point][j] = float(std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * window);
      }
    }
    return made;
  }();
  return taps;
}

}  // namespace

Limiter::Limiter(int sample_rate)
    : ceiling_(std::pow(10.0f, kCeilingDecibels / 20)),
      release_(float(1 - std::exp(-1 / (kReleaseSeconds * sample_rate)))) {
  allowed_.fill(1);
  least_.fill(1);
}

void Limiter::process(std::span<float> samples) {
  for (size_t i = 0; i + kChannels <= samples.size(); i += kChannels) {
    const Frame out = step({samples[i], samples[i + 1]});
    std::copy(out.begin(), out.end(), samples.begin() + i);
  }
}

float Limiter::peak_before_next() const {
  const std::uint64_t first = frames_ - kTaps + 1;
  float peak = 0;
  for (int channel = 0; channel < kChannels; ++channel) {
    peak = std::max(peak, std::abs(held(frames_ - kReach)[channel]));
    for (const auto& taps : interpolation()) {
      float between = 0;
      for (int j = 0; j < kTaps; ++j) between += taps[j] * held(first + j)[channel];
      peak = std::max(peak, std::abs(between));
    }
  }
  return peak;
}

// Each frame's peak sets the gain that it allows. The least of those over a window ahead is eased by averaging it over
// the window behind: every value averaged has seen the frame, so the gain never passes what the frame allows, and
// comes down through the whole window before it. It goes back up slowly.
Limiter::Frame Limiter::step(const Frame& in) {
  const bool finite = std::isfinite(in[0]) && std::isfinite(in[1]);
  held_[frames_ % kHeld] = finite ? in : Frame{};
  const float peak = peak_before_next();
  allowed_[frames_ % kWindow] = peak > ceiling_ ? ceiling_ / peak : 1;
  least_[frames_ % kWindow] = *std::ranges::min_element(allowed_);
  const float eased = std::accumulate(least_.begin(), least_.end(), 0.0f) / kWindow;
  gain_ = eased < gain_ ? eased : gain_ + (eased - gain_) * release_;

  const Frame& delayed = held(frames_ - kLatency);
  ++frames_;
  return {delayed[0] * gain_, delayed[1] * gain_};
}

}  // namespace ink
