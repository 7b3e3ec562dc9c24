// A scene's pictures are all decoded behind the loading cover, before its first frame.
#include "game/run/scene_pictures.h"

#include "engine/content/library.h"
#include "engine/render/camera.h"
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

using ScenePictures = GameTest;

TEST_F(ScenePictures, AfterTheFirstFrameAFightWithEveryEnemyOfTheLevelDecodesNothing) {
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

}  // namespace
}  // namespace ink
