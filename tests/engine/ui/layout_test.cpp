/*
 * Checks where anchors, rows, columns and grids put widgets, with the expected numbers worked out
 * by hand. No test runs a frame: a position read right after a change must already reflect it.
 * Coordinates grow to the right and upwards, and the canvas spans -960 to 960 by -540 to 540
 * around its centre.
 */
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using LayoutTest = EngineTest;

/// Left, bottom, right and top.
using Edges = std::array<float, 4>;
Edges edges(Object& object) {
  const Rect rect = Widget::of(object).world_rect();
  return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

TEST_F(LayoutTest, AnchorsPlaceAWidgetEvenWhileInactive) {
  // Without a pivot of its own, a widget takes that of its anchor: top_left starts at (-960, 540),
  // the offset moves it to (-950, 520), and that is the widget's top left corner. Four margins go
  // left, top, right, bottom, so the bottom edge is -540 + 4 = -536.
  const std::pair<std::string, Edges> cases[] = {
      {"Widget: {size: [100, 40]}", {-50, -20, 50, 20}},
      {"at: [10, -20], Widget: {anchor: top_left, size: [100, 40]}", {-950, 480, -850, 520}},
      {"Widget: {anchor: right, pivot: [0, 0], size: 10}", {960, 0, 970, 10}},
      {"Widget: {anchor: fill, margins: [1, 2, 3, 4]}", {-959, -536, 957, 538}},
      {"Widget: {anchor: fill_bottom, size: 80, margins: [60, 0]}", {-900, -540, 900, -460}},
  };
  for (const auto& [fields, expected] : cases) {
    Object& canvas = make("{Canvas: {}, children: {page: {active: false, children: {it: {" + fields + "}}}}}");
    EXPECT_EQ(edges(*canvas.child("page/it")), expected) << fields;
  }
}

TEST_F(LayoutTest, PositionsFollowTheParentAndSurviveBeingWritten) {
  Object& bar = make("{Widget: {size: [100, 20], pivot: [0, 0.5]}, children: {end: {Widget: {anchor: right}}}}");
  Object& end = *bar.child("end");
  Widget::of(bar).set_width(300);
  // The bar's pivot is on its left edge, so widening it to 300 moves only the right edge, and the
  // end with it.
  EXPECT_EQ(end.position(), Vec2(300, 0));

  end.set_position({310, 5});
  EXPECT_EQ(Widget::of(end).anchored_position(), Vec2(10, 5));

  Object& other = make("{at: [40, 0], Widget: {size: 50}}");
  end.set_parent(&other, Keep::world);
  EXPECT_EQ(end.position(), Vec2(310, 5));
  // A local position counts from the parent's own position, not from the anchor: zero gives 40,
  // though the parent's right edge is at 65.
  end.set_local_position({});
  EXPECT_EQ(end.position(), Vec2(40, 0));

  Widget::of(end).cover(Widget::of(bar));
  EXPECT_EQ(edges(end), edges(bar));
}

TEST_F(LayoutTest, ARowFitsItsChildrenAndSkipsThoseThatAreOut) {
  Object& row = make(R"({Row: {gap: 10, padding: 5}, children: {
      a: {Widget: {size: [40, 20]}}, off: {active: false, Widget: {size: 99}}, free: {Widget: {size: 99, loose: true}},
      b: {Widget: {size: [60, 30]}}}})");
  // Width is 40 + 60 and a gap of 10 and two paddings of 5; height is the tallest child, 30, and
  // two paddings. So b starts at -60 + 5 + 40 + 10 = -5, and its centre is at 25.
  EXPECT_EQ(Widget::of(row).size(), Vec2(120, 40));
  EXPECT_EQ(row.child("b")->position(), Vec2(25, 0));
  EXPECT_EQ(row.child("free")->position(), Vec2());

  row.child("a")->destroy();
  EXPECT_EQ(row.child("b")->position(), Vec2());
}

TEST_F(LayoutTest, AGridPlacesACellAsSoonAsItIsAdded) {
  Object& grid = make("{Widget: {size: [330, auto], pivot: [0, 1]}, Grid: {cell: 100, gap: 10}}");
  Object* last = nullptr;
  for (int i = 0; i < 5; ++i) last = &make("{Widget: {size: 7}}", &grid);
  // Three cells and two gaps take 320 of the 330, so the fifth cell is second in the second row.
  // The cell's size replaces the child's own 7.
  EXPECT_EQ(edges(*last), (Edges{110, -210, 210, -110}));
  EXPECT_EQ(Widget::of(grid).height(), 210);
}

TEST_F(LayoutTest, AColumnGrowsWithTheTextThatItWraps) {
  Object& column = make(R"({Widget: {size: [100, auto], pivot: [0, 1]}, Column: {}, children: {
      words: {Widget: {anchor: fill_x}, Text: {text: 山, size: 20, line_spacing: 1}}, below: {Widget: {size: 10}}}})");
  // One line of 20 and half of the lower widget's 10. Five letters fit across 100, so the longer
  // text takes three lines and moves the centre to -65.
  EXPECT_EQ(column.child("below")->position().y, -25);
  column.child("words")->get<Text>()->set_text("山山山山山山山山山山山");
  EXPECT_EQ(column.child("below")->position().y, -65);
}

}  // namespace
}  // namespace ink
