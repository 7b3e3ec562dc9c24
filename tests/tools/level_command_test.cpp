// playtest's level and scene commands, on the game's own content.
#include <sstream>

#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "playtest/driver.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelCommand : public GameTest {
 protected:
  void play(std::string_view script) { driver.run_script(script); }

  std::ostringstream output;
  Driver driver{*engine, output};
};

// Each run after the command begins at that level, as one that has beaten the bosses before it would be there.
TEST_F(LevelCommand, EveryLaterRunBeginsAtTheLevelWithItsFloorsAndMaps) {
  // Scenes that exist today, standing in for the level's own.
  局内状态::战斗地图3列表 = {"战斗_1_竹溪", "战斗_1_荒村"};
  play("level 3");
  for (int run = 0; run < 2; ++run) {
    场景控制器::主城前往战斗场景();
    play("wait 0.1");
    EXPECT_EQ(局内状态::关卡_当前, 3);
    EXPECT_EQ(局内状态::关卡层数_当前, 0);
    EXPECT_EQ(局内状态::关卡层数_最高, 局内状态::关卡层数_默认最高 * 2);
    EXPECT_EQ(局内状态::当前地图列表, 局内状态::战斗地图3列表);
    EXPECT_EQ(UI界面通用::当前场景名称, 场景::初始房间);

    场景控制器::战斗场景切换(房间::灵性);
    play("wait 0.1");
    EXPECT_THAT(局内状态::战斗地图3列表, testing::Contains(局内状态::当前地图));
    EXPECT_EQ(局内状态::关卡_当前, 3) << "a room of the level keeps it";
    EXPECT_EQ(局内状态::关卡层数_当前, 1);
    场景控制器::前往主城();
    play("wait 0.1");
  }
}

TEST_F(LevelCommand, OnlyALevelWithABossIsTaken) {
  for (const char* level : {"0", "5", "2.5", "two"}) {
    EXPECT_THAT([&] { play(fmt::format("level {}", level)); },
                ThrowsMessage<ScriptError>(HasSubstr(fmt::format("line 1: level {}: ", level))));
  }
  场景控制器::主城前往战斗场景();
  play("wait 0.1");
  EXPECT_EQ(局内状态::关卡_当前, 1);
  EXPECT_EQ(局内状态::当前地图列表, 局内状态::战斗地图1列表_前3层);
}

// A scene loaded by name is entered as its door enters it: the town knows it is the town, and a room that it is not,
// so that the tower, the hud's spirit and the town's pages act as they do in play.
TEST_F(LevelCommand, ASceneLoadedByNameIsEnteredAsItsDoorEntersIt) {
  play("scene 1主城");
  EXPECT_TRUE(局内状态::是否进入主城);
  play("scene 战斗_黑市");
  EXPECT_FALSE(局内状态::是否进入主城);
}

}  // namespace
}  // namespace ink
