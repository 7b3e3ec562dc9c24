/*
 * Exercises the character page's skill tab, which shows the three carried slots with their
 * enchantments and lets the player reorder them. A first choice selects a slot, confirming it
 * starts reordering, and a confirmed target swaps the two slots. The tests check that skill,
 * sockets and levels move together, and that the hero's own enchantment lists and the HUD follow.
 */
#include "game/pages/character/skill_tab.h"
#include "engine/content/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/pages/hud/hud_seal.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/key_hints.h"
#include "game/pages/page_common.h"
#include "game/pages/page_router.h"
#include "skill_pages_test.h"

namespace ink {
namespace {

using testing::ElementsAre;

class SkillTabTest : public SkillPagesTest {
 protected:
  // Slot 0 has a gap between its two enchantments, so tests can tell whether sockets and levels
  // keep their places; the last slot is empty.
  SkillTabTest() {
    carry({skill("甲"), skill("乙"), nullptr});
    背包::附魔背包0().物品列表 = {charm("火符"), nullptr, charm("冰符")};
    skills->附魔背包0等级 = {4, 1, 2};
    hero->刷新附魔();
  }

  人物技能页面& open() {
    tap("Tab");
    tap("E", 2);
    // A fatal ASSERT needs a function that returns void, so this helper uses EXPECT.
    EXPECT_EQ(UI界面点击控制::记录打开子页面, "人物技能页面");
    return *UI界面通用::查找显示中页面("人物技能页面")->get<人物技能页面>();
  }

  static 人物技能_技能槽位& slot(const 人物技能页面& tab, int index) {
    return *tab.按键列表[index]->get<人物技能_技能槽位>();
  }
  static std::vector<int> levels_in(const 人物技能页面& tab) {
    std::vector<int> levels;
    for (Object* entry : tab.附魔列表->children()) levels.push_back(entry->get<人物技能_附魔>()->传入附魔等级);
    return levels;
  }
};

TEST_F(SkillTabTest, ASlotShowsItsSkillAndEachEnchantmentWithItsLevel) {
  人物技能页面& tab = open();
  EXPECT_EQ(slot(tab, 0).附魔数量, 2);
  // The slot keeps one label per socket, so the empty middle one has blank text although its
  // stored level is 1.
  EXPECT_EQ(slot(tab, 0).附魔等级[0]->text(), "4");
  EXPECT_EQ(slot(tab, 0).附魔等级[1]->text(), "");
  EXPECT_EQ(slot(tab, 2).技能显示->color.a, 0);

  tap("D");
  EXPECT_TRUE(tab.技能详情->active());
  // The detail list skips the empty socket, so levels 4, 1, 2 appear as 4, 2.
  EXPECT_THAT(levels_in(tab), ElementsAre(4, 2));
  EXPECT_FALSE(tab.是否调整位置中);
}

TEST_F(SkillTabTest, ChoosingASlotTwiceMovesItWithItsEnchantmentsToTheSlotChosenNext) {
  人物技能页面& tab = open();
  tap("D");
  tap("Space");
  ASSERT_TRUE(tab.是否调整位置中);
  EXPECT_TRUE(tab.调整顺序提示->active());
  EXPECT_EQ(tab.技能调整按键列表.size(), 2u);
  // Only the other two are offered, and the keys go round them.
  tap("D", 3);
  // Three presses over two targets end on the first; left from there wraps to the second, and
  // right wraps back.
  EXPECT_EQ(tab.记录点击选择按键, tab.技能调整按键列表[0]);
  tap("A");
  EXPECT_EQ(tab.记录点击选择按键, tab.技能调整按键列表[1]);
  tap("D");
  tap("Space");

  // The first target was slot 1, so 甲 and 乙 trade places, and slot 0 takes over the empty sockets
  // of slot 1.
  EXPECT_FALSE(tab.是否调整位置中);
  EXPECT_THAT(carried(), ElementsAre(skill("乙"), skill("甲"), nullptr));
  EXPECT_THAT(sockets(1), ElementsAre(charm("火符"), nullptr, charm("冰符")));
  EXPECT_THAT(sockets(0), ElementsAre(nullptr, nullptr, nullptr));
  EXPECT_THAT(skills->附魔背包1等级, ElementsAre(4, 1, 2));
  // Her hits and the HUD follow at once.
  EXPECT_THAT(hero->附魔背包1, ElementsAre("火符", "冰符"));
  EXPECT_TRUE(hero->附魔背包0.empty());
  EXPECT_EQ(find_status_hud()->技能序号0显示->picture,
            hud_seal("skills/heroine_hud", "skills/hud", skill("乙")->技能图片));
  EXPECT_EQ(slot(tab, 1).当前技能, skill("甲"));
  // The label counts from one, so index 1 reads 2.
  EXPECT_EQ(slot(tab, 1).槽位序号->text(), "2");
}

TEST_F(SkillTabTest, AnEmptySlotMovedOntoASkillTakesThatSkillsPlace) {
  人物技能页面& tab = open();
  // Left with nothing selected goes to the last slot, which is the empty one.
  tap("A");
  tap("Space");
  ASSERT_TRUE(tab.是否调整位置中);
  EXPECT_EQ(tab.当前选中技能序号, 2);
  // The empty slot is no target, but the skill is.
  tap("D");
  tap("Space");
  EXPECT_THAT(carried(), ElementsAre(nullptr, skill("乙"), skill("甲")));
  EXPECT_THAT(sockets(2), ElementsAre(charm("火符"), nullptr, charm("冰符")));
  EXPECT_THAT(skills->附魔背包2等级, ElementsAre(4, 1, 2));
}

TEST_F(SkillTabTest, TheCancelButtonEndsReorderingAndNothingMoves) {
  人物技能页面& tab = open();
  tap("D");
  tap("Space");
  click("调整顺序提示/取消");
  EXPECT_FALSE(tab.是否调整位置中);
  EXPECT_TRUE(tab.记录生成技能调整顺序选中框.empty());
  // Confirming after the cancel neither finishes the old move nor starts a new one.
  tap("Space");
  EXPECT_FALSE(tab.是否调整位置中);
  EXPECT_THAT(carried(), ElementsAre(skill("甲"), skill("乙"), nullptr));
}

TEST_F(SkillTabTest, BeforeTheFirstSkillItSaysWhereSkillsComeFromAndItsFootNamesLeftAndRight) {
  carry({nullptr, nullptr, nullptr});
  人物技能页面& tab = open();
  EXPECT_EQ(tab.技能详情空->text(), translate("人物技能_还没有技能"));
  EXPECT_FALSE(tab.操作说明->active());

  // The slots stand in a row, so the foot's select hint is left and right, and an empty confirm selects the left one.
  Object& foot = *UI界面通用::查找显示中页面("人物页面")->descendant("提示栏");
  // Looks the hint up on each call, because its key differs between tabs of the same page.
  const auto select_key = [&] { return foot.child("按键提示_选择")->get_in_children<PC按键提示文字>()->按键; };
  EXPECT_EQ(select_key(), 提示按键::左右移动);
  tap("Space");
  EXPECT_EQ(tab.移动y轴序号, 0);

  // The blessings before it stand in a grid, which all four arrows move about.
  tap("Q");
  EXPECT_EQ(select_key(), 提示按键::四向移动);
  tap("Escape");
  // With one skill carried, the empty-detail text changes from where skills come from to a notice
  // that none is selected.
  carry({skill("甲"), nullptr, nullptr});
  open();
  EXPECT_EQ(tab.技能详情空->text(), translate("人物技能_未选中"));
  EXPECT_TRUE(tab.操作说明->active());
}

}  // namespace
}  // namespace ink
