// Conversions to and from Box2D's types. Internal to physics.
#pragma once

#include <box2d/b2_collision.h>

#include "engine/core/math.h"

namespace ink {

inline b2Vec2 to_box2d(Vec2 vector) { return {vector.x, vector.y}; }
inline b2AABB to_box2d(const Rect& rect) { return {to_box2d(rect.min), to_box2d(rect.max)}; }
inline Vec2 from_box2d(b2Vec2 vector) { return {vector.x, vector.y}; }

/// Box2D aborts on anything else.
inline bool is_finite(Vec2 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y); }

}  // namespace ink
