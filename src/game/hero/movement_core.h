// What the hero and the mount she rides move by alike: the move keys with the on-screen stick, and rays down from
// the feet.
#pragma once

#include <initializer_list>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace ink {

class Joystick;
class Object;
class PlayerInputSystem;

/// The move keys and the stick together; without a stick, the keys alone.
Vec2 read_move_input(const PlayerInputSystem& input, const Joystick* stick);

/// Whether a ray from any of the anchors meets those layers. An anchor that is missing casts none.
bool any_ray_hits(std::initializer_list<const Object*> anchors, Vec2 direction, float reach, LayerMask layers);

}  // namespace ink
