#include "engine/render/hidden_runs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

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

namespace {

/// Neighbouring columns of the view that show alike: up to two spans of height each.
struct Stretch {
  float left = 0, right = 0;
  std::array<Hidden::Band, 2> shown;

  bool shows(float bottom, float top) const {
    return std::ranges::any_of(
        shown, [&](const Hidden::Band& band) { return !band.empty() && band.bottom <= bottom && band.top >= top; });
  }
};

/// What shows of `place` in one column: from its floor to its ceiling, about the middle where that lies within; a
/// middle across the floor or the ceiling hides as far as it reaches.
std::array<Hidden::Band, 2> shown_in(const Hidden& hidden, const Rect& place, int column) {
  Hidden::Band whole{std::max(place.min.y, hidden.below(column)), std::min(place.max.y, hidden.above(column))};
  const Hidden::Band middle = hidden.between(column);
  if (whole.empty() || middle.empty() || middle.top <= whole.bottom || middle.bottom >= whole.top) return {whole, {}};
  return {Hidden::Band{whole.bottom, middle.bottom}, Hidden::Band{middle.top, whole.top}};
}

}  // namespace

std::vector<Rect> unhidden_across(const Hidden& hidden, const Rect& place) {
  const Rect& view = hidden.view();
  const float step = hidden.column_width();
  if (!(step > 0) || !(place.min.x < place.max.x && place.min.y < place.max.y)) return {};
  const int first = std::clamp(to_int(std::floor((place.min.x - view.min.x) / step)), 0, Hidden::kColumns - 1);
  const int end = std::clamp(to_int(std::ceil((place.max.x - view.min.x) / step)), first + 1, Hidden::kColumns);
  std::vector<Stretch> stretches;
  std::vector<float> heights;
  for (int column = first; column < end; ++column) {
    const std::array<Hidden::Band, 2> shown = shown_in(hidden, place, column);
    const float left = std::max(place.min.x, view.min.x + column * step);
    const float right = std::min(place.max.x, view.min.x + (column + 1) * step);
    if (!stretches.empty() && stretches.back().shown == shown && stretches.back().right == left) {
      stretches.back().right = right;
      continue;
    }
    stretches.push_back({left, right, shown});
    for (const Hidden::Band& band : shown) {
      if (!band.empty()) heights.insert(heights.end(), {band.bottom, band.top});
    }
  }
  std::ranges::sort(heights);
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

  // Band by band between the heights at which anything changes, from the foot up: what shows across each band, as
  // wide as it runs, grows up out of the band below wherever it is as wide there.
  std::vector<Rect> done, growing, next;
  for (size_t i = 0; i + 1 < heights.size(); ++i) {
    const float bottom = heights[i], top = heights[i + 1];
    next.clear();
    for (const Stretch& stretch : stretches) {
      if (!stretch.shows(bottom, top)) continue;
      if (!next.empty() && next.back().max.x == stretch.left) {
        next.back().max.x = stretch.right;
      } else {
        next.push_back({{stretch.left, bottom}, {stretch.right, top}});
      }
    }
    const auto same_width = [](const Rect& a, const Rect& b) { return a.min.x == b.min.x && a.max.x == b.max.x; };
    for (Rect& rect : next) {
      const auto below = std::ranges::find_if(growing, [&](const Rect& old) { return same_width(old, rect); });
      if (below != growing.end()) rect.min.y = below->min.y;
    }
    for (const Rect& old : growing) {
      if (std::ranges::none_of(next, [&](const Rect& rect) { return same_width(old, rect); })) done.push_back(old);
    }
    std::swap(growing, next);
  }
  std::ranges::copy(growing, std::back_inserter(done));
  return done;
}

}  // namespace ink
