// Conversions to and from Box2D's types. Internal to physics.
#pragma once

#include <box2d/b2_collision.h>

#include "engine/core/math.h"

namespace ink {

inline b2Vec2 to_box2d(Vec2 vector) { return {vector.x, vector.y}; }
inline b2AABB to_box2d(const Rect& rect) { return {to_box2d(rect.min), to_box2d(rect.max)}; }
inline Vec2 from_box2d(b2Vec2 vector) { return {vector.x, vector.y}; }

/// Further out, floats are too coarse for small shapes, and Box2D aborts on what rounding makes of them.
inline constexpr float kFarthest = 1e4f;
/// False for NaN too.
inline bool in_range(Vec2 vector) { return std::abs(vector.x) < kFarthest && std::abs(vector.y) < kFarthest; }
inline bool in_range(const Rect& rect) { return in_range(rect.min) && in_range(rect.max); }

}  // namespace ink
