#include "game/hero/war_clan_girl.h"
#include "controller_test.h"

namespace ink {
namespace {

class WarClanGirl : public ControllerTest {
 protected:
  WarClanGirl() {
    enter("{extends: 战族少女, at: [20, 1]}");
    girl = hero->get<操作_战族少女>();
  }
  std::string flames() { return hero->get<Skeleton>()->attachment("怒气").name(); }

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

}  // namespace
}  // namespace ink
