#include "engine/content/asset.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hub/talk_test.h"
#include "game/mounts/hatching.h"
#include "game/pages/beasts/egg_shop_page.h"
#include "game/pages/labels.h"
#include "game/run/resources.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The shop with the game's own shelves: three eggs always on sale, and two offers drawn from a bag.
class EggShopTest : public TalkTest {
 protected:
  购买神兽蛋页面& open() {
    UI界面::购买神兽蛋页面显示();
    run(0.3f);
    return *UI界面::页面物体(页面::购买神兽蛋页面)->get<购买神兽蛋页面>();
  }
  void close() {
    UI界面::购买神兽蛋页面隐藏();
    run(0.1f);
  }
  static 物品& egg(std::string_view name) { return asset<物品>(name); }
  /// What the changing offers show, "" for one without an egg.
  static std::vector<std::string> rotating(const 购买神兽蛋页面& page) {
    std::vector<std::string> names;
    for (const Object* button : page.更换购买神兽蛋按键列表) {
      const 物品* shown = button->get<购买神兽蛋按键>()->当前神兽蛋;
      names.push_back(shown ? shown->物品名称 : "");
    }
    return names;
  }
  /// The offer bag, made of these.
  static void stock(购买神兽蛋页面& page, std::initializer_list<物品*> eggs) {
    page.物品背包_指定神兽蛋->物品列表 = eggs;
  }
  /// The page has waited a moment since it drew.
  static bool timer_restarted() { return 孵蛋系统::更新购买神兽蛋计时器 > 孵蛋系统::更新购买神兽蛋时间 - 1; }
  static Object& offer(const 购买神兽蛋页面& page, int index) { return *page.按键列表.at(index); }
  static void pick(购买神兽蛋页面& page, int index) { offer(page, index).get<购买神兽蛋按键>()->点击按键(); }
};

TEST_F(EggShopTest, TheChangingOffersAreAlwaysDifferentEggsAndThoseLeftOverStayEmpty) {
  auto& page = open();
  ASSERT_EQ(page.更换购买神兽蛋按键列表.size(), 2u);
  struct Case {
    std::vector<物品*> bag;
    std::vector<std::string> offers;
  };
  物品* dragon = &egg("青龙蛋");
  物品* fire = &egg("火龙蛋");
  const Case cases[] = {
      // One egg listed three times is still only one egg: the second offer has none, and the draw ends.
      {{dragon, dragon, nullptr, dragon}, {"青龙蛋", ""}},
      {{nullptr}, {"", ""}},
      {{fire, dragon, fire}, {"火龙蛋", "青龙蛋"}},
  };
  for (const Case& each : cases) {
    for (int draw = 0; draw < 20; ++draw) {
      page.物品背包_指定神兽蛋->物品列表 = each.bag;
      page.刷新更换购买神兽蛋按键列表();
      std::vector<std::string> offers = rotating(page);
      if (offers != each.offers) std::ranges::reverse(offers);
      EXPECT_EQ(offers, each.offers);
    }
  }

  // An empty offer sells nothing: picking it clears what was picked before.
  stock(page, {dragon});
  page.刷新更换购买神兽蛋按键列表();
  资源状态::资源_银子 = 99999;
  pick(page, 0);
  EXPECT_EQ(page.记录当前神兽蛋, &egg("初级神兽蛋"));
  const int empty = rotating(page)[0].empty() ? 3 : 4;
  pick(page, empty);
  EXPECT_EQ(page.记录当前神兽蛋, nullptr);
  EXPECT_FALSE(page.详情->active());
  page.点击确认按键();
  EXPECT_EQ(资源状态::资源_银子, 99999);

  // An empty bag leaves the offers as they were.
  stock(page, {});
  page.刷新更换购买神兽蛋按键列表();
  EXPECT_THAT(rotating(page), UnorderedElementsAre("青龙蛋", ""));
}

TEST_F(EggShopTest, TheChangingOffersHoldUntilTheTimerRunsOutOrOneIsSold) {
  // A slot's first opening draws, and starts the timer.
  EXPECT_TRUE(孵蛋系统::是否更新购买神兽蛋);
  auto& page = open();
  EXPECT_FALSE(孵蛋系统::是否更新购买神兽蛋);
  EXPECT_TRUE(timer_restarted());
  EXPECT_THAT(rotating(page), testing::Each(testing::Not("")));

  stock(page, {&egg("青龙蛋"), &egg("火龙蛋")});
  page.刷新更换购买神兽蛋按键列表();
  close();
  stock(page, {&egg("鸡蛋"), &egg("初级神兽蛋")});
  open();
  EXPECT_THAT(rotating(page), UnorderedElementsAre("青龙蛋", "火龙蛋")) << "the timer has not run out";

  孵蛋系统::更新购买神兽蛋计时器 = 0.05f;
  run(0.1f);
  close();
  open();
  EXPECT_THAT(rotating(page), UnorderedElementsAre("鸡蛋", "初级神兽蛋"));
  EXPECT_TRUE(timer_restarted());

  // Selling a changing offer draws them all anew at once, and starts the timer again.
  资源状态::资源_银子 = 99999;
  stock(page, {&egg("稀有神兽蛋"), &egg("传说神兽蛋")});
  孵蛋系统::更新购买神兽蛋计时器 = 30;
  pick(page, 3);
  page.点击确认按键();
  EXPECT_THAT(rotating(page), UnorderedElementsAre("稀有神兽蛋", "传说神兽蛋"));
  EXPECT_EQ(page.记录当前神兽蛋, nullptr);
  EXPECT_FALSE(page.详情->active());
  EXPECT_TRUE(timer_restarted());
}

TEST_F(EggShopTest, AnEggIsBoughtWithEnoughSilverIntoTheBagAndSavedAtOnce) {
  物品& common = egg("初级神兽蛋");
  common.基础孵化时间 = 90;
  const int price = common.物品购买价格;
  ASSERT_GT(price, 0);
  auto& page = open();
  const std::vector<std::string> offers = rotating(page);

  资源状态::资源_银子 = 2 * price - 1;
  pick(page, 0);
  EXPECT_EQ(text_of("名称"), translate("物品_初级神兽蛋"));
  EXPECT_EQ(page.神兽蛋描述->text(),
            labelled(translate("孵化时间"), "01" + translate("分钟")) + "\n" + translate("物品_初级神兽蛋描述"));
  // The price is read with the button that pays it.
  EXPECT_EQ(page.需求银子->text(), std::to_string(price));
  EXPECT_TRUE(Widget::of(*page.详情->child("购买")).world_rect().contains(page.需求银子->widget().world_rect()));
  tap("Space");
  EXPECT_EQ(资源状态::资源_银子, price - 1);
  EXPECT_EQ(page.银子->text(), std::to_string(price - 1));
  // A purchase says it was bought, not found as eggs are in a run.
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_买下神兽蛋") + translate("物品_初级神兽蛋"));
  EXPECT_NE(translate("UI提示_买下神兽蛋"), translate("UI提示_获得"));
  EXPECT_EQ(common.物品数量, 1);
  EXPECT_TRUE(背包::物品背包_当前().contains(&common));
  EXPECT_EQ(存储控制器::累计获得神兽蛋, 1);
  // A fixed offer stays picked, and the changing ones stay as they were.
  EXPECT_EQ(page.记录当前神兽蛋, &common);
  EXPECT_EQ(rotating(page), offers);

  // A second press at once buys nothing; one short of the price is refused with nothing taken.
  page.点击确认按键();
  EXPECT_EQ(common.物品数量, 1);
  run(0.2f);
  tap("Space");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_银子不足"));
  EXPECT_EQ(资源状态::资源_银子, price - 1);
  EXPECT_EQ(common.物品数量, 1);

  killed_and_back_after(0);
  EXPECT_EQ(资源状态::资源_银子, price - 1);
  EXPECT_EQ(asset<物品>("初级神兽蛋").物品数量, 1);
  EXPECT_EQ(存储控制器::累计获得神兽蛋, 1);

  egg("传说神兽蛋").基础孵化时间 = 3600;
  auto& again = open();
  pick(again, 2);
  EXPECT_TRUE(again.神兽蛋描述->text().starts_with(labelled(translate("孵化时间"), "60"))) << again.神兽蛋描述->text();
}

// The shop opens at the hatch keeper's once the sect is renowned enough for its title.
TEST_F(EggShopTest, TheHatchKeeperSellsEggsFromTheTitleThatUnlocksThem) {
  enter_scene(场景::主城);
  门派状态::声望 = 门派状态::普通门派声望 - 1;
  门派状态::声望增加(0);
  EXPECT_FALSE(存储控制器::是否解锁购买神兽蛋);
  门派状态::声望增加(1);
  EXPECT_TRUE(存储控制器::是否解锁购买神兽蛋);

  go_to("孵化管理员");
  tap("R");
  read_to_the_end();
  ASSERT_TRUE(talking());
  click("购买神兽蛋");
  run(0.3f);
  EXPECT_EQ(UI界面::打开UI页面, "购买神兽蛋页面");
}

}  // namespace
}  // namespace ink
