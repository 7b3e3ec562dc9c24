#include "game/mounts/hatching.h"

#include "engine/core/platform.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

class HatchingTest : public GameTest {
 protected:
  HatchingTest() {
    take_in_the_test_assets();
    load_slot(0);
  }

  /// A new game forgets this fixture's own assets, which content's bags do not hold.
  void take_in_the_test_assets() {
    add_assets(R"(
物品:
  青鸾蛋: {物品名称: 青鸾蛋, 是否为蛋: true, 基础孵化时间: 600}
  墨锭: {物品名称: 墨锭}
坐骑: {纸鹤: {坐骑名称: 纸鹤, 坐骑银子收入: 40, 坐骑银子收入时间: 2}}
)");
    背包::物品背包_全部().add(egg = &asset<物品>("青鸾蛋"));
    背包::物品背包_全部().add(&asset<物品>("墨锭"));
    crane = &asset<坐骑>("纸鹤");
  }

  void killed_and_back_after(std::int64_t seconds) {
    GameTest::killed_and_back_after(seconds, [this] { take_in_the_test_assets(); });
  }

  物品* egg;
  坐骑* crane;
};

TEST_F(HatchingTest, AnEggHatchesOnTheWallClockThroughAKillTimeAwayAndAClockSetEitherWay) {
  ASSERT_EQ(孵蛋系统::当前孵蛋位置数量, 3);
  ASSERT_TRUE(孵蛋系统::孵化蛋(*egg, 1));
  EXPECT_EQ(孵蛋系统::当前孵蛋数量, 1);

  killed_and_back_after(250);
  ASSERT_EQ(孵蛋系统::孵蛋列表[1], egg);
  EXPECT_EQ(孵蛋系统::孵蛋时间列表[1].left(), 350);
  // A clock set back a day gives the egg back no time it has not spent, and one set on hatches it.
  set_wall_clock(wall_clock() - 86'400);
  EXPECT_EQ(孵蛋系统::孵蛋时间列表[1].left(), 600);
  set_wall_clock(wall_clock() + 86'400 + 350);
  run_frames(1);
  EXPECT_TRUE(孵蛋系统::是否完成孵化(1));
  EXPECT_EQ(*saved<Dictionary<std::string>>("孵蛋数据").find("位置1"), "青鸾蛋:0:0");

  // A hatched egg waits to be collected, and shows its hatching again a second after a load.
  killed_and_back_after(10'000);
  EXPECT_FALSE(孵蛋系统::是否完成孵化(1));
  run(1.1f);
  EXPECT_TRUE(孵蛋系统::是否完成孵化(1));
  EXPECT_FALSE(孵蛋系统::是否完成孵化(0) || 孵蛋系统::是否完成孵化(2));
}

TEST_F(HatchingTest, AnEggGoesOnlyIntoAnEmptySlotInUseAndHasteningHatchesItAtZero) {
  for (const int slot : {-1, 3, 15}) EXPECT_FALSE(孵蛋系统::孵化蛋(*egg, slot)) << slot;
  ASSERT_TRUE(孵蛋系统::孵化蛋(*egg, 0));
  EXPECT_FALSE(孵蛋系统::孵化蛋(*egg, 0)) << "the slot holds an egg";
  EXPECT_EQ(std::exchange(complaints().warnings, {}).size(), 4);

  孵蛋系统::减少孵化时间(590);
  EXPECT_EQ(孵蛋系统::孵蛋时间列表[0].left(), 10);
  // Exactly to 0 hatches it, at once.
  孵蛋系统::减少孵化时间(10);
  EXPECT_TRUE(孵蛋系统::是否完成孵化(0));

  // Slots bought open from the next load on, and never close.
  孵蛋系统::增加孵蛋位置的数量 = 2;
  孵蛋系统::保存增加孵蛋位置的数量();
  killed_and_back_after(0);
  EXPECT_EQ(孵蛋系统::当前孵蛋位置数量, 5);
  EXPECT_TRUE(孵蛋系统::孵化蛋(*egg, 4));
}

TEST_F(HatchingTest, DisplaysEarnUpToTheirCapWhichAQuitKeepsAndCollectingPaysTheSilver) {
  孵蛋系统::放置坐骑(*crane);
  孵蛋系统::放置坐骑(*crane);
  run(2.1f);
  EXPECT_EQ(孵蛋系统::当前观赏收入, 80);
  run(10);
  EXPECT_EQ(孵蛋系统::当前观赏收入, 200) << "held at the cap";
  孵蛋系统::移除坐骑(*crane);
  EXPECT_EQ(孵蛋系统::坐骑列表.size(), 1);
  EXPECT_EQ(孵蛋系统::坐骑计时器列表.size(), 1);

  // Earned away from the hub, where nothing saves it at once: the quit keeps it.
  存储控制器::保存当前退出时间();
  killed_and_back_after(0);
  EXPECT_EQ(孵蛋系统::当前观赏收入, 200);

  const int silver = 资源状态::资源_银子;
  孵蛋系统::收取展区收入();
  EXPECT_EQ(资源状态::资源_银子, silver + 200);
  EXPECT_EQ(saved<int>("资源_银子"), silver + 200);
  EXPECT_EQ(saved<int>("当前观赏收入"), 0);

  孵蛋系统::增加观赏收入 += 100;
  ++孵蛋系统::增加观赏收入次数;
  孵蛋系统::保存增加观赏收入();
  killed_and_back_after(0);
  EXPECT_EQ(孵蛋系统::最大观赏收入, 300);
}

}  // namespace
}  // namespace ink
