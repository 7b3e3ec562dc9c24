// Vectors, angles, colours and 2D transforms. y is up and angles are degrees, counter-clockwise from the right.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace ink {

using Vec2 = glm::vec2;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};

constexpr float to_radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float to_degrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }

/// The unit vector at an angle; exact at multiples of 90.
Vec2 direction_of(float degrees);
/// The angle of a vector, in (-180, 180].
float angle_of(Vec2 vector);
/// The shortest turn from one angle to another, in [-180, 180].
float angle_between(float from, float to);
Vec2 rotated(Vec2 vector, float degrees);
/// Length 1, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);

float move_towards(float from, float to, float max_change);
Vec2 move_towards(Vec2 from, Vec2 to, float max_distance);

/// From `a` to `b` as `t` goes from 0 to 1; `t` is clamped.
template <class T>
T blend(const T& a, const T& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

/// Cuts toward zero and saturates; NaN gives 0.
int to_int(float value);
/// Rounds half to even and saturates.
int round_to_int(float value);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};
inline constexpr Color kWhite{};
Color blend(const Color& a, const Color& b, float t);

struct Rect {
  Vec2 min{}, max{};

  static Rect around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// The whole of it, edges included.
  bool contains(const Rect& inner) const {
    return min.x <= inner.min.x && min.y <= inner.min.y && inner.max.x <= max.x && inner.max.y <= max.y;
  }
  bool overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
};

/// A 2D transform: where the axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{};

  static Affine of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
  Vec2 vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  /// The smallest upright rectangle around a transformed one.
  Rect bounds(const Rect& rect) const;
  bool mirrored() const { return x.x * y.y - x.y * y.x < 0; }
  /// Always finite: an axis that was scaled to nothing maps back to 0.
  Affine inverse() const;
  friend Affine operator*(const Affine& a, const Affine& b) {
    return {a.vector(b.x), a.vector(b.y), a.point(b.origin)};
  }
};

}  // namespace ink
