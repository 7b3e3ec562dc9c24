#include "game/hero/war_clan_girl.h"
#include "controller_test.h"
#include "engine/content/asset.h"
#include "game/assets/assets.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

class WarClanGirl : public ControllerTest {
 protected:
  WarClanGirl() {
    enter("{extends: 战族少女, at: [20, 1]}");
    girl = hero->get<操作_战族少女>();
  }
  std::string flames() { return hero->get<Skeleton>()->attachment("怒气").name(); }
  static int out(池 kind) {
    return static_cast<int>(std::ranges::count_if(
        对象池::物体().children(), [&](Object* copy) { return copy->active() && 对象池::种类(*copy) == kind; }));
  }

  Handle<操作_战族少女> girl;
};

// Rage is what her hits give, past half it is critical rate point for point, and her flames show how far it has come.
TEST_F(WarClanGirl, RageFromHitsShowsInHerFlamesAndGivesCriticalRatePastHalf) {
  const int calm_rate = stats->属性_当前暴击率;
  struct Step {
    int hits, critical_hits;
    float rage;
    std::string flames;
    int rate;
  };
  for (const Step& step : {Step{13, 0, 32.5f, "", 0},
                           {1, 0, 35, "hero/war_clan_girl/怒气_1", 0},
                           {2, 1, 50, "hero/war_clan_girl/怒气_2", 0},
                           {0, 2, 70, "hero/war_clan_girl/怒气_2", 20},
                           {0, 5, 100, "hero/war_clan_girl/怒气_3", 50}}) {
    for (int i = 0; i < step.hits; ++i) girl->击中敌人();
    for (int i = 0; i < step.critical_hits; ++i) girl->暴击敌人();
    EXPECT_FLOAT_EQ(girl->属性_当前怒气值, step.rage);
    EXPECT_EQ(flames(), step.flames) << step.rage;
    EXPECT_EQ(stats->属性_当前暴击率, calm_rate + step.rate) << step.rage;
  }
}

TEST_F(WarClanGirl, RageCoolsAfterAQuietSpellAndTheFlamesGoOut) {
  for (int i = 0; i < 10; ++i) girl->暴击敌人();
  const int calm_rate = stats->属性_当前暴击率 - 50;
  run(9.5f);
  EXPECT_FLOAT_EQ(girl->属性_当前怒气值, 100);
  // Ten seconds after the last gain, two points a second.
  run(11);
  EXPECT_NEAR(girl->属性_当前怒气值, 80, 2);
  EXPECT_EQ(flames(), "hero/war_clan_girl/怒气_2");
  EXPECT_NEAR(stats->属性_当前暴击率, calm_rate + 30, 2);
  run(45);
  EXPECT_FLOAT_EQ(girl->属性_当前怒气值, 0);
  EXPECT_EQ(flames(), "");
  EXPECT_EQ(stats->属性_当前暴击率, calm_rate);

  // A hit while it cools stops the cooling for another ten seconds.
  girl->暴击敌人();
  run(5);
  girl->击中敌人();
  run(9);
  EXPECT_FLOAT_EQ(girl->属性_当前怒气值, 12.5f);
}

// Her own clips on her own body: a combo of three, the rising blow with up held, and three blows in the air before
// they lock until she lands.
TEST_F(WarClanGirl, HerCombosAreThreeBlowsAndUpRaisesHerWithARisingBlow) {
  for (const char* step : {"attack/attack_1", "attack/attack_2", "attack/attack_3", "attack/attack_1"}) {
    EXPECT_EQ(strike(), step);
  }
  settle();
  press_control("W");
  press("J");
  release_control("W");
  EXPECT_EQ(clip(), "attack/attack_ground_up");
  float highest = settle();
  EXPECT_GT(highest, 1.5f);
  EXPECT_LT(highest, 4);

  press("Space");
  run(0.1f);
  for (const char* step : {"attack/attack_sky_1", "attack/attack_sky_2", "attack/attack_sky_3"}) {
    EXPECT_EQ(strike(), step);
  }
  press("J");
  EXPECT_FALSE(hero->是否攻击状态) << "a fourth blow in the air waits for the ground";
}

// A dive lands with a slam, and the charge's dash ends in a punch, each leaving its burst where she is.
TEST_F(WarClanGirl, HerDiveAndHerChargeEndInTheirBursts) {
  press("Space");
  rise_to_apex();
  press_control("S");
  press("J");
  release_control("S");
  EXPECT_EQ(clip(), "attack/attack_sky_xiachong");
  ASSERT_TRUE(run_until([&] { return out(池::俯冲砸地效果) == 1; }, 2));
  EXPECT_EQ(clip(), "attack/attack_sky_xiachong_over");
  settle();

  press_control("J");
  run(1.2f);
  release_control("J");
  ASSERT_TRUE(run_until([&] { return out(池::蓄力轰拳) == 1; }, 1));
  EXPECT_EQ(clip(), "attack/蓄力冲刺结束攻击");
  settle();
  EXPECT_THAT(complaints().warnings, testing::IsEmpty()) << "every burst has its template";
}

// What her skills throw leaves her the way she faces, and flies on that way.
TEST_F(WarClanGirl, HerPalmAndHerKickedFireballGoTheWaySheFaces) {
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    if (left) press("A");
    settle();
    for (const auto& [skill, kind] : {std::pair{"火刃掌", 池::火刃掌}, {"二踢脚", 池::火球术}}) {
      SCOPED_TRACE(skill);
      hero->get<角色_技能>()->技能(asset<技能>(skill));
      ASSERT_TRUE(run_until([&, kind = kind] { return out(kind) == 1; }, 1));
      run_frames(3);
      for (Object* copy : 对象池::物体().children()) {
        if (!copy->active() || 对象池::种类(*copy) != kind) continue;
        EXPECT_EQ(copy->get<Body>()->velocity.x < 0, left);
        EXPECT_EQ(copy->position().x < x(), left);
      }
      settle();
      run(1.5f);
    }
  }
}

}  // namespace
}  // namespace ink
