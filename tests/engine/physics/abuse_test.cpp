// Box2D aborts the program on much that a game can ask for by mistake. None of it may reach it.
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/physics_test.h"

namespace ink {
namespace {

// Fills a scene with random things and changes them at random, both between frames and from inside
// their trigger callbacks, while casts run through the same scene. Every choice is drawn from
// `luck`, which a round seeds with its own number, so a round that fails makes the same draws when
// it is run again.
class PhysicsAbuse : public PhysicsTest {
 protected:
  /// Mostly ordinary, so that things do meet.
  float number() {
    using Limits = std::numeric_limits<float>;
    static const std::vector<float> kWild{
        0, 1e-20f, 1e-3f, 0.021f, 3e3f, 1e6f, 1e12f, 1e30f, Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
    // One draw in five is wild, so a vector, which takes two draws, has a wild part 1 - 0.8 * 0.8
    // = 36 times in 100.
    const float size = luck.chance(0.2f) ? luck.pick(kWild) : luck.fraction(0, 3);
    return luck.chance(0.3f) ? -size : size;
  }
  // Braces evaluate from left to right, so one seed gives one vector; the order of arguments in
  // parentheses is not fixed.
  Vec2 vector() { return Vec2{number(), number()}; }

  void add_thing() {
    static const std::vector<std::string> kShapes{"BoxCollider: {}", "CircleCollider: {}", "CapsuleCollider: {}",
                                                  "Tilemap: {cells: [[0, 0], [1, 0], [1, 1]]}, TilemapCollider: {}"};
    // Body and DistanceJoint come as a pair, which lets meddle_with use a body's joint without a
    // check.
    const char* role = luck.chance(0.5f) ? "layer: actor, Body: {}, DistanceJoint: {}" : "layer: ground";
    Object& thing = make_named("thing", fmt::format("{}, {}", role, luck.pick(kShapes)));
    probe(thing).at_enter = [this] { meddle(); };
    // Kept as handles, since meddle may destroy a thing that the list still names; it checks its
    // pick for null.
    things.push_back(thing);
  }

  void meddle() {
    Object* thing = luck.pick(things);
    Object* other = luck.pick(things);
    if (!thing) return;
    // Every entry of kShapes has a collider and no case removes one, so this needs no check.
    Collider& collider = *thing->get<Collider>();
    switch (luck.whole(0, 16)) {
      case 0: return thing->set_local_position(vector());
      case 1: return thing->set_local_scale(vector());
      case 2: return thing->set_local_rotation(number() * 60);
      case 3: return thing->set_active(luck.chance(0.8f));
      case 4: return collider.set_enabled(luck.chance(0.8f));
      // The cast to void lets an assignment stand in the return of a void function, so no case can
      // fall through.
      case 5: return void(collider.offset = vector());
      case 6: return void(collider.trigger = luck.chance(0.3f));
      case 7: return void(std::tie(collider.friction, collider.bounce) = std::pair{number(), number()});
      case 8:
        // Null takes the thing out of its parent. A thing is not put into itself or into what lies
        // inside it, which would make a loop.
        if (!other || (other != thing && !other->is_inside(*thing))) thing->set_parent(other);
        return;
      case 9:
        if (BoxCollider* box = thing->get<BoxCollider>()) box->size = vector();
        if (CircleCollider* circle = thing->get<CircleCollider>()) circle->radius = number();
        if (CapsuleCollider* capsule = thing->get<CapsuleCollider>()) capsule->size = vector();
        return;
      case 10:
        if (luck.chance(0.2f)) thing->destroy();
        return;
      default:
        if (Body* body = thing->get<Body>()) meddle_with(*body);
    }
  }

  void meddle_with(Body& body) {
    switch (luck.whole(0, 6)) {
      case 0: return void(body.velocity = vector() * 5.0f);
      case 1: return void(body.type = static_cast<BodyType>(luck.whole(0, 3)));
      case 2: return void(std::tie(body.gravity_scale, body.drag) = std::pair{number(), number()});
      case 3: return body.move_to(vector());
      case 4: return body.set_enabled(luck.chance(0.8f));
      default:
        body.get<DistanceJoint>()->anchor = vector();
        body.get<DistanceJoint>()->distance = number();
        body.get<DistanceJoint>()->rigid = luck.chance(0.5f);
    }
  }

  void cast() {
    const Vec2 origin = vector(), direction = vector();
    // Half of the casts are plain rays. The result is dropped, as getting through the call is what
    // counts.
    const float radius = luck.chance(0.5f) ? 0 : number();
    circle_cast(origin, radius, direction, number(), LayerMask::all());
  }

  Random luck;
  std::vector<Handle<Object>> things;
};

TEST_F(PhysicsAbuse, WildNumbersAndChangesAtAnyMomentNeverAbort) {
  set_log_threshold(LogLevel::error);
  for (int round = 0; round < 600; ++round) {
    restart();
    luck = Random(round);
    things.clear();
    for (int i = 0; i < 8; ++i) add_thing();
    for (int frame = 0; frame < 60; ++frame) {
      for (int i = 0; i < 3; ++i) meddle();
      cast();
      run_frames(1);
    }
    // An abort would end the whole program, so coming this far is the main check; this one adds
    // that the round logged no errors.
    EXPECT_THAT(take_errors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace ink
