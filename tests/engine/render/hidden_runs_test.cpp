/*
 * Checks how what shows past hidden parts of a view is split into pieces to paint, first as runs
 * of columns and then as rectangles. The table-driven cases fill a Hidden through their own
 * function, ask hidden_runs for the runs over the view's lower half and compare them with the
 * expected column pairs. The last test builds an irregular skyline and holds unhidden_across to
 * sums and sample points worked out separately from the same Hidden, so a gap, an overlap or
 * needless splitting fails it.
 */
#include "engine/render/hidden_runs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"

namespace ink {
namespace {

// A column of the view is a unit wide, and the place asked about is the view's foot, a hundred units tall.
const Rect kView{{0, 0}, {float(Hidden::kColumns), 200}};
const Rect kPlace{{0, 0}, {float(Hidden::kColumns), 100}};
constexpr int kAll = Hidden::kColumns;

struct Runs {
  const char* what;
  void (*hide)(Hidden&);
  // What one more piece costs, in columns: at 2, a single hidden column is painted over, while at
  // 0 it splits the run.
  float piece_columns;
  // Half-open column ranges from left to right: {0, 100} and {101, kAll} leave out column 100
  // alone.
  std::vector<std::pair<int, int>> expected;
};

class HiddenRunsTest : public testing::TestWithParam<Runs> {};

TEST_P(HiddenRunsTest, NeighboursGoTogetherWhereWhatIsHiddenBetweenThemCostsLessThanAPiece) {
  const Runs& runs = GetParam();
  Hidden hidden(kView);
  runs.hide(hidden);
  std::vector<std::pair<int, int>> found;
  for (const HiddenRun& run : hidden_runs(hidden, kPlace, runs.piece_columns)) {
    found.emplace_back(run.first, run.end);
    // All that shows in any of its columns is within it.
    for (int column = run.first; column < run.end; ++column) {
      // The floor may lie no higher than the lowest point showing in each column of the run, or
      // part of that column would be cut off.
      EXPECT_LE(run.floor, std::max(kPlace.min.y, hidden.below(column))) << runs.what;
    }
  }
  EXPECT_EQ(found, runs.expected) << runs.what;
}

INSTANTIATE_TEST_SUITE_P(
    HiddenRuns, HiddenRunsTest,
    testing::Values(
        Runs{"a stalk a column wide is painted behind", [](Hidden& h) { h.hide(100, 100); }, 2, {{0, kAll}}},
        Runs{"unless a piece costs nothing", [](Hidden& h) { h.hide(100, 100); }, 0, {{0, 100}, {101, kAll}}},
        Runs{"a hill a hundred columns wide is left out",
             [](Hidden& h) {
               for (int c = 100; c < 200; ++c) h.hide(c, 100);
             },
             2,
             {{0, 100}, {200, kAll}}},
        Runs{"ten columns hidden a unit higher go with their neighbours",
             [](Hidden& h) {
               for (int c = 0; c < kAll; ++c) h.hide(c, c < 10 ? 11 : 10);
             },
             2,
             {{0, kAll}}},
        Runs{"but not half the view, where the unit hides more than a piece costs",
             [](Hidden& h) {
               // Both halves still show above what hides them, so the runs meet at kAll / 2 with
               // no column left out.
               for (int c = 0; c < kAll; ++c) h.hide(c, c < kAll / 2 ? 11 : 10);
             },
             2,
             {{0, kAll / 2}, {kAll / 2, kAll}}}));

TEST(HiddenRuns, WhatShowsAcrossIsAllThatShowsInFewRowsAndNothingHidden) {
  Random random(5);
  Hidden hidden(kView);
  // A ragged skyline of hills in front, a cave's roof from the top in places, and a floating isle.
  float floor = 30;
  for (int column = 0; column < Hidden::kColumns; ++column) {
    floor = std::clamp(floor + random.fraction(-3, 3), 0.0f, 90.0f);
    hidden.hide(column, floor);
    // The roof reaches the view's top at 200, whereas the isle from 120 to 130 touches neither
    // edge and so comes back from between(). The skyline stays at or below 90 and the roof begins
    // past the isle's columns, so the isle overlaps neither.
    if (column > 300) hidden.hide(column, 180 - (column - 300) * 0.5f, 200);
    if (column >= 120 && column < 160) hidden.hide(column, 120, 130);
  }
  // Starting and ending half a column in makes the outermost columns count for half their width:
  // column 0 gives 1 - 0.5.
  const Rect place{{0.5f, 0}, {float(Hidden::kColumns) - 0.5f, 200}};
  const std::vector<Rect> across = unhidden_across(hidden, place);
  float rows = 0, area = 0;
  for (const Rect& rect : across) rows += rect.size().y, area += rect.size().x * rect.size().y;
  float shown = 0, rows_by_columns = 0;
  for (int column = 0; column < Hidden::kColumns; ++column) {
    const float width = std::min(place.max.x, column + 1.0f) - std::max(place.min.x, float(column));
    const float from = std::max(place.min.y, hidden.below(column)), to = std::min(place.max.y, hidden.above(column));
    const Hidden::Band middle = hidden.between(column);
    // Where roof and floor meet or cross, nothing shows, and the negative height must count as
    // zero.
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
      // Counting the rectangles, rather than looking for one, also catches two that overlap and
      // would paint a point twice.
      const auto count = std::ranges::count_if(across, [&](const Rect& rect) {
        return rect.min.x < x && x < rect.max.x && rect.min.y < y && y < rect.max.y;
      });
      ASSERT_EQ(count, shows ? 1 : 0) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace ink
