// What each hero's attack reaches, as the bot sees it: the blow that she strikes about her, and for a hero with a gun
// the shot that she can fire instead.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace ink {
class 角色_通用操作;
}

namespace ink::bot {

struct Arms {
  /// What a blow to either side is sure to touch, from her feet.
  Rect reach;
  /// The muzzle's height over her feet.
  float muzzle = 0;
  /// How far the shot that she has ready flies, or 0 while she has none (an empty gun, or a hero who does not shoot).
  float (*range)(const 角色_通用操作& hero) = nullptr;
};

/// By the hero's 角色名称; a hero without a row of her own cuts as the Heroine does.
const Arms& arms_of(const 角色_通用操作& hero);

/// Where to aim a shot that flies so far to hit the target, in degrees above the horizon (0, 45 or 90), if one would.
/// In the air she shoots only ahead.
std::optional<int> aim_at(const Arms& arms, float range, Vec2 feet, bool standing, const Rect& target);

}  // namespace ink::bot
