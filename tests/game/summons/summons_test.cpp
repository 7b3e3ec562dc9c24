/*
 * Summons are taken from the object pool, or brought by a carried blessing, and judged as time
 * runs by the damage to straw enemies and by which copies are still out. The fan differs: it is a
 * plain value, asked directly with no frames run.
 */
#include "game/blessings/blessing_fixture.h"
#include "game/pool/object_pool.h"
#include "game/summons/fan_detection.h"
#include "game/world/movers.h"

namespace ink {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Summons = BlessingTest;

TEST_F(Summons, AFanTriesItsRaysByAngleAndListsEachEnemyOnce) {
  Object& ahead = straw(1).object();
  Object& behind = straw(-4).object();
  straw(20);
  Object& summon = make_object("召唤物");
  扇形检测 fan{.起点 = {0, 0.7f}, .射线数量 = 31, .敌人 = LayerMask::of({"敌人"})};

  // Angle decides, not distance: the enemy 4 away comes before the one 1 away.
  EXPECT_EQ(fan.第一个敌人(), &behind);
  EXPECT_THAT(fan.所有敌人(), testing::ElementsAre(&behind, &ahead));
  fan.射线数量 = 1;
  EXPECT_EQ(fan.第一个敌人(), &ahead);
  summon.set_local_scale({-1, 1});
  fan.朝向 = facing_of(summon);
  EXPECT_EQ(fan.第一个敌人(), &behind);
  fan.射线数量 = 0;
  EXPECT_FALSE(fan.第一个敌人());
}

TEST_F(Summons, TheSpiritBeastKeepsAttackingTheNearestEnemy) {
  const 敌人_基础属性& far = straw(6.5f);
  const 敌人_基础属性& near = straw(-5);
  对象池::获得(池::虚幻灵兽, {0, 0.8f});
  ASSERT_TRUE(run_until([&] { return damage_to(near) > 0 || damage_to(far) > 0; }));
  const int first = damage_to(near);
  run(4);
  // Had the far enemy been hit first, `first` would be 0 and this would hold trivially; the next
  // check rules that out.
  EXPECT_GE(damage_to(near), 3 * first);
  EXPECT_EQ(damage_to(far), 0);
}

TEST_F(Summons, TheGhostWaitsAndThenWalksTheWayTheHeroFaced) {
  carry("祝福_幽灵体");
  hero->object().set_local_scale({-1, 1});
  const 敌人_基础属性& enemy = straw(-0.5f);
  ASSERT_TRUE(run_until([] { return !out_of_pool(池::幽灵体).empty(); }));
  const Object& ghost = *out_of_pool(池::幽灵体).front();
  run(0.9f);
  EXPECT_EQ(damage_to(enemy), 0);
  run(0.6f);
  EXPECT_GT(damage_to(enemy), 0);
  EXPECT_LT(ghost.position().x, -2);
}

TEST_F(Summons, AFormationTakesBackOnlyWhatStillCirclesIt) {
  carry_tags("造物", 2);
  对象池::获得(池::剑阵中心, {10, 5});
  run(3);
  ASSERT_THAT(out_of_pool(池::剑阵), SizeIs(4));
  // As though one had hit an enemy: the next formation reuses it.
  对象池::返回(out_of_pool(池::剑阵).front());
  const Handle<Object> second = 对象池::获得(池::剑阵中心, {-10, 5});

  // The first centre is now 6.5 s old and the second 3.5 s. The first took back its three
  // remaining swords but not the one that the second had reused.
  run(3.5f);
  ASSERT_THAT(out_of_pool(池::剑阵), SizeIs(4));
  for (const Object* sword : out_of_pool(池::剑阵))
    EXPECT_EQ(sword->get<围绕环绕移动>()->传入围绕位置.get(), second.get());
  run(3);
  EXPECT_THAT(out_of_pool(池::剑阵), IsEmpty());
  EXPECT_THAT(out_of_pool(池::剑阵中心), IsEmpty());
}

TEST_F(Summons, LightOrbsComeHomeFromAnyDirection) {
  for (int i = 0; i < 24; ++i) {
    对象池::获得(池::光球, direction_of(i * 15.0f) * (i * 0.4f), {.传入目标位置 = hero->角色中点位置});
  }
  // Some must still be flying here, or orbs that vanished at once would pass the last check.
  run(0.5f);
  EXPECT_THAT(out_of_pool(池::光球), testing::Not(IsEmpty()));
  run(2.5f);
  EXPECT_THAT(out_of_pool(池::光球), IsEmpty());
}

}  // namespace
}  // namespace ink
