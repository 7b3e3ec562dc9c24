/*
 * Works out directions, angles, steps and 2D transforms. Rotation rests on direction_of:
 * Affine::of builds its axes from it, and rotated applies such a transform. Rounding to an int
 * also ends in to_int, which deals with the extremes.
 */
#include "engine/core/math.h"

#include <limits>

namespace ink {

Vec2 direction_of(float degrees) {
  // The remainder lies in [-180, 180], so 270 becomes -90 and gives kDown exactly, where the
  // cosine of a rounded angle would not be quite 0.
  const float turn = std::remainder(degrees, 360.0f);
  if (turn == 0) return kRight;
  if (turn == 90) return kUp;
  if (turn == -90) return kDown;
  if (std::abs(turn) == 180) return kLeft;
  return {std::cos(to_radians(turn)), std::sin(to_radians(turn))};
}

float angle_of(Vec2 vector) {
  if (vector.y == 0) return vector.x < 0 ? 180 : 0;
  return to_degrees(std::atan2(vector.y, vector.x));
}

float angle_between(float from, float to) { return std::remainder(to - from, 360.0f); }

Vec2 rotated(Vec2 vector, float degrees) { return Affine::of({}, degrees).vector(vector); }

Vec2 normalized(Vec2 vector) {
  const float size = length(vector);
  return size > 1e-5f ? vector / size : Vec2{};
}

float move_towards(float from, float to, float max_change) {
  return std::abs(to - from) <= max_change ? to : from + std::copysign(max_change, to - from);
}

Vec2 move_towards(Vec2 from, Vec2 to, float max_distance) {
  return distance(from, to) <= max_distance ? to : from + normalized(to - from) * max_distance;
}

int to_int(float value) {
  // 2^31 is exact as a float, but the largest int is not. Casting a value out of range is
  // undefined, so NaN and the limits are dealt with before the cast.
  constexpr float kLimit = 2147483648.0f;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int round_to_int(float value) { return to_int(std::nearbyint(value)); }

Color blend(const Color& a, const Color& b, float t) {
  return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 axis = degrees == 0 ? kRight : direction_of(degrees);
  return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
}

Rect Affine::bounds(const Rect& rect) const {
  const Vec2 size = rect.size();
  return Rect::around(point(rect.center()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                             std::abs(x.y) * size.x + std::abs(y.y) * size.y});
}

Affine Affine::inverse() const {
  constexpr float kTiny = 1e-12f;
  Affine result{{}, {}, {}};
  // With a scale of (2, 0) the area is 0 and the weight 4, so the result's x becomes (0.5, 0) and
  // its y stays 0. If both axes vanish, neither branch runs and the axes stay 0.
  if (const float area = x.x * y.y - x.y * y.x; std::abs(area) > kTiny) {
    result.x = Vec2{y.y, -x.y} / area;
    result.y = Vec2{-y.x, x.x} / area;
  } else if (const float weight = dot(x, x) + dot(y, y); weight > kTiny) {
    // Flattened onto a line: undo what is left of it.
    result.x = Vec2{x.x, y.x} / weight;
    result.y = Vec2{x.y, y.y} / weight;
  }
  // Needs the finished axes, since the old origin goes through them so that it maps back to 0.
  result.origin = -result.vector(origin);
  return result;
}

}  // namespace ink
