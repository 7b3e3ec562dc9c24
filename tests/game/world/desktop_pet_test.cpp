// The desktop pet: the market street's signpost, the beast's stroll over the desktop, and the window given back.
#include "game/world/desktop_pet.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/save/save_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class DesktopPetTest : public GameTest {
 protected:
  /// From the market street's signpost.
  void walk_in() {
    enter_scene(场景::主城);
    find_hero()->set_position(find_object("桌面骑宠场景入口")->position());
    run(0.3f);
    tap("R");
    ASSERT_TRUE(settles_in(场景::桌面骑宠));
  }

  /// Once the switch is over and a moment has passed there.
  [[nodiscard]] bool settles_in(std::string_view scene) {
    const bool arrived = run_until([&] { return UI界面通用::当前场景名称 == scene && !UI界面通用::是否正在切换场景; });
    run(0.5f);
    return arrived;
  }

  static bool hud_shows() {
    const Handle<Object> hud = find_object("常规功能");
    return hud && hud->active();
  }
};

// The signpost takes the carried beast out for a stroll over the desktop, with nothing drawn but the beast and the
// key that brings the window back; the key brings the town back, and with it the HUD and the ordinary window.
TEST_F(DesktopPetTest, TheCarriedBeastStrollsOverTheDesktopUntilTheRecallKeyBringsTheTownBack) {
  坐骑& deer = *背包::坐骑背包().find("鹿神");
  存储控制器::保存角色召唤符(deer.坐骑对应技能);
  walk_in();

  EXPECT_TRUE(overlay_state().on);
  EXPECT_EQ(main_camera()->clear_color, (Color{0, 0, 0, 0}));
  EXPECT_FALSE(hud_shows());
  EXPECT_THAT(text_of("提示/按键"), HasSubstr("F12"));
  // There is no window in a test, and nothing to tell the player about it.
  EXPECT_THAT(text_of("提示/不足"), IsEmpty());
  const std::vector<坐骑_控制*> beasts = find_all<坐骑_控制>();
  ASSERT_THAT(beasts, SizeIs(1));
  EXPECT_EQ(beasts[0]->坐骑名称, "鹿神");
  EXPECT_TRUE(beasts[0]->是否在主城自动移动);
  // It strolls, and stays in view.
  const float start = beasts[0]->position().x;
  bool moved = false;
  for (int second = 0; second < 12; ++second) {
    run(1);
    moved = moved || std::abs(beasts[0]->position().x - start) > 1;
    // Between the scene's walls, which the camera shows whole.
    EXPECT_GT(beasts[0]->position().x, find_object("左边界")->position().x);
    EXPECT_LT(beasts[0]->position().x, find_object("右边界")->position().x);
  }
  EXPECT_TRUE(moved);

  tap("F12");
  ASSERT_TRUE(settles_in(场景::主城));
  EXPECT_FALSE(overlay_state().on);
  EXPECT_TRUE(hud_shows());
  // Where she left the town, not at the great hall half the street away.
  ASSERT_TRUE(find_hero());
  EXPECT_NEAR(find_hero()->position().x, find_object("桌面骑宠场景入口")->position().x, 0.5f);
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

// Leaving the scene any other way gives the window back too: nothing else would let the pointer back in.
TEST_F(DesktopPetTest, AnyWayOutOfTheSceneGivesTheOrdinaryWindowBack) {
  walk_in();
  // With no beast carried, the scene's own strolls.
  ASSERT_THAT(find_all<坐骑_控制>(), SizeIs(1));
  EXPECT_EQ(find_all<坐骑_控制>()[0]->坐骑名称, "卡皮巴拉");
  ASSERT_TRUE(overlay_state().on);
  UI界面通用::切换场景(场景::首页);
  ASSERT_TRUE(settles_in(场景::首页));
  EXPECT_FALSE(overlay_state().on);
}

// Each thing that the desktop may withhold has its own line, in both languages, naming the key where it matters.
TEST_F(DesktopPetTest, EachShortfallOfTheDesktopHasOneLineInEitherLanguage) {
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    for (const OverlayShortfall shortfall :
         {OverlayShortfall::unsupported_desktop, OverlayShortfall::no_shape_extension,
          OverlayShortfall::recall_key_taken, OverlayShortfall::cannot_keep_above}) {
      const std::string line = 桌面骑宠窗口管理::不足说明({.on = true, .shortfall = shortfall}, "F12");
      EXPECT_FALSE(line.empty());
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      if (shortfall == OverlayShortfall::recall_key_taken) {
        EXPECT_THAT(line, HasSubstr("F12"));
      }
    }
    EXPECT_THAT(桌面骑宠窗口管理::不足说明({.on = true}, "F12"), IsEmpty());
  }
}

}  // namespace
}  // namespace ink
