/*
 * Checks which trigger contacts are heard, by whom and in what order. The scenes are mostly built
 * around the origin, so things overlap from the start; a test then changes something, runs a few
 * frames and reads what the probes wrote down. Lists are compared whole, so an extra, missing or
 * swapped contact fails.
 */
#include "physics_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public PhysicsTest {
 protected:
  Object& make_zone(std::string_view name) { return make_named(name, "BoxCollider: {trigger: true}"); }
  // Callbacks come while frames run, so a change has to be followed by this before a probe is
  // read.
  void step() { run_frames(2); }
};

TEST_F(TriggerTest, MeetsEveryKindOfColliderOnItsLayersInOrderOfAge) {
  ContactProbe& zone = probe(make_zone("zone"));
  make_zone("trigger");
  make_named("bodiless", "layer: ground, CircleCollider: {}");
  make_named("kinematic", "Body: {type: kinematic}, CapsuleCollider: {}");
  make_tiles({"#.", "##"}).set_position({-1, -1});
  make_named("other layer", "layer: ghost, BoxCollider: {}");
  // The bounding boxes overlap, but the shapes do not: from the zone's corner at (0.5, 0.5) to the
  // middle is 0.57, more than the radius of 0.5.
  make_named("near miss", "at: [0.9, 0.9], CircleCollider: {}");
  run(1);
  EXPECT_THAT(zone.heard, ElementsAre("enter trigger", "enter bodiless", "enter kinematic", "enter tiles"));
  // Four contacts, with a stay in each of the roughly 49 steps after the first.
  EXPECT_NEAR(zone.stays, 4 * 49, 4);
}

TEST_F(TriggerTest, TellsTheBodysOwnerAndNamesTheColliderItself) {
  Object& hero = make_named("hero", "Body: {type: kinematic}, BoxCollider: {}");
  // Reaches from x = 0 to 2, away from the jar, which covers -2.5 to -1.5. Flipped with its parent
  // it reaches to -2 and overlaps the jar, while the hero's own box ends at -0.5.
  Object& sword = make_named("sword", "at: [1, 0], BoxCollider: {trigger: true, size: [2, 1]}", &hero);
  ContactProbe& owner = probe(hero);
  ContactProbe& blade = probe(sword);
  ContactProbe& jar = probe(make_named("jar", "at: [-2, 0], BoxCollider: {}"));
  step();
  EXPECT_THAT(owner.heard, IsEmpty());

  hero.set_local_scale({-1, 1});
  step();
  EXPECT_THAT(owner.heard, ElementsAre("enter jar"));
  EXPECT_THAT(blade.heard, ElementsAre("enter jar"));
  // The body belongs to the hero, yet the jar is told of the sword, whose collider it met.
  EXPECT_THAT(jar.heard, ElementsAre("enter sword"));
}

TEST_F(TriggerTest, EveryWayOfLeavingGivesBothSidesAnExit) {
  const std::vector<std::function<void(Object&)>> ways = {
      [](Object& guest) {
        guest.set_position({9, 0});
      },
      [](Object& guest) { guest.get<Collider>()->set_enabled(false); },
      [](Object& guest) { guest.get<Collider>()->offset.x = 9; },
      [](Object& guest) { guest.set_active(false); },
      [](Object& guest) { guest.set_layer("ghost"); },
      [](Object& guest) {
        guest.set_local_scale({0, 0});
      },
  };
  ContactProbe& zone = probe(make_zone("zone"));
  for (size_t i = 0; i < ways.size(); ++i) {
    // A new guest for each way, so none starts from what the one before it left changed. The zone
    // stays, and take() clears its list.
    ContactProbe& guest = probe(make_zone("guest"));
    step();
    ways[i](guest.object());
    step();
    EXPECT_THAT(zone.take(), ElementsAre("enter guest", "exit guest")) << i;
    EXPECT_THAT(guest.heard, ElementsAre("enter zone", "exit zone")) << i;
    guest.object().destroy();
  }

  Object& doomed = make_object("doomed");
  int exits_heard = 0;
  // Counted outside the object, as the probe and its list go with it.
  probe(doomed).at_exit = [&] { ++exits_heard; };
  doomed.add<BoxCollider>();
  step();
  doomed.destroy();
  step();
  EXPECT_THAT(zone.take(), ElementsAre("enter doomed", "exit doomed"));
  EXPECT_EQ(exits_heard, 1);
}

TEST_F(TriggerTest, SwitchingOffAndOnBetweenStepsGivesAFreshEnter) {
  ContactProbe& target = probe(make_zone("target"));
  Collider& blade = *make_zone("blade").get<Collider>();
  step();
  // No step runs between the two calls, so the overlap looks the same at both steps; the exit and
  // the new enter have to come from the switching itself.
  blade.set_enabled(false);
  blade.set_enabled(true);
  step();
  EXPECT_THAT(target.heard, ElementsAre("enter blade", "exit blade", "enter blade"));
}

TEST_F(TriggerTest, APooledBulletHitsOnceAndComesBackWithoutItsPast) {
  ContactProbe& bullet = probe(make_named("bullet",
                                          "Body: {type: kinematic, velocity: [1, 0]}, "
                                          "CircleCollider: {trigger: true}"));
  ContactProbe& first = probe(make_named("first", "BoxCollider: {}"));
  make_named("second", "BoxCollider: {}");
  // Acts in the middle of the callbacks while the bullet also overlaps the second box, which must
  // not be heard once the bullet has gone.
  bullet.at_enter = [&] {
    bullet.object().set_active(false);
    bullet.object().set_active(true);
    bullet.set_position({20, 0});
  };
  run(0.2f);
  EXPECT_THAT(bullet.heard, ElementsAre("enter first", "exit first"));
  EXPECT_THAT(first.heard, ElementsAre("enter bullet", "exit bullet"));
  // An exact match: the old speed of 1 would have carried it on from 20.
  EXPECT_EQ(bullet.position(), Vec2(20, 0));
}

TEST_F(TriggerTest, FastMoversAreSweptAndTeleportsAreNot) {
  ContactProbe& wire = probe(make_named("wire", "at: [7.5, 0], BoxCollider: {trigger: true, size: [0.05, 9]}"));
  // At 150 a second it moves 3 units a step, from x = 6 to 9, and so stands on neither side's step
  // within the thin wire at 7.5.
  make_named("bullet", "Body: {type: kinematic, velocity: [150, 0]}, CircleCollider: {trigger: true, radius: 0.1}");
  // Starts 6 units further back, two steps, so its contacts come after the bullet's.
  make_named("rock", "at: [-6, 3], Body: {gravity_scale: 0, velocity: [150, 0]}, CircleCollider: {radius: 0.1}");
  Object& jumper = make_named("jumper", "at: [0, -3], Body: {type: kinematic}, CircleCollider: {trigger: true}");
  step();
  // Jumps from one side of the wire to the other at a height that the wire covers, and must leave
  // no contact.
  jumper.set_position({15, -3});
  run(0.3f);
  EXPECT_THAT(wire.heard, ElementsAre("enter bullet", "exit bullet", "enter rock", "exit rock"));
}

}  // namespace
}  // namespace ink
