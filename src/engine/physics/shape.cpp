/*
 * Does the geometry of points, capsules and quadrilaterals that share one form: a core of one, two
 * or four points, widened by a radius. Closest points and rays are worked out here on the core's
 * sides and corners, with the radius added afterwards, while gaps between two shapes are left to
 * Box2D's distance search. The side tests rely on counter-clockwise corners, which box() keeps up
 * even under a mirroring transform.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <glm/common.hpp>

#include "engine/physics/box2d_vectors.h"

namespace ink {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A capsule has two sides, there and back along the same line, whose opposite normals let a ray
// meet it from either face.
int side_count(const Shape& shape) { return shape.count == 1 ? 0 : shape.count; }

/// The closest point of the shape without its rounding.
Vec2 closest_in_core(const Shape& shape, Vec2 point) {
  Vec2 best = shape.points[0];
  bool inside = shape.count > 2;
  for (int i = 0; i < side_count(shape); ++i) {
    const Vec2 from = shape.points[i];
    const Vec2 side = shape.points[(i + 1) % shape.count] - from;
    // With counter-clockwise corners, the inside lies to the left of every side.
    inside = inside && cross(side, point - from) >= 0;
    const Vec2 on_side = from + side * std::clamp(dot(point - from, side) / dot(side, side), 0.0f, 1.0f);
    if (dot(point - on_side, point - on_side) < dot(point - best, point - best)) best = on_side;
  }
  return inside ? point : best;
}

}  // namespace

Shape Shape::box(const Rect& rect, const Affine& transform) {
  Shape shape{{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}, 4};
  for (Vec2& point : shape.points) point = transform.point(point);
  // Mirroring turns the corners clockwise; swapping two opposite ones restores the order.
  if (transform.mirrored()) std::swap(shape.points[1], shape.points[3]);
  return shape;
}

Shape Shape::moved(Vec2 offset) const {
  Shape shape = *this;
  for (int i = 0; i < count; ++i) shape.points[i] += offset;
  return shape;
}

Rect Shape::bounds() const {
  Rect core{points[0], points[0]};
  for (int i = 1; i < count; ++i) core = {glm::min(core.min, points[i]), glm::max(core.max, points[i])};
  return {core.min - radius, core.max + radius};
}

// Takes a quadrilateral to be a parallelogram, as box() makes it: its area over its longer side is
// its smaller height, so 3 by 2 gives 6 / 3 = 2.
float Shape::thickness() const {
  if (count <= 2) return 2 * radius;
  const Vec2 base = points[1] - points[0];
  const Vec2 side = points[3] - points[0];
  const float longest = std::max(length(base), length(side));
  return 2 * radius + (longest > 0 ? cross(base, side) / longest : 0);
}

Vec2 Shape::closest_point(Vec2 point) const {
  const Vec2 core = closest_in_core(*this, point);
  const float away = distance(core, point);
  return away <= radius ? point : core + (point - core) * (radius / away);
}

std::optional<Shape::Hit> Shape::cast(Vec2 origin, Vec2 direction, float reach) const {
  // closest_point returns an inside point unchanged, so the exact comparison holds; the bounds
  // only spare the work for starts that are clearly outside.
  if (bounds().contains(origin) && closest_point(origin) == origin) return Hit{0, -direction};

  std::optional<Hit> nearest;
  const auto offer = [&](float travelled, Vec2 normal) {
    if (travelled >= 0 && travelled <= (nearest ? nearest->distance : reach)) nearest = Hit{travelled, normal};
  };
  for (int i = 0; i < side_count(*this); ++i) {
    const Vec2 side = points[(i + 1) % count] - points[i];
    const Vec2 along = normalized(side);
    const Vec2 normal{along.y, -along.x};
    const float closing = -dot(direction, normal);
    // The ray runs along this side or leaves it; going on would also divide by zero when parallel.
    if (closing <= 0) continue;
    // From 3 away with radius 0.5, a head-on ray travels 2.5, and one that closes at half speed
    // travels 5.
    const float travelled = (dot(origin - points[i], normal) - radius) / closing;
    const float place = dot(origin + direction * travelled - points[i], along);
    // The margin keeps a ray from slipping through the very corner, or between two shapes that abut.
    constexpr float kMargin = 1e-4f;
    if (place >= -kMargin && place <= length(side) + kMargin) offer(travelled, normal);
  }
  for (int i = 0; i < count && radius > 0; ++i) {
    const Vec2 to_corner = points[i] - origin;
    const float miss = cross(direction, to_corner);
    if (std::abs(miss) > radius) continue;
    // Half the chord is taken off the distance to the point nearest the corner: 10 ahead, missing
    // by 3 with radius 5, gives 10 - 4 = 6.
    const float travelled = dot(to_corner, direction) - std::sqrt(radius * radius - miss * miss);
    offer(travelled, (direction * travelled - to_corner) / radius);
  }
  return nearest;
}

float Shape::gap_to(const Shape& other, Vec2 travel) const {
  // The distance search works on the hull of whatever points it is given, so both ends together make the sweep.
  std::array<b2Vec2, 8> swept;
  std::array<b2Vec2, 4> standing;
  for (int i = 0; i < count; ++i) {
    swept[i] = to_box2d(points[i]);
    // The place it came from: a point now at x 5 with a travel of 4 was at 1.
    swept[count + i] = to_box2d(points[i] - travel);
  }
  for (int i = 0; i < other.count; ++i) standing[i] = to_box2d(other.points[i]);

  b2DistanceInput input;
  input.proxyA.Set(swept.data(), travel == Vec2{} ? count : 2 * count, radius);
  input.proxyB.Set(standing.data(), other.count, other.radius);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  // Must start out empty, because the search reads it as a first guess.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

}  // namespace ink
