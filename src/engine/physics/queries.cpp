/*
 * Answers rays, moving circles and area searches from the shapes of the colliders, after having
 * the space refresh what is stale. A ray is cast as a circle of radius 0, so both share one path,
 * in which the space offers pieces and the best hit so far shortens the search.
 */
#include "engine/physics/queries.h"

#include <glm/common.hpp>

#include "engine/physics/simulation.h"

namespace ink {
namespace {

constexpr float kLongestReach = 1e4f;
/// Keeps colliders that are just as near in the search, so that the oldest wins whatever the tree's order.
constexpr float kTieMargin = 1e-3f;

const Space& current_space() {
  Space& space = per_game<Simulation>().space;
  space.refresh_stale();
  return space;
}

}  // namespace

RayHit raycast(Vec2 origin, Vec2 direction, float reach, LayerMask layers) {
  return circle_cast(origin, 0, direction, reach, layers);
}

RayHit circle_cast(Vec2 origin, float radius, Vec2 direction, float reach, LayerMask layers) {
  direction = normalized(direction);
  reach = std::clamp(reach, 0.0f, kLongestReach);
  const Vec2 end = origin + direction * reach;
  // A NaN reach passes through the clamp and is caught here, by way of `end`.
  if (!in_range(origin) || !std::isfinite(end.x + end.y)) return {};

  const Presence* nearest = nullptr;
  Shape::Hit best{reach};
  const auto consider = [&](const Presence::Piece& piece) {
    Shape shape = piece.shape;
    // Growing the shape by the circle's radius lets a plain ray stand for the circle: radius 0.5
    // against a circle of radius 1 is a ray against 1.5. The hit point is moved back by the same
    // radius below.
    shape.radius += radius;
    const auto hit = shape.cast(origin - piece.owner->origin, direction, best.distance);
    if (!hit || (nearest && hit->distance == best.distance && nearest->serial < piece.owner->serial)) return;
    nearest = piece.owner;
    best = *hit;
  };
  if (radius == 0 && dot(end - origin, end - origin) > 1e-6f) {
    current_space().each_along(origin, end, layers, [&](const Presence::Piece& piece) {
      consider(piece);
      // The share of the ray still worth searching: a hit at 4 of 10 leaves 0.401.
      return best.distance / reach + kTieMargin;
    });
  } else {
    current_space().each_near({glm::min(origin, end) - radius, glm::max(origin, end) + radius}, layers, consider);
  }

  if (!nearest) return {};
  const Vec2 point = best.distance > 0 ? origin + direction * best.distance - best.normal * radius : origin;
  return {&nearest->collider, point, best.normal, best.distance};
}

std::vector<Collider*> colliders_in(const Rect& area, LayerMask layers) {
  const Shape box = Shape::box(area);
  std::vector<Collider*> found;
  current_space().each_near(area, layers, [&](const Presence::Piece& piece) {
    if (box.gap_to(piece.in_world()) < 1e-4f) found.push_back(&piece.owner->collider);
  });
  std::ranges::sort(found, {}, &Collider::id);
  // A collider is found once for each piece in the area; sorting has put these repeats side by
  // side.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace ink
