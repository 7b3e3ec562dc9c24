#include "game/assets/weapon.h"
#include "game/pages/weapons/gun_upgrade_page.h"
#include "game/pages/weapons/weapon_text.h"
#include "game/pages/weapons/weapon_upgrade_page.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/content/asset.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/bags.h"
#include "game/hero/hero_stats.h"
#include "game/hero/mechanic.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_state.h"
#include "game/run/resources.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The Heroine on a floor, with swords of the test's own: 甲 becomes 乙; 丙 becomes one of five; the rest stay as
/// they are.
class WeaponUpgradeTest : public GameTest {
 protected:
  WeaponUpgradeTest() {
    add_assets(R"(枪:
  甲: {枪名称: 甲, 属性_攻击力: 10, 枪进化类型: [乙]}
  乙: {枪名称: 乙, 属性_攻击力: 20, 枪升级零件数量: 4}
  丙: {枪名称: 丙, 枪进化类型: [丁一, 丁二, 丁三, 丁四, 丁五]}
  丁一: {枪名称: 丁一}
  丁二: {枪名称: 丁二}
  丁三: {枪名称: 丁三}
  丁四: {枪名称: 丁四}
  丁五: {枪名称: 丁五})");
    for (const char* name : {"甲", "乙", "丙", "丁一", "丁二", "丁三", "丁四", "丁五"})
      背包::武器背包_全部().add(gun(name));
    bring_hero();
  }

  void bring_hero() {
    make("{at: [0, -1], layer: 地面, tag: 地面, BoxCollider: {size: [100, 2]}}");
    spawn(Template::named("女主"));
    run(1);
  }

  static 枪* gun(std::string_view name) { return &asset<枪>(name); }

  /// Opens the page with that sword in her hand, or none, and those carried.
  武器升级页面& open(const char* in_hand, std::initializer_list<const char*> carried) {
    if (in_hand) {
      find_hero()->切换武器(*gun(in_hand));
    } else {
      find_hero()->当前武器 = nullptr;
    }
    背包::武器背包_当前().clear();
    for (const char* name : carried) 背包::武器背包_当前().add(gun(name));
    UI界面::武器升级页面显示();
    run(0.1f);
    return page();
  }

  static 武器升级页面& page() { return *UI界面::页面物体(页面::武器升级页面)->get<武器升级页面>(); }

  static std::vector<std::string> carried() {
    std::vector<std::string> names;
    for (const 枪* each : 背包::武器背包_当前()) names.push_back(each->枪名称);
    return names;
  }
  static std::vector<std::string> offered() {
    std::vector<std::string> names;
    for (const Handle<Object>& option : page().记录武器升级按键)
      names.push_back(option->get<武器升级页面_升级武器>()->当前武器->枪名称);
    return names;
  }
  static void click_weapon(int row) { page().记录武器列表按键.at(row)->get<武器升级列表按键>()->点击按键(); }
  static void click_option(int row) { page().记录武器升级按键.at(row)->get<武器升级页面_升级武器>()->点击升级武器(); }
};

TEST_F(WeaponUpgradeTest, TheSmithInTownOpensIt) {
  enter_scene("1主城");
  find_hero()->object().set_position(find_object("武器升级")->position());
  run(0.3f);
  tap("R");
  run(0.1f);
  EXPECT_EQ(UI界面::打开UI页面, "武器升级页面");
}

TEST_F(WeaponUpgradeTest, KeysThatLandOnTheSelectedUpgradeAgainOnlySelectItAndConfirmTakesIt) {
  open("甲", {});
  tap("S");
  ASSERT_THAT(offered(), ElementsAre("乙"));
  // Into the only upgrade, then up, down and right onto it again, and a stick barely pushed.
  for (const char* key : {"D", "W", "S", "D"}) {
    tap(key);
    EXPECT_EQ(find_hero()->当前武器名称, "甲") << key;
    EXPECT_EQ(UI界面::打开UI页面, "武器升级页面") << key;
    EXPECT_TRUE(page().是否在升级列表) << key;
  }
  tap("Space");
  EXPECT_EQ(find_hero()->当前武器名称, "甲") << "asked first";
  agree();
  EXPECT_EQ(find_hero()->当前武器名称, "乙");
  EXPECT_EQ(find_hero()->属性_基础攻击力, 20);
  EXPECT_EQ(UI界面::打开UI页面, "");
}

TEST_F(WeaponUpgradeTest, ConfirmAloneFramesTheSwordThenGoesOnToItsUpgradeAndThenAsks) {
  open("甲", {});
  tap("Enter");
  EXPECT_FALSE(page().是否在升级列表) << "the first confirm frames her sword";
  ASSERT_THAT(offered(), ElementsAre("乙"));
  tap("Enter");
  EXPECT_TRUE(page().是否在升级列表);
  EXPECT_EQ(page().记录当前选中按键, page().记录武器升级按键.front());
  EXPECT_EQ(UI界面::打开UI页面, "武器升级页面");
  tap("Enter");
  EXPECT_EQ(UI界面::打开UI页面, "确认操作页面");
  agree();
  EXPECT_EQ(find_hero()->当前武器名称, "乙");

  // With nothing to forge into, confirm stays on the sword.
  open("乙", {});
  tap("Enter");
  tap("Enter");
  EXPECT_FALSE(page().是否在升级列表);
  EXPECT_EQ(UI界面::打开UI页面, "武器升级页面");
}

TEST_F(WeaponUpgradeTest, ASecondClickUpgradesTheCarriedWeaponOfItsOwnButtonAndTheUpgradeOutlastsARestart) {
  for (const char* in_hand : {"青锋剑", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(in_hand ? "with a sword in hand" : "with none in hand");
    open(in_hand, {"霜华剑", "赤霄剑", "霜华剑"});
    // 赤霄剑, whichever row it is on.
    click_weapon(in_hand ? 2 : 1);
    ASSERT_THAT(offered(), ElementsAre("燎原剑"));
    click_option(0);
    EXPECT_THAT(carried(), ElementsAre("霜华剑", "赤霄剑", "霜华剑"));
    click_option(0);
    agree();
    EXPECT_THAT(carried(), ElementsAre("霜华剑", "燎原剑", "霜华剑"));
    run(0.1f);
    EXPECT_EQ(UI界面::打开UI页面, "");
  }
  relaunch();
  bring_hero();
  EXPECT_THAT(carried(), ElementsAre("霜华剑", "燎原剑", "霜华剑"));
}

TEST_F(WeaponUpgradeTest, AWeaponOffersTheSameThreeOfItsFiveUntilTheNextRoom) {
  open("甲", {"丙"});
  click_weapon(1);
  const std::vector<std::string> first = offered();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(std::set(first.begin(), first.end()).size(), 3u);
  click_weapon(0);
  click_weapon(1);
  EXPECT_EQ(offered(), first);
  UI界面::武器升级页面隐藏();
  run(0.1f);
  open("甲", {"丙"});
  click_weapon(1);
  EXPECT_EQ(offered(), first);

  UI界面::武器升级页面隐藏();
  run(0.1f);
  UI界面::是否重新刷新房间 = true;
  open("甲", {"丙"});
  EXPECT_THAT(page().枪升级缓存, IsEmpty());

  // Each of the five is as likely to be offered as another.
  std::map<std::string, int> times;
  constexpr int kDraws = 600;
  for (int i = 0; i < kDraws; ++i) {
    page().清空武器升级缓存();
    click_weapon(1);
    for (const std::string& name : offered()) ++times[name];
  }
  ASSERT_EQ(times.size(), 5u);
  for (const auto& [name, count] : times) EXPECT_NEAR(count, kDraws * 3 / 5, 45) << name;
}

TEST_F(WeaponUpgradeTest, ARightStepWithNoUpgradesJumpsFourRowsAndLeftComesBackToTheRowLeft) {
  open("乙", {"乙", "乙", "乙", "乙", "甲", "乙", "乙", "乙"});
  const auto row_after = [this](const char* key) {
    tap(key);
    return page().移动y轴序号;
  };
  EXPECT_EQ(row_after("D"), 0);  // nothing selected yet
  EXPECT_EQ(row_after("S"), 1);
  EXPECT_EQ(row_after("S"), 2);
  EXPECT_EQ(row_after("D"), 6);
  EXPECT_EQ(row_after("D"), 8);
  EXPECT_EQ(row_after("W"), 7);
  EXPECT_EQ(row_after("W"), 6);
  EXPECT_EQ(row_after("W"), 5);
  ASSERT_THAT(offered(), ElementsAre("乙"));
  EXPECT_EQ(row_after("D"), 0);
  EXPECT_EQ(page().移动x轴序号, 1);
  EXPECT_EQ(row_after("A"), 5);
  EXPECT_EQ(page().移动x轴序号, 0);
  EXPECT_THAT(carried(), ElementsAre("乙", "乙", "乙", "乙", "甲", "乙", "乙", "乙"));
}

TEST_F(WeaponUpgradeTest, OnlyTheMechanicPaysPartsAndSeesTheCost) {
  struct Case {
    const char* name;
    int parts;
    const char* cost;
    bool upgraded;
    const char* toast;
    int parts_after;
  };
  const Case cases[] = {
      {"疾走兔爷", 5, "<color=red>5</color>/6", false, "UI提示_升级零件数量不足", 5},
      {"疾走兔爷", 6, "6/6", true, "UI提示_升级成功", 0},
      {"女主", 0, nullptr, true, nullptr, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.parts);
    find_hero()->角色名字 = each.name;
    资源状态::资源_零件 = each.parts;
    UI界面::记录提示文本.clear();
    open("赤霄剑", {});
    click_weapon(0);
    const 武器升级页面_升级武器& option = *page().记录武器升级按键.at(0)->get<武器升级页面_升级武器>();
    EXPECT_EQ(option.枪升级零件->active_self(), each.cost != nullptr);
    if (each.cost) {
      EXPECT_EQ(option.武器升级零件数量->text(), each.cost);
    }
    click_option(0);
    click_option(0);
    if (each.upgraded) agree();
    run(0.1f);
    EXPECT_EQ(find_hero()->当前武器名称, each.upgraded ? "燎原剑" : "赤霄剑");
    EXPECT_EQ(UI界面::打开UI页面, each.upgraded ? "" : "武器升级页面");
    EXPECT_EQ(资源状态::资源_零件, each.parts_after);
    EXPECT_EQ(UI界面::记录提示文本.substr(0, UI界面::记录提示文本.find(":")), each.toast ? translate(each.toast) : "");
    UI界面::武器升级页面隐藏();
    run(0.1f);
  }
}

}  // namespace
}  // namespace ink

namespace ink {
namespace {

/// The Mechanic's gun page, worked on the Heroine with guns of the test's own: 甲 can become 乙 or 丙, 丁 one of five.
class GunUpgradeTest : public WeaponUpgradeTest {
 protected:
  GunUpgradeTest() {
    add_assets(R"(枪:
  枪甲: {枪名称: 枪甲, 是否机械师的枪: true, 枪弹夹数量: 6, 枪进化类型: [枪乙, 枪丙]}
  枪乙: {枪名称: 枪乙, 是否机械师的枪: true, 枪弹夹数量: 8, 枪换弹夹时间: 1.5, 枪上子弹时间: 2, 枪升级零件数量: 5}
  枪丙: {枪名称: 枪丙, 是否机械师的枪: true, 枪升级零件数量: 9}
  枪丁: {枪名称: 枪丁, 枪进化类型: [丁一, 丁二, 丁三, 丁四, 丁五]})");
    for (const char* name : {"枪甲", "枪乙", "枪丙", "枪丁"}) 背包::武器背包_全部().add(gun(name));
  }

  枪升级页面& open_gun_page(const char* in_hand) {
    find_hero()->当前武器名称 = in_hand;
    UI界面::枪升级页面显示();
    run(0.1f);
    return *UI界面::页面物体(页面::枪升级页面)->get<枪升级页面>();
  }
  static std::vector<std::string> gun_offers(const 枪升级页面& page) {
    std::vector<std::string> names;
    for (const Handle<Object>& entry : page.按键列表) names.push_back(entry->get<枪升级页面_升级枪>()->当前枪->枪名称);
    return names;
  }
};

TEST_F(GunUpgradeTest, ExactlyTheCostBuysTheLowestOfferAndLeavesNoParts) {
  资源状态::资源_零件 = 5;
  枪升级页面& page = open_gun_page("枪甲");
  // Top first: the first of the list stands lowest.
  ASSERT_THAT(gun_offers(page), ElementsAre("枪丙", "枪乙"));
  // The figures and the sentence about the gun stay apart: "Chamber: 1, Each pull of the trigger" read as one.
  EXPECT_THAT(page.当前枪描述->text(), testing::StartsWith("Magazine: 6\n\n"));
  const 枪升级页面_升级枪& cheap = *page.按键列表[1]->get<枪升级页面_升级枪>();
  const 枪升级页面_升级枪& dear = *page.按键列表[0]->get<枪升级页面_升级枪>();
  EXPECT_EQ(cheap.枪升级零件数量->text(), "5/5");
  EXPECT_EQ(dear.枪升级零件数量->text(), "<color=red>5</color>/9");
  EXPECT_THAT(cheap.枪描述->text(), testing::HasSubstr(": 8, "));
  EXPECT_THAT(cheap.枪描述->text(), testing::HasSubstr(": 1.5, "));
  EXPECT_THAT(cheap.枪描述->text(), testing::HasSubstr("Chamber: 2. "));

  tap("S");
  tap("Space");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_升级零件数量不足"));
  EXPECT_EQ(UI界面::打开UI页面, "枪升级页面");
  tap("S");
  tap("Space");
  agree();
  EXPECT_EQ(资源状态::资源_零件, 0);
  EXPECT_EQ(find_hero()->当前武器名称, "枪乙");
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_切换枪") + ": " + translate("枪_枪乙"));
}

// The smith and the workshop give the magazine one name in Chinese, where the two once differed.
TEST_F(GunUpgradeTest, TheWorkshopNamesTheMagazineAsTheSmithDoes) {
  set_language(Language::chinese);
  枪升级页面& page = open_gun_page("枪甲");
  EXPECT_THAT(武器属性文本(*gun("枪甲")), testing::HasSubstr("弹夹容量"));
  EXPECT_THAT(page.当前枪描述->text(), testing::StartsWith("弹夹容量"));
  EXPECT_THAT(page.按键列表[1]->get<枪升级页面_升级枪>()->枪描述->text(), testing::StartsWith("弹夹容量"));
  set_language(Language::english);
}

TEST_F(GunUpgradeTest, FiveEvolutionsOfferThreeAndAGunMissingFromTheBagOffersNothing) {
  枪升级页面& page = open_gun_page("枪丁");
  const std::vector<std::string> offers = gun_offers(page);
  EXPECT_EQ(std::set(offers.begin(), offers.end()).size(), 3u);
  UI界面::枪升级页面隐藏();
  run(0.1f);

  // A gun that no bag knows, even after one that it did: the page opens, offers nothing, ignores confirm, and closes.
  open_gun_page("无名枪");
  EXPECT_EQ(page.当前枪, nullptr);
  EXPECT_THAT(page.按键列表, IsEmpty());
  tap("S");
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "枪升级页面");
  tap("Escape");
  EXPECT_EQ(UI界面::打开UI页面, "");
}

/// The Mechanic himself, with his guns as content has them.
class MechanicGunUpgradeTest : public GameTest {
 protected:
  MechanicGunUpgradeTest() {
    make("{at: [0, -1], layer: 地面, tag: 地面, BoxCollider: {size: [100, 2]}}");
    spawn(Template::named("机械师"));
    run(1);
  }
};

// At the smith, his first gun's eight figures stand above the story of what it can become, at a size that reads.
TEST_F(MechanicGunUpgradeTest, AGunsFiguresAtTheSmithStayClearOfItsStory) {
  UI界面::武器升级页面显示();
  run(0.1f);
  tap("S");
  auto& page = *UI界面::页面物体(页面::武器升级页面)->get<武器升级页面>();
  ASSERT_FALSE(page.记录武器升级按键.empty());
  auto& option = *page.记录武器升级按键.front()->get<武器升级页面_升级武器>();
  option.点击升级武器();
  ASSERT_TRUE(option.武器属性显示->active());
  Text& figures = *option.武器属性;
  ASSERT_EQ(std::ranges::count(figures.text(), '\n'), 7);
  const Rect figures_box = Widget::of(figures.object()).world_rect();
  const Rect story_box = Widget::of(option.武器描述->object()).world_rect();
  EXPECT_FALSE(figures_box.overlaps(story_box));
  EXPECT_GE(figures.lines().size, figures.size * 0.7f);
}

// Every gun of his turns only into guns of his that cost parts, and each is his first gun's, one that may drop for him,
// or an upgrade of one of those.
TEST_F(MechanicGunUpgradeTest, EachOfHisGunsEvolvesIntoHisOwnForPartsAndEachCanBeHad) {
  std::set<std::string> reached{"初始枪"}, his;
  std::vector<const 枪*> frontier{&asset<枪>("初始枪")};
  for (const 枪* drop : asset<枪背包>("武器背包_机械师_默认")) {
    EXPECT_TRUE(drop->是否机械师的枪) << drop->枪名称;
    if (reached.insert(drop->枪名称).second) frontier.push_back(drop);
  }
  for (const 枪* gun : 背包::武器背包_全部())
    if (gun->是否机械师的枪) his.insert(gun->枪名称);
  while (!frontier.empty()) {
    const 枪* gun = frontier.back();
    frontier.pop_back();
    for (const 枪* next : gun->枪进化类型) {
      SCOPED_TRACE(gun->枪名称 + " to " + next->枪名称);
      EXPECT_TRUE(next->是否机械师的枪);
      EXPECT_GT(next->枪升级零件数量, 0);
      if (reached.insert(next->枪名称).second) frontier.push_back(next);
    }
  }
  EXPECT_EQ(reached, his);
}

// He pays each upgrade's parts, the HUD counts what is left, and the new gun comes into his hand loaded, with its own
// magazine.
TEST_F(MechanicGunUpgradeTest, HePaysForAnUpgradeAndTheNewGunComesLoaded) {
  角色_基础属性& hero = *find_hero();
  ASSERT_EQ(hero.角色名字, "疾走兔爷");
  ASSERT_EQ(hero.当前武器名称, "初始枪");
  资源状态::资源_零件 = 20;
  角色状态::当前角色 = 英雄::机械师;
  find_hud()->战斗中资源显示();
  ASSERT_EQ(text_of("零件/数量"), "20");
  UI界面::枪升级页面显示();
  run(0.1f);
  const 枪升级页面& page = *UI界面::页面物体(页面::枪升级页面)->get<枪升级页面>();
  ASSERT_EQ(page.当前枪, &asset<枪>("初始枪"));
  ASSERT_EQ(page.按键列表.size(), asset<枪>("初始枪").枪进化类型.size());
  // The first step down selects the first offer.
  const 枪& chosen = *page.按键列表.front()->get<枪升级页面_升级枪>()->当前枪;
  EXPECT_EQ(page.按键列表.front()->get<枪升级页面_升级枪>()->枪升级零件数量->text(),
            fmt::format("20/{}", chosen.枪升级零件数量));

  tap("S");
  tap("Space");
  agree();
  EXPECT_EQ(资源状态::资源_零件, 20 - chosen.枪升级零件数量);
  EXPECT_EQ(text_of("零件/数量"), to_text(20 - chosen.枪升级零件数量));
  EXPECT_EQ(hero.当前武器名称, chosen.枪名称);
  EXPECT_EQ(hero.get<操作_机械师>()->当前子弹数量, chosen.枪弹夹数量);
  EXPECT_EQ(UI界面::打开UI页面, "");
}

}  // namespace
}  // namespace ink
