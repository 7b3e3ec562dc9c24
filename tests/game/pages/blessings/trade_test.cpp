/*
 * Plays out purchases at the stands, the shop's lots, the parts exchange and the physician, then
 * reads the purse, the carried blessings and the toasts that result. Purse, debt and price factors
 * are static run state, so a test writes them directly and drives the sale itself by key, click or
 * page call. Stands need a scene first: enter() loads it and looks the hero up again, and
 * visit_stand() then puts her where a card can open.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/assets/assets.h"
#include "game/hero/interaction.h"
#include "game/hero/talents.h"
#include "game/names.h"
#include "game/pages/blessings/offer_test.h"
#include "game/pages/shop/payment.h"
#include "game/pages/shop/shop_stands.h"
#include "game/run/bonuses.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TradeTest : public OfferTest {
 protected:
  TradeTest() {
    局内状态::是否正在战斗中 = true;
    局内状态::关卡_当前 = 1;
  }

  void enter(std::string_view scene) {
    enter_scene(scene);
    run(1.5f);
    hero = find_hero();
  }

  static std::vector<商店祝福*> stands() { return find_all<商店祝福>(); }

  /// Puts the hero at the first stand that is left, and returns its price.
  int visit_stand(float seconds = 0.5f) {
    // Asks for the first stand anew each time, as a sale or a restock changes the list; at()
    // throws once none is left. The price is read after the wait, so it is the one in force when
    // the caller buys.
    hero->set_position(stands().at(0)->position());
    run(seconds);
    return stands().at(0)->祝福当前价格;
  }
};

TEST_F(TradeTest, PricesRiseWithCreditLevelAndTheBlackMarket) {
  const struct {
    int credits, lost_fights, level;
    float discount;
    bool black_market;
    // The fraction is dropped: 2.5 percent off 100 leaves 97.5, and 97 is expected. The second and
    // third rows differ in the black market alone, 162 against 194.
    int price;
  } cases[] = {{0, 0, 1, 0, false, 100},
               {2, 0, 3, 10, false, 162},
               {2, 0, 3, 10, true, 194},
               {2, 1, 1, 0, false, 150},
               {0, 0, 1, 2.5f, false, 97}};
  // Each row sets all five inputs, so nothing carries over from the row before.
  for (const auto& each : cases) {
    商人往来::赊账次数 = each.credits;
    商人往来::挑战商人失败次数 = each.lost_fights;
    局内状态::关卡_当前 = each.level;
    天赋祝福加成::天赋商店会员折扣 = each.discount;
    局内状态::是否进入黑市 = each.black_market;
    EXPECT_EQ(商店祝福::计算价格(100), each.price);
  }
}

TEST_F(TradeTest, BothShopsStockDifferentBlessingsOutOfEachOthersReach) {
  for (const auto& [scene, count] : {std::pair{场景::商店, 3u}, std::pair{场景::黑市, 4u}}) {
    enter(scene);
    const std::vector<商店祝福*> all = stands();
    std::set<祝福*> wares;
    for (const 商店祝福* stand : all) wares.insert(stand->祝福物品);
    ASSERT_EQ(wares.size(), count) << scene;

    // Standing midway between two stands, the hero touches both unless their centres are further
    // apart than her width and a stand's together. With widths 1 and 2, that takes more than 3.
    const float reach = hero->角色选择->get<BoxCollider>()->size.x + all[0]->get<BoxCollider>()->size.x;
    for (size_t i = 1; i < all.size(); ++i) EXPECT_GT(all[i]->position().x - all[i - 1]->position().x, reach);
  }
}

TEST_F(TradeTest, ARestockReplacesEveryStandAndStopsWhenThePoolRunsOut) {
  enter(场景::商店);
  visit_stand();
  // Two names leave two of the three stands, and an empty pool leaves none, so the card of the
  // stand she was at must close.
  for (const Names& pool : {Names{"离火", "巫毒"}, Names{}}) {
    set_pool(pool);
    hero->角色选择->刷新祝福();
    run(0.2f);
    EXPECT_THAT(stands(), SizeIs(pool.size()));
    EXPECT_EQ(UI界面::是否激活商店祝福页面, !pool.empty());
  }
}

TEST_F(TradeTest, AStandSellsOnceToAHeroWhoCanPayAndOwesNothing) {
  enter(场景::商店);
  资源状态::资源_灵性 = 999;
  // A tenth of a second is too short for the card to take a key, so the E below must buy nothing
  // although 999 would pay for it.
  const int price = visit_stand(0.1f);
  const std::string ware = stands()[0]->祝福物品->物品名称;
  tap("E");
  ASSERT_THAT(carried(), IsEmpty()) << "the card had only just appeared";

  商人往来::是否开启收账 = true;
  tap("E", 2);
  EXPECT_TRUE(toast_says("UI提示_帐还没还"));
  商人往来::是否开启收账 = false;
  // One short of the price is the nearest miss.
  资源状态::资源_灵性 = price - 1;
  tap("E");
  EXPECT_TRUE(toast_says("UI提示_灵性不足"));
  ASSERT_THAT(carried(), IsEmpty());

  // Enough for two, with the button and the key used back to back: a second sale would empty the
  // purse instead of leaving one price in it.
  资源状态::资源_灵性 = 2 * price;
  UI界面::页面物体(页面::商店祝福页面)->call("点击灵性购买商店祝福");
  tap("E");
  EXPECT_THAT(carried(), ElementsAre(ware));
  EXPECT_EQ(资源状态::资源_灵性, price);
  EXPECT_THAT(stands(), SizeIs(2));
  EXPECT_FALSE(UI界面::是否激活商店祝福页面);
}

TEST_F(TradeTest, AStandGoesEvenIfItsBuyerLeavesAtOnceAndItsCardGoesWithTheRoom) {
  enter(场景::商店);
  资源状态::资源_灵性 = 999;
  visit_stand();
  UI界面::页面物体(页面::商店祝福页面)->call("点击灵性购买商店祝福");
  // She leaves before another frame has run, so the stand has to finish its sale without her.
  hero->object().translate({-4, 0});
  run(0.2f);
  EXPECT_THAT(stands(), SizeIs(2));

  visit_stand();
  ASSERT_TRUE(UI界面::页面是否显示(页面::商店祝福页面));
  enter(场景::休息);
  EXPECT_FALSE(UI界面::页面是否显示(页面::商店祝福页面));
}

// The card lies over the upper half of the room, where the marketeer's bubble would stand under it.
TEST_F(TradeTest, TheMarketeerHoldsHisTongueWhileAStandsCardShows) {
  enter(场景::黑市);
  const Handle<Object> marketeer = find_object("黑市刷新祝福");
  ASSERT_TRUE(marketeer);
  Object* bubble = marketeer->child("对话").get();
  bubble->set_active(true);
  run_frames(2);
  EXPECT_EQ(bubble->get<Tint>()->color.a, 1);
  visit_stand();
  ASSERT_TRUE(UI界面::页面是否显示(页面::商店祝福页面));
  // Switched on once more, to cover a remark that begins while the card is already up. The bubble
  // is hidden by its alpha and not by its active flag.
  bubble->set_active(true);
  run_frames(2);
  EXPECT_EQ(bubble->get<Tint>()->color.a, 0);
}

TEST_F(TradeTest, CreditTakesTheTalentAndIsGivenOnceARoomAndTwiceInAll) {
  enter(场景::黑市);
  set_pool({"离火", "巫毒", "冰霜", "凝视"});
  hero->角色选择->刷新祝福();
  run_frames(2);
  int debt = visit_stand();
  tap("Q");
  ASSERT_THAT(carried(), IsEmpty());

  hero->角色天赋->是否天赋解锁赊账 = true;
  tap("Q");
  debt += visit_stand();
  EXPECT_FALSE(find_object("赊账"));
  tap("Q");
  ASSERT_THAT(carried(), SizeIs(1));

  // Reopens credit without a change of room, as the tap before it was refused. At 2, the next try
  // meets the limit for the whole run instead.
  商人往来::记录当前赊账次数 = 1;
  tap("Q");
  商人往来::记录当前赊账次数 = 2;
  visit_stand();
  tap("Q");
  EXPECT_TRUE(toast_says("UI提示_不能再赊账了"));
  EXPECT_THAT(carried(), SizeIs(2));
  // The debt is the sum of the two prices as they stood at each visit, and the purse is never
  // drawn on.
  EXPECT_EQ(商人往来::赊账灵性金额, debt);
  EXPECT_EQ(资源状态::资源_灵性, 0);
}

TEST_F(TradeTest, TheShopsLotsSellOneOfThreeAndMayBeLeft) {
  enter(场景::商店);
  const Handle<Object> lots = find_tagged("祝福");
  hero->set_position(lots->position());
  资源状态::资源_灵性 = 999;
  run(0.3f);
  EXPECT_FALSE(UI界面::是否激活商店祝福页面) << "a stand's sale would use the lots up";
  tap("R");
  tap("Escape");
  // Closing without a choice must leave the lots in place, which the second R relies on.
  ASSERT_EQ(UI界面::打开UI页面, "");

  tap("R");
  run(0.3f);
  tap("S");
  tap("Space");
  ASSERT_THAT(carried(), SizeIs(1));
  EXPECT_EQ(资源状态::资源_灵性, 999 - named(carried()[0]).物品价格);
  EXPECT_FALSE(lots);
}

TEST_F(TradeTest, TheGreedyPotSwellsGainsAndRefundsNothing) {
  give({"贪婪之触", "飞贼"});
  资源状态::资源_灵性 = 0;
  资源状态::刷新灵性文本(100);
  const int gained = 资源状态::资源_灵性;
  EXPECT_GT(gained, 100);
  // A gain of nothing must add nothing, and the payment after it must take exactly 100: a purse of
  // 120 would end at 20.
  资源状态::刷新灵性文本(0);
  ASSERT_TRUE(支付灵性(100));
  EXPECT_EQ(资源状态::资源_灵性, gained - 100);
}

TEST_F(TradeTest, PartsCostThirtyEachAndTheirCountWraps) {
  资源状态::资源_灵性 = 299;
  UI界面::兑换零件页面显示();
  run(0.2f);
  // Q wraps the count from 1 to 10, and 10 * 30 = 300 is one more than the purse holds. E wraps it
  // back to 1, 增加 makes it 2, and 299 - 60 leaves 239.
  tap("Q");
  EXPECT_EQ(text_of("灵性/数量"), "<color=red>299</color>/300");
  tap("Space");
  EXPECT_TRUE(toast_says("UI提示_灵性不足"));

  tap("E");
  click("增加");
  click("购买");
  EXPECT_EQ(资源状态::资源_零件, 2);
  EXPECT_EQ(text_of("灵性/数量"), "239/60");
}

TEST_F(TradeTest, EachBrewWorksAtOnceLastsIntoTheNextRoomAndIsSoldOnceInEach) {
  const int health = hero->属性_最大生命值, speed = hero->属性_当前移动速度;
  const auto open = [this] {
    UI界面::药剂师页面显示();
    run(0.2f);
  };
  // The four brews cost 115 together. The 29 left over is too little for another 人参酒 but pays for
  // a 追风露 at 20, which leaves 9.
  资源状态::资源_银子 = 115 + 29;
  open();
  for (int brew = 0; brew < 4; ++brew) {
    tap("S");
    tap("Space");
  }
  EXPECT_EQ(text_of("银子/数量"), "29");
  EXPECT_EQ(hero->属性_当前生命值, health + hero->属性_基础生命值 / 5);
  tap("Escape");
  open();
  click("追风露");
  EXPECT_TRUE(toast_says("UI提示_已购买"));
  tap("Escape");

  // A new hero stands for the next room: the effects must be applied to her again, and the brews
  // must be on sale again.
  new_hero();
  EXPECT_EQ(hero->属性_最大生命值, health + hero->属性_基础生命值 / 5);
  EXPECT_EQ(hero->属性_当前移动速度, speed + hero->属性_基础移动速度 / 10);
  EXPECT_EQ(hero->属性_当前掉落资源, 25);
  EXPECT_EQ(hero->属性_当前免伤, 10);
  open();
  click("人参酒");
  EXPECT_TRUE(toast_says("UI提示_银子不足"));
  click("追风露");
  EXPECT_EQ(资源状态::资源_银子, 9);
}

}  // namespace
}  // namespace ink
