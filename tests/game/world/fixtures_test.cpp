// Hazards, the healing pool, platforms and movers.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemy.h"
#include "game/world/movers.h"
#include "world_test.h"

namespace ink {
namespace {

// Health is read through the hero handle on each call, so a test can keep one reading and compare
// it with a later one.
class FixtureTest : public WorldTest {
 protected:
  float hp() const { return hero->属性_当前生命值; }
};

TEST_F(FixtureTest, SpikesHurtAndBounceTheHero) {
  const float full = hp();
  make("{extends: 尖刺, at: [5, 0]}");
  stand_at({5, 0});
  EXPECT_LT(hp(), full);
  // Losing health is only half the check. Within a second she must also rise above 1.5, having
  // been put down at height 0.
  EXPECT_TRUE(run_until([&] { return hero->position().y > 1.5f; }, 1));
}

// Two enemies stand inside one hazard that deals 5. If each had its own rest, the first half
// second would cost them 10 together; the shared rest makes it 5, and 10 only after another
// second.
TEST_F(FixtureTest, ARepeatingHazardSharesOneRestBetweenItsVictims) {
  std::vector<Handle<敌人_基础属性>> enemies;
  for (int i = 0; i < 2; ++i) enemies.push_back(make("{extends: 敌人_史莱姆, at: [50, 0]}").get<敌人_基础属性>());
  run(2);
  // The sum is compared because it does not matter which of the two takes the blow.
  const auto total = [&] { return enemies[0]->属性_生命值 + enemies[1]->属性_生命值; };
  const auto before = total();
  make(
      "{at: [50, 0], BoxCollider: {trigger: true, size: 40}, 障碍物攻击碰撞: {攻击力: 5, 护甲穿透: 999, "
      "是否会一直造成伤害: true}}");
  run(0.5f);
  EXPECT_EQ(before - total(), 5);
  run(1);
  EXPECT_EQ(before - total(), 10);
}

// The hero stands in the flame as soon as it becomes active. For 1.3 seconds nothing may happen,
// and by 1.6 seconds she must be hurt. Waiting for the flame to go out lets the second pass catch
// a fresh burst, not the tail of the first.
TEST_F(FixtureTest, AVentWarnsBeforeItBurnsAndThenRests) {
  const Handle<Object> flame = make("{extends: 火焰喷射口}").child("火焰");
  run_frames(2);
  for (int burst = 0; burst < 2; ++burst) {
    const float before = hp();
    ASSERT_TRUE(run_until([&] { return flame->active(); }));
    stand_at({0, 0});
    run(1.3f);
    EXPECT_EQ(hp(), before);
    run(0.3f);
    EXPECT_LT(hp(), before);
    ASSERT_TRUE(run_until([&] { return !flame->active(); }, 3));
  }
}

TEST_F(FixtureTest, ASpoutsLavaFliesAlongItAndHurts) {
  const float full = hp();
  make("{extends: 岩浆喷口, at: [5, 0.6], rotation: 180}");
  EXPECT_TRUE(run_until([&] { return hp() < full; }, 4));
}

TEST_F(FixtureTest, AFireFlowerIsCutOnlyOnce) {
  make("{extends: 火焰花, at: [1.2, 0]}");
  // The values are the bursts expected after each cut. The long wait at the end of a pass gives
  // the first burst time to leave the pool's count, so the 0 means that the second cut made no new
  // one.
  for (const int bursts : {1, 0}) {
    tap("J");
    run(0.2f);
    EXPECT_EQ(out(池::火焰花爆开), bursts);
    run(1.5f);
  }
}

TEST_F(FixtureTest, ThePoolHealsOnlyAHeroWhoStays) {
  const float full = hp();
  hero->属性_当前生命值 = full - 7;
  make("{extends: 生命池, at: [8, 0]}");
  stand_at({8, 0});
  run(1);
  stand_at({0, 0});
  run(2);
  EXPECT_EQ(hp(), full - 7);
  stand_at({8, 0});
  run(1.8f);
  EXPECT_EQ(hp(), full - 4);
  run(1);
  EXPECT_EQ(hp(), full);
}

TEST_F(FixtureTest, APlatformCarriesTheHeroThereAndBackAndLetsHerGo) {
  for (const char* far_end : {"[5, 0]", "[0, 5]"}) {
    SCOPED_TRACE(far_end);
    // Doubled braces come out of fmt as single ones, so the child reads {右边: {at: [5, 0]}}. It is
    // placed relative to the platform, which makes the trip 5 long in both cases.
    Object& platform = make(fmt::format("{{extends: 移动平台, at: [10, 2], children: {{右边: {{at: {}}}}}}}", far_end));
    stand_at({10, 2.2f});
    run(0.3f);
    // The offset is measured after she has settled. It must then hold within 0.1 on every frame,
    // so a late or jerky carry fails even if she ends up in the right place.
    const Vec2 footing = hero->position() - platform.position();
    float furthest = 0;
    for (int frame = 0; frame < 360; ++frame) {
      run_frames(1);
      furthest = std::max(furthest, distance(platform.position(), Vec2(10, 2)));
      ASSERT_LT(distance(hero->position() - platform.position(), footing), 0.1f) << frame;
    }
    EXPECT_FLOAT_EQ(furthest, 5);
    EXPECT_LT(distance(platform.position(), Vec2(10, 2)), 1);
    stand_at({0, 0});
    // Stepping off must leave her without a parent before the platform is destroyed and the next
    // pass begins.
    EXPECT_FALSE(hero->object().parent());
    platform.destroy();
  }
}

// The slab still holds at 0.4 seconds and has dropped her to the floor by 1.8. The last wait gives
// it time to return, which the second round depends on.
TEST_F(FixtureTest, ASlabCrumblesUnderfootAndComesBack) {
  make("{extends: 破碎地面, at: [5, 3]}");
  for (int round = 0; round < 2; ++round) {
    stand_at({5, 3.1f});
    run(0.4f);
    EXPECT_GT(hero->position().y, 2.9f);
    run(1.4f);
    EXPECT_LT(hero->position().y, 0.1f);
    run(1.5f);
  }
}

TEST_F(FixtureTest, ASlabThatSheJumpsUpThroughIsStillThereWhenSheComesDown) {
  stand_at({5, 0});
  run(1.1f);
  // The slab appears above her when she is already standing on the floor, so the jump has to pass
  // through it from below. Coming down, she must rest at 0.6 and not at 0.
  make("{extends: 破碎地面, at: [5, 0.6]}");
  tap("Space");
  run(0.7f);
  EXPECT_NEAR(hero->position().y, 0.6f, 0.05f);
}

TEST_F(FixtureTest, AnOrbitKeepsItsRadiusAroundAMovingCentre) {
  Object& centre = make("{at: [20, 5]}");
  Object& moon = make("{at: [22, 5], 围绕环绕移动: {}}");
  moon.get<围绕环绕移动>()->传入围绕位置 = centre;
  run(0.2f);
  centre.set_position({30, 9});
  run(0.58f);
  // The moon starts 2 to the right of its centre and must be 2 above it after 0.78 seconds, a
  // quarter turn at about 2 radians per second. The centre's jump to (30, 9) must not change that
  // distance.
  EXPECT_LT(distance(moon.position(), Vec2(30, 11)), 0.2f);
}

TEST_F(FixtureTest, AFollowerSettlesBehindAndAboveItsLeader) {
  Object& follower = make("{跟随移动: {}}");
  follower.get<跟随移动>()->获取位置 = make("{at: [20, 0], scale: [-1, 1]}");
  run(8);
  // The leader is mirrored, so behind it is to the right: 20 + 3 across and 2 up.
  EXPECT_LT(distance(follower.position(), Vec2(23, 2)), 0.05f);
  EXPECT_EQ(follower.local_scale().x, -1);
}

TEST_F(FixtureTest, ATaperedBodyPieceKeepsItsSizeAsItTurnsAbout) {
  Object& leader = make("{at: [20, 0], scale: [-1, 1], rotation: 30}");
  Object& turned = make("{scale: [-1, 1]}");
  // The cast gives both list entries the type Object*; a bare nullptr would stop the list's type
  // from being deduced.
  for (Object* parent : {static_cast<Object*>(nullptr), &turned}) {
    SCOPED_TRACE(parent ? "under a figure turned about" : "on its own");
    Object& piece = make("{at: [10, 0], scale: 0.7, 龙身体: {速度: 8}}");
    if (parent) piece.set_parent(parent);
    piece.get<龙身体>()->获取跟随位置 = leader;
    run(2);
    EXPECT_LT(distance(piece.position(), Vec2(23, 2)), 0.05f);
    // The piece takes the leader's facing but keeps its own 0.7. Under the mirrored parent the
    // same overall scale is expected, so the parent's flip must be allowed for.
    EXPECT_EQ(piece.scale(), Vec2(-0.7f, 0.7f));
    EXPECT_NEAR(piece.rotation(), 30, 0.01f);
  }
}

TEST_F(FixtureTest, WanderersKeepMovingAndKeepToTheirGround) {
  Object& wanderer =
      make("{随机移动: {左边: 左, 右边: 右, 停留时间: 0.2}, children: {左: {at: [-2, 0]}, 右: {at: [2, 1]}}}");
  Body& patrol = *make("{Body: {type: kinematic}, 自动左右摆动: {}}").get<Body>();
  float travelled = 0;
  std::vector<float> legs{0};
  for (int frame = 0; frame < 600; ++frame) {
    const Vec2 before = wanderer.position();
    run_frames(1);
    travelled += distance(before, wanderer.position());
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    ASSERT_TRUE((Rect{{-2, 0}, {2, 1}}.contains(wanderer.position())));
    // A speed is noted only when it changes. The starting 0 gives the first comparison something
    // to read.
    if (patrol.velocity.x != legs.back()) legs.push_back(patrol.velocity.x);
  }
  // The ground's diagonal is about 4.1, so 6 takes more than one crossing.
  EXPECT_GT(travelled, 6);
  std::erase(legs, 0);
  // With the pauses erased, 0, v, 0, v, 0, -v, 0, v becomes v, v, -v, v. Resizing makes legs[0]
  // valid even if nothing moved, and the padding zeros then fail the match.
  legs.resize(4);
  EXPECT_THAT(legs, testing::ElementsAre(testing::Ne(0), legs[0], -legs[0], legs[0]));
}

}  // namespace
}  // namespace ink
