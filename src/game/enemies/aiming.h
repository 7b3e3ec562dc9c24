// Where enemies aim their shots and beams.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace ink {

class 敌人_基础属性;

/// `height` above the feet of the hero that the enemy has seen. If it has seen none, `unseen_height` above her centre;
/// and nothing when there is no hero.
std::optional<Vec2> aim_point(const 敌人_基础属性& enemy, float height, float unseen_height = 0);

/// Turns the enemy's beam on the hero's legs or waist, and starts it.
void fire_beam_at_hero(敌人_基础属性& enemy);

}  // namespace ink
