#include <sstream>

#include "game/assets/bags.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/resources.h"
#include "game/run/sect_state.h"
#include "playtest/driver.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Playthrough : public GameTest {
 protected:
  Playthrough() : GameTest(AtHome{}) {}

  std::string play(std::string_view script) {
    std::ostringstream output;
    Driver(*engine, output, options.seed).run_script(script);
    return output.str();
  }

  /// The same game over again, on an empty data folder.
  void start_afresh() {
    options.data_folder /= "afresh";
    restart();
    boot();
  }
};

TEST_F(Playthrough, ANewcomerClearsTheRunAndKeepsWhatItEarned) {
  const std::string report = play("autoplay 1 sturdy");
  EXPECT_THAT(report, StartsWith(R"({"result": "clear", )"));
  for (const char* scene : {场景::初始房间, 场景::商店, 场景::boss_魔礼海, 场景::归途})
    EXPECT_THAT(report, HasSubstr(scene));
  EXPECT_EQ(scene_name(), 场景::主城);

  run(5);
  EXPECT_THAT(complaints().warnings, IsEmpty());
  EXPECT_TRUE(背包::祝福背包_当前携带().empty());
  const int silver = 资源状态::资源_银子, reputation = 门派状态::声望;
  EXPECT_GT(silver, 0);
  EXPECT_GT(reputation, 0);

  relaunch();
  EXPECT_TRUE(存储控制器::是否完成新手引导);
  EXPECT_EQ(资源状态::资源_银子, silver);
  EXPECT_EQ(门派状态::声望, reputation);
}

TEST_F(Playthrough, RandomInputBreaksNothing) {
  for (const char* scene : {场景::主城, "战斗_1_竹溪", 场景::商店, 场景::boss_魔礼海}) {
    play(fmt::format("scene {}\nmonkey 30", scene));
    start_afresh();
  }
}

TEST_F(Playthrough, TheSameSeedAndScriptGiveTheSameGame) {
  constexpr std::string_view kScript = "autoplay 1\nmonkey 10\nstate";
  const std::string first = play(kScript);
  start_afresh();
  EXPECT_EQ(play(kScript), first);
}

}  // namespace
}  // namespace ink
