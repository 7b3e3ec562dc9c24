/*
 * Drives the page of carried weapons by keys and mouse: taking a spare in hand, selling one,
 * moving through the list and reading a weapon's figures. The fixture puts the heroine on a floor,
 * fills her bag and opens the page, and the tests then compare her hand, the bag and the silver
 * with what the page shows. Two tests relaunch the game and bring her back to see that the result
 * was saved.
 */
#include "game/pages/character/weapon_page.h"

#include "engine/content/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hero/hero_stats.h"
#include "game/pages/page_manager.h"
#include "game/pages/weapons/weapon_text.h"
#include "game/run/resources.h"
#include "game/run/rewards.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WeaponPageTest : public GameTest {
 protected:
  WeaponPageTest() { bring_hero(); }

  // The floor is 2 high around y = -1, so its top lies at 0. Called again after a relaunch, when
  // floor and heroine have to be made anew.
  void bring_hero() {
    make("{at: [0, -1], layer: 地面, tag: 地面, BoxCollider: {size: [100, 2]}}");
    spawn(Template::named("女主"));
    run(1);
  }

  // Adds to what she already carries, and a name given twice is carried twice. Tab opens the
  // character page, and G goes on from it to the weapons.
  武器详情页面& open_with(std::initializer_list<const char*> names) {
    for (const char* name : names) 背包::武器背包_当前().add(背包::武器背包_全部().find(name));
    tap("Tab");
    tap("G");
    return *UI界面::页面物体(页面::武器详情页面)->get<武器详情页面>();
  }

  static std::vector<std::string> spares() {
    std::vector<std::string> names;
    for (const 枪* spare : 背包::武器背包_当前()) names.push_back(spare->枪名称);
    return names;
  }
};

TEST_F(WeaponPageTest, ADroppedSwordReachesHerHandAndIsThereAfterARestart) {
  房间奖励::生成武器(find_hero()->中点(), 100);
  run(1);
  tap("R");
  ASSERT_EQ(spares().size(), 1u);
  const 枪& found = *背包::武器背包_当前().物品列表.front();
  // Lowered so that a change of weapon that healed her would show.
  find_hero()->属性_当前生命值 = 40;

  open_with({});
  EXPECT_EQ(text_of("手中武器/名称"), translate("枪_青锋剑"));
  tap("S");
  EXPECT_THAT(text_of("选中武器/描述"), HasSubstr(translate("枪_" + found.枪名称 + "_描述")));
  tap("Q");
  EXPECT_EQ(UI界面::打开UI页面, "人物页面");
  EXPECT_EQ(time_scale(), 0);
  EXPECT_THAT(text_of("攻击力/数值"), HasSubstr(fmt::format("({})", found.属性_攻击力)));
  EXPECT_EQ(find_hero()->属性_当前生命值, 40);

  // Copied before the relaunch, so that the comparison does not lean on a reference into the game
  // that has ended.
  const std::string name = found.枪名称;
  const int attack = found.属性_攻击力;
  relaunch();
  bring_hero();
  EXPECT_EQ(find_hero()->当前武器->枪名称, name);
  EXPECT_EQ(find_hero()->属性_当前攻击力, attack);
  EXPECT_THAT(spares(), ElementsAre("青锋剑"));
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

TEST_F(WeaponPageTest, ASaleTakesOneOfTwoAlikeAndItsPriceIsSavedWithIt) {
  set_language(*find_language("English"));
  open_with({"赤霄剑", "霜华剑", "赤霄剑"});
  tap("S");
  tap("E");
  agree();
  EXPECT_EQ(UI界面::记录提示文本, "Sold: Crimson Sky. Gained 200 silver");

  // Nothing is selected any more.
  tap("E");
  tap("Q");
  EXPECT_EQ(UI界面::打开UI页面, "武器详情页面");

  relaunch();
  bring_hero();
  // Of the two 赤霄剑, in rows 0 and 2, the sale took the selected first one and left the order of
  // the rest.
  EXPECT_THAT(spares(), ElementsAre("霜华剑", "赤霄剑"));
  EXPECT_EQ(资源状态::资源_银子, 200);
}

TEST_F(WeaponPageTest, TheMouseAloneSellsAndEquips) {
  open_with({"赤霄剑", "霜华剑", "流云剑"});
  click("关闭");
  click("武器格");
  // Selects the top row, 赤霄剑. Once it is sold 霜华剑 is on top, so the same click then selects that
  // one, and equipping it sends 青锋剑 to the end of the bag.
  click("武器详情列表按键");
  click("售卖");
  agree();
  click("武器详情列表按键");
  click("装备");
  EXPECT_EQ(find_hero()->当前武器名称, "霜华剑");
  EXPECT_THAT(spares(), ElementsAre("流云剑", "青锋剑"));
}

TEST_F(WeaponPageTest, TheSelectedWeaponStaysInViewRoundBothEnds) {
  const 武器详情页面& page = open_with({"赤霄剑", "霜华剑", "流云剑", "断岳剑", "赤霄剑", "霜华剑", "流云剑"});
  const Rect view = Widget::of(shown("列表")).world_rect();
  // Seven rows, 0 to 6: up from no selection lands on 6, and down from 6 wraps to 0, where the
  // list must have scrolled all the way back.
  for (const auto& [key, row] : {std::pair{"W", 6}, {"W", 5}, {"S", 6}, {"S", 0}}) {
    tap(key);
    ASSERT_EQ(page.移动y轴序号, row);
    const Rect place = Widget::of(*page.记录当前选中按键).world_rect();
    EXPECT_TRUE(view.contains(place.min) && view.contains(place.max)) << row;
  }
}

TEST_F(WeaponPageTest, AHeroWhoMayNotSwitchSeesHerGunAndNoListThatKeysCouldReach) {
  枪& gun = *find_hero()->当前武器;
  gun.是否机械师的枪 = true;
  gun.枪换弹夹时间 = 1.5f;
  // Set before the page opens, which then leaves the list hidden.
  find_hero()->是否显示武器切换 = false;
  const 武器详情页面& page = open_with({"赤霄剑", "霜华剑"});
  EXPECT_FALSE(page.武器列表对象->active());
  EXPECT_THAT(text_of("手中武器/描述"), HasSubstr(translate("枪换弹夹时间") + ": <color=#ffe27a>1.5<"));

  // Nothing she cannot see is taken in hand or sold.
  for (const char* key : {"S", "Q", "S", "E"}) tap(key);
  EXPECT_EQ(page.移动y轴序号, 武器详情页面::kNothingSelected);
  EXPECT_EQ(find_hero()->当前武器名称, "青锋剑");
  EXPECT_THAT(spares(), ElementsAre("赤霄剑", "霜华剑"));
  EXPECT_EQ(资源状态::资源_银子, 0);
  EXPECT_EQ(UI界面::打开UI页面, "武器详情页面");
}

// A weapon's figures are punctuated as each language joins a label to its value, never "攻击力: 12".
TEST_F(WeaponPageTest, AWeaponsFiguresReadAsEachLanguagePunctuatesThem) {
  枪 sword;
  sword.属性_攻击力 = 12;
  for (const auto& [language, line] : {std::pair{Language::chinese, "攻击力：<color=#ffe27a>12</color>\n"},
                                       {Language::english, "Attack: <color=#ffe27a>12</color>\n"}}) {
    set_language(language);
    EXPECT_TRUE(武器属性文本(sword).starts_with(line)) << 武器属性文本(sword);
  }
}

}  // namespace
}  // namespace ink
