// Times frames one by one, so that the slow ones show.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/engine.h"

namespace ink {

/// What a timed frame includes after the simulation.
enum class Drawn {
  /// The draw list alone.
  listed,
  /// Painted and presented by the real renderer, into a hidden window.
  painted,
};

/// After a second of warming up, times simulation plus drawing in each iteration; `between` is not timed. Reports
/// the median, the 99th percentile and the worst in milliseconds, the CPU time per frame of all threads (a software
/// driver's included), the most draw calls, and the screens' worth of pixels painted and blended: the median of each,
/// and the most painted. Returns each timed frame's seconds, in order.
std::vector<double> time_frames(benchmark::State& state, Engine& engine, const std::function<void()>& between = {},
                                Drawn drawn = Drawn::listed);

}  // namespace ink
