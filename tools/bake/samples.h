// Raw sound between the steps of a bake: floats, with the channels interleaved.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "support.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

Samples read_samples(const fs::path& file);

float from_decibels(float decibels);
float peak_of(std::span<const float> samples);

/// Below full scale by enough for the overshoot of compression and resampling.
inline constexpr float kCeiling = 0.84f;

/// Multiplies by `gain`, easing off around any peak that would pass `ceiling`. The end of a loop leads into its start.
void amplify(Samples& samples, float gain, int channels, bool looping, float ceiling = kCeiling);

/// Passes samples through sox. `rest` is the output's options, its file, and the effects.
void run_sox(const Samples& input, int channels, const std::vector<std::string>& rest, long line = 1);

}  // namespace bake
