// The machines that the Mechanic's skills leave, on their own, near straw enemies.
#include "game/summons/mechanic_objects.h"
#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "game/blessings/blessing_fixture.h"
#include "game/enemies/mover.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_hit_box.h"
#include "game/pool/object_pool.h"
#include "game/summons/skill_objects.h"

namespace ink {
namespace {

class MechanicObjects : public BlessingTest {
 protected:
  MechanicObjects() = default;

  static int shots(池 kind) { return static_cast<int>(out_of_pool(kind).size()); }
  /// How many copies of a kind come out meanwhile, however soon each goes back.
  int fired_during(池 kind, float seconds) {
    int fired = 0;
    for (float t = 0; t < seconds; t += frame_time()) {
      const int before = shots(kind);
      run_frames(1);
      fired += std::max(0, shots(kind) - before);
    }
    return fired;
  }
};

// A copy taken again and again strays from the template's place each time, but never further than once.
TEST_F(MechanicObjects, ReusedRobotsStrayFromTheTemplatesPlaceAndNoFurther) {
  for (int i = 0; i < 40; ++i) {
    const Handle<Object> follower = 对象池::获得(池::跟随机器人, {0, 0});
    const Handle<Object> micro = 对象池::获得(池::微型机器人, {0, 0});
    const 跟随机器人& f = *follower->get<跟随机器人>();
    const 微型机器人& m = *micro->get<微型机器人>();
    ASSERT_GE(f.向后的距离, 2);
    ASSERT_LE(f.向后的距离, 3);
    ASSERT_GE(f.高度, 1.5f);
    ASSERT_LE(f.高度, 2.8f);
    ASSERT_LE(std::abs(m.向后的距离 - 3), 0.5f);
    ASSERT_LE(std::abs(m.高度 - 2), 0.3f);
    对象池::返回(follower.get());
    对象池::返回(micro.get());
  }
}

TEST_F(MechanicObjects, RobotsTrailBehindTheirHeroAndTurnOnlyFromAfar) {
  Object& target = make_object("主人");
  target.set_position({10, 0});
  const Handle<Object> robot = 对象池::获得(池::跟随机器人, {0, 0});
  跟随机器人& follower = *robot->get<跟随机器人>();
  follower.获取位置 = &target;
  follower.移动速度 = 1;
  follower.向后的距离 = 3;
  follower.高度 = 2;
  target.set_local_scale({0, 1});
  run_frames(2);
  EXPECT_EQ(robot->position(), Vec2(0, 0)) << "a target that faces neither way";

  target.set_local_scale({-1, 1});
  run_frames(1);
  EXPECT_NEAR(robot->position().x, 10 + follower.向后的距离, 0.01f);
  EXPECT_NEAR(robot->position().y, follower.高度, 0.01f);
  EXPECT_LT(robot->local_scale().x, 0) << "it was far off, so it turned with the target";
  follower.向后的距离 = follower.高度 = 1;
  target.set_local_scale({1, 1});
  run_frames(1);
  EXPECT_NEAR(robot->position().x, 10 - follower.向后的距离, 0.01f);
  EXPECT_LT(robot->local_scale().x, 0) << "within 3 it keeps its facing";
}

TEST_F(MechanicObjects, TheFollowerShootsTheNearestOfTheGroupItSawUntilTheGroupIsGone) {
  敌人_基础属性& far = straw(4);
  敌人_基础属性& near = straw(-1.5f);
  const Handle<Object> robot = 对象池::获得(池::跟随机器人, {0, 0.7f});
  跟随机器人& follower = *robot->get<跟随机器人>();
  follower.扇形半径 = 4.5f;
  ASSERT_TRUE(run_until([&] { return shots(池::跟随机器人子弹) > 0; }, 1));
  EXPECT_EQ(follower.记录最近的敌人.get(), &near.object());

  // Out of its sight, the group is still remembered.
  robot->set_position({30, 0.7f});
  const int before = shots(池::跟随机器人子弹);
  run(0.6f);
  EXPECT_GT(shots(池::跟随机器人子弹), before);

  far.object().destroy();
  near.object().destroy();
  run(0.6f);
  EXPECT_FALSE(follower.记录最近的敌人);
}

TEST_F(MechanicObjects, TheMicroRobotShootsAheadOnlyWhileItsFanSeesSomething) {
  const Handle<Object> robot = 对象池::获得(池::微型机器人, {0, 0.7f});
  EXPECT_EQ(fired_during(池::微型机器人子弹, 1), 0);
  straw(-2);
  EXPECT_EQ(fired_during(池::微型机器人子弹, 0.55f), 1);
  robot->get<微型机器人>()->射线数量 = 0;
  EXPECT_EQ(fired_during(池::微型机器人子弹, 1), 0) << "no rays, no sight";
}

// Its first look is a second after it is put down; a lifetime that ends during an attack lets the laser out first.
TEST_F(MechanicObjects, TheTurretFiresItsLastLaserBeforeItGoes) {
  straw(2);
  const Handle<Object> turret = 对象池::获得(池::固定炮台, {0, 0.7f});
  固定炮台& gun = *turret->get<固定炮台>();
  gun.攻击时间 = 5;
  gun.返回对象池计时器.start(1.1f);
  run(0.95f);
  EXPECT_EQ(shots(池::固定炮台激光), 0);
  EXPECT_EQ(fired_during(池::固定炮台激光, 0.35f), 1);
  EXPECT_EQ(turret->get<Skeleton>()->current(), "攻击") << "its time ran out during the attack";
  ASSERT_TRUE(run_until([&] { return turret->get<Skeleton>()->current() == "死亡"; }, 0.5f));
  EXPECT_TRUE(run_until([&] { return !turret->active(); }, 0.6f));
}

TEST_F(MechanicObjects, TheCannonFiresTwoShellsAndOneMoreForEachOriginPower) {
  敌人_基础属性& enemy = straw(1);
  for (const int powers : {0, 3}) {
    SCOPED_TRACE(powers);
    if (powers > 0) carry_tags("造物", powers * 2);
    对象池::全部返回();
    const Handle<Object> cannon = 对象池::获得(池::追踪炮, {0, 0.7f});
    run(1.4f);
    EXPECT_EQ(shots(池::追踪炮子弹), 0);
    run(0.15f);
    ASSERT_EQ(shots(池::追踪炮子弹), 2 + powers);
    for (Object* shell : out_of_pool(池::追踪炮子弹)) {
      const 追踪枪子弹& homing = *shell->get<追踪枪子弹>();
      EXPECT_TRUE(homing.是否追踪);
      EXPECT_NEAR(homing.前往位置.x, enemy.position().x, 0.5f);
    }
    对象池::返回(cannon.get());
  }
}

// The strikes go on while anyone is held, and the last to leave stops them.
TEST_F(MechanicObjects, TheMagnetTrapHoldsAndStrikesUntilTheLastEnemyLeaves) {
  Object& trap = make("{磁力陷阱: {技能序号: 2}, children: {触发: {磁力陷阱触发: {磁力陷阱脚本: ..}}}}");
  磁力陷阱触发& trigger = *trap.get_in_children<磁力陷阱触发>();
  敌人_基础属性& first = straw(20);
  敌人_基础属性& second = straw(22);
  run_frames(2);
  EXPECT_EQ(trigger.技能序号, 2);
  trigger.on_trigger_enter(first.object());
  trigger.on_trigger_enter(second.object());
  EXPECT_TRUE(first.敌人负面效果脚本->是否禁锢中);
  EXPECT_EQ(fired_during(池::磁力闪电, 0.9f), 0) << "the first strike waits its interval";
  EXPECT_EQ(fired_during(池::磁力闪电, 0.15f), 1);

  trigger.on_trigger_exit(first.object());
  EXPECT_FALSE(first.敌人负面效果脚本->是否禁锢中);
  EXPECT_TRUE(second.敌人负面效果脚本->是否禁锢中);
  EXPECT_EQ(fired_during(池::磁力闪电, 1), 1);

  trigger.on_trigger_exit(second.object());
  EXPECT_EQ(fired_during(池::磁力闪电, 2), 0);

  // One still inside when the trap goes is let go.
  trigger.on_trigger_enter(first.object());
  trap.set_active(false);
  EXPECT_FALSE(first.敌人负面效果脚本->是否禁锢中);
}

// A grenade lies where it lands until its fuse runs out, unless an enemy touches it first; its burst hurts all about it
// as the slot that threw it.
TEST_F(MechanicObjects, AGrenadeLiesOnTheFloorUntilItsFuseOrAnEnemyBurstsIt) {
  敌人_基础属性& near = straw(3);
  const Handle<Object> grenade = 对象池::获得(池::手榴弹, {0, 1}, {.移动角度 = 70});
  grenade->get<自动移动>()->技能序号 = 2;
  run(0.8f);
  ASSERT_TRUE(grenade->active());
  EXPECT_NEAR(grenade->position().y, 0, 0.3f) << "it lies on the floor";
  EXPECT_LT(grenade->position().x, 2.5f) << "short of the enemy";
  ASSERT_TRUE(run_until([&] { return !grenade->active(); }, 0.6f)) << "the fuse";
  ASSERT_EQ(shots(池::手榴弹爆炸), 1);
  EXPECT_EQ(out_of_pool(池::手榴弹爆炸).front()->get<角色攻击碰撞>()->手动传入技能序号, 2);
  run(0.2f);
  EXPECT_GT(damage_to(near), 0);

  // Thrown flat at an enemy, it bursts on it long before its fuse.
  对象池::全部返回();
  const Handle<Object> flat = 对象池::获得(池::手榴弹, {1, 0.6f}, {.移动角度 = 0});
  EXPECT_TRUE(run_until([&] { return !flat->active(); }, 0.5f));
  EXPECT_EQ(shots(池::手榴弹爆炸), 1);
}

TEST_F(MechanicObjects, TheRailgunFieldSlowsWhatIsInsideUntilItLeaves) {
  Object& field = make("{电磁炮领域: {}}");
  电磁炮领域& area = *field.get<电磁炮领域>();
  struct Case {
    int speed, slow;
  };
  for (const Case& c : {Case{7, -4}, {0, 0}}) {
    敌人_基础属性& enemy = straw(20);
    enemy.基础移动速度 = c.speed;
    area.on_trigger_enter(enemy.object());
    EXPECT_EQ(enemy.感电减速移动速度, c.slow);
    EXPECT_TRUE(enemy.敌人负面效果脚本->是否感电中);
    area.on_trigger_exit(enemy.object());
    EXPECT_EQ(enemy.感电减速移动速度, 0);
    EXPECT_FALSE(enemy.敌人负面效果脚本->是否感电中);
  }
  // A timed shock of its own outlasts the field, whose slow goes at once.
  敌人_基础属性& enemy = straw(24);
  enemy.基础移动速度 = 10;
  enemy.敌人负面效果脚本->触发感电效果(5);
  area.on_trigger_enter(enemy.object());
  area.on_trigger_exit(enemy.object());
  EXPECT_TRUE(enemy.敌人负面效果脚本->是否感电中);
  EXPECT_EQ(enemy.感电减速移动速度, 0);
}

}  // namespace
}  // namespace ink
