#include "game/mounts/display_mounts.h"

#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/mounts/mount_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

class DisplayMountsTest : public GameTest {
 protected:
  /// A spawner with a ground line of rare beasts and an air box of common ones, as the hub's displays have them.
  生成骑宠& spawner() {
    Object& spawner = make(R"(
      生成骑宠: {}
      children:
        地面生成点_稀有:
          生成骑宠生成点: {左边: 左, 右边: 右}
          children: {左: {at: [-4, 2]}, 右: {at: [4, 3]}}
        空中生成点_普通:
          生成骑宠生成点: {左边: 左, 右边: 右}
          children: {左: {at: [10, 5]}, 右: {at: [14, 9]}}
    )");
    spawner.set_name(生成骑宠::kName);
    return *spawner.get<生成骑宠>();
  }
};

TEST_F(DisplayMountsTest, EachPlacedBeastStandsInItsQualitysAreaInTheOrderOfTheBag) {
  坐骑& ground = asset<坐骑>("麒麟幼仔");
  ground.坐骑品质 = "稀有";
  坐骑& air = asset<坐骑>("青龙幼仔");
  ASSERT_EQ(air.坐骑品质, "普通");
  背包::坐骑背包_放置().物品列表 = {&ground, &air};
  生成骑宠& displays = spawner();
  run(0.2f);
  EXPECT_TRUE(displays.坐骑列表.empty()) << "the hub settles first";
  run(0.2f);
  ASSERT_EQ(displays.坐骑列表.size(), 2);

  const Object& walker = *displays.坐骑列表[0];
  EXPECT_EQ(walker.get<坐骑_控制>()->坐骑物品, &ground);
  EXPECT_TRUE(walker.get<坐骑_控制>()->是否在主城自动移动);
  const Object& flyer = *displays.坐骑列表[1];
  EXPECT_EQ(flyer.get<坐骑_控制>()->记录父位置.get(), &displays.object());
  // Where they were put down; they wander from there.
  EXPECT_GE(flyer.get<坐骑_控制>()->position().x, 9);

  // A quality with no area of its own is put nowhere, and says so.
  air.坐骑品质 = "神";
  displays.生成坐骑(air);
  EXPECT_EQ(displays.坐骑列表.size(), 2);
  EXPECT_EQ(std::exchange(complaints().warnings, {}).size(), 1);
}

}  // namespace
}  // namespace ink
