#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/screenshots.h"

namespace ink {
namespace {

using CanvasTest = EngineTest;

TEST_F(CanvasTest, DrawsInHierarchyOrderWithSlicesClipsAndFades) {
  make(R"({Canvas: {}, children: {
      panel: {Widget: {size: 600}, Image: {picture: swatches/frame}},
      window: {Widget: {size: 100, clips: true}, children: {
        wide: {Widget: {size: 400}, Image: {picture: swatches/white, color: "#00ff00"}}}},
      faded: {Tint: {color: "#ffffff00"}, children: {sheet: {Widget: {anchor: fill}, Image: {picture: swatches/white}}}},
      sprite: {at: [600, 0], Sprite: {picture: swatches/white}}}})");
  const Screenshot shot = take_screenshot();
  EXPECT_EQ(color_on_screen(shot, {0, 0}), "#0f0");
  EXPECT_EQ(color_on_screen(shot, {100, 0}), "#00f");
  EXPECT_EQ(color_on_screen(shot, {260, 260}), "#00f");
  EXPECT_EQ(color_on_screen(shot, {290, 0}), "#f00");
  EXPECT_EQ(color_on_screen(shot, {640, 40}), "#fff");
}

TEST_F(CanvasTest, FillsShowTheirPartOfAPictureInTheWorld) {
  Object& canvas = make(R"({scale: 0.01, Canvas: {world: true}, children: {
      dial: {Widget: {size: 400}, Image: {picture: swatches/white, fill: 0.3}}}})");
  const std::pair<FillFrom, Vec2> cases[] = {{FillFrom::left, {-1.9f, 0}},
                                             {FillFrom::right, {1.9f, 0}},
                                             {FillFrom::top, {0, 1.9f}},
                                             {FillFrom::bottom, {0, -1.9f}},
                                             {FillFrom::radial, {1.9f, 1.9f}}};
  for (const auto& [from, filled] : cases) {
    canvas.child("dial")->get<Image>()->fill_from = from;
    const Screenshot shot = take_screenshot();
    EXPECT_EQ(color_in_world(shot, filled), "#fff");
    EXPECT_NE(color_in_world(shot, -filled * 0.2f), "#fff");
  }
}

TEST_F(CanvasTest, AnImageClearBetweenItsStalksPaintsOnlyTheColumnsThatHoldThemUnlessPartlyFilled) {
  Object& canvas = make(R"({Canvas: {}, children: {thicket: {Widget: {size: 400}, Image: {picture: walls/stalks}}}})");
  Image& thicket = *canvas.child("thicket")->get<Image>();
  const auto painted = [] {
    DrawList list;
    draw_frame(list);
    return list.screens_painted();
  };
  constexpr float kScreens = 400 * 400 / (1920 * 1080.0f);
  // Each stalk, 40 texels wide, and the columns either side that hold its edges: 8 texels wide, and placed so that
  // those within are opaque all through.
  EXPECT_NEAR(painted(), kScreens * 2 * 54 / 400, 1e-4f);
  Screenshot shot = take_screenshot();
  const std::string background = color_on_screen(shot, {700, 0});
  EXPECT_EQ(color_on_screen(shot, {-140, 0}), "#f00");
  EXPECT_EQ(color_on_screen(shot, {0, 0}), background);
  EXPECT_EQ(color_on_screen(shot, {100, 190}), "#f00");

  // Partly filled, the image is drawn whole up to where it is cut short: of that, the sheet keeps only the piece
  // about the first stalk, as wide as its columns.
  thicket.fill = 0.5f;
  EXPECT_NEAR(painted(), kScreens * 54 / 400, 1e-4f);
  shot = take_screenshot();
  EXPECT_EQ(color_on_screen(shot, {-140, 0}), "#f00");
  EXPECT_EQ(color_on_screen(shot, {100, 0}), background);
}

}  // namespace
}  // namespace ink
