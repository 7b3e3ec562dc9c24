/*
 * Checks what calling a beast with a charm costs, when it is refused, and that the hero comes down
 * again afterwards. The fixture gives her four energy, and tests set the charm directly on her
 * skills, then read her energy, the recorded beast and the floating word. While the recorded beast
 * lives it blocks another summon, whichever call brought it.
 */
#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/physics/body.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/combat_test.h"
#include "game/pages/hud/floating_text.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

/// The Heroine with energy to spend and the game's own beasts, and one charm that names a beast that the game does not
/// know.
class SummonCharm : public CombatTest {
 protected:
  SummonCharm() {
    add_assets("技能: {召唤符-无名: {技能名称: 召唤符-无名, 技能消耗能量: 1}}");
    skills = hero->角色技能;
    hero->属性_当前能量 = 4;
  }

  void carry(std::string_view charm) { skills->当前召唤符 = &asset<技能>(charm); }

  /// What floated up last.
  static std::string floating_word() {
    // Runs through all the copies, so of several texts still up, the one furthest along the pool's
    // children wins.
    std::string word;
    for (Object* copy : 对象池::物体().children()) {
      if (copy->active() && 对象池::种类(*copy) == 池::伤害文本) word = copy->get<伤害文本>()->文本;
    }
    return word;
  }

  Handle<角色_技能> skills;
};

TEST_F(SummonCharm, ACharmWithoutItsBeastIsRefusedBeforeAnythingIsSpentOrChanged) {
  // Read beforehand, so a refusal that came after the hero had been changed would show as a
  // different gravity.
  const float gravity = hero->get<Body>()->gravity_scale;
  carry("召唤符-无名");
  skills->召唤骑宠();
  EXPECT_EQ(hero->属性_当前能量, 4);
  EXPECT_FALSE(controller->是否攻击状态);
  EXPECT_EQ(hero->get<Body>()->gravity_scale, gravity);
  EXPECT_FALSE(skills->记录召唤神兽);
}

TEST_F(SummonCharm, AKnownCharmPaysItsOwnCostAndCallsItsBeastOnce) {
  carry("召唤符-饕餮");
  skills->召唤骑宠();
  EXPECT_EQ(hero->属性_当前能量, 4 - skills->当前召唤符->技能消耗能量);
  ASSERT_TRUE(skills->记录召唤神兽);
  EXPECT_EQ(skills->记录召唤神兽->name(), "坐骑_饕餮");
  // It is no skill cast: the repeat window stays shut.
  EXPECT_FALSE(skills->技能释放相同计时器.running());
  EXPECT_TRUE(run_until([&] { return !controller->是否攻击状态; }, 2));

  // While it lives, another is refused, with energy to spare.
  hero->属性_当前能量 = 4;
  skills->召唤骑宠();
  EXPECT_EQ(floating_word(), translate("已召唤"));
  EXPECT_EQ(hero->属性_当前能量, 4);
}

TEST_F(SummonCharm, RefusalsSayWhySpendingNothing) {
  // The fixture sets no charm, so this first call covers summoning with none chosen.
  skills->召唤骑宠();
  EXPECT_EQ(hero->属性_当前能量, 4);

  carry("召唤符-饕餮");
  hero->属性_当前能量 = 1;
  skills->召唤骑宠();
  EXPECT_EQ(floating_word(), translate("能量不足"));
  EXPECT_EQ(hero->属性_当前能量, 1);
  EXPECT_FALSE(skills->记录召唤神兽);
}

TEST_F(SummonCharm, TheTutorialsTigerJiaoCostsNothingAndCountsAsTheSummonedBeast) {
  carry("召唤符-饕餮");
  skills->引导召唤虎蛟();
  ASSERT_TRUE(skills->记录召唤神兽);
  EXPECT_EQ(skills->记录召唤神兽->name(), "坐骑_混沌虎蛟");
  EXPECT_NEAR(skills->记录召唤神兽->position().y, hero->position().y + 1.5f, 1e-3f);
  EXPECT_EQ(hero->属性_当前能量, 4);
  skills->召唤骑宠();
  // The free beast fills the same record as a paid one, so the charm is refused although there is
  // energy for it.
  EXPECT_EQ(floating_word(), translate("已召唤"));
  EXPECT_EQ(hero->属性_当前能量, 4);
}

TEST_F(SummonCharm, ACastOrASummonInTheAirLetsHerFallWhenItEnds) {
  add_assets("技能: {试招: {技能名称: 试招, 技能在动画中名称: 通用}}");
  背包::技包_当前携带().物品列表 = {&asset<技能>("试招"), nullptr, nullptr};
  carry("召唤符-饕餮");
  for (const bool summon : {false, true}) {
    SCOPED_TRACE(summon ? "summon" : "cast");
    // Lifted so that the action begins off the ground. Landing within three seconds of its end
    // shows that her gravity has come back.
    hero->set_position({0, 6});
    run(0.5f);
    hero->属性_当前能量 = 4;
    summon ? skills->召唤骑宠() : skills->施放技能();
    ASSERT_TRUE(controller->是否攻击状态);
    EXPECT_TRUE(run_until([&] { return !controller->是否攻击状态; }, 2));
    EXPECT_TRUE(run_until([&] { return controller->是否站在地上; }, 3));
  }
}

}  // namespace
}  // namespace ink
