/*
 * Describes each kind of collider as shapes in world space and tells the game's Simulation when
 * one appears, moves or goes. shapes() places a frame by the object's transform and the offset,
 * and the subclass's add_shapes() fills the list; bounds() and closest_point() are worked out from
 * that list on each call. The Presence made with the collider is what the simulation is handed.
 */
#include "engine/physics/collider.h"

#include <glm/common.hpp>

#include "engine/content/describe.h"
#include "engine/physics/simulation.h"
#include "engine/physics/tile_geometry.h"

namespace ink {

COMPONENT(Collider, trigger, offset, one_way, friction, bounce);
COMPONENT_OF(BoxCollider, Collider, (size, positive));
COMPONENT_OF(CircleCollider, Collider, (radius, positive));
COMPONENT_OF(CapsuleCollider, Collider, (size, positive));
COMPONENT_OF(TilemapCollider, Collider);

Collider::Collider() : presence_(std::make_unique<Presence>(*this)) {}
Collider::~Collider() = default;

std::vector<Shape> Collider::shapes() const {
  std::vector<Shape> shapes;
  add_shapes(object().transform() * Affine{.origin = offset}, shapes);
  return shapes;
}

Rect Collider::bounds() const {
  const std::vector<Shape> pieces = shapes();
  // Starting from the first piece keeps the world's origin out of the result. Without pieces it is
  // an empty rectangle at the object's position.
  Rect all = pieces.empty() ? Rect{position(), position()} : pieces.front().bounds();
  for (const Shape& piece : pieces) {
    const Rect rect = piece.bounds();
    all = {glm::min(all.min, rect.min), glm::max(all.max, rect.max)};
  }
  return all;
}

Vec2 Collider::closest_point(Vec2 point) const {
  std::optional<Vec2> best;
  for (const Shape& piece : shapes()) {
    const Vec2 candidate = piece.closest_point(point);
    if (!best || distance(candidate, point) < distance(*best, point)) best = candidate;
  }
  return best.value_or(position());
}

void Collider::on_create() { watch_object(); }
void Collider::on_enable() { per_game<Simulation>().space.add(*presence_); }
void Collider::on_disable() { per_game<Simulation>().remove(*presence_); }
void Collider::on_destroy() { per_game<Simulation>().contacts.end_all_of(*presence_); }
void Collider::on_moved() { per_game<Simulation>().space.mark_stale(*presence_); }

void Collider::on_rearranged() {
  // The collider may now sit below another body, so its owner has to be looked up again.
  presence_->body_known = false;
  on_moved();
}

void BoxCollider::add_shapes(const Affine& frame, std::vector<Shape>& shapes) const {
  shapes.push_back(Shape::box(Rect::around({}, glm::abs(size)), frame));
}

void CircleCollider::add_shapes(const Affine& frame, std::vector<Shape>& shapes) const {
  // Uneven scaling does not make an ellipse: radius 1 scaled by 2 and 1 becomes a circle of radius
  // 2.
  shapes.push_back(Shape::circle(frame.origin, std::abs(radius) * std::max(length(frame.x), length(frame.y))));
}

void CapsuleCollider::add_shapes(const Affine& frame, std::vector<Shape>& shapes) const {
  constexpr float kShortestWaist = 0.02f;
  Vec2 long_half = frame.y * (size.y / 2);
  Vec2 short_half = frame.x * (size.x / 2);
  // The longer side becomes the axis. Size 1 x 3 gives radius 0.5 and ends 1 above and below the
  // centre; 3 x 1 gives the same lying down.
  if (length(long_half) < length(short_half)) std::swap(long_half, short_half);
  const float radius = length(short_half);
  const Vec2 to_end = normalized(long_half) * (length(long_half) - radius);
  shapes.push_back(length(to_end) < kShortestWaist
                       ? Shape::circle(frame.origin, radius)
                       : Shape::capsule(frame.origin - to_end, frame.origin + to_end, radius));
}

const Tilemap* TilemapCollider::tilemap() const { return get<Tilemap>(); }

Vec2 TilemapCollider::dimensions() const {
  const Tilemap* map = tilemap();
  return map ? Vec2(map->revision(), map->cells.size()) : Vec2{};
}

void TilemapCollider::add_shapes(const Affine& frame, std::vector<Shape>& shapes) const {
  const Tilemap* map = tilemap();
  if (!map) return;
  if (one_way) {
    for (const TileEdge& top : top_edges(*map)) {
      // The edge's `to` end, moved down, serves as the slab's lower corner and `from` as its upper
      // one.
      shapes.push_back(Shape::box({top.to + kDown * kSlabThickness, top.from}, frame));
    }
  } else {
    for (const Rect& rect : merged_cells(*map)) shapes.push_back(Shape::box(rect, frame));
  }
}

}  // namespace ink
