/*
 * Casts rays and circles into scenes that stand still and compares the hits with distances worked
 * out by hand. No test here runs a frame, so the queries have to see new colliders, moves, layers
 * and switches as soon as they are set.
 */
#include "physics_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using QueryTest = PhysicsTest;

TEST_F(QueryTest, CastsFindTheNearestSurfaceOfEachShape) {
  // Turned by 45 degrees it points a corner at the origin, at 5 - 1.414 = 3.586. A reach of 3.5
  // therefore just misses it.
  make_named("box", "at: [5, 0], rotation: 45, BoxCollider: {trigger: true, size: 2}");
  // Scaled by -2 the radius of 0.5 becomes 1, so its right side is at x = 10.
  make_named("ball", "at: [9, 0], scale: -2, CircleCollider: {}");
  make_named("pill", "at: [0, 5], CapsuleCollider: {size: [4, 1]}");
  // In the way of the rays to the box, but on a layer that the casts leave out.
  make_named("ghost", "at: [2, 0], layer: ghost, BoxCollider: {}");
  // Covers x from -2 to 2. The top is at y = -3, but at -4 over the last column, where the first
  // row has a gap.
  make_tiles({"###.", "####", "####"}).set_position({-2, -6});

  // An empty name is a miss, with distance 0. The circle at x = 1.3 meets the tiles' corner at (1,
  // -3): 0.3 across and 0.4 up make its radius of 0.5, so it stops at y = -2.6.
  const struct {
    Vec2 origin, direction;
    float radius, reach;
    std::string hit;
    float distance;
  } casts[] = {
      {{0, 0}, {7, 0}, 0, 20, "box", 5 - std::sqrt(2.0f)},
      {{0, 0}, kRight, 0, 3.5f, "", 0},
      {{20, 0}, kLeft, 0, 20, "ball", 10},
      {{1, 0}, kUp, 0, 20, "pill", 4.5f},
      {{-5, 5}, kRight, 0, 20, "pill", 3},
      {{-5, 5.7f}, kRight, 0, 20, "", 0},
      {{0, 0}, kUp, 0.5f, 20, "pill", 4},
      {{0, 0}, kDown, 0, 20, "tiles", 3},
      {{1.5f, 0}, kDown, 0, 20, "tiles", 4},
      {{1.3f, 0}, kDown, 0.5f, 20, "tiles", 2.6f},
      {{-0.5f, -4.5f}, kUp, 0, 0.1f, "tiles", 0},
      {{9, 0}, {}, 0, 0, "ball", 0},
  };
  for (const auto& cast : casts) {
    SCOPED_TRACE(&cast - casts);
    const RayHit hit =
        circle_cast(cast.origin, cast.radius, cast.direction, cast.reach, LayerMask::of({"Default", "ground"}));
    EXPECT_EQ(hit ? hit.object()->name() : "", cast.hit);
    EXPECT_NEAR(hit.distance, cast.distance, 1e-3f);
    if (hit) {
      // A point on the surface, or inside, is its own closest point.
      EXPECT_LT(distance(hit.collider->closest_point(hit.point), hit.point), 1e-3f);
    }
  }
}

TEST_F(QueryTest, SeesMovesLayersAndSwitchesWithoutAStep) {
  Object& parent = make_object("parent");
  Object& target = make("{layer: actor, BoxCollider: {}}", &parent);
  const auto seen_at = [](float x) { return bool(raycast({x, 5}, kDown, 10, LayerMask::of({"actor"}))); };
  EXPECT_TRUE(seen_at(0));
  // Moves the target through its parent alone.
  parent.set_position({8, 0});
  EXPECT_FALSE(seen_at(0));
  EXPECT_TRUE(seen_at(8));
  target.set_layer("ghost");
  EXPECT_FALSE(seen_at(8));
  target.set_layer("actor");
  EXPECT_TRUE(seen_at(8));
  parent.set_active(false);
  EXPECT_FALSE(seen_at(8));
}

TEST_F(QueryTest, AOneWayMapIsASlabAlongTheTopsOfItsCells) {
  Collider* platform = make_tiles({"##.#"}, true).get<Collider>();
  EXPECT_THAT(colliders_in({{0, 0.9f}, {4, 2}}, LayerMask::all()), ElementsAre(platform));
  // Ends 0.3 below the tops and finds nothing, so the cells' lower parts are not solid.
  EXPECT_THAT(colliders_in({{0, 0}, {4, 0.7f}}, LayerMask::all()), ElementsAre());
  // The point is over the gap from 2 to 3, and 3 is the nearer edge.
  EXPECT_EQ(platform->closest_point({2.8f, 3}), Vec2(3, 1));
  EXPECT_EQ(platform->bounds().size(), Vec2(4, TilemapCollider::kSlabThickness));
}

}  // namespace
}  // namespace ink
