/*
 * Drives the page that puts a found skill into one of the hero's two fixed positions, and the page
 * that evolves a skill already held there. Tests fill 技能1 or 技能2 directly, open a page from a
 * pickup or through UI界面, and press keys as a player would. They then compare the page with the
 * hero's skills, and where a skill has changed, with the saved name and the HUD picture.
 */
#include "engine/content/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/pages/hud/hud_seal.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/skills/evolution_page.h"
#include "game/run/resources.h"
#include "skill_pages_test.h"

namespace ink {
namespace {

using testing::ElementsAre;

using SkillChoicePageTest = SkillPagesTest;

TEST_F(SkillChoicePageTest, ASkillGoesToAnEmptyPositionAtOnceAndReplacesAnotherOnlyWhenAsked) {
  skills->技能2 = skill("甲");
  const Handle<Object> first = lay(skill("乙"), "技能石");
  tap("R");
  ASSERT_EQ(UI界面::打开UI页面, "技能选择页面");
  EXPECT_EQ(text_of("当前技能/名称"), "乙");
  EXPECT_EQ(text_of("当前技能/描述"), "乙之描述");
  tap("S");
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_FALSE(first);
  EXPECT_EQ(skills->技能1, skill("乙"));
  EXPECT_EQ(saved<std::string>("角色技能1"), "乙");
  const 角色状态显示& hud = *find_status_hud();
  EXPECT_EQ(hud.技能1显示->picture, hud_seal("skills/heroine_hud", "skills/hud", skill("乙")->技能图片));
  EXPECT_TRUE(hud.技能1显示->object().active());

  // An occupied position asks; backing out of the question leaves the skill where it lies.
  const Handle<Object> second = lay(skill("丙"), "技能石");
  tap("R");
  tap("S", 2);
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "已有技能提示页面");
  tap("Escape");
  EXPECT_EQ(UI界面::打开UI页面, "技能选择页面");
  EXPECT_TRUE(second);
  EXPECT_EQ(skills->技能2, skill("甲"));

  // Backing out kept the second position selected, so Space asks again without moving first; the
  // Space after it accepts.
  tap("Space");
  ASSERT_EQ(UI界面::打开UI页面, "已有技能提示页面");
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_FALSE(UI界面::是否打开UI界面);
  EXPECT_FALSE(second);
  EXPECT_EQ(skills->技能2, skill("丙"));
  EXPECT_EQ(saved<std::string>("角色技能2"), "丙");
}

// The page shows the asset's words only where no term has the skill in the player's language.
TEST_F(SkillChoicePageTest, ASkillIsNamedInThePlayersLanguage) {
  // The fixture does not add this skill, and unlike 乙 in the test above it has terms of its own.
  lay(skill("火球术"), "技能石");
  tap("R");
  ASSERT_EQ(UI界面::打开UI页面, "技能选择页面");
  EXPECT_EQ(text_of("当前技能/名称"), translate("技能_火球术"));
  EXPECT_EQ(text_of("当前技能/描述"), translate("技能_火球术_描述"));
  EXPECT_NE(text_of("当前技能/名称"), "火球术");
}

class EvolutionPageTest : public SkillPagesTest {
 protected:
  // The forms are written into the shared asset in the order 乙, 丙, 丁, which the tests below rely
  // on.
  EvolutionPageTest() { skill("甲")->技能进化类型 = {skill("乙"), skill("丙"), skill("丁")}; }

  // Runs 0.3 seconds after showing the page, so that its default selection is in place before a
  // test presses keys.
  技能进化页面& open() {
    UI界面::技能进化页面显示();
    run(0.3f);
    return *UI界面::查找显示中页面("技能进化页面")->get<技能进化页面>();
  }

  static 技能* offered(const Object* button) { return button->get<技能进化按键>()->当前技能; }
  /// Whether the foot names the evolve key.
  static bool offers_to_evolve(const 技能进化页面& page) {
    return page.object().descendant("提示栏")->child("技能进化页面_进化") != nullptr;
  }
};

TEST_F(EvolutionPageTest, FormsStandTopDownAndTheTopOneIsChosenFirst) {
  skills->技能2 = skill("甲");
  技能进化页面& page = open();
  // Only the second position holds a skill, so the page opens there and not on the first.
  EXPECT_EQ(page.技能位置序号, 2);
  ASSERT_EQ(page.按键列表.size(), 3u);
  std::vector<技能*> forms;
  std::vector<float> heights;
  for (Object* button : page.按键列表) {
    forms.push_back(offered(button));
    heights.push_back(Widget::of(*button).anchored_position().y);
  }
  EXPECT_THAT(forms, ElementsAre(skill("丁"), skill("丙"), skill("乙")));
  // The column is centred on zero with one step between neighbours: a width of 100 and a gap of 20
  // would give 120, 0 and -120.
  const float step = Widget::of(*page.按键列表[0]).width() + page.间距;
  EXPECT_THAT(heights, ElementsAre(step, 0, -step));
  EXPECT_EQ(page.记录当前选中按键, page.按键列表[0]);
  EXPECT_TRUE(page.按键列表[0]->get<技能进化按键>()->技能进化详情->active());
  EXPECT_FALSE(page.按键列表[1]->get<技能进化按键>()->技能进化详情->active());

  tap("S");
  EXPECT_EQ(page.记录当前选中按键, page.按键列表[1]);
  EXPECT_TRUE(page.按键列表[1]->get<技能进化按键>()->技能进化详情->active());
  EXPECT_FALSE(page.按键列表[0]->get<技能进化按键>()->技能进化详情->active());
}

TEST_F(EvolutionPageTest, EvolvingCostsAHundredSpiritAndIsRefusedShortOfIt) {
  skills->技能1 = skill("甲");
  // Both rounds use the same hero: 99 is one short and stays 99, then 100 is spent down to 0. Two
  // presses down from the top form reach the third button, 乙.
  for (const auto& [spirit, evolves] : {std::pair{99, false}, {100, true}}) {
    资源状态::资源_灵性 = spirit;
    open();
    tap("S", 2);
    tap("Space");
    if (evolves) agree();
    EXPECT_EQ(skills->技能1, evolves ? skill("乙") : skill("甲")) << spirit;
    EXPECT_EQ(UI界面::打开UI页面, evolves ? "" : "技能进化页面");
    EXPECT_EQ(资源状态::资源_灵性, evolves ? 0 : 99);
    // A refusal leaves the page open, so it is closed here before the next round opens it again.
    if (!evolves) tap("Escape");
  }
  EXPECT_EQ(saved<std::string>("角色技能1"), "乙");
  EXPECT_EQ(find_status_hud()->技能1显示->picture, hud_seal("skills/heroine_hud", "skills/hud", skill("乙")->技能图片));
}

TEST_F(EvolutionPageTest, SwitchingToAnEmptyPositionShowsTheHintAndNavigationWaits) {
  skills->技能1 = skill("甲");
  // The page is shown without open(), whose 0.3 seconds would let the default selection finish
  // before the move right.
  UI界面::技能进化页面显示();
  技能进化页面& page = *UI界面::查找显示中页面("技能进化页面")->get<技能进化页面>();
  // Before the default selection of the first position has run.
  page.点击右移动();
  run(0.3f);
  EXPECT_EQ(page.技能位置序号, 2);
  EXPECT_TRUE(page.没有技能时出现提示->active());
  EXPECT_FALSE(page.有技能时出现栏->active());
  EXPECT_TRUE(page.按键列表.empty());
  EXPECT_FALSE(offers_to_evolve(page));
  tap("S");
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "技能进化页面");
  EXPECT_EQ(page.记录当前选中按键, nullptr);

  // Q returns to the first position, where 甲 brings back its three forms, the top one chosen, and
  // the evolve key.
  tap("Q");
  run(0.1f);
  EXPECT_EQ(page.按键列表.size(), 3u);
  EXPECT_EQ(page.记录当前选中按键, page.按键列表[0]);
  EXPECT_TRUE(offers_to_evolve(page));
}

TEST_F(EvolutionPageTest, ASkillWithNoFormsOffersNothingToEvolve) {
  // Undoes what the constructor gave 甲, leaving a skill that is held but has no next form.
  skill("甲")->技能进化类型.clear();
  skills->技能1 = skill("甲");
  技能进化页面& page = open();
  EXPECT_TRUE(page.有技能时出现栏->active());
  EXPECT_FALSE(offers_to_evolve(page));
}

}  // namespace
}  // namespace ink
