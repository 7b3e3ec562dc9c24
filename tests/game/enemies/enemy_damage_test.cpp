/*
 * Checks what a hit takes from an enemy and what its death sets going. Most tests place an enemy,
 * send it a 敌人受伤参数 and read back the health lost, the enemy's state or how many objects of a kind
 * are out of the pool. The first group covers damage, defences, flinching and effects that build
 * up over several hits; the second covers drops, the poison cloud, the boss bar and the end of a
 * level or run. Run state, records and the pool are global, so a test sets what it relies on
 * before the enemy appears or dies, and compares running totals with a reading taken just before.
 */
#include "engine/ui/image.h"
#include "game/assets/weapon_combo.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/pages/hud/boss_bar.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/run/resources.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "sparring_test.h"

namespace ink {
namespace {

using EnemyDamageTest = SparringTest;
using EnemyDeathTest = SparringTest;

// This is a hundred times the 1000 health of these enemies, so it kills through any armour used
// here.
constexpr int kLethal = 100000;

// The results fit attack × 100 / (100 + armour). Armour of 100 halves 100 to 50. Penetration of 75
// leaves 25 armour, and 10000 / 125 = 80. Penetration beyond the armour stops at none, so 500
// gives 100 and no more.
TEST_F(EnemyDamageTest, BonusesAndArmourDecideTheDamage) {
  const struct {
    const char* what;
    敌人受伤参数 hit;
    int expected;
  } cases[] = {
      {"armour", {.传入攻击力 = 100}, 50},
      {"at least 1", {.传入攻击力 = 0}, 1},
      {"penetration", {.传入攻击力 = 100, .传入护甲穿透 = 75}, 80},
      {"penetration to spare", {.传入攻击力 = 100, .传入护甲穿透 = 500}, 100},
      {"true damage", {.传入攻击力 = 100, .传入效果 = {.是否真实伤害 = true}}, 100},
      {"poison enchantment", {.传入攻击力 = 100, .传入效果 = {.是否附魔毒素 = true}}, 55},
      {"its own wound", {.传入攻击力 = 100, .传入效果 = {.是否有重伤效果 = true, .重伤时间 = 1}}, 65},
      {"its own light mark", {.传入攻击力 = 100, .传入效果 = {.是否有光明印记效果 = true, .光明印记时间 = 1}}, 55},
      {"its own armour break", {.传入攻击力 = 100, .传入效果 = {.是否有破甲效果 = true, .破甲时间 = 1}}, 55},
  };
  // The rows named "its own" show that an effect already counts for the hit that brings it: the
  // wound adds 30% to the 50, making 65, and the light mark and armour break add 10%, making 55.
  for (const auto& each : cases) {
    // Each row gets a new enemy, since marks and wounds left by one hit would raise the next.
    敌人_基础属性& enemy = enemy_at(0, "基础护甲: 100");
    const float total = 局内记录::当前游戏输出伤害;
    EXPECT_EQ(damage(enemy, each.hit), each.expected) << each.what;
    // The run's record grows by the damage after armour, not by the attack that was passed in.
    EXPECT_EQ(局内记录::当前游戏输出伤害, total + each.expected);
  }
}

TEST_F(EnemyDamageTest, PlaceDecidesTheBehindAndIsolationBonuses) {
  const 敌人受伤参数 backstab{.传入攻击力 = 10,
                              .传入效果 = {.是否对背后敌人额外伤害 = true, .对背后敌人额外伤害倍数 = 2}};
  const 敌人受伤参数 duel{.传入攻击力 = 10, .传入效果 = {.是否对单体敌人增加伤害 = true, .对单体敌人增加伤害倍数 = 3}};
  敌人_基础属性& ahead = enemy_at(0);
  // The hero stands between the two, facing the one at 0, so this one is at her back and takes
  // double.
  敌人_基础属性& behind = enemy_at(-30);
  EXPECT_EQ(damage(ahead, backstab), 10);
  EXPECT_EQ(damage(behind, backstab), 20);
  EXPECT_EQ(damage(ahead, duel), 30);
  // An enemy 3 away ends the isolation, and the bonus of 3 times goes with it. The one 30 away did
  // not count as company.
  enemy_at(3);
  EXPECT_EQ(damage(ahead, duel), 10);
}

TEST_F(EnemyDamageTest, DefencesStopOnlyTheHitsTheyAreFor) {
  using E = 敌人_基础属性;
  // No position is given for the sword, so its side is the hero's, while `from_right` names a
  // point to the right of the enemy.
  const 敌人受伤参数 sword{.传入攻击力 = 10, .传入是否角色攻击 = true};
  const 敌人受伤参数 from_right{.传入攻击力 = 10, .传入攻击物体位置 = {5, 0}};
  const 敌人受伤参数 crushing{.传入攻击力 = 10, .传入是否角色攻击 = true, .传入效果 = {.是否有破除防御效果 = true}};
  const 敌人受伤参数 fire{.传入攻击力 = 10, .传入是否火焰攻击 = true};
  const 敌人受伤参数 tick{.传入攻击力 = 10, .传入是否负面效果伤害 = true};
  // The hero is on the left.
  const struct {
    // A pointer to member lets each row name the one defence that is switched on. 是否格挡 goes by
    // side and 是否全身格挡 does not, but a crushing hit breaks both. 是否弹反状态 goes by who strikes: facing
    // right, it stops the hero's sword from behind and lets the other hit through from the front.
    // 是否隐藏无敌 stops even a crushing hit.
    bool E::*defence;
    bool faces_right;
    const 敌人受伤参数& hit;
    bool lands;
  } cases[] = {
      {&E::是否格挡, false, sword, false},       {&E::是否格挡, true, sword, true},
      {&E::是否格挡, true, from_right, false},   {&E::是否格挡, false, crushing, true},
      {&E::是否格挡, false, tick, true},         {&E::是否格挡, true, tick, true},
      {&E::是否全身格挡, true, sword, false},    {&E::是否全身格挡, true, crushing, true},
      {&E::是否弹反状态, true, sword, false},    {&E::是否弹反状态, true, from_right, true},
      {&E::是否免疫火焰攻击, true, fire, false}, {&E::是否免疫火焰攻击, true, sword, true},
      {&E::是否隐藏无敌, true, crushing, false},
  };
  for (const auto& each : cases) {
    E& enemy = enemy_at();
    enemy.*each.defence = true;
    enemy.face(each.faces_right);
    // The pointer difference gives the row's index, counted from 0.
    EXPECT_EQ(damage(enemy, each.hit), each.lands ? 10 : 0) << "case " << &each - cases;
  }
}

TEST_F(EnemyDamageTest, NeitherATickNorAHitOnAnAttackerInterrupts) {
  敌人_基础属性& enemy = enemy_at();
  // The tick comes before the attack and the plain hit during it, and neither may leave a flinch
  // or a knockback. The same plain hit after the attack does play the clip.
  enemy.敌人受伤({.传入攻击力 = 1, .传入是否负面效果伤害 = true});
  enemy.开始攻击();
  enemy.敌人受伤({.传入攻击力 = 1});
  EXPECT_FALSE(enemy.是否播放受伤动画() || enemy.是否击退());
  enemy.结束攻击();
  enemy.敌人受伤({.传入攻击力 = 1});
  EXPECT_EQ(enemy.skeletonAnimation->current(), "injured");
}

TEST_F(EnemyDamageTest, AnAirborneEnemyIsKeptUpOnlySoOften) {
  敌人_基础属性& enemy = enemy_at();
  enemy.被击飞(击飞方式::垂直, 1);
  // It has to be off the ground already, so that the hits below count as hits in the air.
  run(0.3f);
  std::vector<float> speeds;
  for (int i = 0; i < 4; ++i) {
    enemy.敌人受伤({.传入攻击力 = 1, .传入是否角色攻击 = true, .传入被击飞方式 = 击飞方式::垂直, .传入击飞力度 = 1});
    // Dividing by the enemy's own launch strength gives the share of a full launch. Three hits
    // lift it again at 0.6 each, and the fourth gives no lift, so it cannot be juggled for ever.
    speeds.push_back(enemy.刚体->velocity.y / enemy.击飞力度_垂直);
  }
  EXPECT_THAT(speeds, testing::Pointwise(testing::FloatEq(), {0.6f, 0.6f, 0.6f, 0.0f}));
}

TEST_F(EnemyDamageTest, RingsGatherOnTheEnemyAndTheNextHitSetsThemOff) {
  敌人_基础属性& enemy = enemy_at();
  敌人受伤参数 hit{.传入攻击力 = 10,
                   .传入效果 = {.灼烧时间 = 3,
                                .是否有四环效果 = true,
                                .环效果类型 = "暴击",
                                .环效果最大数量 = 4,
                                .是否有环特效在敌人身上出现 = true}};
  const Object& rings = *enemy.敌人通用脚本->环_多个对象池;
  // Each of the first four hits does its plain 10 and adds a ring. The fifth finds the rings full,
  // does 30 and uses them all up.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(damage(enemy, hit), 10);
  EXPECT_EQ(rings.child_count(), 4);
  EXPECT_EQ(damage(enemy, hit), 30);
  EXPECT_EQ(rings.child_count(), 0);

  hit.传入效果.环效果类型 = "灼烧";
  for (int i = 0; i < 4; ++i) enemy.敌人受伤(hit);
  // Rings lapse within 2.1 s. Had the first four still counted, the next hit would have set off
  // the burn; instead it takes four new ones and then a fifth.
  run(2.1f);
  for (int i = 0; i < 4; ++i) enemy.敌人受伤(hit);
  EXPECT_FALSE(enemy.敌人负面效果脚本->是否灼烧中) << "the first four had lapsed";
  enemy.敌人受伤(hit);
  EXPECT_TRUE(enemy.敌人负面效果脚本->是否灼烧中);
}

TEST_F(EnemyDamageTest, AComboStacksUpToItsLimit) {
  hero->武器连击->连击效果达到次数 = 2;
  hero->武器连击->连击效果叠加最大层数 = 2;
  敌人_基础属性& enemy = enemy_at();
  // The second hit reaches the count of 2 and adds the first layer, worth half the attack: 15. The
  // third adds another: 20. The fourth stays there because two layers are the limit.
  for (const int expected : {10, 15, 20, 20}) {
    EXPECT_EQ(damage(enemy, {.传入攻击力 = 10, .传入效果 = {.是否有连击效果 = true, .连击效果类型 = "叠加伤害"}}),
              expected);
  }
}

TEST_F(EnemyDamageTest, EnchantedLightningStrikesTwiceForHalf) {
  敌人_基础属性& enemy = enemy_at(0, "是否会被击退: false");
  // A critical strike would spoil the exact sum.
  hero->属性_当前暴击率 = 0;
  enemy.敌人受伤({.传入攻击力 = 100, .传入效果 = {.是否附魔感电 = true}});
  run(1);
  // The hit takes 100 and the two strikes 50 each: 1000 - 100 - 2 × 50 = 800.
  EXPECT_EQ(enemy.属性_生命值, 800);
}

TEST_F(EnemyDamageTest, ExecutionTakesWhatIsLeftOfTheNearlyDead) {
  const struct {
    bool boss;
    int health, taken;
  } cases[] = {{false, 201, 1}, {false, 200, 200}, {true, 101, 1}, {true, 100, 100}};
  // An ordinary enemy is executed at 200 health or less and a boss at 100 or less. The health
  // before the hit decides: at 201 it loses only 1, although that leaves it with 200.
  for (const auto& each : cases) {
    敌人_基础属性& enemy = enemy_at();
    enemy.是否boss = each.boss;
    enemy.属性_生命值 = each.health;
    EXPECT_EQ(damage(enemy, {.传入攻击力 = 1, .传入效果 = {.是否有处决效果 = true}}), each.taken);
  }
}

/// Hits an enemy from inside another hit, as a blessing's effect may: it acts when the pool hands it out.
struct Echo : Component {
  // It is empty until the test sets it, and empty again once the echo has struck.
  Handle<敌人_基础属性> target;

  void on_enable() override {
    // The target is cleared before the hit goes out, so an effect enabled again by that very hit
    // cannot strike a second time or recurse.
    if (target) std::exchange(target, nullptr)->敌人受伤({.传入攻击力 = kLethal});
  }
};

TEST_F(EnemyDamageTest, AHitFromInsideAHitOrADeathKillsOnlyOnce) {
  // The first kind appears as the hit lands and the second as the enemy dies, so the inner killing
  // blow arrives at two different points of the outer one.
  for (const 池 kind : {池::拳击中, 池::能量特效}) {
    敌人_基础属性& enemy = enemy_at();
    const Handle<Object> effect = 对象池::获得(kind, {0, 30});
    effect->add<Echo>().target = enemy;
    // Back in the pool with its echo armed, the effect strikes when the hit below brings it out.
    对象池::返回(effect);
    const int kills = 存储控制器::累计击败敌人;
    enemy.敌人受伤({.传入攻击力 = kLethal, .传入击中特效类型 = "拳击中"});
    // An empty target proves that the inner hit took place; without this the kill count could pass
    // for the wrong reason.
    EXPECT_EQ(effect->get<Echo>()->target, nullptr);
    EXPECT_EQ(存储控制器::累计击败敌人, kills + 1);
  }
}

TEST_F(EnemyDeathTest, ItLeavesItsHolderAtOnceAndItsRingsToThePool) {
  const Handle<敌人_基础属性> enemy = enemy_at();
  enemy->敌人负面效果脚本->多环效果最大数量 = 4;
  enemy->敌人负面效果脚本->触发多环效果(true);
  const Handle<Object> ring = enemy->敌人通用脚本->环_多个对象池->child(0);
  enemy->敌人受伤({.传入攻击力 = 1000});
  // The holder must be empty in the same call, while the enemy object itself goes only with the
  // next frame.
  EXPECT_EQ(holder.child_count(), 0);
  EXPECT_EQ(out(池::死亡效果), 1);
  EXPECT_EQ(out(池::能量特效), 1);
  run_frames(1);
  EXPECT_FALSE(enemy);
  // The ring was a child of the enemy. Had it not gone back to the pool first, it would have been
  // destroyed along with it.
  EXPECT_TRUE(ring);
}

TEST_F(EnemyDeathTest, DropsGrowWithTheRealmAndTheHerosBonus) {
  角色状态::当前角色 = "机械师";
  局内状态::当前难度 = 2;
  敌人_基础属性& boss = enemy_at(0, "是否boss: true");
  // Half of 3 rounds down to 1, which makes 4, and the second realm doubles that to 8. With the
  // occasional extra part it is 5 doubled: 10.
  hero->属性_当前掉落资源 = 50;
  boss.敌人受伤({.传入攻击力 = kLethal});
  // Three parts and half as many again, twice over; one time in ten another part drops besides.
  EXPECT_THAT(out(池::资源_零件), testing::AnyOf(8, 10));
}

TEST_F(EnemyDeathTest, SilverFindsAHeroWhoWasNeverSeen) {
  enemy_at(0, "是否死亡掉落银子: true").敌人受伤({.传入攻击力 = kLethal});
  const int coins = out(池::资源_银子);
  EXPECT_TRUE(coins >= 2 && coins <= 5) << coins;
  // The coins reach the hero by themselves and go back to the pool, and only then is the silver
  // credited.
  EXPECT_TRUE(run_until([] { return out(池::资源_银子) == 0; }));
  EXPECT_GT(资源状态::资源_银子, 0);
}

TEST_F(EnemyDeathTest, ThePoisonCloudHurtsAfterItsOwnerIsGone) {
  // The cloud is left only by chance, so enemies are killed until one appears, 30 at most.
  for (int tries = 0; tries < 30 && out(池::巨蛇毒雾) == 0; ++tries) {
    enemy_at(0, "是否死后留下毒雾: true, 基础攻击力: 60").敌人受伤({.传入攻击力 = kLethal});
  }
  const Object& cloud = *find_object("巨蛇毒雾");
  // The cloud carries 30% of its owner's attack: 60 × 0.3 = 18. It has to hold the number itself,
  // since the owner is gone when it hurts.
  EXPECT_EQ(cloud.get<敌人攻击碰撞>()->攻击力, 18);
  put_hero(cloud.position().x);
  run(1);
  EXPECT_GT(hero_lost(), 10);
}

TEST_F(EnemyDeathTest, ABossEndsItsLevelAndTheLastOneTheRun) {
  局内状态::关卡_最高 = 2;
  局内状态::关卡层数_当前 = 7;
  敌人_基础属性& boss = enemy_at(0, "是否boss: true, 是否boss血量: true, 声望: 20");
  const Handle<boss血量> bar = boss.boss血量脚本;
  boss.敌人受伤({.传入攻击力 = 400});
  // 400 of 1000 health is lost, so the bar is 0.6 full.
  EXPECT_FLOAT_EQ(bar->血量->fill, 0.6f);

  boss.敌人受伤({.传入攻击力 = kLethal});
  run_frames(1);
  EXPECT_FALSE(bar);
  EXPECT_EQ(门派状态::声望, 20);
  // The level goes from 1 to 2 and the floor from 7 back to 0. The run is not won yet, because
  // level 2 is the last and its boss still lives.
  EXPECT_EQ(局内状态::关卡_当前, 2);
  EXPECT_EQ(局内状态::关卡层数_当前, 0);
  EXPECT_TRUE(find_object("祝福"));
  EXPECT_FALSE(局内状态::是否通关);

  enemy_at(0, "是否boss: true").敌人受伤({.传入攻击力 = kLethal});
  EXPECT_TRUE(局内状态::是否通关);
}

TEST_F(EnemyDeathTest, ItStillDiesWithNoHeroRegionSpawnerOrFightTrigger) {
  const Handle<敌人_基础属性> boss = enemy_at(0, "是否boss: true, 是否死亡掉落银子: true");
  // Everything the death would turn to is taken away, starting with the hero. The state set below
  // then asks for a boss room and a region fight that the scene does not have.
  hero->object().destroy();
  run_frames(1);
  局内状态::当前房间类型 = "boss";
  局内状态::是否区域战斗 = true;
  局内状态::关卡_当前 = 局内状态::关卡_最高;
  boss->敌人受伤({.传入攻击力 = kLethal, .传入是否角色攻击 = true, .传入是否可以被击飞 = true});
  run_frames(1);
  EXPECT_FALSE(boss);
  EXPECT_TRUE(局内状态::是否通关);
  // Each thing that is absent may cost a warning, but the death must still run through to the end
  // of the run.
  EXPECT_GE(complaints().warning_count, 4);
}

}  // namespace
}  // namespace ink
