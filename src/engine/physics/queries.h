// Asking what is where. Queries see triggers as well as solid colliders, wherever their objects are right now.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace ink {

/// False when nothing was hit.
struct RayHit {
  Handle<Collider> collider;
  /// On the collider's surface; the start, for a ray that starts inside.
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;

  explicit operator bool() const { return collider != nullptr; }
  /// The object that carries the collider; empty when nothing was hit.
  Handle<Object> object() const { return collider ? &collider->object() : nullptr; }
};

/// The nearest collider along a ray, which includes one that it starts inside. `direction` may have any length.
RayHit raycast(Vec2 origin, Vec2 direction, float reach, LayerMask layers);
/// The same for a moving circle; `distance` is how far its centre gets.
RayHit circle_cast(Vec2 origin, float radius, Vec2 direction, float reach, LayerMask layers);
/// Every collider that overlaps an area, oldest first. Collider::shapes gives their geometry.
std::vector<Collider*> colliders_in(const Rect& area, LayerMask layers);

}  // namespace ink
