// The arithmetic of stats and blessings, whose values are whole percents.
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace ink {

/// Cut toward zero.
inline int whole_percent_of(float percent, float amount) { return to_int(percent * amount / 100); }

inline bool percent_chance(float percent) { return dice().chance(percent / 100); }

}  // namespace ink
