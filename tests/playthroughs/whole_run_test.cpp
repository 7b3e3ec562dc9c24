#include <sstream>

#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/names.h"
#include "game/run/resources.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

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

// Kept to the hub, it is back in town from a run by the run's end, and from the home page through the slot.
TEST_F(Playthrough, RandomInputKeptToTheHubComesBackToTown) {
  EXPECT_THAT([&] { play("monkey 5 town"); }, ThrowsMessage<ScriptError>(HasSubstr("hub")));
  for (const char* scene : {"战斗_1_竹溪", 场景::首页}) {
    play(fmt::format("scene {}\nmonkey 3 hub", scene));
    EXPECT_TRUE(is_hub_scene(scene_name())) << scene << " left for " << scene_name();
  }
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

TEST_F(Playthrough, ACarriedCharmIsTheSlotsAndEachHerosThatReadsIt) {
  // From the home page, into the first slot that the bot goes on to play; and at once to a hero who is out.
  play("carry 青龙");
  EXPECT_EQ(存储控制器::已携带召唤符(), 背包::坐骑背包_全部().find("召唤符-青龙"));
  play(fmt::format("scene {}\ncarry 鹿神", 场景::主城));
  EXPECT_EQ(find_tagged<角色_技能>(标签::角色)->当前召唤符, 背包::坐骑背包_全部().find("召唤符-鹿神"));
  relaunch();
  EXPECT_EQ(存储控制器::已携带召唤符(), 背包::坐骑背包_全部().find("召唤符-鹿神"));
  EXPECT_THAT([&] { play("carry 白泽"); }, ThrowsMessage<ScriptError>(HasSubstr("no beast")));
}

TEST_F(Playthrough, AKeenRiderCallsUpHerCarriedBeastAndRidesItThroughARun) {
  const std::string report = play("carry 鹿神\nautoplay 1 sturdy rider");
  EXPECT_THAT(report, StartsWith(R"({"result": "clear", )"));
  EXPECT_THAT(report, testing::ContainsRegex(R"("summons": [1-9][0-9]*, "ridden": [1-9])"));
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

TEST_F(Playthrough, TheFirstRoomOffersOnlyTheSkillsGivenAndARideIsDriven) {
  EXPECT_THAT([&] { play("offer 御剑飞行 小飞机 御剑飞行"); }, ThrowsMessage<ScriptError>(HasSubstr("3 different")));
  EXPECT_THAT([&] { play("offer 御剑飞行 小飞机 飞天"); }, ThrowsMessage<ScriptError>(HasSubstr("no skill")));
  const std::string report = play("offer 御剑飞行 小飞机 黄铁侠\nautoplay 1 sturdy");
  EXPECT_THAT(report, testing::ContainsRegex(R"re("driven": [1-9][0-9]*, "skill": "(御剑飞行|小飞机|黄铁侠)")re"));
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

// So that a window can take over at a boss's hall: the run stops where it stands, and a bot plays it on from there.
TEST_F(Playthrough, AutoplayStopsAtTheSceneItWasToldAndAnotherBotPlaysTheRunOn) {
  EXPECT_THAT([&] { play("autoplay 1 sturdy until nowhere"); }, ThrowsMessage<ScriptError>(HasSubstr("nowhere")));
  EXPECT_THAT(play(fmt::format("level 4\nautoplay 1 sturdy until {}", 场景::boss_炎龙)), IsEmpty());
  EXPECT_EQ(scene_name(), 场景::boss_炎龙);
  const std::string report = play("autoplay 1 sturdy");
  EXPECT_THAT(report, StartsWith(R"({"result": "clear", )"));
  EXPECT_THAT(report, HasSubstr(场景::归途));
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

// The run in two halves that meet in the third level, played side by side: from the start to Xingtian's hall, and
// from the third level to the way home.
struct HalfRun {
  std::string_view script, name;
};
class EachHalf : public Playthrough, public ::testing::WithParamInterface<HalfRun> {};

TEST_P(EachHalf, TheSameSeedAndScriptGiveTheSameGame) {
  const std::string script = fmt::format("{}\nmonkey 10\nstate", GetParam().script);
  const std::string first = play(script);
  start_afresh();
  EXPECT_EQ(play(script), first);
}

INSTANTIATE_TEST_SUITE_P(Playthrough, EachHalf,
                         ::testing::Values(HalfRun{"autoplay 1 until boss_痛风刑天", "to_the_third_boss"},
                                           HalfRun{"level 3\nautoplay 1", "from_the_third_level"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ink
