#include "playtest/page_tour.h"

#include "engine/core/platform.h"
#include "engine/scene/scene.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "support/game_test.h"

namespace ink {
namespace {

class PageTourTest : public GameTest {};

// Something on top at the gate of the run, or in the way of the pause key there, goes as the back key sends it, and the
// tour goes on to the system page and to its end.
TEST_F(PageTourTest, AtTheGateWhateverIsOnTopGoesAndTheSystemPageStillComes) {
  enum class Meddling { dialogue_at_the_gate, pause_closed_at_once, dialogue_over_the_pause_page };
  for (const Meddling meddling :
       {Meddling::dialogue_at_the_gate, Meddling::pause_closed_at_once, Meddling::dialogue_over_the_pause_page}) {
    SCOPED_TRACE(static_cast<int>(meddling));
    UI界面::对话页面隐藏();
    enter_scene(场景::主城);
    application().quit_requested = false;
    PageTour tour;
    bool meddled = false, system_shown = false;
    for (int frame = 0; frame < 60 * 120 && !application().quit_requested; ++frame) {
      ASSERT_NO_THROW(tour.step());
      run_frames(1);
      const bool at_gate = scene_name() == 场景::初始房间 && !UI界面::是否正在切换场景;
      system_shown |= at_gate && UI界面::打开UI页面 == name_of(页面::系统页面);
      if (!at_gate || meddled) continue;
      const bool paused = UI界面::页面是否显示(页面::暂停页面);
      if (meddling == Meddling::dialogue_at_the_gate) {
        UI界面::对话页面显示("医师", 0);
      } else if (!paused) {
        continue;
      } else if (meddling == Meddling::pause_closed_at_once) {
        UI界面::暂停页面隐藏();
      } else {
        UI界面::对话页面显示("医师", 0);
      }
      meddled = true;
    }
    EXPECT_TRUE(meddled);
    EXPECT_TRUE(system_shown);
    EXPECT_TRUE(application().quit_requested) << "the tour reaches its end";
  }
  application().quit_requested = false;
}

}  // namespace
}  // namespace ink
