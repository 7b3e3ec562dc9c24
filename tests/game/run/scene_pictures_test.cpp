// A scene's pictures are all decoded behind the loading cover, before its first frame.
#include "game/run/scene_pictures.h"

#include <SDL.h>

#include "engine/content/library.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/preload.h"
#include "engine/render/window.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/run/run_state.h"
#include "game/world/enemy_tables.h"
#include "support/game_test.h"

namespace ink {
namespace {

constexpr int kFightFrames = 90, kFramesPerShot = 15;

class ScenePictures : public GameTest {
 protected:
  void fight_every_enemy_in_each_room();
};

void ScenePictures::fight_every_enemy_in_each_room() {
  for (const std::string& scene : entry_names("scenes")) {
    if (!scene.starts_with("战斗_1_") && !scene.starts_with("boss_")) continue;
    SCOPED_TRACE(scene);
    局内状态::关卡_当前 = 1;
    enter_scene(scene);
    take_screenshot();
    const int decoded = texture_stats().sheets_decoded;

    // Every kind at once, where the camera looks, so that each is drawn with its attacks and its death.
    const Vec2 hero = find_hero()->position();
    for (const Template& enemy : 场景_敌人::关卡全部敌人(1)) spawn(enemy, hero + Vec2(3, 1));
    for (int frame = 0; frame < kFightFrames; frame += kFramesPerShot) {
      run_frames(kFramesPerShot);
      take_screenshot();
    }
    EXPECT_EQ(texture_stats().sheets_decoded, decoded);
  }
}

TEST_F(ScenePictures, AfterTheFirstFrameAFightWithEveryEnemyOfTheLevelDecodesNothing) {
  fight_every_enemy_in_each_room();
}

// A machine without OpenGL paints the same scenes in software.
TEST_F(ScenePictures, EveryRoomAndItsFightPaintInSoftware) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  fight_every_enemy_in_each_room();
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

bool expects(std::string_view sheet) {
  const std::vector<const Texture*>& expected = detail::expected_textures().textures;
  return std::ranges::find(expected, sheet_texture(sheet)) != expected.end();
}

TEST_F(ScenePictures, AnOrdinaryRoomExpectsNeitherTheBossArenaNorWhatItsLegendOffersButItsRowsDoNotPlace) {
  局内状态::关卡_当前 = 1;
  for (const std::string& scene : entry_names("scenes")) {
    if (!scene.starts_with("战斗_1_")) continue;
    SCOPED_TRACE(scene);
    预载场景图片(scene);
    EXPECT_FALSE(expects("bosses/mo_lihai_arena"));
    EXPECT_TRUE(expects("bosses/mo_lihai_strikes")) << "the pool keeps his strikes ready everywhere";
  }
  // The shared legend offers the valley's trees and temple stones; this walk along the planks places neither.
  预载场景图片("战斗_1_灯火栈道");
  EXPECT_TRUE(expects("scenery/wild_props"));
  EXPECT_FALSE(expects("scenery/wild_pine"));
  EXPECT_FALSE(expects("scenery/shrine_props"));
}

TEST_F(ScenePictures, OnlyASceneThatSendsTheLevelsEnemiesExpectsThem) {
  局内状态::关卡_当前 = 1;
  for (const auto& [scene, fights] : {std::pair{"战斗_1_竹溪", true},
                                      {"boss_天王_魔礼海", true},
                                      {"1主城", false},
                                      {"战斗_商店", false},
                                      {"战斗_休息", false}}) {
    SCOPED_TRACE(scene);
    enter_scene(scene);
    EXPECT_EQ(expects("enemies/serpents"), fights);
  }
}

}  // namespace
}  // namespace ink
