// What the hero carries, as the HUD and the character page show it.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/pages/blessings/detail_page.h"
#include "game/pages/blessings/offer_test.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The page handle is filled by open_tab(), so that has to run before selected(), which reads the
// page's frames. Bags, icons and keys come from the shared fixture.
class CarriedBlessingsTest : public OfferTest {
 protected:
  void open_tab() {
    tap("Tab");
    tap("E");
    page = find_object<羁绊祝福详情页面>("羁绊祝福详情页面");
  }

  /// The name of the icon that a frame is on; empty while it is hidden.
  static std::string under(const Widget& frame) {
    // A hidden frame gives "", while a visible one that lies on no icon gives "nothing", so a
    // stray frame can't pass for a hidden one.
    if (!frame.object().active()) return "";
    for (const 祝福羁绊详情按键* icon : find_all<祝福羁绊详情按键>()) {
      const Vec2 middle = Widget::of(icon->object()).world_rect().center();
      if (frame.world_rect().contains(middle)) return icon->传入祝福->物品名称;
    }
    return "nothing";
  }
  // At most one of the two frames should show, so joining them gives one name. Were both visible,
  // the joined names would match no expected value.
  std::string selected() const { return under(*page->选中祝福框) + under(*page->选中羁绊框); }

  // The first press opens the prompt and the second confirms it. Without the pause between them
  // the second is ignored and the blessing stays.
  void remove_selected() {
    tap("Space");
    run(0.3f);
    tap("Space");
  }

  Handle<羁绊祝福详情页面> page;
};

TEST_F(CarriedBlessingsTest, HudIconsShowTheCooldownsAndStacksOfEachNewHero) {
  局内状态::是否正在战斗中 = true;
  give({"幽灵体", "飞贼", "离火"});
  // Found before the hero is replaced and read afterwards, so these same HUD icons must follow the
  // new hero's blessings.
  const std::vector<羁绊显示*> icons = find_all<羁绊显示>();
  new_hero();
  blessings->飞贼层数 = 7;
  run(1);

  const auto [left, full] = blessings->冷却("幽灵体").value();
  // Strictly between the ends, so that neither an idle cooldown nor one just begun can satisfy the
  // fill below: with 3 of 4 seconds left it would be 0.75.
  ASSERT_TRUE(left > 0 && left < full);
  EXPECT_NEAR(icons[0]->冷却图片->fill, left / full, 0.01f);
  EXPECT_EQ(icons[1]->数量->text(), "7");
  EXPECT_EQ(icons[2]->冷却图片->fill, 0);
  EXPECT_EQ(icons[2]->数量->text(), "");
}

TEST_F(CarriedBlessingsTest, TheWayHomeClearsTheHudAndTheNextRunsBondsShowAgain) {
  give({"剑气", "迅影斩击"});
  场景控制器::前往主城();
  run(4);
  EXPECT_THAT(hud_icons(), IsEmpty());
  give({"离火", "火焰之力"});
  局内状态::是否正在战斗中 = true;
  new_hero();
  // The first run's blessings must not come back, and the bond stands after the two blessings that
  // were given.
  EXPECT_THAT(hud_icons(), ElementsAre("离火", "火焰之力", "爆燃之怒"));
}

TEST_F(CarriedBlessingsTest, KeysMoveDownColumnsOfSixAndCrossBetweenThePanelsNearTheTop) {
  give({"剑气", "迅影斩击", "离火", "巫毒", "冰霜", "凝视", "剑痕", "飞贼"});
  open_tab();
  // Eight blessings make a column of six and one of two. D goes from the first to the seventh, and
  // from there, with nothing six further on, to the last. A goes from the eighth to the second,
  // then over to the bond. W and S run through the whole list and wrap at its ends. From the
  // sixth, too low to cross, A lands on the last.
  const std::pair<const char*, const char*> steps[] = {{"S", "斩"},       {"D", "剑气"}, {"D", "剑痕"}, {"D", "飞贼"},
                                                       {"A", "迅影斩击"}, {"A", "斩"},   {"D", "剑气"}, {"W", "飞贼"},
                                                       {"W", "剑痕"},     {"W", "凝视"}, {"A", "飞贼"}, {"S", "剑气"}};
  for (const auto& [key, expected] : steps) {
    tap(key);
    ASSERT_EQ(selected(), expected) << "after " << key;
  }
}

TEST_F(CarriedBlessingsTest, FramesMarkPartnersAndBondsThatAreCarried) {
  give({"盗吞兽", "幽灵体"});
  open_tab();
  click("羁绊栏/列表/祝福详情按键");
  EXPECT_THAT((Names{under(*page->选中连携羁绊1框), under(*page->选中连携羁绊2框)}),
              testing::UnorderedElementsAre("盗吞兽", "幽灵体"));
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "人物页面") << "a bond cannot be removed";

  tap("D");
  tap("S");
  // The second blessing, 幽灵体, belongs to two bonds, but only the partner and bond of the second
  // are carried. The first pair of frames stays hidden, though the hint names both bonds.
  EXPECT_EQ(under(*page->选中连携羁绊1框) + under(*page->选中组合羁绊框), "");
  EXPECT_EQ(under(*page->选中连携羁绊2框), "盗吞兽");
  EXPECT_EQ(under(*page->选中组合羁绊2框), "虚幻灵兽");
  EXPECT_EQ(text_of("羁绊提示"), "形成羁绊<color=yellow>[幽影之光][虚幻灵兽]</color>");
}

TEST_F(CarriedBlessingsTest, ABondShortOfABlessingIsStillShownAndClosesAndWarns) {
  give({"盗吞兽", "幽灵体"});
  祝福& bond = **背包::羁绊背包_当前携带().begin();
  const std::vector<祝福*> parts = bond.组合羁绊祝福;
  ASSERT_EQ(parts.size(), 2u);
  bond.组合羁绊祝福.pop_back();
  // The bond is an asset that outlives this test's changes, so its list is put back by a
  // destructor, which also runs when an ASSERT leaves the test early.
  struct Restore {
    祝福& bond;
    const std::vector<祝福*>& parts;
    ~Restore() { bond.组合羁绊祝福 = parts; }
  } restore{bond, parts};

  UI界面::羁绊出现页面显示(&bond);
  run(0.1f);
  ASSERT_EQ(UI界面::打开UI页面, "羁绊出现页面");
  EXPECT_EQ(shown("左").get<Image>()->picture, parts[0]->物品图片);
  run(1);
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "");

  open_tab();
  click("羁绊栏/列表/祝福详情按键");
  EXPECT_EQ(under(*page->选中连携羁绊1框), parts[0]->物品名称);
  // The total after both the announcement and the details have shown the shortened bond.
  EXPECT_EQ(complaints().warning_count, 2);
}

TEST_F(CarriedBlessingsTest, RemovingABlessingTakesItsBondItsIconsItsStacksAndItsEffect) {
  give({"灵魂残响", "生命链接"});
  const std::string bond = bonds().at(0);
  blessings->灵魂残响获得灵魂碎片 = 9;
  // Saving the 9 first means that the 0 read back below has to be written by the removal.
  存储控制器::保存角色祝福();
  open_tab();
  click("祝福栏/列表/祝福详情按键");
  EXPECT_EQ(text_of("祝福栏/列表/祝福详情按键/数量"), "9");
  remove_selected();

  EXPECT_EQ(UI界面::打开UI页面, "人物页面");
  EXPECT_THAT(carried(), ElementsAre("生命链接"));
  EXPECT_THAT(bonds(), IsEmpty());
  EXPECT_THAT(hud_icons(), ElementsAre("生命链接"));
  EXPECT_EQ(find_all<祝福羁绊详情按键>().size(), 1u);
  EXPECT_EQ(saved<int>("灵魂残响获得灵魂碎片"), 0);
  EXPECT_FALSE(blessings->是否装备祝福_灵魂残响);
  EXPECT_TRUE(blessings->是否装备祝福_生命链接);
}

TEST_F(CarriedBlessingsTest, AFateElegyThatIsGivenUpForgetsItsCooldown) {
  // Giving every part forms the bond, so taking out any one of them breaks it and must reset the
  // timer started next.
  for (const 祝福* part : named("命运挽歌").组合羁绊祝福) give({part->物品名称});
  UI界面::命运挽歌倒计时();
  open_tab();
  tap("D");
  remove_selected();
  EXPECT_TRUE(UI界面::命运挽歌冷却计时器.idle());
}

TEST_F(CarriedBlessingsTest, NothingIsRemovedByAHastyPressARefusalOrTheLastVisitsSelection) {
  give({"离火"});
  open_tab();
  tap("S");
  // Two presses at once: the second must not confirm the prompt that the first opened.
  tap("Space", 2);
  ASSERT_EQ(UI界面::打开UI页面, "羁绊祝福详情提示页面");
  tap("Escape");
  ASSERT_EQ(UI界面::打开UI页面, "人物页面");

  tap("Escape");
  open_tab();
  ASSERT_TRUE(page);
  // The page is open again but nothing has been picked on this visit, so the key must not bring up
  // the prompt for the earlier selection.
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "人物页面");
  EXPECT_THAT(carried(), ElementsAre("离火"));
}

}  // namespace
}  // namespace ink
