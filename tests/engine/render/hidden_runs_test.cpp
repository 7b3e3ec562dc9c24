#include "engine/render/hidden_runs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"

namespace ink {
namespace {

// A column of the view is a unit wide.
const Rect kView{{0, 0}, {float(Hidden::kColumns), 200}};

TEST(HiddenRuns, WhatShowsAcrossIsAllThatShowsInFewRowsAndNothingHidden) {
  Random random(5);
  Hidden hidden(kView);
  // A ragged skyline of hills in front, a cave's roof from the top in places, and a floating isle.
  float floor = 30;
  for (int column = 0; column < Hidden::kColumns; ++column) {
    floor = std::clamp(floor + random.fraction(-3, 3), 0.0f, 90.0f);
    hidden.hide(column, floor);
    if (column > 300) hidden.hide(column, 180 - (column - 300) * 0.5f, 200);
    if (column >= 120 && column < 160) hidden.hide(column, 120, 130);
  }
  const Rect place{{0.5f, 0}, {float(Hidden::kColumns) - 0.5f, 200}};
  const std::vector<Rect> across = unhidden_across(hidden, place);
  float rows = 0, area = 0;
  for (const Rect& rect : across) rows += rect.size().y, area += rect.size().x * rect.size().y;
  float shown = 0, rows_by_columns = 0;
  for (int column = 0; column < Hidden::kColumns; ++column) {
    const float width = std::min(place.max.x, column + 1.0f) - std::max(place.min.x, float(column));
    const float from = std::max(place.min.y, hidden.below(column)), to = std::min(place.max.y, hidden.above(column));
    const Hidden::Band middle = hidden.between(column);
    const float height = std::max(to - from, 0.0f) - (middle.empty() ? 0 : middle.top - middle.bottom);
    shown += width * height;
    rows_by_columns += height;
  }
  EXPECT_NEAR(area, shown, shown * 1e-4f) << "all that shows, and no more";
  EXPECT_LT(rows, rows_by_columns / 10) << "in rows across, not columns";
  // Point by point: inside one rectangle wherever it shows, and in none wherever it is hidden.
  for (float x = 0.25f; x < kView.max.x; x += 0.5f) {
    for (float y = 0.3f; y < kView.max.y; y += 1.7f) {
      const int column = int(x);
      const Hidden::Band middle = hidden.between(column);
      const bool shows = x > place.min.x && x < place.max.x && y > hidden.below(column) && y < hidden.above(column) &&
                         !(y > middle.bottom && y < middle.top);
      const auto count = std::ranges::count_if(across, [&](const Rect& rect) {
        return rect.min.x < x && x < rect.max.x && rect.min.y < y && y < rect.max.y;
      });
      ASSERT_EQ(count, shows ? 1 : 0) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace ink
