/*
 * Places each room's reward and looks at what was added to the scene. A room's kind is set in the
 * run state, the end of the room is called at x 10, and the new root objects are compared by name
 * and place. Nothing is cleared between calls, so the tests take the last root object as the
 * newest reward. Chances are checked by counting many draws within a tolerance.
 */
#include <map>

#include "engine/content/library.h"
#include "game/names.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/skills/skill_offer.h"
#include "game/world/pickups.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::Pair;

class RoomRewardsTest : public GameTest {
 protected:
  /// The name and the x of each object that `action` adds to the scene.
  static std::vector<std::pair<std::string, float>> placed_by(const std::function<void()>& action) {
    // New objects are taken to be those past the old count, so this holds only while roots are
    // appended and `action` removes none.
    const size_t before = root_objects().size();
    action();
    const std::vector<Object*> roots = root_objects();
    std::vector<std::pair<std::string, float>> placed;
    for (size_t i = before; i < roots.size(); ++i) placed.emplace_back(roots[i]->name(), roots[i]->position().x);
    return placed;
  }

  static auto reward_of(const char* room) {
    局内状态::当前房间类型 = room;
    return placed_by([] { 房间奖励::关卡结束后生成房间奖励({10, 0}); });
  }
};

TEST_F(RoomRewardsTest, EachKindOfRoomHoldsWhatItPromises) {
  const std::pair<const char*, const char*> rewards[] = {{房间::城隍庙_难, "祝福"}, {房间::技能, "随机技能选择"},
                                                         {房间::灵性, "灵性宝箱"},  {房间::血瓶碎片_难, "血瓶碎片宝箱"},
                                                         {房间::银子, "银子宝箱"},  {房间::附魔, "附魔"},
                                                         {房间::封印石, "封印石"}};
  for (const auto& [room, reward] : rewards) {
    EXPECT_THAT(reward_of(room), ElementsAre(Pair(reward, 10))) << room;
  }
  // The hard room lays two talismans, one to each side of the given x: 10 - 1 and 10 + 1.
  EXPECT_THAT(reward_of(房间::附魔_难), ElementsAre(Pair("附魔", 9), Pair("附魔", 11)));
  for (const char* room : {房间::技能, 房间::技能_难}) {
    reward_of(room);
    EXPECT_EQ(root_objects().back()->get<随机技能选择>()->是否生成3个, std::string_view(room) == 房间::技能_难) << room;
  }
  EXPECT_THAT(reward_of(房间::商店), testing::IsEmpty());
}

TEST_F(RoomRewardsTest, AShrineOffersThreeBlessingsAndInTheTutorialGuidesTheChoice) {
  for (bool tutorial : {false, true}) {
    存储控制器::是否完成新手引导 = !tutorial;
    reward_of(房间::城隍庙);
    const 物品_祝福& pickup = *root_objects().back()->get<物品_祝福>();
    EXPECT_EQ(pickup.祝福数量, 3);
    EXPECT_EQ(pickup.是否引导祝福, tutorial);
  }
}

TEST_F(RoomRewardsTest, OneSealStoneInTenIsLegendaryAndAboutAQuarterRare) {
  std::map<std::string, int> counts;
  // Of 500 stones a tenth is 50, with a spread of about 7, and 135 is 27 percent, with a spread of
  // about 10. Both tolerances are a little over three spreads, so chance alone seldom fails the
  // test.
  for (int i = 0; i < 500; ++i) {
    reward_of(房间::封印石);
    ++counts[root_objects().back()->get<封印石>()->品质];
  }
  EXPECT_NEAR(counts[品质::传说], 50, 22);
  EXPECT_NEAR(counts[品质::稀有], 135, 32);
}

TEST_F(RoomRewardsTest, EggsComeOneAfterAnother) {
  const auto eggs = [] { return std::ranges::count(root_objects(), "神兽蛋_稀有", &Object::name); };
  房间奖励::生成神兽蛋(品质::稀有, {0, 0}, 3);
  // The first egg is there at once, the second within 0.15 s and the third by 0.65 s.
  EXPECT_EQ(eggs(), 1);
  run(0.15f);
  EXPECT_EQ(eggs(), 2);
  run(0.5f);
  EXPECT_EQ(eggs(), 3);
}

TEST_F(RoomRewardsTest, WeaponsDropByPercentAndAnUnknownGunNotAtAll) {
  const auto drops = placed_by([] {
    for (int i = 0; i < 400; ++i) 房间奖励::生成武器({0, 0}, 10);
  });
  // 400 tries at 10 percent give about 40 weapons, with a spread of 6.
  EXPECT_NEAR(drops.size(), 40, 20);

  // An unknown name places nothing and leaves a warning that names it.
  EXPECT_THAT(placed_by([] { 房间奖励::生成机械师武器({0, 0}, "竹竿"); }), testing::IsEmpty());
  EXPECT_THAT(complaints().warnings, testing::Contains("未找到武器: 竹竿"));
}

}  // namespace
}  // namespace ink
