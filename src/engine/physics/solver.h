// Keeps solid colliders apart and joints together, by way of Box2D. Internal to physics.
#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <span>

#include "engine/physics/contacts.h"
#include "engine/physics/distance_joint.h"

namespace ink {

/// No game code runs while Box2D steps, so nothing can change under it.
class Solver : private b2ContactFilter, private b2ContactListener {
 public:
  explicit Solver(Contacts& contacts);

  /// Each brings Box2D's copy up to date.
  void update(Presence& presence);
  void update(DistanceJoint& joint);

  void remove(Presence& presence);
  void remove(Body& body);
  void remove(DistanceJoint& joint);

  /// Replaces the planned velocity and travel of the bodies that it knows by what contacts and joints leave of them.
  void step(std::span<Body* const> bodies);

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold*) override;

  b2Body& holder_for(Body& body);
  b2Body& make_holder(Vec2 position);

  b2World world_;
  Contacts& contacts_;
};

}  // namespace ink
