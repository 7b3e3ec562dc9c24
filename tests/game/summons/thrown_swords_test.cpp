#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/blessings/blessing_fixture.h"
#include "game/enemies/status_effects.h"
#include "game/pool/object_pool.h"
#include "game/summons/sword_thirteen_objects.h"

namespace ink {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using ThrownSwords = BlessingTest;

// It lands only on what it meets from above, and goes a second later; one that lands on nothing goes after five.
TEST_F(ThrownSwords, AGiantSwordStandsWhereItLandsOnTopAndNeverFallsForEver) {
  make("{layer: 地面, tag: 地面, at: [7.5, 3], BoxCollider: {size: [1, 6]}}");
  Object& grazing = *对象池::获得(池::巨剑, {7.5f - 2.1f, 8}, {.旋转角度 = -90});
  Object& landing = *对象池::获得(池::巨剑, {-4, 8}, {.旋转角度 = -90});
  run(0.05f);
  ASSERT_TRUE(run_until([&] { return landing.get<Body>()->velocity == Vec2{}; }, 1));
  EXPECT_GT(landing.position().y, 0);
  EXPECT_LT(grazing.position().y, 6) << "it fell past the wall it grazed";
  run(1.1f);
  EXPECT_FALSE(landing.active());

  Object& falling = *对象池::获得(池::巨剑, {-4, 8}, {.旋转角度 = 90});
  run(4.8f);
  EXPECT_TRUE(falling.active());
  run(0.3f);
  EXPECT_FALSE(falling.active());
}

TEST_F(ThrownSwords, APhantomSwordWaitsInTheWallLessHisCooldownReductionAndComesHome) {
  make("{layer: 地面, tag: 地面, at: [8, 3], BoxCollider: {size: [1, 6]}}");
  hero->属性_当前冷却缩减 = 50;
  Object& sword = *对象池::获得(池::幻影剑, hero->中点() + Vec2{2, 0}, {.旋转角度 = 0});
  sword.get<幻影剑>()->有角度的移动(hero->角色中点位置);
  ASSERT_TRUE(run_until([&] { return sword.get<Body>()->velocity == Vec2{}; }, 0.5f));
  EXPECT_GT(sword.position().x, 6.5f);
  EXPECT_LT(sword.position().x, 9.5f);
  run(0.45f);
  EXPECT_FALSE(sword.get<幻影剑>()->是否返回);
  run(0.1f);
  EXPECT_TRUE(sword.get<幻影剑>()->是否返回);
  ASSERT_TRUE(run_until([&] { return !sword.active(); }, 1));

  // Nothing in the way: it turns back at the safety time, and its blow is on again.
  Object& open = *对象池::获得(池::幻影剑, hero->中点() + Vec2{-2, 0}, {.旋转角度 = 180});
  open.get<幻影剑>()->有角度的移动(hero->角色中点位置);
  run(4.9f);
  EXPECT_FALSE(open.get<幻影剑>()->是否返回);
  run(0.2f);
  EXPECT_TRUE(open.get<幻影剑>()->是否返回);
  EXPECT_TRUE(open.get<幻影剑>()->是否不跟墙壁接触);
}

// Only an enemy stops it; what meets nothing goes back to the pool after five seconds, leaving no zone.
TEST_F(ThrownSwords, TheSoulLockSwordHoldsTheFirstEnemyItMeetsAndOneThatMeetsNothingGoesBack) {
  make("{tag: 敌人, layer: 敌人, at: [2, 1], BoxCollider: {trigger: true, size: [0.5, 2]}}");
  const 敌人_基础属性& first = straw(4);
  const 敌人_基础属性& second = straw(6);
  Object& sword = *对象池::获得(池::锁魂剑, {0, 0.8f}, {.旋转角度 = 0});
  ASSERT_TRUE(run_until([&] { return !sword.active(); }, 0.5f));
  EXPECT_TRUE(first.get<敌人_负面效果>()->是否冰霜冻结中);
  EXPECT_FALSE(second.get<敌人_负面效果>()->是否冰霜冻结中);

  Object& lost = *对象池::获得(池::锁魂剑, {0, 0.8f}, {.旋转角度 = 90});
  run(4.9f);
  EXPECT_TRUE(lost.active());
  run(0.2f);
  EXPECT_FALSE(lost.active());
}

// A ring grows for 0.3 s and shrinks for 0.3 s with its blows off; each origin power of creation adds a sword.
TEST_F(ThrownSwords, AWheelOfSwordsStrikesOnlyWhileItStandsAndMakesRoomForOriginPowers) {
  carry_tags("造物", 4);
  for (const auto& [kind, swords] : {std::pair{池::剑轮, 13}, std::pair{池::月轮, 14}}) {
    Object& wheel = *对象池::获得(kind, {20, 3});
    wheel.get<剑环>()->角色祝福 = blessings;
    run(0.15f);
    const std::vector<Handle<Object>>& ring = wheel.get<剑环>()->剑列表;
    ASSERT_THAT(ring, SizeIs(swords));
    EXPECT_NEAR(angle_between(ring[0]->rotation(), ring[1]->rotation()), 360.0f / static_cast<float>(swords), 0.01f);
    EXPECT_FALSE(ring[0]->get<Collider>()->enabled());
    run(0.3f);
    EXPECT_TRUE(ring[0]->get<Collider>()->enabled());
    EXPECT_NEAR(distance(ring[0]->position(), wheel.position()), 2, 0.01f);
    run(2.7f);
    EXPECT_FALSE(ring[0]->get<Collider>()->enabled());
    run(0.3f);
    EXPECT_FALSE(wheel.active());
  }
}

// A moon-wheel sword that hits leaves; when another wheel takes it up, the first wheel's end leaves it armed.
TEST_F(ThrownSwords, AMoonWheelsEndLeavesTheSwordsThatAnotherWheelTookUp) {
  Object& first = *对象池::获得(池::月轮, {20, 3});
  run(0.5f);
  const Handle<Object> left = first.get<剑环>()->剑列表.front();
  left->set_parent(&对象池::物体());
  对象池::返回(left.get());
  Object& second = *对象池::获得(池::月轮, {30, 3});
  run(0.5f);
  ASSERT_THAT(second.get<剑环>()->剑列表, testing::Contains(left));
  ASSERT_TRUE(run_until([&] { return !first.active(); }, 3));
  EXPECT_TRUE(left->active());
  EXPECT_TRUE(left->get<Collider>()->enabled());
}

// The ring rides with him for a second, then looses its swords one by one at the nearest enemy.
TEST_F(ThrownSwords, TheElevenSwordsRideWithHimAndFlyOneByOneAtTheNearestEnemy) {
  carry_tags("造物", 6);
  ASSERT_EQ(blessings->造物本源之力数量(), 3);
  const 敌人_基础属性& near = straw(4, 100000);
  const 敌人_基础属性& far = straw(-7, 100000);
  Object& ring = *对象池::获得(池::十一剑逐影生成点, hero->中点());
  auto& launcher = *ring.get<十一剑逐影生成点>();
  launcher.角色祝福 = blessings;
  launcher.角色基础属性 = hero;
  run(0.1f);
  ASSERT_THAT(launcher.剑列表, SizeIs(14));
  hero->object().set_position({1, 0});
  run(0.1f);
  EXPECT_NEAR(ring.position().x, hero->中点().x, 0.01f) << "it follows him";
  run(0.7f);
  EXPECT_EQ(damage_to(near), 0);
  ASSERT_TRUE(run_until([&] { return damage_to(near) > 0; }, 0.3f));
  EXPECT_TRUE(ring.active());
  ASSERT_TRUE(run_until([&] { return !ring.active(); }, 3));
  EXPECT_EQ(damage_to(far), 0);
  EXPECT_THAT(out_of_pool(池::十一剑逐影), IsEmpty());
}

}  // namespace
}  // namespace ink
