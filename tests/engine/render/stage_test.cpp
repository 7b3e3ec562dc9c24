/*
 * Loads a whole scene, plays an animation on it and compares colours at chosen points of two
 * screenshots, one from before the animation and one from after. Single points are enough for flat
 * shapes, while lines of text are judged by the share of their area that has a given colour.
 */
#include "engine/animation/skeleton.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/screenshots.h"

namespace ink {
namespace {

using Stage = EngineTest;

/// The fraction of an area of the screen that has that colour.
float coverage(const Screenshot& shot, const Rect& area, std::string_view color) {
  // Every second pixel is sampled both ways. The area must hold at least one sample, since the
  // result is divided by their number.
  int matches = 0, samples = 0;
  for (float y = area.min.y; y < area.max.y; y += 2) {
    for (float x = area.min.x; x < area.max.x; x += 2, ++samples) matches += color_on_screen(shot, {x, y}) == color;
  }
  return float(matches) / samples;
}

TEST_F(Stage, ShowsAJointedFigureOnTilesBeforeBackdropsAndAPanelInBothScripts) {
  load_scene("stage");
  run_frames(1);
  const Vec2 hand_at_rest{3, 1.7f}, hand_raised{3.5f, 2.15f};
  const Screenshot before = take_screenshot();
  // The same two points are probed again after the animation, so the change in both shows that the
  // hand has moved.
  EXPECT_EQ(color_in_world(before, hand_at_rest), "#fff");
  EXPECT_EQ(color_in_world(before, hand_raised), "#657");

  find_object<Skeleton>("doll")->play("point");
  run(1);
  const Screenshot shot = take_screenshot();
  const std::pair<Vec2, const char*> probes[] = {{{0, 5.5}, "#eb9"},     {{2, 4}, "#a89"},     {{2, 1.5}, "#657"},
                                                 {{1.5, 0.95}, "#498"},  {{7.5, 1.7}, "#445"}, {{2.95, 2.55}, "#fed"},
                                                 {hand_at_rest, "#c33"}, {hand_raised, "#fff"}};
  for (const auto& [at, color] : probes) EXPECT_EQ(color_in_world(shot, at), color) << at.x << ", " << at.y;

  EXPECT_EQ(color_on_screen(shot, {600, 497}), "#eb4");
  for (const auto& [line, color] : {std::pair("chinese", "#fed"), std::pair("english", "#eb4")}) {
    const Rect area = Rect::around(screen_place(*find_object(line)).value(), {480, 60});
    // Thin strokes fill little of a line's area, so a small share proves the text is there, while
    // the panel's colour must fill over half.
    EXPECT_GT(coverage(shot, area, color), 0.02f) << line;
    EXPECT_GT(coverage(shot, area, "#212"), 0.5f) << line;
  }
}

}  // namespace
}  // namespace ink
