// Beasts on display: the placement page, the pens of the display garden, and what the keeper takes in.
#include "game/pages/beasts/display_page.h"

#include <fmt/format.h>

#include "engine/content/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/bags.h"
#include "game/hub/talk_test.h"
#include "game/mounts/display_mounts.h"
#include "game/mounts/full_displays.h"
#include "game/mounts/hatchery.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/mount_stats.h"
#include "game/names.h"
#include "game/pages/labels.h"
#include "game/pages/page_router.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DisplayPageTest : public TalkTest {
 protected:
  DisplayPageTest() { enter_scene(场景::神兽展区); }

  static 坐骑& beast(std::string_view name) { return asset<坐骑>(name); }
  static std::string toast() { return UI界面::记录提示文本; }
  static void own(std::initializer_list<std::pair<const char*, int>> counts) {
    for (const auto& [name, count] : counts) beast(name).坐骑数量 = count;
  }

  神兽放置页面& open() {
    UI界面::神兽放置页面隐藏();
    run(0.1f);
    UI界面::神兽放置页面显示();
    run(0.3f);
    return *UI界面::查找显示中页面("神兽放置页面")->get<神兽放置页面>();
  }

  /// Clicks the entry of that beast, as the pointer would.
  void pick(神兽放置页面& page, std::string_view name) {
    for (Object* entry : page.按键列表) {
      if (entry->get<神兽放置按键>()->当前坐骑->坐骑名称 == name) return entry->get<神兽放置按键>()->点击按键();
    }
    ADD_FAILURE() << name << " is not listed";
  }
  void confirm(神兽放置页面& page) {
    page.点击确认按键();
    run(0.25f);
  }

  static std::vector<std::string> listed(const 神兽放置页面& page) {
    std::vector<std::string> names;
    for (const Object* entry : page.按键列表) names.push_back(entry->get<神兽放置按键>()->当前坐骑->坐骑名称);
    return names;
  }
  /// The placed beasts as the bag, the payouts and the garden's figures each have them: always the same order.
  static std::vector<std::string> on_display() {
    std::vector<std::string> bag, payouts, figures;
    for (const 坐骑* placed : 背包::坐骑背包_放置()) bag.push_back(placed->坐骑名称);
    for (const 坐骑* paid : 孵蛋系统::坐骑列表) payouts.push_back(paid->坐骑名称);
    for (const Object* figure : find_object<生成骑宠>(生成骑宠::kName)->坐骑列表)
      figures.push_back(figure->get<坐骑_控制>()->坐骑物品->坐骑名称);
    EXPECT_EQ(bag, payouts);
    EXPECT_EQ(bag, figures);
    return bag;
  }
};

TEST_F(DisplayPageTest, PlacingAndTakingOutKeepTheBagThePayoutsAndTheFiguresInOneOrder) {
  own({{"麒麟幼仔", 2}, {"小青龙", 1}, {"饕餮", 1}, {"青龙", 1}});
  auto& page = open();
  EXPECT_THAT(listed(page), ElementsAre("饕餮", "青龙", "小青龙", "麒麟幼仔")) << "the best first";
  for (const char* name : {"麒麟幼仔", "小青龙", "麒麟幼仔", "青龙", "饕餮"}) {
    pick(page, name);
    confirm(page);
  }
  run(0.1f);
  EXPECT_THAT(on_display(), ElementsAre("麒麟幼仔", "小青龙", "麒麟幼仔", "青龙", "饕餮"));
  EXPECT_EQ(beast("麒麟幼仔").坐骑数量, 0);
  EXPECT_EQ(saved<std::vector<std::string>>("坐骑放置数据"),
            (std::vector<std::string>{"麒麟幼仔", "小青龙", "麒麟幼仔", "青龙", "饕餮"}));
  EXPECT_EQ(page.普通神兽展区文本->text(), labelled(translate("普通展区"), "2/3"));
  EXPECT_EQ(page.传说神兽展区文本->text(), labelled(translate("传说展区"), "1/3"))
      << "a god-beast is counted in no area";
  EXPECT_EQ(page.普通神兽展区位置->object().children().size(), 2u);

  // Taken out by the pointer: the first of its kind goes, and the one now in its place is selected.
  page.点击神兽展区按键();
  run(0.25f);
  EXPECT_THAT(listed(page), ElementsAre("饕餮", "青龙", "小青龙", "麒麟幼仔", "麒麟幼仔"));
  pick(page, "小青龙");
  confirm(page);
  EXPECT_THAT(on_display(), ElementsAre("麒麟幼仔", "麒麟幼仔", "青龙", "饕餮"));
  EXPECT_EQ(beast("小青龙").坐骑数量, 1);
  EXPECT_EQ(page.移动y轴序号, 2);
  EXPECT_EQ(page.记录当前坐骑, &beast("麒麟幼仔"));
  EXPECT_TRUE(page.详情->active());
  EXPECT_EQ(page.稀有神兽展区文本->text(), labelled(translate("稀有展区"), "0/3"));

  // The last one out selects the new last; the very last hides the details.
  page.按键列表.back()->get<神兽放置按键>()->点击按键();
  ASSERT_EQ(page.移动y轴序号, 3);
  confirm(page);
  EXPECT_EQ(page.移动y轴序号, 2);
  for (int left = 3; left > 0; --left) confirm(page);
  EXPECT_THAT(on_display(), IsEmpty());
  EXPECT_FALSE(page.详情->active());
  EXPECT_EQ(page.记录当前坐骑, nullptr);
  EXPECT_EQ(saved<std::vector<std::string>>("坐骑放置数据"), std::vector<std::string>{});

  // Earned by what stands in the town now: the payout list followed every step.
  pick(open(), "青龙");
  confirm(page);
  run(static_cast<float>(beast("青龙").坐骑银子收入时间) + 0.5f);
  EXPECT_EQ(孵蛋系统::当前观赏收入, beast("青龙").坐骑银子收入);
}

TEST_F(DisplayPageTest, AFullAreaACopyTooFewAndADoublePressPlaceNothingMore) {
  own({{"麒麟幼仔", 4}, {"饕餮", 5}});
  auto& page = open();
  pick(page, "麒麟幼仔");
  for (int i = 0; i < 3; ++i) confirm(page);
  confirm(page);
  EXPECT_EQ(toast(), translate("UI提示_位置已满"));
  孵蛋系统::增加普通展区位置 += 3;
  孵蛋系统::保存展区位置();
  confirm(page);
  EXPECT_EQ(背包::坐骑背包_放置().size(), 4) << "a bigger area takes it";
  // The last copy placed takes its entry off the place list at once, and the one before it is selected.
  EXPECT_THAT(listed(page), ElementsAre("饕餮"));
  EXPECT_EQ(page.记录当前坐骑, &beast("饕餮"));
  EXPECT_EQ(page.物品格子->children().size(), 1u);

  page.点击确认按键();
  page.点击确认按键();
  run(0.25f);
  EXPECT_EQ(beast("饕餮").坐骑数量, 4) << "one press within the pause";
  for (int i = 0; i < 3; ++i) confirm(page);
  EXPECT_EQ(page.按键列表[0]->get<神兽放置按键>()->神兽数量->text(), "1");
  // A copy gone from under the selection is refused.
  beast("饕餮").坐骑数量 = 0;
  confirm(page);
  EXPECT_EQ(toast(), translate("UI提示_数量不足"));
  beast("饕餮").坐骑数量 = 1;
  confirm(page);
  EXPECT_EQ(beast("饕餮").坐骑数量, 0) << "a god-beast has no limit";
  EXPECT_THAT(listed(page), IsEmpty());
  EXPECT_FALSE(page.详情->active());
  EXPECT_EQ(page.记录当前坐骑, nullptr);
  EXPECT_THAT(listed(open()), IsEmpty());
}

TEST_F(DisplayPageTest, TheKeeperOpensThePageAndPaysTheIncomeIntoSavedSilver) {
  存储控制器::是否解锁新兴强门称号 = 存储控制器::是否解锁龟丞相 = true;
  talk("龟丞相", 0);
  EXPECT_THAT(choices(), ElementsAre("结束对话", "增加稀有展区位置X3 500", "增加普通展区位置X3 200",
                                     "增加展区收入上限 200", "放置神兽到展区", "收取展区收入"));
  click("放置神兽到展区");
  run(0.2f);
  EXPECT_TRUE(UI界面::查找显示中页面("神兽放置页面"));
  UI界面::神兽放置页面隐藏();
  run(0.2f);

  // With nothing earned yet, he says so.
  const int silver = 资源状态::资源_银子;
  talk("龟丞相", 0);
  click("收取展区收入");
  EXPECT_EQ(toast(), translate("UI提示_展区还没有收入"));
  EXPECT_EQ(资源状态::资源_银子, silver);

  孵蛋系统::当前观赏收入 = 150;
  talk("龟丞相", 0);
  click("收取展区收入");
  EXPECT_EQ(资源状态::资源_银子, silver + 150);
  EXPECT_EQ(saved<int>("资源_银子"), silver + 150);
  EXPECT_EQ(saved<int>("当前观赏收入"), 0);
  EXPECT_EQ(find_object("龟丞相")->get<龟丞相>()->数字文本->text(), "0/200");
}

// What a beast earns on display reads as on the page that announced it, with the language's own colon.
TEST_F(DisplayPageTest, ABeastsEarningsReadAsWhereItWasAnnounced) {
  own({{"麒麟幼仔", 2}});
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    神兽放置页面& page = open();
    pick(page, "麒麟幼仔");
    const std::string earns = fmt::format("{}{}", colon(), beast("麒麟幼仔").坐骑银子收入);
    EXPECT_THAT(page.神兽描述->text(), testing::HasSubstr(earns));
    EXPECT_THAT(坐骑属性数据::获取坐骑属性(&beast("麒麟幼仔"))->描述_加银子提示,
                testing::StartsWith(page.神兽描述->text() + "\n"));
  }
}

// Each key opens the tab that wears its cap, and the tabs stand in the keys' order, Q on the left, as on the other
// pages with two tabs.
TEST_F(DisplayPageTest, TheTabsStandInTheOrderOfTheirKeys) {
  神兽放置页面& page = open();
  const Rect left = Widget::of(shown("页签栏/展区")).world_rect(),
             right = Widget::of(shown("页签栏/放置")).world_rect();
  EXPECT_LT(left.max.x, right.min.x);
  tap("Q");
  EXPECT_FALSE(page.是否放置页面) << "Q shows what is on display";
  run(0.3f);
  tap("E");
  EXPECT_TRUE(page.是否放置页面) << "E shows what can be placed";
}

// An empty list says what would fill that tab: a beast of her own to place, or one placed to be on display.
TEST_F(DisplayPageTest, EachEmptyTabSaysWhatWouldFillIt) {
  神兽放置页面& page = open();
  for (const auto& [key, term] : {std::pair{"Q", "神兽放置_空_展区"}, std::pair{"E", "神兽放置_空_放置"}}) {
    run(0.3f);
    tap(key);
    run(0.1f);
    EXPECT_TRUE(page.按键列表.empty());
    EXPECT_EQ(page.空列表文本->text(), translate(term)) << key;
  }
}

// Out of the town, in the garden, she may still pet a beast on display, which keeps to its own layer there.
TEST_F(DisplayPageTest, SheMayPetABeastOnDisplayInTheGarden) {
  背包::坐骑背包_放置().物品列表 = {&beast("鹿神")};
  孵蛋系统::放置坐骑(beast("鹿神"));
  enter_scene(场景::神兽展区);
  run(1);
  const Handle<Object> figure = find_object<生成骑宠>(生成骑宠::kName)->坐骑列表.at(0);
  figure->get<坐骑_控制>()->是否在主城自动移动 = false;
  // Standing still, so that she stays beside it.
  find_hero()->set_position(figure->position());
  run(0.1f);
  EXPECT_EQ(UI界面点击控制::角色触碰功能, "");
  figure->get<坐骑_控制>()->是否在主城自动移动 = true;
  find_hero()->set_position(figure->position());
  run(0.1f);
  EXPECT_EQ(UI界面点击控制::角色触碰功能, "抚摸");
}

// Every pen full, the serpents among them, and the god-beasts: each beast keeps to its own pen as it wanders.
TEST_F(DisplayPageTest, TheWardsKeepEveryWandererInThePenOfItsQuality) {
  struct Pen {
    const char* quality;
    float west, east;
  };
  fill_every_display();
  enter_scene(场景::神兽展区);
  const std::vector<float> wards = garden_wards();
  ASSERT_EQ(wards.size(), 4u);
  const Pen pens[] = {{"普通", wards[0], wards[1]},
                      {"稀有", wards[1], wards[2]},
                      {"传说", wards[2], wards[3]},
                      {"神", wards[1], wards[2]}};
  run(1);
  on_display();
  for (int second = 0; second < 20; ++second) {
    run(1);
    for (const Object* figure : find_object<生成骑宠>(生成骑宠::kName)->坐骑列表) {
      const 坐骑_控制& mount = *figure->get<坐骑_控制>();
      const Pen& pen = *std::ranges::find(pens, mount.坐骑物品->坐骑品质, &Pen::quality);
      // Its body may reach a little over the ward as it turns.
      ASSERT_GT(mount.position().x, pen.west - 0.5f) << mount.坐骑名称 << " after " << second << " s";
      ASSERT_LT(mount.position().x, pen.east + 0.5f) << mount.坐骑名称 << " after " << second << " s";
    }
  }
}

}  // namespace
}  // namespace ink
