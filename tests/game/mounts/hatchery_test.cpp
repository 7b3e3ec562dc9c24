/*
 * Builds a small hatchery out of templates registered on the spot and checks its layout, its
 * counters and the payout of a hatched egg. The slots and eggs live in the static state of 孵蛋系统,
 * while the scene object only shows them. So each test sets the slot count first, then builds the
 * hatchery, and lets frames pass before reading spots or texts.
 */
#include "game/mounts/hatchery.h"

#include "engine/content/library.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/mounts/hatching.h"
#include "support/game_test.h"

namespace ink {
namespace {

class HatcheryTest : public GameTest {
 protected:
  HatcheryTest() {
    add_assets(R"(
物品: {纸鹤蛋: {物品名称: 纸鹤蛋, 是否为蛋: true, 基础孵化时间: 60, 是否指定神兽蛋: true, 指定坐骑: 青龙幼仔}}
)");
    背包::物品背包_全部().add(&asset<物品>("纸鹤蛋"));
    add_entries("templates", R"(
测试孵化点: {孵化点: {孵化时间文本: 时间}, children: {时间: {Text: {}}}}
测试孵化室: {}
测试孵化室屋顶: {}
)");
  }

  /// The hatchery with `slots` slots open, spots and rooms of its own.
  神兽蛋孵化点& hatchery(int slots) {
    // The count is kept as an excess over the default, so a wish for 7 slots with 3 by default
    // stores 4.
    孵蛋系统::增加孵蛋位置的数量 = slots - 孵蛋系统::默认孵蛋位置数量;
    孵蛋系统::增加孵蛋位置();
    Object& made = make(R"(
      神兽蛋孵化点: {孵化点: 测试孵化点, 孵化点生成位置: 蛋位, 孵化室基地: 基地, 孵化室: 测试孵化室, 孵化室屋顶: 测试孵化室屋顶,
                     孵化室数量文本: 位数, 孵蛋数量文本: 蛋数}
      children: {蛋位: {}, 基地: {}, 位数: {Text: {}}, 蛋数: {Text: {}}}
    )");
    made.set_name(神兽蛋孵化点::kName);
    run_frames(2);
    return *made.get<神兽蛋孵化点>();
  }

  static std::vector<Vec2> places(const std::vector<Handle<Object>>& objects) {
    std::vector<Vec2> at;
    for (const Handle<Object>& object : objects) at.push_back(object->local_position());
    return at;
  }
  // Found as the base's last child, so this holds only while nothing is added to the base after
  // the roof.
  static Vec2 roof(const 神兽蛋孵化点& hatchery) { return hatchery.孵化室基地->children().back()->local_position(); }
};

TEST_F(HatcheryTest, RowsOfThreeFillLeftwardsAndEachRowAboveTheFirstStandsInARoomUnderTheRoof) {
  const struct {
    int slots;
    std::vector<Vec2> rooms;
    Vec2 roof;
  } cases[] = {
      {3, {}, {0.8f, 1.5f}},
      {4, {{0.8f, 3}}, {0.8f, 4.5f}},
      {7, {{0.8f, 3}, {0.8f, 6}}, {0.8f, 7.5f}},
  };
  // With 7 slots the third row holds a single spot, yet still gets its room at height 6, and the
  // roof sits 1.5 above that.
  for (const auto& [slots, rooms, roof_at] : cases) {
    SCOPED_TRACE(slots);
    神兽蛋孵化点& made = hatchery(slots);
    ASSERT_EQ(made.孵化点列表.size(), slots);
    EXPECT_EQ(made.孵化点列表[2]->local_position(), Vec2(-4, 0));
    if (slots > 3) {
      EXPECT_EQ(made.孵化点列表[3]->local_position(), Vec2(0, 3));
    }
    EXPECT_EQ(places(made.孵化室列表), rooms);
    EXPECT_EQ(roof(made), roof_at);
    made.object().destroy();
  }
}

TEST_F(HatcheryTest, SlotsBoughtShowAtOnceWithTheirCountsAndASpotCountsDownInWholeMinutes) {
  物品& egg = asset<物品>("纸鹤蛋");
  孵蛋系统::最大孵蛋位置数量 = 10;
  神兽蛋孵化点& made = hatchery(6);
  ASSERT_TRUE(孵蛋系统::孵化蛋(egg, 5));
  made.增加孵化点(2);
  EXPECT_EQ(made.孵化点列表.size(), 8);
  EXPECT_EQ(made.孵化室数量文本->text(), "8/10");
  EXPECT_EQ(made.孵蛋数量文本->text(), "1/8");

  run_frames(1);
  EXPECT_EQ(made.孵化点列表[5]->get<孵化点>()->孵化时间文本->text(), "01:00");
  // Minutes do not roll over into hours: 3725 seconds are 62 minutes and 5 seconds. At zero the
  // text is empty, not "00:00".
  for (const auto& [seconds, text] :
       std::initializer_list<std::pair<std::int64_t, const char*>>{{59, "00:59"}, {3725, "62:05"}, {0, ""}}) {
    EXPECT_EQ(孵化点::时间文本(seconds), text);
  }
}

TEST_F(HatcheryTest, AHatchedEggOfOneBeastGivesThatBeastAndEmptiesItsSlot) {
  物品& egg = asset<物品>("纸鹤蛋");
  坐骑& dragon = asset<坐骑>("青龙幼仔");
  const int owned = dragon.坐骑数量;
  神兽蛋孵化点& made = hatchery(3);
  ASSERT_TRUE(孵蛋系统::孵化蛋(egg, 0));
  // Takes off the egg's whole 60 seconds, which hatches it without waiting.
  孵蛋系统::减少孵化时间(60);
  孵化点& nest = *made.孵化点列表[0]->get<孵化点>();
  EXPECT_TRUE(nest.是否完成孵化);
  nest.神兽蛋 = &egg;
  nest.获得神兽();
  EXPECT_EQ(dragon.坐骑数量, owned + 1);
  EXPECT_EQ(孵蛋系统::孵蛋列表[0], nullptr);
  EXPECT_FALSE(nest.是否完成孵化);
}

}  // namespace
}  // namespace ink
