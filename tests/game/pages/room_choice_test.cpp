/*
 * Tests which rooms the choice page offers and what picking one sets in motion. The fixture starts
 * each test on level 1 with the scene controller's map list drawn, and its helpers read the offer
 * from the buttons on the page. An offer is kept until the refresh flag is set, so offer_on sets
 * it to get a new draw, while reopen alone shows the old one again. Kinds that depend on chance
 * are tested by drawing many times.
 */
#include <algorithm>
#include <set>

#include "game/pages/page_manager.h"
#include "game/pages/run/room_choice_page.h"
#include "game/run/merchant_state.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RoomChoiceTest : public GameTest {
 protected:
  RoomChoiceTest() {
    局内状态::关卡_当前 = 1;
    场景控制器::刷新当前地图列表(1, 0);
  }

  // Leaves the refresh flag alone, so that it can show whether an offer survives closing. The run
  // after showing gives the buttons time to come.
  std::vector<std::string> reopen() {
    if (UI界面::页面是否显示(页面::选择房间)) UI界面::选择房间隐藏();
    run_frames(2);
    UI界面::选择房间显示();
    run(0.15f);
    std::vector<std::string> kinds;
    for (选择房间按键* button : find_all<选择房间按键>()) kinds.push_back(button->当前房间类型);
    return kinds;
  }

  std::vector<std::string> offer_on(int floor) {
    局内状态::关卡层数_当前 = floor;
    UI界面::是否重新刷新房间 = true;
    return reopen();
  }

  // Gathers the union of 40 draws. In each draw the set of kinds must be as large as the list,
  // which rules out duplicates.
  std::set<std::string> all_offered_on(int floor) {
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
      const auto kinds = offer_on(floor);
      EXPECT_THAT(std::set(kinds.begin(), kinds.end()).size(), testing::AllOf(kinds.size(), testing::AnyOf(2u, 3u)));
      seen.insert(kinds.begin(), kinds.end());
    }
    // An adventure and a seal stone join by chance; each room's own test counts it.
    seen.erase(房间::驯兽场);
    seen.erase(房间::宝藏猎人);
    seen.erase(房间::封印石);
    return seen;
  }
};

TEST_F(RoomChoiceTest, ThePoolGrowsWithTheFloorAndLacksTheKindJustPlayed) {
  // Only the plain silver room is barred by this: its hard form is still expected on floor 3.
  局内状态::当前房间类型 = 房间::银子;
  EXPECT_THAT(all_offered_on(0), UnorderedElementsAre("城隍庙", "技能", "灵性", "血瓶碎片", "附魔", "黑市"));
  EXPECT_THAT(all_offered_on(3),
              UnorderedElementsAre("城隍庙", "技能", "灵性", "血瓶碎片", "附魔", "黑市", "休息", "城隍庙_难", "技能_难",
                                   "灵性_难", "血瓶碎片_难", "银子_难", "附魔_难"));
  EXPECT_THAT(complaints().warnings, testing::IsEmpty());
}

// The seal stone, which holds a beast egg, joins the pool by chance: seldom on the first level, every other offer late
// on.
TEST_F(RoomChoiceTest, ASealStoneIsOfferedTheMoreOftenTheHigherTheLevel) {
  const auto stones_offered_on_level = [&](int level) {
    局内状态::关卡_当前 = level;
    int stones = 0;
    for (int i = 0; i < 60; ++i) stones += std::ranges::count(offer_on(1), std::string(房间::封印石));
    return stones;
  };
  const int first = stones_offered_on_level(1), fourth = stones_offered_on_level(4);
  EXPECT_GT(fourth, 2 * first);
  EXPECT_THAT(complaints().warnings, testing::IsEmpty());
}

TEST_F(RoomChoiceTest, SomeFloorsLeaveNoChoice) {
  // Floors count from zero, but the label from one: floor 6 on level 1 reads 1-7.
  EXPECT_THAT(offer_on(6), ElementsAre("商店"));
  EXPECT_EQ(text_of("关卡显示"), "1-7[7]");
  EXPECT_THAT(offer_on(7), ElementsAre("boss"));
  EXPECT_THAT(offer_on(8), ElementsAre());

  局内状态::关卡_当前 = 2;
  EXPECT_THAT(offer_on(0), ElementsAre("休息", testing::_, testing::_));

  // The level is still 2 here, so the unfinished tutorial takes precedence over the rest room
  // offered just before.
  存储控制器::是否完成新手引导 = false;
  EXPECT_THAT(offer_on(0), ElementsAre("城隍庙"));
  EXPECT_EQ(text_of("关卡显示"), "");
  存储控制器::是否完成新手引导场景1 = true;
  EXPECT_THAT(offer_on(1), ElementsAre("返回主城"));

  局内状态::是否通关 = settings().是否手游 = true;
  EXPECT_THAT(offer_on(0), ElementsAre("归途", "关闭"));
  EXPECT_THAT(offer_on(6), ElementsAre("归途"));
}

TEST_F(RoomChoiceTest, AnOfferOutlastsClosingEvenBeforeItsButtonsCame) {
  UI界面::是否重新刷新房间 = true;
  UI界面::选择房间显示();
  // No frame has run since the page was shown, so reopen hides it before its buttons exist.
  const auto first = reopen();
  EXPECT_FALSE(first.empty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(reopen(), first);
}

TEST_F(RoomChoiceTest, ChoosingLoadsTheRoomWithItsDifficultyAndReward) {
  局内状态::是否正在战斗中 = true;
  局内状态::当前难度 = 2;
  offer_on(0);
  选择房间按键& button = *find_all<选择房间按键>().at(0);
  // Puts a fixed kind on the first button, whatever was drawn for it.
  button.刷新选择房间按键显示(房间::灵性_难);
  run_frames(1);
  EXPECT_EQ(button.房间难度列表->child_count(), 4);

  tap("S");
  tap("Enter");
  ASSERT_TRUE(run_until([] { return scene_name() == 局内状态::当前地图; }));
  EXPECT_EQ(局内状态::难度系数, 5);
  EXPECT_EQ(局内状态::关卡层数_当前, 1);
  EXPECT_FALSE(UI界面::是否打开UI界面);
  EXPECT_TRUE(find_object("灵性宝箱"));
}

TEST_F(RoomChoiceTest, TheShopCollectsFromWhoeverBoughtTwiceOnCredit) {
  // One purchase on credit is recorded but not collected; the second starts the collecting.
  for (const int credit : {1, 2}) {
    relaunch();
    商人往来::赊账次数 = credit;
    offer_on(6);
    click("选择房间按键");
    EXPECT_EQ(商人往来::是否开启收账, credit == 2);
    EXPECT_EQ(商人往来::记录当前赊账次数, credit);
  }
}

}  // namespace
}  // namespace ink
