/*
 * Checks that the HUD follows the hero's skills: energy pips and cooldown for the rotating slots,
 * and visibility, cooldown and keys for the two fixed ones. Tests that write skills straight into
 * the bag or the hero refresh the HUD by hand before reading it.
 */
#include "game/assets/assets.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/key_hints.h"
#include "game/pages/page_manager.h"
#include "skill_pages_test.h"

namespace ink {
namespace {

class SkillHudTest : public SkillPagesTest {
 protected:
  SkillHudTest() { hero->属性_当前能量 = 6; }

  // Counts only the active pips, since the list also holds inactive ones and its size says nothing
  // of the cost.
  static int pips(const std::vector<Handle<Object>>& list) {
    return static_cast<int>(std::ranges::count_if(list, [](const Handle<Object>& pip) { return pip->active(); }));
  }
  角色状态显示& hud() const { return *find_status_hud(); }
};

TEST_F(SkillHudTest, TheActiveSlotShowsWhatItsNextCastCostsAndTheCooldownBetweenCasts) {
  carry({skill("甲"), skill("乙"), skill("丙")});
  skills->技能释放相同时间 = 0.5f;
  skills->刷新切换技能();
  EXPECT_EQ(pips(hud().技能消耗列表), 1);

  // The shared gesture leaves the rotation where it was, so the same skill is next, at the repeat price.
  skills->施放技能();
  run_frames(1);
  EXPECT_GT(hud().技能冷却当前时间, 0);
  EXPECT_EQ(hud().技能冷却时间, skills->技能冷却时间);
  EXPECT_EQ(pips(hud().技能消耗列表), 2);
  // 0.6 seconds outlasts the 0.5 second repeat window set above, so the price falls from two pips
  // back to one.
  run(0.6f);
  EXPECT_EQ(pips(hud().技能消耗列表), 1);
  EXPECT_EQ(hud().技能冷却当前时间, 0);

  carry({nullptr, nullptr, nullptr});
  skills->刷新切换技能();
  EXPECT_EQ(pips(hud().技能消耗列表), 0);
}

TEST_F(SkillHudTest, EachFixedSkillShowsWithItsSkillAndCastsFromItsKeyButNotUnderAPage) {
  skills->技能1 = skill("甲");
  hud().刷新角色技能显示(skills->技能1, skills->技能2);
  EXPECT_TRUE(hud().技能1栏.front()->active());
  EXPECT_FALSE(hud().技能2栏.front()->active());

  // With the character page open the key must not cast; the same key does once Escape has closed
  // it.
  tap("Tab");
  tap("1");
  EXPECT_FALSE(skills->技能1冷却计时器.running());
  tap("Escape");
  run(0.2f);

  tap("1");
  EXPECT_TRUE(skills->技能1冷却计时器.running());
  EXPECT_GT(hud().技能1冷却当前时间, 0);
  // The 3 is the cooldown the fixture's asset gives 甲.
  EXPECT_EQ(hud().技能1冷却时间, 3);
  // An empty slot's key does nothing.
  tap("2");
  EXPECT_FALSE(skills->技能2冷却计时器.running());
}

TEST_F(SkillHudTest, AFixedSkillsKeyCanBeRebound) {
  skills->技能1 = skill("甲");
  EXPECT_EQ(按键名称(提示按键::固定技能1按键), "1");
  UI界面::设置按键页面显示();
  run(0.2f);
  click("固定技能1");
  tap("U");
  run(0.3f);
  tap("Escape");
  run(0.3f);
  ASSERT_EQ(UI界面::打开UI页面, "");
  EXPECT_EQ(按键名称(提示按键::固定技能1按键), "U");

  // The handle from the fixture belongs to the former hero, so it is fetched again; the rebound
  // key must work for the new one too.
  new_hero();
  skills = hero->角色技能;
  skills->技能1 = skill("甲");
  hud().刷新角色技能显示(skills->技能1, nullptr);
  tap("U");
  EXPECT_TRUE(skills->技能1冷却计时器.running());
}

}  // namespace
}  // namespace ink
