/*
 * Checks a single enemy's body and state: how its stats grow, what it senses, and how it is
 * knocked back, launched, parried and freed again. The tests place an enemy, act on it directly or
 * through a hit, let time run, and read its state flags, clip and position. `summon` leaves the
 * enemy in its entrance, when it cannot be hurt, while `enemy_at` gives one that is ready. An
 * enemy that stays busy after a hit or launch would never act again, so many tests end by waiting
 * for it to come free.
 */
#include "engine/ui/image.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/run/run_state.h"
#include "sparring_test.h"

namespace ink {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class EnemyTest : public SparringTest {
 protected:
  /// The clips that it plays from now until it idles.
  std::vector<std::string> clips_until_idle(敌人_基础属性& enemy) {
    std::vector<std::string> clips;
    EXPECT_TRUE(run_until([&] {
      const std::string& clip = enemy.skeletonAnimation->current();
      // A clip is noted when it differs from the one before, so a clip that lasts many frames
      // appears once. The closing "idle" is part of the list, and an enemy that is idle already
      // gives just that.
      if (!clip.empty() && (clips.empty() || clips.back() != clip)) clips.push_back(clip);
      return clip == "idle";
    }));
    return clips;
  }
};

TEST_F(EnemyTest, StatsGrowWithRealmLevelAndFloor) {
  const struct {
    int realm, level, floor;
    std::pair<int, int> health, attack, armour;
  } cases[] = {
      {1, 1, 1, {1000, 1000}, {100, 100}, {30, 30}}, {3, 1, 9, {1600, 1600}, {250, 250}, {75, 75}},
      {1, 2, 3, {1200, 1400}, {110, 130}, {38, 40}}, {2, 3, 4, {2600, 3380}, {270, 330}, {70, 80}},
      {1, 2, 8, {2000, 2200}, {180, 200}, {42, 46}},
  };
  const auto within = [](std::pair<int, int> bounds) { return AllOf(Ge(bounds.first), Le(bounds.second)); };
  // In the first level the values are exact and the floor adds nothing: the third realm alone
  // takes health from 1000 to 1600, attack from 100 to 250 and armour from 30 to 75. Later levels
  // roll within a range, ends included.
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("realm {}, level {}, floor {}", each.realm, each.level, each.floor));
    局内状态::当前难度 = each.realm;
    局内状态::关卡_当前 = each.level;
    局内状态::关卡层数_当前 = each.floor;
    // The realm, level and floor are set before this, because the enemy works out its stats from
    // them as it appears.
    敌人_基础属性& enemy = summon(0, "基础攻击力: 100, 基础护甲: 30");
    EXPECT_THAT(enemy.属性_生命值, within(each.health));
    EXPECT_THAT(enemy.属性_护甲, within(each.armour));
    // Working it out again must not compound the growth.
    enemy.敌人攻击力赋值();
    EXPECT_THAT(enemy.属性_攻击力, within(each.attack));
  }
}

TEST_F(EnemyTest, IsInvincibleUntilItsEntranceEnds) {
  敌人_基础属性& enemy = summon();
  EXPECT_EQ(damage(enemy, {.传入攻击力 = 10}), 0);
  // The blow does nothing, yet the player still sees a text for it.
  EXPECT_EQ(out(池::伤害文本), 1);
  EXPECT_TRUE(enemy.busy());
  run(1);
  EXPECT_FALSE(enemy.busy());
  EXPECT_EQ(damage(enemy, {.传入攻击力 = 10}), 10);
}

TEST_F(EnemyTest, SensesTheHeroByRangeAndSide) {
  敌人_基础属性& enemy = enemy_at();
  const struct {
    float hero_x;
    bool faces_right, ahead, behind, mid_range, melee;
  } cases[] = {
      {9, true, false, false, false, false}, {5, true, true, false, false, false},
      {2, true, true, false, true, false},   {1, true, true, false, true, true},
      {-2, true, false, true, false, false}, {-5, false, true, false, false, false},
      {2, false, false, true, false, false},
  };
  // Facing right, it notices the hero 5 ahead but not 9. It feels her 2 behind but not 5, so its
  // reach to the rear is shorter. Mid range takes in 2 and melee only 1, both only to the front.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.hero_x);
    put_hero(each.hero_x);
    enemy.face(each.faces_right);
    // The senses are refreshed as frames run, so they lag behind a hero who has just been moved.
    run_frames(2);
    EXPECT_EQ(enemy.是否前方有角色, each.ahead);
    EXPECT_EQ(enemy.是否后方有角色, each.behind);
    EXPECT_EQ(enemy.是否到达中程攻击位置, each.mid_range);
    EXPECT_EQ(enemy.是否到达近战攻击位置, each.melee);
  }
}

TEST_F(EnemyTest, AFanOfOneRayLooksStraightAhead) {
  // A fan spreads its angle over the gaps between rays, and one ray has no gap. It must look along
  // the middle and not along an edge of the 90 degrees, or it would miss the hero straight ahead.
  敌人_基础属性& enemy = enemy_at(0, "射线数量: 1, 扇形角度: 90");
  put_hero(6);
  run_frames(2);
  EXPECT_TRUE(enemy.是否到达远程攻击位置);
}

TEST_F(EnemyTest, FeelsLedgesAndWalls) {
  // The ground ends between its feet here: the left one stands on it and the right one hangs over
  // the edge.
  敌人_基础属性& at_ledge = enemy_at(99.8f);
  EXPECT_TRUE(at_ledge.是否左脚在可跳穿平台上);
  EXPECT_FALSE(at_ledge.是否右脚在可跳穿平台上);
  // The wall is 1 wide around x = 1, so its near face is at 0.5, within the enemy's reach.
  block({1, 1}, {1, 2});
  敌人_基础属性& at_wall = enemy_at(0);
  EXPECT_TRUE(at_wall.是否前方有墙壁);
  EXPECT_FALSE(at_wall.是否后方有墙壁);
}

TEST_F(EnemyTest, IsKnockedAwayFromTheHeroUnlessAWallIsBehind) {
  敌人_基础属性& enemy = enemy_at();
  enemy.敌人受伤({.传入攻击力 = 1, .传入是否角色攻击 = true});
  run(1);
  // Struck from the left, it turns to the hero and slides to the right, which puts its back to
  // where the wall comes next.
  EXPECT_FALSE(enemy.faces_right());
  EXPECT_THAT(enemy.position().x, AllOf(Ge(0.2f), Le(1)));

  // The wall's near face is 0.95 - 0.5 = 0.45 from the enemy's middle. Two frames let it feel the
  // wall, and then the same hit must not push it.
  block({enemy.position().x + 0.95f, 1}, {1, 2});
  run_frames(2);
  enemy.敌人受伤({.传入攻击力 = 1, .传入是否角色攻击 = true});
  EXPECT_FALSE(enemy.是否击退());
}

TEST_F(EnemyTest, ALaunchRunsThroughItsClipsAndLandsAwayFromTheHero) {
  敌人_基础属性& enemy = enemy_at();
  enemy.被击飞(击飞方式::方向, 1);
  EXPECT_THAT(clips_until_idle(enemy), testing::ElementsAre("fly_1", "fly_2", "fly_3", "fly_4", "idle"));
  EXPECT_GT(enemy.position().x, 1);
  // It stays busy for a short while after "idle" has begun, so the end of the clips is not yet the
  // end of the state.
  EXPECT_TRUE(run_until([&] { return !enemy.busy(); }, 1));
}

TEST_F(EnemyTest, ALaunchThatEndsGentlyOrGoesNowhereStillSetsItFree) {
  const 敌人受伤参数 launch{
      .传入攻击力 = 1, .传入是否可以被击飞 = true, .传入被击飞方式 = 击飞方式::垂直, .传入击飞力度 = 1};
  敌人_基础属性& caught = enemy_at();
  caught.敌人受伤(launch);
  ASSERT_TRUE(run_until([&] { return caught.skeletonAnimation->current() == "fly_2"; }));
  // The block's top is 0.12 - 0.1 = 0.02 below the enemy, so it lands almost at once, with hardly
  // any speed. A landing that waited for a hard fall would leave it stuck.
  block({0, caught.position().y - 0.12f}, {4, 0.2f});
  EXPECT_TRUE(run_until([&] { return !caught.busy(); }, 2));

  敌人_基础属性& grounded = enemy_at(10);
  grounded.敌人受伤({.传入攻击力 = 1});
  // With no force it never leaves the ground, so there is no landing to end the launch, and it has
  // to be freed some other way.
  grounded.被击飞(击飞方式::垂直, 0);
  EXPECT_TRUE(run_until([&] { return !grounded.busy(); }, 2));
}

TEST_F(EnemyTest, AJumpOfItsOwnIsNoLaunchUnlessItIsStruckInTheAir) {
  敌人_基础属性& hopper = enemy_at();
  hopper.跳跃({0, 8});
  bool took_it_for_a_flight = false;
  ASSERT_TRUE(run_until([&] {
    // The flag gathers every frame of the jump, so even a single frame of flight would show.
    took_it_for_a_flight |= hopper.是否被击飞中() || hopper.skeletonAnimation->current().starts_with("fly_");
    return !hopper.是否跳跃中();
  }));
  EXPECT_FALSE(took_it_for_a_flight);
  // It lands as it left, without the pause that ends a flight.
  EXPECT_EQ(hopper.状态(), 敌人状态::闲置);
  EXPECT_FALSE(hopper.busy());

  // The same jump, struck after 0.2 s, becomes a full launch and plays each of its clips.
  hopper.跳跃({0, 8});
  run(0.2f);
  hopper.被击飞(击飞方式::垂直, 1);
  EXPECT_THAT(clips_until_idle(hopper), testing::ElementsAre("fly_1", "fly_2", "fly_3", "fly_4", "idle"));
}

TEST_F(EnemyTest, AHitInTheAirKeepsItHurtUntilItLandsAndTheDeadStayDead) {
  敌人_基础属性& enemy = enemy_at();
  enemy.敌人受伤({.传入攻击力 = 1, .传入是否可以被击飞 = true, .传入被击飞方式 = 击飞方式::垂直, .传入击飞力度 = 1});
  ASSERT_TRUE(enemy.是否被击飞中() && enemy.是否播放受伤动画());
  // Nothing attacks from a launch.
  enemy.开始攻击();
  EXPECT_TRUE(enemy.是否被击飞中());
  ASSERT_TRUE(run_until([&] { return !enemy.是否被击飞中(); }, 3));
  // Landing ends the flight but not the flinch, which still has to run out before the enemy is
  // free.
  EXPECT_TRUE(enemy.是否播放受伤动画());
  EXPECT_TRUE(run_until([&] { return !enemy.busy(); }, 2));

  // A blow equal to its remaining health kills it. No frame runs before the checks, so the dead
  // enemy is still there to be asked, and neither an attack nor a launch may take it out of that
  // state.
  enemy.敌人受伤({.传入攻击力 = enemy.属性_生命值});
  enemy.开始攻击();
  enemy.被击飞(击飞方式::垂直, 1);
  EXPECT_TRUE(enemy.是否死亡());
}

TEST_F(EnemyTest, AParryClosesTheAttackAndBreaksSuperArmour) {
  敌人_基础属性& enemy = enemy_at(0, "是否可以被击飞: false, 是否可以被破掉霸体: true");
  enemy.开始攻击();
  // The events are sent by hand in place of the attack clip. They open the parry window, let the
  // box launch the hero and start the dash, and the parry has to close all three.
  for (const char* event : {"弹反状态", "击飞", "冲刺位移"}) enemy.skeletonAnimation->events.emit(event);
  const 敌人攻击碰撞& box = *enemy.敌人通用脚本->敌人攻击碰撞脚本;
  ASSERT_TRUE(box.是否弹反状态 && box.是否可以击飞角色 && enemy.是否冲刺中());

  enemy.播放弹反动画(true, {});
  EXPECT_THAT(clips_until_idle(enemy), testing::ElementsAre("injured_tanfang", "idle"));
  EXPECT_FALSE(enemy.是否攻击状态() || enemy.是否弹反状态 || enemy.是否冲刺中() || box.是否弹反状态 ||
               box.是否可以击飞角色);
  // The enemy began as one that cannot be launched. The parry takes that protection away because
  // its second setting allows it.
  EXPECT_TRUE(enemy.是否可以被击飞);
}

TEST_F(EnemyTest, TheSmallBarShowsAfterAHitAndNeverReadsMirrored) {
  敌人_基础属性& enemy = enemy_at();
  EXPECT_EQ(enemy.血量显示->color.a, 0);
  enemy.敌人受伤({.传入攻击力 = 250, .传入是否角色攻击 = true});
  run_frames(1);
  EXPECT_EQ(enemy.血量显示->color.a, 1);
  EXPECT_FLOAT_EQ(enemy.血量显示->fill, 0.75f);
  // The enemy faces left here, so its body is mirrored. Only then does the check on the bar's own
  // scale mean anything.
  EXPECT_FALSE(enemy.faces_right());
  EXPECT_GT(enemy.血量->scale().x, 0);
  // The bar fades by itself once its display time has passed.
  run(enemy.血量隐藏时间);
  EXPECT_EQ(enemy.血量显示->color.a, 0);
}

}  // namespace
}  // namespace ink
