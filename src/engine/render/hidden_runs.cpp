#include "engine/render/hidden_runs.h"

#include <algorithm>
#include <cmath>

namespace ink {

std::vector<HiddenRun> hidden_runs(const Hidden& hidden, float left, float right, float slack) {
  const Rect& view = hidden.view();
  const float step = hidden.column_width();
  if (!(step > 0)) return {};
  const auto near = [&](float a, float b) { return a == b || std::abs(a - b) <= slack; };
  const int first = std::clamp(to_int(std::floor((left - view.min.x) / step)), 0, Hidden::kColumns - 1);
  const int end = std::clamp(to_int(std::ceil((right - view.min.x) / step)), first + 1, Hidden::kColumns);
  std::vector<HiddenRun> runs;
  for (int column = first; column < end;) {
    HiddenRun& run = runs.emplace_back(
        HiddenRun{column, column + 1, hidden.below(column), hidden.above(column), hidden.between(column)});
    for (; run.end < end; ++run.end) {
      const float next_floor = hidden.below(run.end), next_ceiling = hidden.above(run.end);
      const Hidden::Band next_middle = hidden.between(run.end);
      const Hidden::Band common{std::max(run.middle.bottom, next_middle.bottom),
                                std::min(run.middle.top, next_middle.top)};
      const bool middles_alike =
          (run.middle.empty() && next_middle.empty()) ||
          (!common.empty() && near(common.bottom, run.middle.bottom) && near(common.bottom, next_middle.bottom) &&
           near(common.top, run.middle.top) && near(common.top, next_middle.top));
      if (!near(run.floor, next_floor) || !near(run.ceiling, next_ceiling) || !middles_alike) break;
      run.floor = std::min(run.floor, next_floor);
      run.ceiling = std::max(run.ceiling, next_ceiling);
      if (!run.middle.empty()) run.middle = common;
    }
    column = run.end;
  }
  return runs;
}

}  // namespace ink
