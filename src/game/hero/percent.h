// Whole-number arithmetic for damage. It drops fractions, and stops at the largest int.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/math.h"

namespace ink {

inline int percent_of(int value, float percent) { return to_int(percent * static_cast<float>(value) * 0.01f); }

inline int saturating_sum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace ink
