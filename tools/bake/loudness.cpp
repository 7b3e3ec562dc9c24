#include "loudness.h"

#include <ebur128.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr std::size_t kTrailingSilence = kSampleRate * 2 / 5;
/// The limiter takes a little loudness from what it eases, so the gain is corrected a few times.
constexpr int kAttempts = 4;
constexpr double kCloseEnough = 0.1;
/// Between the samples too, in dB of full scale: a converter would clip above it.
constexpr double kMostTruePeak = -1.5;
constexpr double kBetweenSamples = 0.5;

}  // namespace

Loudness loudness_of(const Samples& samples, int channels) {
  const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
      ebur128_init(channels, kSampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
      [](ebur128_state* state) { ebur128_destroy(&state); });
  if (!meter) throw std::runtime_error("cannot measure loudness");
  if (channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);

  const Samples silence(kTrailingSilence * channels);
  ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / channels);
  ebur128_add_frames_float(meter.get(), silence.data(), kTrailingSilence);
  Loudness result{-HUGE_VAL, -HUGE_VAL};
  ebur128_loudness_global(meter.get(), &result.integrated);
  for (int channel = 0; channel < channels; ++channel) {
    double peak = 0;
    ebur128_true_peak(meter.get(), channel, &peak);
    result.true_peak = std::max(result.true_peak, 20 * std::log10(std::max(peak, 1e-9)));
  }
  return result;
}

void bring_to(Samples& samples, int channels, bool looping, double wanted, double peak_room) {
  const double most_peak = std::min(kMostTruePeak, wanted + peak_room);
  // The samples are held a little lower still: the peaks between them rise over the samples around them.
  const auto ceiling = float(std::min(double(kCeiling), std::pow(10.0, (most_peak - kBetweenSamples) / 20)));
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const double present = loudness_of(samples, channels).integrated;
    if (!std::isfinite(present)) throw std::runtime_error("too quiet to measure");
    if (std::abs(present - wanted) < kCloseEnough) break;
    amplify(samples, float(std::pow(10.0, (wanted - present) / 20)), channels, looping, ceiling);
  }
  // The limiter holds the samples; what lies between them may still rise higher, and then loudness gives way.
  const double over = loudness_of(samples, channels).true_peak - most_peak;
  if (over > 0) amplify(samples, float(std::pow(10.0, -over / 20)), channels, looping);
}

}  // namespace bake
