/*
 * Checks the page that offers blessings, from drawing the cards to what taking one changes. A test
 * sets the pool, opens the page from a pickup, a shop or directly, then selects a card with one
 * key and takes it with another. The results are read from the page's texts, the carried
 * blessings, the HUD icons and the saved or running state. Blessings are shared assets whose
 * levels outlast being carried, so the order of steps within a test matters.
 */
#include <set>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/hero/interaction.h"
#include "game/pages/blessings/blessing_page.h"
#include "game/pages/blessings/blessing_tag.h"
#include "game/pages/blessings/offer_test.h"
#include "game/pages/hud/clear_of_hud.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class OfferPageTest : public OfferTest {
 protected:
  // The wait outlasts the moment after opening in which the page refuses to take a card.
  void open(int count, bool in_shop = false) {
    UI界面::祝福页面显示(in_shop, count);
    run(0.4f);
  }

  static std::vector<祝福按键*> cards() { return find_all<祝福按键>(); }

  // Three cards are asked for but a pool of one yields one, so S can only select that card. The
  // next Space then takes it.
  void offer_only(const std::string& name) {
    set_pool({name});
    open(3);
    tap("S");
  }
};

TEST_F(OfferPageTest, APickupIsUsedUpForOneOfItsOffersAndCannotBeWalkedAwayFrom) {
  set_pool({"强化心脏"});
  const int health = hero->属性_最大生命值;
  const Handle<Object> pickup = spawn(Template::named("祝福"), hero->position());
  run(0.5f);
  tap("R");
  // No card is selected yet, so neither key may close the page or use up the pickup.
  tap("Escape");
  tap("Space");
  ASSERT_EQ(UI界面::打开UI页面, "祝福页面");

  tap("S");
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_FALSE(pickup);
  EXPECT_THAT(hud_icons(), ElementsAre("强化心脏"));
  EXPECT_GT(hero->属性_最大生命值, health);
  EXPECT_TRUE(controller->是否停止角色控制);
  // Control comes back only some time after the page has closed, within this second.
  run(1);
  EXPECT_FALSE(controller->是否停止角色控制);
}

// A boss's weapon may fall under her while she chooses: it is what she touches then, but the orb is what is used up.
TEST_F(OfferPageTest, TakingABlessingUsesUpTheOrbThatOfferedItWhateverSheTouchesBySoon) {
  set_pool({"强化心脏", "剑气"});
  const Handle<Object> orb = spawn(Template::named("祝福"), hero->position());
  run(0.5f);
  tap("R");
  ASSERT_EQ(UI界面::打开UI页面, "祝福页面");
  const Handle<Object> weapon = spawn(Template::named("武器"), hero->position());
  run(0.5f);
  // Makes sure the touch really has moved to the weapon. Otherwise using up whatever is touched
  // would pass the checks below as well.
  ASSERT_EQ(find_interaction()->角色触碰物体, weapon);

  tap("S");
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_FALSE(orb) << "one orb, one blessing";
  EXPECT_TRUE(weapon);
  EXPECT_EQ(carried().size(), 1u);
}

TEST_F(OfferPageTest, OffersDifferAndAreNoMoreThanThePoolHoldsOrTheTutorialAllows) {
  // The number of offers is the smallest of the three asked for, the pool's size and, before the
  // tutorial is done, two. Four in the pool give 3 or 2, two give 2, and an empty pool opens no
  // page at all.
  const struct {
    Names pool;
    bool tutorial_done;
    size_t offers;
  } cases[] = {{{"剑气", "离火", "巫毒", "冰霜"}, true, 3},
               {{"剑气", "离火", "巫毒", "冰霜"}, false, 2},
               {{"剑气", "离火"}, true, 2},
               {{}, true, 0}};
  for (const auto& each : cases) {
    set_pool(each.pool);
    存储控制器::是否完成新手引导 = each.tutorial_done;
    open(3);
    // A set drops repeats, so its size equals the number of cards only when all the offers differ.
    std::set<祝福*> offered;
    for (const 祝福按键* card : cards()) offered.insert(card->祝福物品);
    EXPECT_EQ(cards().size(), each.offers);
    EXPECT_EQ(offered.size(), each.offers);
    EXPECT_EQ(UI界面::是否打开UI界面, each.offers > 0);
    UI界面::祝福页面隐藏();
  }
}

TEST_F(OfferPageTest, OnlyThreeOffersOfAHardRoomGainExtraLevels) {
  const auto levels_seen = [this](int difficulty, int offers) {
    局内状态::难度系数 = difficulty;
    std::set<int> levels;
    // Levels are drawn at random, so they are gathered over 30 openings: with three cards each, 90
    // draws in which both 2 and 3 must turn up and 1 never.
    for (int i = 0; i < 30; ++i) {
      UI界面::祝福页面显示(false, offers);
      run_frames(1);
      for (const 祝福按键* card : cards()) levels.insert(card->升级等级);
      UI界面::祝福页面隐藏();
    }
    return levels;
  };
  // Either condition alone is not enough: three offers at difficulty 3 and two offers at
  // difficulty 4 both stay at level 1.
  EXPECT_THAT(levels_seen(3, 3), ElementsAre(1));
  EXPECT_THAT(levels_seen(4, 2), ElementsAre(1));
  EXPECT_THAT(levels_seen(4, 3), ElementsAre(2, 3));
}

TEST_F(OfferPageTest, ACardPromisesTheLevelAndValueThatTakingItGives) {
  祝福& qi = named("剑气");
  // With a base of 10 the value is 10 times the level, which gives the 10, 20 and 30 expected
  // below.
  qi.物品基础数值 = 10;
  const auto take = [&](std::string_view level, const std::string& value, float result) {
    offer_only("剑气");
    EXPECT_EQ(text_of("等级"), level);
    // The match starts at the colon, so it also shows whether an old value stands before the new
    // one.
    EXPECT_THAT(text_of("描述"), EndsWith("：" + value + "</color>（冷却：<color=yellow>1.5</color>）"));
    tap("Space");
    EXPECT_EQ(qi.物品数值, result);
  };
  take("LV.1", "10", 10);
  take("LV.1 > 2", "10  >  20", 20);
  EXPECT_THAT(carried(), ElementsAre("剑气"));
  EXPECT_THAT(hud_icons(), ElementsAre("剑气"));

  // One that was given up keeps its level.
  背包::祝福背包_当前携带().clear();
  // The level goes on from 2 to 3, but as the blessing is not carried the card shows 30 alone, not
  // "20  >  30".
  take("LV.2 > 3", "30", 30);
}

TEST_F(OfferPageTest, TheSecondClickOnACardTakesItButNotAsThePageOpens) {
  set_pool({"离火"});
  // Opened without the fixture's wait, so that both clicks fall in the page's first moment. The
  // first still selects the card, which lists its one tag, but the second takes nothing.
  UI界面::祝福页面显示(false, 3);
  click("祝福按键");
  click("祝福按键");
  ASSERT_EQ(shown("标签描述列表").child_count(), 1);
  EXPECT_THAT(carried(), IsEmpty());
  run(0.3f);
  click("祝福按键");
  EXPECT_THAT(carried(), ElementsAre("离火"));
}

TEST_F(OfferPageTest, AShopsOffersCostSpiritAndStayUntilOneIsBought) {
  set_pool({"离火"});
  const int price = named("离火").物品价格;
  资源状态::资源_灵性 = price - 1;
  // Asks the shop for a fresh draw. Later openings keep the offer until it is bought.
  UI界面::是否重新刷新商店页面中祝福 = true;
  open(3, true);
  EXPECT_THAT(text_of("价格/数量"), HasSubstr("<color=red>"));
  tap("S");
  tap("Space");
  EXPECT_TRUE(toast_says("UI提示_灵性不足"));
  tap("Escape");
  ASSERT_EQ(UI界面::打开UI页面, "");

  // The pool changes while 离火 is still unsold, so the next opening must offer 离火 again. 巫毒 appears
  // only once that has been bought.
  set_pool({"巫毒"});
  资源状态::资源_灵性 = price;
  open(3, true);
  EXPECT_EQ(text_of("价格/数量"), fmt::format("{0}/{0}", price));
  tap("S");
  tap("Space");
  EXPECT_THAT(carried(), ElementsAre("离火"));
  EXPECT_EQ(资源状态::资源_灵性, 0);

  open(3, true);
  EXPECT_EQ(text_of("名称"), "巫毒");
}

TEST_F(OfferPageTest, TwoBondsAreAnnouncedAndThenShownInTurnEachForASecondAtLeast) {
  give({"光明印记", "盗吞兽"});
  offer_only("幽灵体");
  EXPECT_EQ(text_of("羁绊提示"), "形成羁绊<color=yellow>[幽影之光][虚幻灵兽]</color>");
  tap("Space");
  for (const char* bond : {"幽影之光", "虚幻灵兽"}) {
    // This press comes before the bond has been shown for a second and must leave it up. The one
    // after the wait moves on to the next bond, or closes the page after the last.
    tap("Space");
    ASSERT_EQ(UI界面::打开UI页面, "羁绊出现页面");
    EXPECT_EQ(text_of("名字"), bond);
    EXPECT_EQ(shown("左").get<Image>()->picture, named(bond).组合羁绊祝福[0]->物品图片);
    run(1);
    tap("Space");
  }
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_THAT(hud_icons(), ElementsAre("光明印记", "盗吞兽", "幽灵体", "幽影之光", "虚幻灵兽"));

  // Both bonds are already formed, so taking the blessing again gives no hint, no second copy and
  // no announcement.
  offer_only("幽灵体");
  EXPECT_EQ(text_of("羁绊提示"), "");
  tap("Space");
  EXPECT_THAT(bonds(), ElementsAre("幽影之光", "虚幻灵兽"));
  EXPECT_EQ(UI界面::打开UI页面, "");
}

// The HUD lies dimmed under the page, her three skills along its foot: neither the note on families nor the bond that
// a card would form may lie over any of its panels, in either language.
TEST_F(OfferPageTest, ItsNotesLieClearOfTheHudsPanels) {
  // All three skills are put in the bag and the display refreshed, so that the skill panel is at
  // its full width when the notes are measured.
  技能& skill = asset<技能>("剑影");
  背包::技包_当前携带().物品列表 = {&skill, &asset<技能>("月光斩"), &asset<技能>("旋风斩")};
  hero->get<角色_技能>()->刷新切换技能();
  give({"光明印记", "盗吞兽"});
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    offer_only("幽灵体");
    const std::vector<Rect> panels = hud_panels();
    // Were no panels found, the loop below would check nothing and pass.
    ASSERT_EQ(panels.size(), 4u);
    for (const char* note : {"本源说明", "羁绊提示"}) {
      const Text& text = *shown(note).get<Text>();
      ASSERT_FALSE(text.text().empty()) << note;
      const Rect box = text.widget().world_rect();
      for (const Rect& panel : panels) {
        EXPECT_FALSE(box.overlaps(panel))
            << note << " (" << language_name(language) << ") at [" << box.min.x << ", " << box.min.y << "]-["
            << box.max.x << ", " << box.max.y << "] lies on [" << panel.min.x << ", " << panel.min.y << "]-["
            << panel.max.x << ", " << panel.max.y << "]";
      }
    }
    // Closed before the language changes, so that the next round opens the page with its texts in
    // the new one.
    UI界面::祝福页面隐藏();
    run(0.4f);
  }
}

TEST_F(OfferPageTest, TheTutorialsPointersShowOnce) {
  give({"剑气"});
  set_pool({"迅影斩击"});
  物品_祝福& pickup = *spawn(Template::named("祝福"), hero->position())->get<物品_祝福>();
  pickup.是否引导祝福 = pickup.是否引导羁绊 = true;
  run(0.5f);
  tap("R");
  const 祝福页面& page = *find_object<祝福页面>("祝福页面");
  // The first selection shows both pointers, and the second hides them for good although the
  // pickup asked for both.
  for (const bool showing : {true, false}) {
    tap("S");
    EXPECT_EQ(page.引导提示->active(), showing);
    EXPECT_EQ(page.引导羁绊提示->active(), showing);
  }
}

TEST_F(OfferPageTest, TakingSparesWhatIsNoBlessingPickupAndWhateverTheClawMachinesDriverTouches) {
  // Bears only a tag and no blessing component, so it must survive although it is what the hero
  // touches.
  const Handle<Object> weapon = make("{tag: 武器}");
  hero->角色选择->角色触碰物体 = weapon;
  give({"离火"});
  EXPECT_TRUE(weapon);

  const Handle<Object> pickup = make("{物品_祝福: {}}");
  hero->角色选择->角色触碰物体 = pickup;
  // This one is a real blessing pickup, so only the control being with the machine can spare it.
  controller->当前控制 = 控制对象::宝藏猎人机器;
  give({"巫毒"});
  EXPECT_TRUE(pickup);
}

TEST_F(OfferPageTest, ATagSaysHowManyBlessingsEachLevelOfItsPowerTakes) {
  祝福标签& label = *spawn(Template::named("祝福标签描述"))->get<祝福标签>();
  const struct {
    本源 tag;
    int count;
    const char* line;
  } cases[] = {
      {本源::雷霆, 4, "闪电链：<color=yellow>[3]</color>1<color=yellow> > [6]</color>2"},
      {本源::烈焰, 2, "攻击力：0<color=yellow> > [3]</color>10%"},
      {本源::体质, 0, "最大生命值：0<color=yellow> > [1]</color>30"},
      {本源::体质, 3, "最大生命值：<color=yellow>[3]</color>60<color=yellow> > [5]</color>90"},
      {本源::玄冰, 2, "护盾值：<color=yellow>[2]</color>20<color=yellow> > [4]</color>40"},
      {本源::神速, 1, "移动速度：0<color=yellow> > [2]</color>10%"},
  };
  for (const auto& each : cases) {
    // The list is indexed by the enum's value, so its order has to follow the enum's.
    本源之力& power = blessings->本源之力列表[static_cast<size_t>(each.tag)];
    power.标签数量 = each.count;
    label.刷新标签描述文本(power.名称);
    EXPECT_THAT(label.描述文本->text(), HasSubstr(fmt::format("{}[{}]：", power.名称, each.count)));
    EXPECT_THAT(label.描述文本->text(), EndsWith(std::string("\n") + each.line));
  }

  // An unknown name leaves the picture from the last case, 神速, in place.
  label.刷新标签描述文本("无名");
  EXPECT_EQ(label.图片->picture, 标签图标("神速"));
  for (const 本源之力& power : kOriginPowers) {
    EXPECT_TRUE(标签图标(power.名称) && has_term(fmt::format("祝福标签_{}_描述", power.名称))) << power.名称;
  }
}

}  // namespace
}  // namespace ink
