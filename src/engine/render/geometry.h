// Geometry that several renderers share.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace ink {

inline Rect grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

inline Rect including(const Rect& rect, Vec2 point) {
  return {{std::min(rect.min.x, point.x), std::min(rect.min.y, point.y)},
          {std::max(rect.max.x, point.x), std::max(rect.max.y, point.y)}};
}

inline Rect intersection(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

inline Rect bounds_of(std::span<const Vec2> points) {
  Rect bounds = points.empty() ? Rect() : Rect{points[0], points[0]};
  for (const Vec2& point : points) bounds = including(bounds, point);
  return bounds;
}

/// The width of the fading fringe that smooths a bare edge: a pixel of a small window.
inline float fringe_width(const Rect& view) { return view.size().y / 720; }

}  // namespace ink
