// The shapes that the heroes' attacks give the melee hit box, in the space of its own object.
#pragma once

#include "engine/core/math.h"

namespace ink {

struct HitShape {
  Vec2 offset, size;
};

namespace hit_shapes {
// The Heroine.
inline constexpr HitShape kSword{{0.8f, 0}, {1.6f, 0.8f}};
inline constexpr HitShape kSwordWhirl{{0, 0}, {2.8f, 1}};
inline constexpr HitShape kSwordThrust{{0.77f, 0}, {1.15f, 0.8f}};
inline constexpr HitShape kSwordDash{{0, 0}, {1.2f, 2}};
// War-Clan Girl.
inline constexpr HitShape kFist{{0.4f, 0}, {0.6f, 0.65f}};
inline constexpr HitShape kFistSprint{{0.44f, 0.73f}, {1.3f, 1.28f}};
inline constexpr HitShape kFistDive{{0, 0}, {0.4f, 1}};
// The Mechanic.
inline constexpr HitShape kGunStock{{0.5f, -0.25f}, {1.25f, 0.68f}};
}  // namespace hit_shapes

}  // namespace ink
