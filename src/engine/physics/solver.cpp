#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include <glm/common.hpp>

#include "engine/physics/tile_geometry.h"

namespace ink {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Box2D slows a body that would go further than b2_maxTranslation at once, so such a step is cut into parts.
constexpr float kLongestTravel = 0.95f * b2_maxTranslation;
constexpr float kMostParts = 16;

/// Box2D aborts on a polygon or an edge that is much smaller.
constexpr float kThinnestSolid = 0.02f;
/// Less than this is rounding, not a move.
constexpr float kSamePlace = 5e-4f;
/// How far below a one-way platform's top feet may be and still stand on it.
constexpr float kPlatformGrace = 0.12f;
/// A contact whose normal has at least this much upward part is a floor.
constexpr float kFloorSlope = 0.5f;
constexpr float kMostFriction = 1000;

/// NaN gives the least.
float limited(float value, float least, float most) { return value > least ? std::min(value, most) : least; }

Presence& presence_of(b2Fixture& fixture) { return *reinterpret_cast<Presence*>(fixture.GetUserData().pointer); }
bool is_dynamic(const b2Fixture& fixture) { return fixture.GetBody()->GetType() == b2_dynamicBody; }

void put_at(b2Body& holder, Vec2 position) {
  if (in_range(position) && distance(from_box2d(holder.GetPosition()), position) > kSamePlace) {
    holder.SetTransform(to_box2d(position), 0);
  }
}

void attach(Presence& presence, const b2Shape& shape) {
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&presence);
  presence.fixtures.push_back(presence.holder->CreateFixture(&definition));
}

void attach_polygon(Presence& presence, const Shape& shape) {
  if (shape.thickness() < kThinnestSolid) return;
  std::array<b2Vec2, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = to_box2d(shape.points[i]);
  b2PolygonShape polygon;
  polygon.Set(corners.data(), 4);
  attach(presence, polygon);
}

/// A capsule is two circles and a waist, which with the skin of a polygon is exactly as wide as they are.
void attach_rounded(Presence& presence, const Shape& shape) {
  for (int i = 0; i < shape.count; ++i) {
    b2CircleShape circle;
    circle.m_p = to_box2d(shape.points[i]);
    circle.m_radius = shape.radius;
    attach(presence, circle);
  }
  if (shape.count == 1) return;
  const Vec2 axis = shape.points[1] - shape.points[0];
  const Vec2 across = normalized({axis.y, -axis.x}) * (shape.radius - b2_polygonRadius);
  attach_polygon(presence, Shape::box({{-1, 0}, {1, 1}}, {across, axis, shape.points[0]}));
}

/// Edges that know their neighbours, so that nothing catches where they meet.
void attach_tiles(Presence& presence, const Tilemap& map) {
  const Affine frame = Affine{presence.form->x_axis, presence.form->y_axis, presence.place_on_holder} *
                       Affine{.origin = presence.form->offset};
  if (Shape::box({{0, 0}, {1, 1}}, frame).thickness() < kThinnestSolid) return;
  const auto placed = [&](Vec2 point) { return to_box2d(frame.point(point)); };
  for (TileEdge edge : presence.form->one_way ? top_edges(map) : outline(map)) {
    if (frame.mirrored()) edge = {edge.after, edge.to, edge.from, edge.before};
    b2EdgeShape shape;
    shape.SetOneSided(placed(edge.before), placed(edge.from), placed(edge.to), placed(edge.after));
    attach(presence, shape);
  }
}

void attach_all(Presence& presence) {
  if (const auto* tiles = dynamic_cast<const TilemapCollider*>(&presence.collider)) {
    return attach_tiles(presence, *tiles->tilemap());
  }
  for (const Presence::Piece& piece : presence.pieces) {
    const Shape shape = piece.shape.moved(presence.place_on_holder);
    if (shape.count == 4) {
      attach_polygon(presence, shape);
    } else {
      attach_rounded(presence, shape);
    }
  }
}

/// The ends of a capsule's waist are hidden in its circles, and their corners must catch on nothing. They push only
/// against what lies across the axis, which is how a capsule gets out of the ground.
bool catches_waist(const Shape& capsule, const b2AABB& obstacle, Vec2 push) {
  const Vec2 axis = normalized(capsule.points[1] - capsule.points[0]);
  const Vec2 across{axis.y, -axis.x};
  const float aside = std::abs(dot(from_box2d(obstacle.GetCenter()) - capsule.points[0], across));
  return std::abs(dot(push, axis)) > 0.5f && aside > dot(from_box2d(obstacle.GetExtents()), glm::abs(across));
}

/// Whether a contact holds. `push` is the way in which the obstacle would push the dynamic body.
bool blocks(b2Fixture& obstacle, const b2Fixture& moving, const Presence& mover, Vec2 push) {
  b2AABB extent;
  obstacle.GetShape()->ComputeAABB(&extent, obstacle.GetBody()->GetTransform(), 0);
  // The mover's pieces are still where the step began.
  const Shape shape = mover.pieces.front().in_world();
  if (shape.count == 2 && moving.GetType() == b2Shape::e_polygon && catches_waist(shape, extent, push)) return false;

  const float sunk = extent.upperBound.y - shape.bounds().min.y;
  if (presence_of(obstacle).collider.one_way) return push.y >= kFloorSlope && sunk <= kPlatformGrace;
  // The side of a block whose top is level with the floor is a seam, not a wall.
  return push.y >= kFloorSlope || sunk > 2 * b2_polygonRadius;
}

}  // namespace

Solver::Solver(Contacts& contacts) : world_({0, 0}), contacts_(contacts) {
  world_.SetAllowSleeping(false);
  world_.SetContactFilter(this);
  world_.SetContactListener(this);
}

b2Body& Solver::make_holder(Vec2 position) {
  b2BodyDef definition;
  definition.fixedRotation = true;
  b2Body& holder = *world_.CreateBody(&definition);
  put_at(holder, position);
  return holder;
}

b2Body& Solver::holder_for(Body& body) {
  if (!body.solved_) {
    body.solved_ = &make_holder(body.position());
    body.solved_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&body);
  }
  return *body.solved_;
}

void Solver::update(Presence& presence) {
  if (presence.collider.trigger || presence.pieces.empty()) return remove(presence);
  Body* body = presence.body;
  const Vec2 place = body ? presence.origin - body->position() : Vec2{};
  if (!in_range(place)) return remove(presence);
  const bool same_owner =
      presence.holder && presence.holder->GetUserData().pointer == reinterpret_cast<uintptr_t>(body);
  if (!same_owner || !presence.fixtures_current || distance(place, presence.place_on_holder) > kSamePlace) {
    remove(presence);
    presence.holder = body ? &holder_for(*body) : &make_holder(presence.origin);
    presence.place_on_holder = place;
    presence.fixtures_current = true;
    attach_all(presence);
    // A body finds its colliders by their fixtures, so one that is too thin for any must not keep hold of it.
    if (presence.fixtures.empty()) return remove(presence);
  }
  if (!body) put_at(*presence.holder, presence.origin);
}

void Solver::update(DistanceJoint& joint) {
  remove(joint);
  Body* body = joint.get<Body>();
  if (!joint.anchor || !in_range(*joint.anchor) || !body || !body->live()) return;
  joint.post_ = &make_holder(*joint.anchor);
  b2DistanceJointDef definition;
  definition.bodyA = joint.post_;
  definition.bodyB = &holder_for(*body);
  if (in_range(joint.held_at)) definition.localAnchorB = to_box2d(joint.held_at);
  definition.length = definition.maxLength = limited(joint.distance, kThinnestSolid, kFarthest);
  definition.minLength = joint.rigid ? definition.length : 0;
  if (body->type == BodyType::dynamic) world_.CreateJoint(&definition);
}

void Solver::remove(Presence& presence) {
  b2Body* holder = std::exchange(presence.holder, nullptr);
  if (!holder) return;
  if (holder->GetUserData().pointer == 0) {
    world_.DestroyBody(holder);
  } else {
    for (b2Fixture* fixture : presence.fixtures) holder->DestroyFixture(fixture);
  }
  presence.fixtures.clear();
}

void Solver::remove(Body& body) {
  b2Body* holder = std::exchange(body.solved_, nullptr);
  if (!holder) return;
  while (b2Fixture* fixture = holder->GetFixtureList()) remove(presence_of(*fixture));
  world_.DestroyBody(holder);
}

void Solver::remove(DistanceJoint& joint) {
  if (joint.post_) world_.DestroyBody(std::exchange(joint.post_, nullptr));
}

void Solver::step(std::span<Body* const> bodies) {
  float longest_travel = 0;
  for (Body* body : bodies) {
    b2Body* holder = body->solved_;
    if (!holder) continue;
    put_at(*holder, body->position());
    holder->SetType(body->type == BodyType::dynamic     ? b2_dynamicBody
                    : body->type == BodyType::kinematic ? b2_kinematicBody
                                                        : b2_staticBody);
    // Dynamic bodies never meet each other, so any mass will do.
    const b2MassData unit_mass{1, {0, 0}, 0};
    if (holder->GetMass() == 0) holder->SetMassData(&unit_mass);
    holder->SetLinearVelocity(to_box2d(body->step_velocity_));
    longest_travel = std::max(longest_travel, length(body->travel_));
    body->travel_ = -from_box2d(holder->GetPosition());
  }

  const float parts = std::clamp(std::ceil(longest_travel / kLongestTravel), 1.0f, kMostParts);
  for (int i = 0; i < parts; ++i) world_.Step(kStepLength / parts, kVelocityIterations, kPositionIterations);

  for (Body* body : bodies) {
    if (!body->solved_) continue;
    body->travel_ += from_box2d(body->solved_->GetPosition());
    body->step_velocity_ = from_box2d(body->solved_->GetLinearVelocity());
  }
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return is_dynamic(*a) != is_dynamic(*b) && layers_met_by(presence_of(*a).layer).contains(presence_of(*b).layer);
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  b2Fixture* obstacle = contact->GetFixtureA();
  b2Fixture* moving = contact->GetFixtureB();
  Vec2 push = from_box2d(manifold.normal);
  if (is_dynamic(*obstacle)) {
    std::swap(obstacle, moving);
    push = -push;
  }

  Presence& mover = presence_of(*moving);
  Presence& other = presence_of(*obstacle);
  const bool is_rider = other.collider.object().is_inside(mover.body->object());
  if (is_rider || !blocks(*obstacle, *moving, mover, push)) return contact->SetEnabled(false);
  const float friction = limited(std::max(mover.collider.friction, other.collider.friction), 0, kMostFriction);
  contact->SetFriction(push.y >= kFloorSlope ? friction : 0);
  contact->SetRestitution(limited(std::max(mover.collider.bounce, other.collider.bounce), 0, 1));
  contacts_.add_collision(mover, other);
}

}  // namespace ink
