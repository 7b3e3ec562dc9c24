// Times frames one by one, so that the slow ones show.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/engine.h"

namespace ink {

/// After a second of warming up, times simulation plus draw list in each iteration; `between` is not timed. Reports
/// the median and the 99th percentile in milliseconds, and the most draw calls.
void time_frames(benchmark::State& state, Engine& engine, const std::function<void()>& between = {});

}  // namespace ink
