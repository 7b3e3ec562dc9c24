#include "game/pages/skills/skill_page.h"
#include "engine/content/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/hero/interaction.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_state.h"
#include "skill_pages_test.h"

namespace ink {
namespace {

using testing::ElementsAre;

using SkillPageTest = SkillPagesTest;

TEST_F(SkillPageTest, AReplacedSkillDropsWithItsSocketsAndBringsThemBackToTheSlotThatTakesIt) {
  carry({skill("甲"), skill("乙"), skill("丙")});
  背包::附魔背包0().物品列表 = {charm("火符"), nullptr, charm("冰符")};
  skills->附魔背包0等级 = {3, 1, 2};
  hero->刷新附魔();
  const Handle<Object> offered = lay(skill("丁"));
  tap("R");
  ASSERT_EQ(UI界面::打开UI页面, "技能页面");
  tap("D");
  EXPECT_EQ(text_of("放置"), translate("替换"));
  tap("Space");

  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_FALSE(offered);
  EXPECT_THAT(carried(), ElementsAre(skill("丁"), skill("乙"), skill("丙")));
  // The new skill came with its pickup's empty sockets, and her hits know it at once.
  EXPECT_THAT(sockets(0), ElementsAre(nullptr, nullptr, nullptr));
  EXPECT_THAT(skills->附魔背包0等级, ElementsAre(1, 1, 1));
  EXPECT_TRUE(hero->附魔背包0.empty());
  ASSERT_EQ(pickups().size(), 1u);
  const 新技能& dropped = *pickups().front();
  EXPECT_EQ(dropped.技能_当前, skill("甲"));
  EXPECT_THAT(dropped.当前携带附魔, ElementsAre(charm("火符"), nullptr, charm("冰符")));
  EXPECT_THAT(dropped.当前携带附魔等级, ElementsAre(3, 1, 2));

  // The dropped one keeps its skill, and the slot that takes it gets those enchantments back.
  run(0.6f);
  tap("R");
  ASSERT_EQ(UI界面::打开UI页面, "技能页面");
  EXPECT_EQ(text_of("当前技能/名称"), translate("技能_甲"));
  tap("A");
  tap("Space");
  EXPECT_THAT(carried(), ElementsAre(skill("丁"), skill("乙"), skill("甲")));
  EXPECT_THAT(sockets(2), ElementsAre(charm("火符"), nullptr, charm("冰符")));
  EXPECT_THAT(skills->附魔背包2等级, ElementsAre(3, 1, 2));
  EXPECT_THAT(hero->附魔背包2, ElementsAre("火符", "冰符"));
}

TEST_F(SkillPageTest, AnEmptySlotFillsEveryEmptySlotAndLeavesTheSocketsAlone) {
  carry({skill("甲"), nullptr, nullptr});
  背包::附魔背包1().物品列表 = {charm("冰符"), nullptr, nullptr};
  lay(skill("乙"));
  tap("R");
  // The first press right selects the first slot; a click selects another, and a second click places.
  tap("D");
  const 技能页面& page = *UI界面::查找显示中页面("技能页面")->get<技能页面>();
  EXPECT_EQ(page.移动y轴序号, 0);
  Button& third = *page.按键列表[2]->get<Button>();
  third.click();
  EXPECT_EQ(page.移动y轴序号, 2);
  EXPECT_EQ(text_of("放置"), translate("放置"));
  EXPECT_EQ(UI界面::打开UI页面, "技能页面");
  third.click();
  run(0.1f);

  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_THAT(carried(), ElementsAre(skill("甲"), skill("乙"), skill("乙")));
  EXPECT_THAT(sockets(1), ElementsAre(charm("冰符"), nullptr, nullptr));
  EXPECT_TRUE(pickups().empty());
}

TEST_F(SkillPageTest, WithoutItsPickupThePageStillPlacesAndWithoutASkillItPlacesNothing) {
  carry({skill("甲"), skill("乙"), skill("丙")});
  背包::附魔背包1().物品列表 = {charm("冰符"), nullptr, nullptr};
  角色状态::当前触碰技能 = skill("丁");
  UI界面::技能页面显示();
  run(0.3f);
  tap("D", 2);
  tap("Space");
  // The replaced skill drops at her feet with its enchantment, and the new one starts with empty sockets.
  EXPECT_THAT(carried(), ElementsAre(skill("甲"), skill("丁"), skill("丙")));
  EXPECT_THAT(sockets(1), ElementsAre(nullptr, nullptr, nullptr));
  ASSERT_EQ(pickups().size(), 1u);
  EXPECT_THAT(pickups().front()->当前携带附魔, ElementsAre(charm("冰符"), nullptr, nullptr));

  角色状态::当前触碰技能 = nullptr;
  UI界面::技能页面显示();
  run(0.3f);
  tap("D");
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "技能页面");
  EXPECT_THAT(carried(), ElementsAre(skill("甲"), skill("丁"), skill("丙")));
  tap("Escape");
  EXPECT_EQ(UI界面::打开UI页面, "");
}

TEST_F(SkillPageTest, StandingOnASkillNamesItUntilSheStepsAway) {
  carry({skill("甲"), nullptr, nullptr});
  // It draws its skill a frame after it appears under her.
  背包::技包_女主().物品列表 = {skill("乙")};
  spawn(Template::named("技能"), hero->position());
  run(0.5f);
  ASSERT_TRUE(UI界面::查找显示中页面("技能详情显示"));
  EXPECT_EQ(text_of("技能详情显示/卷/名称"), translate("技能_乙"));
  hero->set_position(hero->position() + Vec2{6, 0});
  run(0.3f);
  EXPECT_FALSE(UI界面::查找显示中页面("技能详情显示"));
}

}  // namespace
}  // namespace ink
