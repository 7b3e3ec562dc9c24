// The convex pieces that colliders are made of.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace ink {

/// Everything within `radius` of a point (a circle), of two (a capsule), or of a counter-clockwise quadrilateral.
struct Shape {
  struct Hit {
    float distance = 0;
    Vec2 normal{};
  };

  std::array<Vec2, 4> points{};
  int count = 1;
  float radius = 0;

  static Shape circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
  static Shape capsule(Vec2 from, Vec2 to, float radius) { return {{from, to}, 2, radius}; }
  static Shape box(const Rect& rect, const Affine& transform = {});

  Shape moved(Vec2 offset) const;
  Rect bounds() const;
  /// Across its narrowest part.
  float thickness() const;
  /// A point inside is its own closest point.
  Vec2 closest_point(Vec2 point) const;
  /// Where a ray with a unit direction first meets it; at distance 0 when the ray starts inside.
  std::optional<Hit> cast(Vec2 origin, Vec2 direction, float reach) const;
  /// The gap to another shape, 0 when they overlap; the least gap on the way, if this one just came by `travel`.
  float gap_to(const Shape& other, Vec2 travel = {}) const;
};

}  // namespace ink
