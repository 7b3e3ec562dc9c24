// What each scene costs to paint: a phone runs out of fill rate first, and so does software OpenGL.
#include "engine/content/library.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "support/game_test.h"

namespace ink {
namespace {

/// Screens' worth of blended, filtered texture that a frame may paint, overlaps counted.
constexpr float kBlendedBudget = 2.5f;
/// Screens' worth of all that a frame may paint, blended or not.
constexpr float kPaintedBudget = 2.5f;

using FillRateTest = GameTest;

TEST_F(FillRateTest, NoScenePaintsOrBlendsMoreThanItsBudget) {
  DrawList list;
  for (const std::string& scene : entry_names("scenes")) {
    if (scene == "加载") continue;
    SCOPED_TRACE(scene);
    enter_scene(scene);
    // Coming home shows the home page over the scene, as giving up a run does.
    const bool home = scene == 场景::首页;
    if (home) UI界面::首页显示();
    run(1);
    draw_frame(list);
    if (home) UI界面::首页隐藏();
    EXPECT_LE(list.screens_blended(), kBlendedBudget);
    EXPECT_GT(list.screens_painted(), 1) << "the whole screen is painted";
    EXPECT_LE(list.screens_painted(), kPaintedBudget);
  }
}

}  // namespace
}  // namespace ink
