// Screen coordinates: a canvas of 1920 x 1080 with its origin at the centre and y up, whatever the window's size.
#pragma once

#include "engine/core/math.h"

namespace ink {

inline constexpr Vec2 kScreenSize{1920, 1080};
inline constexpr Rect kScreenRect{{-960, -540}, {960, 540}};

}  // namespace ink
