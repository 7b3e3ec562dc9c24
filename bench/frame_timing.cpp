/*
 * Runs the engine frame by frame and turns the time of each into counters on the benchmark's
 * state. One lambda does a whole frame: the caller's hook first, off the clock, then simulation
 * and drawing between two readings of a wall clock and a CPU clock. It serves both the warm-up and
 * the timed loop, so the CPU total that it adds to is cleared between the two.
 */
#include "frame_timing.h"

#include <chrono>
#include <ctime>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace ink {

namespace {

/// Of every thread in the process, the driver's painters among them.
double cpu_seconds() {
  // Differences of this clock can exceed the wall time, when several threads work at once.
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

std::vector<double> time_frames(benchmark::State& state, Engine& engine, const std::function<void()>& between,
                                Drawn drawn) {
  using Clock = std::chrono::steady_clock;
  DrawList unpainted;
  // The last frame's: the painter's own, laid along its tiles, when it is painted.
  const DrawList* list = &unpainted;
  double cpu = 0;
  const auto seconds_for_frame = [&] {
    if (between) between();
    // Read after the hook, so that its work counts in neither clock.
    const double cpu_at_start = cpu_seconds();
    const Clock::time_point start = Clock::now();
    engine.run_frame();
    if (drawn == Drawn::painted) {
      list = &paint_offscreen();
    } else {
      draw_frame(unpainted);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    cpu += cpu_seconds() - cpu_at_start;
    return seconds;
  };
  for (int i = 0; i < 60; ++i) seconds_for_frame();
  // The warm-up frames have added to this total, and cpu_ms divides it by the timed frames alone.
  cpu = 0;

  std::vector<double> times;
  int draw_calls = 0;
  std::vector<float> painted, blended;
  while (state.KeepRunning()) {
    // The benchmark must be registered with UseManualTime for this time to be the one it reports.
    state.SetIterationTime(times.emplace_back(seconds_for_frame()));
    draw_calls = std::max(draw_calls, list->draw_calls());
    painted.push_back(list->screens_painted());
    blended.push_back(list->screens_blended());
  }
  // A run that logged errors reports the first of them and returns no times, so callers must cope
  // with an empty result.
  if (complaints().error_count > 0) {
    state.SkipWithError(complaints().errors.front().c_str());
    return {};
  }
  // Copied before the sort, since callers match the times to their frames by position.
  std::vector<double> in_order = times;
  std::ranges::sort(times);
  state.counters["median_ms"] = 1000 * times[times.size() / 2];
  // With 1200 frames this is index 1188 of the sorted times, so eleven frames were slower or
  // equal.
  state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100];
  state.counters["worst_ms"] = 1000 * times.back();
  state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(times.size());
  state.counters["draw_calls"] = draw_calls;
  std::ranges::sort(painted);
  std::ranges::sort(blended);
  state.counters["screens_painted"] = painted[painted.size() / 2];
  state.counters["screens_blended"] = blended[blended.size() / 2];
  state.counters["most_screens_painted"] = painted.back();
  return in_order;
}

}  // namespace ink
