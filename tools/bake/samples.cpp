/*
 * Loads raw floats, holds their level under a ceiling, and passes them to sox through a scratch
 * file. The limiter takes one peak for a whole frame with peak_of, so its channels are turned down
 * together and keep their balance. The raw layout has no header, so sox is told the rate and the
 * channel count.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

/// The most that the limiter's gain changes in one frame, before a peak and after it.
constexpr float kAttack = 1 / (0.004f * kSampleRate);
constexpr float kRelease = 1 / (0.12f * kSampleRate);

}  // namespace

// Bytes past the last whole float are dropped: 10 bytes give 2 samples.
Samples read_samples(const fs::path& file) {
  const std::string bytes = read_file(file);
  Samples samples(bytes.size() / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

float from_decibels(float decibels) { return std::pow(10.0f, decibels / 20); }

float peak_of(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void amplify(Samples& samples, float gain, int channels, bool looping, float ceiling) {
  const std::size_t frames = samples.size() / channels;
  std::vector<float> limit(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // At a ceiling of 0.84, a frame that would peak at 1.68 gets 0.5, and one below the ceiling
    // gets 1.
    limit[i] = ceiling / std::max(ceiling, gain * peak_of(std::span(samples).subspan(i * channels, channels)));
  }
  // The second round carries a peak's slope across the seam of a loop, in both directions.
  const std::size_t steps = looping ? 2 * frames : frames;
  for (std::size_t i = 1; i < steps; ++i) {
    limit[i % frames] = std::min(limit[i % frames], limit[(i - 1) % frames] + kRelease);
  }
  // Backwards, so that the gain has already come down when the peak arrives.
  for (std::size_t i = steps; i-- > 1;) {
    limit[(i - 1) % frames] = std::min(limit[(i - 1) % frames], limit[i % frames] + kAttack);
  }
  for (std::size_t i = 0; i < frames * channels; ++i) samples[i] *= gain * limit[i / channels];
}

void run_sox(const Samples& input, int channels, const std::vector<std::string>& rest, long line) {
  const ScratchFolder scratch;
  const fs::path raw = scratch.path() / "input.f32";
  write_file(raw, {reinterpret_cast<const char*>(input.data()), input.size() * sizeof(float)});
  // -R makes noise repeatable, and -D leaves silence undithered.
  std::vector<std::string> command{
      "sox", "-R", "-D", "-V1", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), raw};
  command.insert(command.end(), rest.begin(), rest.end());
  run_program(command, line);
}

}  // namespace bake
