// What each hero's attack reaches, as the bot sees it: the blow that she strikes about her, for a hero with a gun the
// shot that she can fire instead, and for one whose blows fly off by themselves where they fly.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace ink {
class 角色_通用操作;
}

namespace ink::bot {

/// What a blow that picks its own way would do to a target, loosed now.
enum class Loosed {
  misses,
  meets,
  /// It would meet the target were she to turn round first: it would leave from inside the ground behind her, or, with
  /// no enemy about to draw it, fly straight on away from a target at her back.
  meets_once_turned,
  /// It goes over the target, which the blow that ends her dash would cut from here.
  meets_from_a_dash,
};

struct Arms {
  /// What a blow to either side is sure to touch, from her feet.
  Rect reach;
  /// The muzzle's height over her feet.
  float muzzle = 0;
  /// How far the shot that she has ready flies, or 0 while she has none (an empty gun, or a hero who does not shoot).
  float (*range)(const 角色_通用操作& hero) = nullptr;
  /// For a hero whose blow picks its own way; `reach` is then where it goes with no enemy about.
  Loosed (*looses_at)(const 角色_通用操作& hero, const Rect& target) = nullptr;
  /// Whether such a blow would meet an enemy there were she to stand on that spot, facing either way.
  bool (*looses_from)(const 角色_通用操作& hero, Vec2 feet, const Rect& enemy) = nullptr;
};

/// By the hero's 角色名称; a hero without a row of her own cuts as the Heroine does.
const Arms& arms_of(const 角色_通用操作& hero);

/// Where to aim a shot that flies so far to hit the target, in degrees above the horizon (0, 45 or 90), if one would.
/// In the air she shoots only ahead.
std::optional<int> aim_at(const Arms& arms, float range, Vec2 feet, bool standing, const Rect& target);

}  // namespace ink::bot
