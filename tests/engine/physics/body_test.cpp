/*
 * Puts bodies into small scenes, runs them for some simulated time and compares where they end up
 * with numbers worked out by hand. A walker's position is its feet, so one at rest on a single row
 * of tiles reads y = 1. It has a gravity scale of 3, so it falls at 3 * 9.81 = 29.4, from which
 * the heights and times here follow. keep_walking sets the horizontal speed anew in each step, so
 * friction does not wear it down. Physics takes 50 steps a second, which the counts of stays and
 * the speeds per step rely on.
 */
#include "engine/physics/distance_joint.h"
#include "physics_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, WalksOverSeamsAtFullSpeed) {
  make_tiles({"##########"});
  // Three kinds of floor in a row, with their tops at y = 1: tiles up to x = 10, one-way tiles up
  // to 15, then single boxes. Four seconds at speed 6 is 24 units, from x = 1 to 25, so a walker
  // crosses all three.
  make_tiles({"..........#####"}, true);
  for (int x = 15; x < 30; ++x) make(fmt::format("{{layer: ground, at: [{}.5, 0.5], BoxCollider: {{}}}}", x));

  std::vector<std::pair<Body*, float>> walkers;
  for (const char* collider : {"CapsuleCollider", "BoxCollider"}) {
    for (int i = 0; i < 20; ++i) {
      // A step at speed 6 covers 0.12, which is 20 * 0.006, so the starts are spread over one
      // whole step and the seams are met at every phase of it.
      const float start = 1 + i * 0.006f;
      walkers.emplace_back(&make_walker({start, 1.02f}, collider), start);
      keep_walking(*walkers.back().first, 6);
    }
  }
  run(4);
  for (const auto& [walker, start] : walkers) {
    EXPECT_NEAR(walker->position().x - start, 24, 0.2f);
    EXPECT_NEAR(walker->position().y, 1, 0.03f);
  }
}

TEST_F(BodyTest, FallsFreelyWhilePushingIntoAWall) {
  for (int y = 0; y < 20; ++y) {
    make(fmt::format("{{layer: ground, at: [1.5, {}], BoxCollider: {{friction: 1}}}}", y));
  }
  make_tiles(std::vector<std::string>(20, "......#"));
  // Falls with nothing beside it, as the measure for the two at the walls. In one second it drops
  // about 14.7, from 18 to 3.3, so the walls, 20 high, still stand beside them at the end.
  const Body& free = make_walker({-5, 18});
  // The walls' faces are at x = 1 and x = 6. Half a walker is 0.3 wide, so it starts 0.1 short of
  // the face and pushes against it almost at once.
  for (const float wall : {1.0f, 6.0f}) keep_walking(make_walker({wall - 0.4f, 18}), 7);
  run(1);
  for (const Body* body : find_all<Body>()) EXPECT_NEAR(body->position().y, free.position().y, 0.3f);
  // The last body found is the one made last, at the tiles: 6 - 0.3 = 5.7, so it was stopped by
  // the wall and did not sink in.
  EXPECT_NEAR(find_all<Body>().back()->position().x, 5.7f, 0.03f);
}

TEST_F(BodyTest, ComesUpWhenPutWithItsLegsInTheGround) {
  make_tiles({"###", "###", "###"});
  // Even at a depth of 0.7 the walker's middle, 0.8 above its feet, is at 3.1 and so still over
  // the ground's top.
  for (const float depth : {0.1f, 0.3f, 0.7f}) make_walker({1.5f, 3 - depth});
  run(0.5f);
  for (const Body* body : find_all<Body>()) EXPECT_NEAR(body->position().y, 3, 0.03f);
}

TEST_F(BodyTest, OneWayPlatformsHoldOnlyFromAboveAndLetAnotherLayerThrough) {
  make_tiles({"##########"});
  make_tiles({"###", "...", "..."}, true);
  make("{layer: platform, at: [7, 2.75], BoxCollider: {size: [3, 0.5], one_way: true}}");

  for (const float x : {1.5f, 7.0f}) {
    SCOPED_TRACE(x);
    Body& walker = make_walker({x, 1});
    const auto height_after_jump = [&](float speed) {
      walker.velocity.y = speed;
      run(1.5f);
      return walker.position().y;
    };
    // A jump rises by speed * speed / (2 * 29.4): 9 gives 1.4, which leaves the feet at 2.4, below
    // the top at 3, while 13 gives 2.9, which takes them to 3.9 and lets them land on it.
    EXPECT_NEAR(height_after_jump(9), 1, 0.03f);
    EXPECT_NEAR(height_after_jump(13), 3, 0.03f);
    EXPECT_NEAR(height_after_jump(-60), 3, 0.03f);

    // In 0.2 seconds it falls about 0.6, to 2.4, which is under the platform. Back on its old
    // layer it must not be lifted onto the platform again, but fall on to the floor.
    walker.object().set_layer("diver");
    run(0.2f);
    walker.object().set_layer("actor");
    EXPECT_NEAR(height_after_jump(0), 1, 0.03f);
  }
}

TEST_F(BodyTest, RestsWithStayCallbacksThroughFlipsUntilItsTileIsRemoved) {
  Object& ground = make_tiles({"###"});
  ground.set_local_scale({-1, 1});
  Body& walker = make_walker({-1.5f, 2});
  ContactProbe& feet = probe(walker.object());
  // Long enough for Box2D to let a resting body sleep by its defaults; the stays have to go on all
  // the same.
  run(5);
  feet.stays = 0;
  walker.object().set_local_scale({-1, 1});
  walker.get<CapsuleCollider>()->size.y = 1;
  // Half of the new height, so the feet stay at the body's position and the contact goes on: one
  // "hit" is heard in all, with no "leave".
  walker.get<CapsuleCollider>()->offset.y = 0.5f;
  run(1);
  EXPECT_NEAR(feet.stays, 50, 1);
  EXPECT_THAT(feet.take(), ElementsAre("hit tiles"));

  Tilemap& map = *ground.get<Tilemap>();
  // The map is mirrored, so its middle cell covers x from -2 to -1. The walker stands wholly on
  // that cell and has nothing left to rest on.
  EXPECT_TRUE(map.remove(map.cell_at({-1.5f, 0.5f})));
  run(1);
  EXPECT_LT(walker.position().y, -2);
  EXPECT_THAT(feet.take(), ElementsAre("leave tiles"));
}

TEST_F(BodyTest, ImpulsesFollowMassAndFrictionEndsTheSlide) {
  make_tiles({"##########"});
  Body& crate = make_walker({1, 1});
  crate.get<Collider>()->friction = 0.5f;
  crate.mass = 50;
  crate.add_impulse({300, 0});
  run(2);
  // The impulse gives 300 / 50 = 6 units a second. Friction slows it by 0.5 * 29.4 = 14.7, so it
  // stops after 36 / 29.4 = 1.22 units and 0.4 seconds.
  EXPECT_NEAR(crate.position().x, 1 + 6 * 6 / (2 * 0.5f * 3 * 9.81f), 0.15f);
  EXPECT_NEAR(crate.velocity.x, 0, 1e-3f);
}

TEST_F(BodyTest, KeepsAVeryHighSpeedAndStillStopsAtAWall) {
  make("{layer: ground, at: [100, 0], BoxCollider: {size: [0.2, 10]}}");
  Body& ball = *make("{Body: {gravity_scale: 0, velocity: [300, 0]}, CircleCollider: {}}").get<Body>();
  // At 300 a second the ball moves 6 units a step, thirty times the wall's thickness. It has gone
  // 60 of the 100 units here, so it is still in free flight.
  run(0.2f);
  EXPECT_NEAR(ball.velocity.x, 300, 0.1f);
  run(0.5f);
  EXPECT_NEAR(ball.position().x, 99.4f, 0.05f);
}

TEST_F(BodyTest, MoveToStopsAtWallsAndLeavesNoVelocity) {
  make("{layer: ground, at: [2, 0], BoxCollider: {}}");
  Body& flyer = *make("{Body: {gravity_scale: 0}, CircleCollider: {}}").get<Body>();
  // The second goal lies inside the wall: its face is at 1.5, and the ball's radius of 0.5 leaves
  // the middle at 1.0. The run lasts ten steps, so any speed left from the move would show as a
  // drift past 0.5.
  for (const auto& [goal, reached] : {std::pair{0.5f, 0.5f}, {1.8f, 1.0f}}) {
    flyer.move_to({goal, 0});
    run(0.2f);
    EXPECT_NEAR(flyer.position().x, reached, 0.03f);
  }
}

TEST_F(BodyTest, SurvivesDegenerateShapesAndNumbers) {
  make_tiles({"##"}).set_local_scale({0.001f, 1});
  for (const char* collider :
       {"BoxCollider: {size: [1, 0.002]}", "CapsuleCollider: {size: [0.01, 1]}", "CircleCollider: {}, scale: 0"}) {
    make(fmt::format("{{Body: {{}}, {}}}", collider));
  }
  // Content cannot give a size of 0, but code can.
  make("{Body: {}, BoxCollider: {}}").get<BoxCollider>()->size = Vec2(0);
  Body& walker = make_walker({0, 0});
  walker.velocity.x = NAN;
  run(0.1f);
  // Compared exactly: a speed that is not a number must not move the body at all.
  EXPECT_EQ(walker.position().x, 0);
  walker.set_position({NAN, 0});
  run(0.1f);
  EXPECT_FALSE(raycast({0, 0}, {NAN, 0}, 1, LayerMask::of({"actor"})));
}

TEST_F(BodyTest, AKinematicRiderFollowsItsMountAndKeepsItsTriggers) {
  make_tiles({"##########"});
  make_named("gate", "at: [5, 3], BoxCollider: {trigger: true, size: 0.5}");
  Body& mount = make_walker({1, 1});
  Body& rider = make_walker({1.2f, 2.2f});
  rider.type = BodyType::kinematic;
  // The gate hangs above the mount's head, at 2.6, so only the rider passes through it.
  rider.object().set_parent(&mount.object());
  ContactProbe& senses = probe(rider.object());
  keep_walking(mount, 6);
  run(1);
  mount.object().set_local_scale({-1, 1});
  run_frames(2);
  EXPECT_NEAR(mount.position().x, 7.2f, 0.2f);
  // The rider sat at (0.2, 1.2) from the mount, and the flip mirrors that to (-0.2, 1.2).
  EXPECT_LT(distance(rider.position(), mount.position() + Vec2(-0.2f, 1.2f)), 1e-3f);
  EXPECT_THAT(senses.heard, ElementsAre("enter gate", "exit gate"));
}

TEST_F(BodyTest, RidesAMovingPlatformAndIsDrawnWithoutJudder) {
  Object& platform = make("{layer: ground, at: [0, -0.5], Body: {type: kinematic}, BoxCollider: {size: [20, 1]}}");
  // Per second this is 0.04 * 50 = 2 across and 0.02 * 50 = 1 up. The walker is the platform's
  // child and adds its own 3, which makes the (5, 1) expected below.
  probe(platform).each_step = [&] { platform.translate({0.04f, 0.02f}); };
  Body& walker = make_walker({0, 0});
  walker.object().set_parent(&platform);
  keep_walking(walker, 3);
  run(0.5f);

  // At 0.02 a step comes about once in a real second, so most frames fall between two steps and
  // the drawn position has to move on without one.
  for (const float scale : {1.0f, 0.02f}) {
    set_time_scale(scale);
    run_frames(1);
    for (int i = 0; i < 70; ++i) {
      const Vec2 before = walker.object().drawn_position();
      run_frames(1);
      const Vec2 speed = (walker.object().drawn_position() - before) / (kFrameLength * scale);
      ASSERT_LT(distance(speed, Vec2(5, 1)), 0.1f) << "frame " << i << " at scale " << scale;
    }
  }
}

TEST_F(BodyTest, ATeleportIsNotDrawnAsAMovement) {
  Object& ghost = make("{Body: {type: kinematic, velocity: [5, 0]}}");
  ContactProbe& stepper = probe(ghost);
  stepper.each_step = [&] { ghost.translate({0, 30}); };
  for (int i = 0; i < 10; ++i) {
    run_frames(1);
    // An exact match: a position drawn part of the way between two steps would lag behind the jump
    // of 30.
    EXPECT_EQ(ghost.drawn_position().y, ghost.position().y);
  }
}

TEST_F(BodyTest, ARopeHoldsOnlyOnceItHasAnAnchorAndFollowsItByTheBodysPointItHolds) {
  Object& sword = make("{at: [10, 0], Body: {gravity_scale: 0, drag: 2}, DistanceJoint: {distance: 2}}");
  DistanceJoint& rope = *sword.get<DistanceJoint>();
  run(0.2f);
  // One unit away with a rope of 2, so it is slack and must not move the sword at all.
  rope.anchor = {9, 0};
  run(0.2f);
  EXPECT_EQ(sword.position(), Vec2(10, 0));

  sword.get<Body>()->gravity_scale = 1;
  // Now 10 away, so the rope pulls the sword in. The drag wears down the swing until it hangs 2
  // below the anchor.
  rope.anchor = {20, 0};
  run(8);
  EXPECT_LT(distance(sword.position(), Vec2(20, -2)), 0.05f);

  // Held by a point above its middle, it hangs that much lower.
  rope.held_at = {0, 1};
  run(4);
  EXPECT_LT(distance(sword.position(), Vec2(20, -3)), 0.05f);
}

}  // namespace
}  // namespace ink
