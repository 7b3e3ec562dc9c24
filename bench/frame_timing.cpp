#include "frame_timing.h"

#include <chrono>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace ink {

void time_frames(benchmark::State& state, Engine& engine, const std::function<void()>& between) {
  using Clock = std::chrono::steady_clock;
  DrawList list;
  const auto seconds_for_frame = [&] {
    if (between) between();
    const Clock::time_point start = Clock::now();
    engine.run_frame();
    draw_frame(list);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (int i = 0; i < 60; ++i) seconds_for_frame();

  std::vector<double> times;
  int draw_calls = 0;
  while (state.KeepRunning()) {
    state.SetIterationTime(times.emplace_back(seconds_for_frame()));
    draw_calls = std::max(draw_calls, list.draw_calls());
  }
  if (complaints().error_count > 0) return state.SkipWithError(complaints().errors.front().c_str());
  std::ranges::sort(times);
  state.counters["median_ms"] = 1000 * times[times.size() / 2];
  state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100];
  state.counters["draw_calls"] = draw_calls;
}

}  // namespace ink
