#include "engine/render/hidden_runs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace ink {
namespace {

/// What shows of `place` in one column: from its floor to its ceiling, without the middle where that lies within. A
/// middle across the floor or the ceiling hides as far as it reaches.
HiddenRun shown_in(const Hidden& hidden, const Rect& place, int column) {
  HiddenRun shown{column, column + 1, std::max(place.min.y, hidden.below(column)),
                  std::min(place.max.y, hidden.above(column)), hidden.between(column)};
  Hidden::Band& middle = shown.middle;
  if (middle.empty() || middle.top <= shown.floor || middle.bottom >= shown.ceiling) {
    middle = {};
  } else if (middle.bottom <= shown.floor) {
    shown.floor = middle.top;
    middle = {};
  } else if (middle.top >= shown.ceiling) {
    shown.ceiling = middle.bottom;
    middle = {};
  }
  return shown;
}

bool alike(const HiddenRun& a, const HiddenRun& b) {
  return a.floor == b.floor && a.ceiling == b.ceiling && a.middle == b.middle;
}

/// The columns of the view that a stretch from `left` to `right` lies over.
std::pair<int, int> columns_under(const Hidden& hidden, float left, float right) {
  const float step = hidden.column_width(), from = hidden.view().min.x;
  const int first = std::clamp(to_int(std::floor((left - from) / step)), 0, Hidden::kColumns - 1);
  return {first, std::clamp(to_int(std::ceil((right - from) / step)), first + 1, Hidden::kColumns)};
}

/// A run as it would be painted, over `width` of the view.
struct Span {
  HiddenRun run;
  float width = 0;

  float height() const {
    const float whole = run.ceiling - run.floor;
    return run.middle.empty() ? whole : whole - (run.middle.top - run.middle.bottom);
  }
  /// Its pixels and its rows, at `piece` more width a row.
  float cost(float piece) const { return (width + piece) * height(); }
};

/// One span over both and all between, painted wherever either is.
Span joined(const Span& left, const Span& right, float width) {
  Span both{{left.run.first,
             right.run.end,
             std::min(left.run.floor, right.run.floor),
             std::max(left.run.ceiling, right.run.ceiling),
             {std::max(left.run.middle.bottom, right.run.middle.bottom),
              std::min(left.run.middle.top, right.run.middle.top)}},
            width};
  if (left.run.middle.empty() || right.run.middle.empty() || both.run.middle.empty()) both.run.middle = {};
  return both;
}

/// Neighbouring columns of the view that show alike: up to two spans of height each.
struct Stretch {
  float left = 0, right = 0;
  std::array<Hidden::Band, 2> shown;

  bool shows(float bottom, float top) const {
    return std::ranges::any_of(
        shown, [&](const Hidden::Band& band) { return !band.empty() && band.bottom <= bottom && band.top >= top; });
  }
};

std::array<Hidden::Band, 2> bands_of(const HiddenRun& run) {
  if (run.middle.empty()) return {Hidden::Band{run.floor, run.ceiling}, Hidden::Band{}};
  return {Hidden::Band{run.floor, run.middle.bottom}, Hidden::Band{run.middle.top, run.ceiling}};
}

/// What shows of `place`, in neighbouring columns that show alike, from left to right; and every height at which what
/// shows begins or ends, from the foot up.
std::pair<std::vector<Stretch>, std::vector<float>> stretches_across(const Hidden& hidden, const Rect& place) {
  const Rect& view = hidden.view();
  const float step = hidden.column_width();
  const auto [first, end] = columns_under(hidden, place.min.x, place.max.x);
  std::vector<Stretch> stretches;
  std::vector<float> heights;
  for (int column = first; column < end; ++column) {
    const std::array<Hidden::Band, 2> shown = bands_of(shown_in(hidden, place, column));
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
  return {std::move(stretches), std::move(heights)};
}

}  // namespace

std::vector<HiddenRun> hidden_runs(const Hidden& hidden, const Rect& place, float piece_columns) {
  const float step = hidden.column_width();
  if (!(step > 0) || !(place.min.x < place.max.x && place.min.y < place.max.y)) return {};
  const auto [first, end] = columns_under(hidden, place.min.x, place.max.x);
  const auto width_of = [&, from = hidden.view().min.x](int first_column, int end_column) {
    return std::max(std::min(place.max.x, from + end_column * step) - std::max(place.min.x, from + first_column * step),
                    0.0f);
  };
  const float piece = piece_columns * step;
  std::vector<HiddenRun> runs;
  std::optional<Span> open;
  for (int column = first; column < end;) {
    // The columns that show alike from here.
    Span next{shown_in(hidden, place, column)};
    while (next.run.end < end && alike(next.run, shown_in(hidden, place, next.run.end))) ++next.run.end;
    column = next.run.end;
    if (!(next.run.floor < next.run.ceiling)) continue;
    next.width = width_of(next.run.first, next.run.end);
    if (open) {
      const Span both = joined(*open, next, width_of(open->run.first, next.run.end));
      if (both.cost(piece) <= open->cost(piece) + next.cost(piece)) {
        open = both;
        continue;
      }
      runs.push_back(open->run);
    }
    open = next;
  }
  if (open) runs.push_back(open->run);
  return runs;
}

std::vector<Rect> unhidden_across(const Hidden& hidden, const Rect& place) {
  if (!(hidden.column_width() > 0) || !(place.min.x < place.max.x && place.min.y < place.max.y)) return {};
  const auto [stretches, heights] = stretches_across(hidden, place);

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
    // Both run from left to right without overlapping, so one walk along both matches them.
    size_t old = 0;
    for (Rect& rect : next) {
      while (old < growing.size() && (growing[old].min.x < rect.min.x ||
                                      (growing[old].min.x == rect.min.x && growing[old].max.x != rect.max.x))) {
        done.push_back(growing[old++]);
      }
      if (old < growing.size() && growing[old].min.x == rect.min.x) rect.min.y = growing[old++].min.y;
    }
    done.insert(done.end(), growing.begin() + std::ptrdiff_t(old), growing.end());
    std::swap(growing, next);
  }
  std::ranges::copy(growing, std::back_inserter(done));
  return done;
}

}  // namespace ink
