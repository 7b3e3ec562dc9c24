// The hatchery as a player uses it: an egg from the bag into a nest for its fee, the wait on the wall clock, and the
// beast that comes out.
#include <fmt/format.h>

#include "engine/content/terms.h"
#include "engine/core/platform.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/interaction.h"
#include "game/hub/talk_test.h"
#include "game/mounts/hatchery.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/beasts/hatch_page.h"
#include "game/pages/labels.h"
#include "game/run/mount_state.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HatcheryPlayTest : public TalkTest {
 protected:
  HatcheryPlayTest() { enter_scene(场景::主城); }

  static 孵蛋页面& hatch_page() { return *UI界面::页面物体(页面::孵蛋页面)->get<孵蛋页面>(); }
  static bool page_shown() { return UI界面::页面是否显示(页面::孵蛋页面); }
  /// Whether the page asks her to pick an egg, as it does while nothing is picked from a bag that holds one.
  bool asks_to_pick() {
    run(0.05f);
    return hatch_page().object().child("面板/内容/未选中")->get<Tint>()->color.a > 0;
  }
  static 物品& item(std::string_view name) { return asset<物品>(name); }

  static 孵化点& nest(int slot) {
    return *find_object<神兽蛋孵化点>(神兽蛋孵化点::kName)->孵化点列表.at(slot)->get<孵化点>();
  }

  /// Stands at the nest and asks it, as the player does.
  void use_nest(int slot) {
    find_hero()->set_position(nest(slot).position());
    run(0.3f);
    tap("R");
  }

  static std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (const Handle<Object>& entry : hatch_page().按键列表)
      names.push_back(entry->get<孵蛋页面按键>()->神兽蛋->物品名称);
    return names;
  }

  static void choose(std::string_view egg) {
    for (const Handle<Object>& entry : hatch_page().按键列表) {
      if (entry->get<孵蛋页面按键>()->神兽蛋->物品名称 == egg) return entry->get<孵蛋页面按键>()->点击按键();
    }
    FAIL() << egg << " is not listed";
  }
};

TEST_F(HatcheryPlayTest, AnEggGoesFromTheBagIntoANestOnlyForItsFullFeeAndHatchesAcrossAKillAndTheClock) {
  use_nest(0);
  ASSERT_TRUE(page_shown());
  EXPECT_THAT(listed(), IsEmpty());
  EXPECT_TRUE(hatch_page().数量不足提示->active()) << "an empty bag says where eggs come from";
  EXPECT_FALSE(asks_to_pick()) << "and asks for no egg from it";
  tap("Escape");
  存储控制器::刷新物品背包(item("一封信"), 1);
  use_nest(0);
  EXPECT_THAT(listed(), IsEmpty());
  EXPECT_TRUE(hatch_page().数量不足提示->active()) << "a bag of no egg says it too";
  tap("Escape");

  for (const char* name : {"鸡蛋", "初级神兽蛋", "初级神兽蛋"}) 存储控制器::刷新物品背包(item(name), 1);
  use_nest(0);
  ASSERT_TRUE(page_shown());
  // Eggs of a quality come before the named ones, and a letter is no egg.
  EXPECT_THAT(listed(), ElementsAre("初级神兽蛋", "鸡蛋"));
  EXPECT_FALSE(hatch_page().数量不足提示->active());
  EXPECT_TRUE(asks_to_pick());

  choose("鸡蛋");
  EXPECT_EQ(hatch_page().需求银子->text(), std::to_string(item("鸡蛋").物品孵化需求银子));
  EXPECT_EQ(hatch_page().蛋的描述->text(), 孵蛋页面::描述文本(item("鸡蛋")));
  const int fee = item("鸡蛋").物品孵化需求银子;
  ASSERT_GT(fee, 0);
  资源状态::资源_银子 = fee - 1;
  hatch_page().点击确认按键();
  EXPECT_TRUE(page_shown()) << "one short is refused";
  EXPECT_EQ(资源状态::资源_银子, fee - 1);
  EXPECT_EQ(item("鸡蛋").物品数量, 1);
  EXPECT_EQ(孵蛋系统::孵蛋列表[0], nullptr);

  资源状态::资源_银子 = fee;
  hatch_page().点击确认按键();
  agree();
  EXPECT_FALSE(page_shown());
  EXPECT_EQ(资源状态::资源_银子, 0);
  EXPECT_EQ(saved<int>("资源_银子"), 0);
  EXPECT_EQ(孵蛋系统::孵蛋列表[0], &item("鸡蛋"));
  EXPECT_EQ(nest(0).神兽蛋, &item("鸡蛋"));
  // The last one leaves the bag, and the next showing lists it no more.
  EXPECT_EQ(item("鸡蛋").物品数量, 0);
  EXPECT_FALSE(背包::物品背包_当前().contains(&item("鸡蛋")));

  // A nest that fills while its page is open takes nothing, and costs nothing.
  use_nest(1);
  choose("初级神兽蛋");
  ASSERT_TRUE(孵蛋系统::孵化蛋(item("初级神兽蛋"), 1));
  资源状态::资源_银子 = 1000;
  hatch_page().点击确认按键();
  agree();
  EXPECT_EQ(资源状态::资源_银子, 1000);
  EXPECT_EQ(item("初级神兽蛋").物品数量, 2);
  std::exchange(complaints().warnings, {});
  tap("Escape");

  const int hatch_seconds = static_cast<int>(item("鸡蛋").基础孵化时间);
  killed_and_back_after(60);
  enter_scene(场景::主城);
  run(0.2f);
  const std::int64_t left = 孵蛋系统::孵蛋时间列表[0].left();
  // Within the seconds that the answers to the questions took.
  EXPECT_NEAR(left, hatch_seconds - 60, 2) << "the time away counts";
  EXPECT_EQ(nest(0).孵化时间文本->text(), 孵化点::时间文本(left));
  EXPECT_FALSE(nest(0).是否完成孵化);

  set_wall_clock(wall_clock() + left);
  run_frames(2);
  EXPECT_TRUE(nest(0).是否完成孵化);
  EXPECT_EQ(nest(0).孵化时间文本->text(), "");
  const int chickens = asset<坐骑>("鸡你太美").坐骑数量;
  // What her confirm does at the nest.
  find_hero()->set_position(nest(0).position());
  run(0.3f);
  find_interaction()->选择孵化点();
  run(0.5f);
  EXPECT_EQ(asset<坐骑>("鸡你太美").坐骑数量, chickens + 1);
  EXPECT_EQ(孵蛋系统::孵蛋列表[0], nullptr);
  EXPECT_EQ(*saved<Dictionary<std::string>>("孵蛋数据").find("位置0"), "空位:0");

  // An egg of a quality hatches a beast of that quality, or now and then a rarer one, which roams the town.
  set_wall_clock(wall_clock() + static_cast<int>(item("初级神兽蛋").基础孵化时间));
  run_frames(2);
  const int beasts = 坐骑状态::坐骑数量;
  find_hero()->set_position(nest(1).position());
  run(0.3f);
  find_interaction()->选择孵化点();
  run(0.5f);
  EXPECT_EQ(坐骑状态::坐骑数量, beasts + 1);
  const auto hatched = find_all<坐骑_控制>();
  ASSERT_FALSE(hatched.empty());
  EXPECT_THAT(hatched.back()->坐骑物品->坐骑品质, testing::AnyOf("普通", "稀有"));
  EXPECT_TRUE(hatched.back()->是否在主城自动移动);
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

// A nest is saved as "name:due:length", and an egg hatches the beast it names or one of its quality.
TEST_F(HatcheryPlayTest, EveryEggCanBeSavedInANestTakesTimeAndHatchesABeast) {
  int eggs = 0;
  for (const 物品* egg : 背包::物品背包_全部()) {
    if (!egg->是否为蛋) continue;
    ++eggs;
    SCOPED_TRACE(egg->物品名称);
    EXPECT_EQ(egg->物品名称.find(':'), std::string::npos);
    EXPECT_GT(egg->基础孵化时间, 0);
    EXPECT_GT(egg->物品孵化需求银子, 0);
    EXPECT_TRUE(egg->物品图片);
    if (egg->是否指定神兽蛋) {
      ASSERT_TRUE(egg->指定坐骑);
      EXPECT_TRUE(egg->指定坐骑->坐骑对应物体);
      continue;
    }
    const auto& hatches = egg->物品品质 == "传说"   ? 坐骑状态::传说神兽蛋生成神兽
                          : egg->物品品质 == "稀有" ? 坐骑状态::稀有神兽蛋生成神兽
                                                    : 坐骑状态::普通神兽蛋生成神兽;
    ASSERT_FALSE(hatches.empty());
    for (const Template& beast : hatches) {
      const Handle<Object> made = spawn(beast, {0, 0});
      EXPECT_EQ(made->get<坐骑_控制>()->坐骑物品->坐骑品质, egg->物品品质) << beast.name();
      made->destroy();
    }
  }
  EXPECT_EQ(eggs, 6);
  EXPECT_EQ(asset<物品>("青龙蛋").指定坐骑, &asset<坐骑>("青龙幼仔"));
  EXPECT_EQ(asset<物品>("火龙蛋").指定坐骑, &asset<坐骑>("火龙幼仔"));
  EXPECT_EQ(asset<物品>("鸡蛋").指定坐骑, &asset<坐骑>("鸡你太美"));
}

TEST_F(HatcheryPlayTest, TheHatchTimeReadsInWholeMinutes) {
  for (const auto& [seconds, minutes] : {std::pair{600.0f, "10"}, {90.0f, "01"}, {3600.0f, "60"}, {59.0f, "00"}}) {
    物品 egg;
    egg.物品名称 = "鸡蛋";
    egg.基础孵化时间 = seconds;
    EXPECT_TRUE(
        孵蛋页面::描述文本(egg).starts_with(labelled(translate("孵化时间"), minutes + translate("分钟")) + "\n"))
        << seconds;
  }
  物品 egg;
  egg.物品名称 = "鸡蛋";
  egg.基础孵化时间 = 600;
  for (const auto& [language, line] :
       {std::pair{Language::chinese, "孵化时间：10分钟\n"}, {Language::english, "Hatching time: 10 min\n"}}) {
    set_language(language);
    EXPECT_TRUE(孵蛋页面::描述文本(egg).starts_with(line)) << 孵蛋页面::描述文本(egg);
  }
}

}  // namespace
}  // namespace ink
