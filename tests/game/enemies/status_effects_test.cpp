/*
 * Triggers status effects on an enemy or on the hero, lets time pass, and reads the result from
 * flags, countdowns, stats and lost HP. Both carry the same effects component, so some checks run
 * on either. Damage over time is verified by totals: the waits end between two ticks, so the HP
 * lost tells how many ticks landed and how strong each was.
 */
#include "game/enemies/enemy_hit.h"
#include "sparring_test.h"

namespace ink {
namespace {

using StatusEffectsTest = SparringTest;
using Effects = 敌人_负面效果;

// Each row ties a trigger to its flag and to the object that displays it, through member pointers,
// so one loop can check every effect on both the enemy and the hero. A new timed effect needs only
// another row.
TEST_F(StatusEffectsTest, EachTimedEffectShowsWhileItLastsEvenForNoTime) {
  const struct {
    void (Effects::*trigger)(float);
    bool Effects::*flag;
    Handle<Object> 负面效果::*look;
  } cases[] = {
      {&Effects::触发冰霜减速效果, &Effects::是否冰霜减速中, &负面效果::冰霜减速},
      {&Effects::触发冰霜冻结效果, &Effects::是否冰霜冻结中, &负面效果::冰霜冻结},
      {&Effects::触发破甲效果, &Effects::是否破甲中, &负面效果::破甲},
      {&Effects::触发虚弱效果, &Effects::是否虚弱中, &负面效果::虚弱},
      {&Effects::触发重伤效果, &Effects::是否重伤中, &负面效果::重伤},
      {&Effects::触发感电效果, &Effects::是否感电中, &负面效果::感电},
      {&Effects::触发光明印记, &Effects::是否光明印记中, &负面效果::光明印记},
      {&Effects::触发抗火护盾, &Effects::是否抗火护盾中, &负面效果::抗火护盾},
  };
  for (Effects* effects : {enemy_at().敌人负面效果脚本.get(), hero->get<Effects>().get()}) {
    for (const auto& each : cases) {
      const Object& look = *(*effects->负面效果脚本.*each.look);
      SCOPED_TRACE(look.name());
      (effects->*each.trigger)(0.5f);
      run(0.4f);
      EXPECT_TRUE(effects->*each.flag && look.active());
      run(0.2f);
      EXPECT_FALSE(effects->*each.flag || look.active());
      (effects->*each.trigger)(0);
      // A duration of zero must end the effect by the next frame and not leave it on without
      // limit.
      run_frames(1);
      EXPECT_FALSE(effects->*each.flag);
    }
  }
}

// The arguments are seconds and damage, so the two burns merge into 6 damage for 5.5 seconds. Two
// ticks by 2.4 seconds make 1000 - 12 = 988, untouched by the armour of 100. The fire shield
// halves the three ticks left to 3 each: 988 - 9 = 979.
TEST_F(StatusEffectsTest, BurnKeepsTheGreaterDamageAndTheLongerTime) {
  敌人_基础属性& enemy = enemy_at(0, "基础护甲: 100");
  Effects& effects = *enemy.敌人负面效果脚本;
  effects.触发灼烧效果(3, 6);
  effects.触发灼烧效果(5.5f, 2);
  run(0.9f);
  EXPECT_EQ(enemy.属性_生命值, 1000);
  run(1.5f);
  EXPECT_EQ(enemy.属性_生命值, 988);
  effects.触发抗火护盾(10);
  run(6);
  EXPECT_EQ(enemy.属性_生命值, 979);
  EXPECT_EQ(effects.灼烧伤害, effects.基础灼烧伤害);
}

// Poison of 7 for 2.5 seconds ticks twice, so 1000 - 14 = 986; a single burn tick of 100 would
// show at once.
TEST_F(StatusEffectsTest, FireImmunityStopsBurnButNotPoison) {
  敌人_基础属性& enemy = enemy_at(0, "是否免疫火焰攻击: true");
  enemy.敌人负面效果脚本->触发灼烧效果(2.5f, 100);
  enemy.敌人负面效果脚本->触发毒素效果(2.5f, 7);
  run(4);
  EXPECT_EQ(enemy.属性_生命值, 986);
}

TEST_F(StatusEffectsTest, LoweredStatsComeBack) {
  敌人_基础属性& enemy = enemy_at(0, "基础护甲: 50, 基础韧性: 30, 基础移动速度: 1000");
  Effects& effects = *enemy.敌人负面效果脚本;
  effects.触发冰霜减速效果(5);
  // A toughness of 30 takes 30 percent off the slow: 5 x 0.7 = 3.5 seconds. It is read before the
  // other effects lower toughness to 21.
  EXPECT_FLOAT_EQ(effects.冰霜减速计时器.left(), 3.5f);
  effects.触发破甲效果(1);
  effects.触发虚弱效果(1);
  effects.触发毒素效果(1, 1);
  EXPECT_NEAR(enemy.属性_移动速度, 650, 10);
  EXPECT_EQ(std::tuple(enemy.属性_护甲, enemy.属性_攻击力, enemy.属性_韧性), std::tuple(40, 16, 21));
  run(4);
  EXPECT_NEAR(enemy.属性_移动速度, 1000, 10);
  EXPECT_EQ(std::tuple(enemy.属性_护甲, enemy.属性_攻击力, enemy.属性_韧性), std::tuple(50, 20, 30));
}

TEST_F(StatusEffectsTest, AFreezeHoldsTheEnemyAndIsNotRenewed) {
  敌人_基础属性& enemy = enemy_at(0, "基础韧性: 150");
  enemy.敌人负面效果脚本->触发冰霜冻结效果(20);
  enemy.敌人负面效果脚本->触发冰霜冻结效果(100);
  put_hero(2);
  enemy.敌人受伤({.传入攻击力 = 1, .传入是否可以被击飞 = true, .传入被击飞方式 = 击飞方式::垂直, .传入击飞力度 = 1});
  run(0.9f);
  EXPECT_EQ(enemy.skeletonAnimation->time_scale, 0);
  EXPECT_FALSE(enemy.是否前方有角色 || enemy.是否被击飞中() || enemy.是否播放受伤动画());
  run(0.2f);
  EXPECT_EQ(enemy.skeletonAnimation->time_scale, 1);
  EXPECT_TRUE(enemy.是否前方有角色);
}

TEST_F(StatusEffectsTest, ShockAndTheLightMarkAddUp) {
  Effects& effects = *enemy_at().敌人负面效果脚本;
  for (int i = 0; i < 3; ++i) {
    effects.触发感电效果(4);
    effects.触发光明印记(4);
  }
  // Three times 4 seconds adds up to 12 for the shock, while the light mark stops at 10.
  EXPECT_EQ(effects.感电计时器.left(), 12);
  EXPECT_EQ(effects.光明印记计时器.left(), 10);

  effects.触发感电取消效果();
  EXPECT_TRUE(effects.是否感电中) << "a timed shock is left";
  effects.移除感电效果();
  effects.触发感电无时间限制效果();
  run(1);
  EXPECT_TRUE(effects.是否感电中);
  effects.触发感电取消效果();
  EXPECT_FALSE(effects.是否感电中);
}

// One poison tick lands in 1.5 seconds, and cleansing prevents the rest. The fire shield is no
// ailment, so it survives the cleansing.
TEST_F(StatusEffectsTest, TheHeroSuffersThemTooUntilCleansed) {
  Effects& effects = *hero->get<Effects>();
  const int attack = hero->属性_当前攻击力;
  effects.触发毒素效果(9, 5);
  effects.触发虚弱效果(9);
  effects.触发抗火护盾(9);
  run(1.5f);
  EXPECT_EQ(hero_lost(), ranged(5));
  EXPECT_LT(hero->属性_当前攻击力, attack);

  effects.移除所有负面效果();
  run(2);
  EXPECT_EQ(hero_lost(), ranged(5));
  EXPECT_EQ(hero->属性_当前攻击力, attack);
  EXPECT_FALSE(effects.是否有异常状态);
  EXPECT_TRUE(effects.是否抗火护盾中);
}

}  // namespace
}  // namespace ink
