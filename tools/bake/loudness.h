// Loudness as the ear judges it, by EBU R 128, so that every piece of music and every effect can be brought to the
// level at which it should be heard.
#pragma once

#include <cmath>

#include "samples.h"

namespace bake {

struct Loudness {
  /// In LUFS.
  double integrated = 0;
  /// Between the samples too, in dB of full scale.
  double true_peak = 0;
};

/// A mono sound counts as played on both speakers, as the game plays it. Silence after it lets even the shortest
/// sound fill a whole 400 ms block of the measure.
Loudness loudness_of(const Samples& samples, int channels);

/// Brings the integrated loudness to `wanted` LUFS, with the limiter easing off any peak that would clip, or that would
/// stand more than `peak_room` dB over the loudness. Where the limiter cannot reach it, or the peaks between samples
/// pass -1.5 dB, it stays below.
void bring_to(Samples& samples, int channels, bool looping, double wanted, double peak_room = HUGE_VAL);

}  // namespace bake
