/*
 * Adds up the move input of keys and stick, and casts rays from a list of anchors until one hits.
 */
#include "game/hero/movement_core.h"

#include "engine/physics/queries.h"
#include "engine/scene/object.h"
#include "engine/ui/joystick.h"
#include "game/controls/player_input_system.h"

namespace ink {

// The sum is not clamped: equal pushes add up, opposite ones cancel.
Vec2 read_move_input(const PlayerInputSystem& input, const Joystick* stick) {
  return input.GamePlay.移动.vector() + (stick ? stick->value() : Vec2{});
}

bool any_ray_hits(std::initializer_list<const Object*> anchors, Vec2 direction, float reach, LayerMask layers) {
  for (const Object* anchor : anchors) {
    if (anchor && raycast(anchor->position(), direction, reach, layers)) return true;
  }
  return false;
}

}  // namespace ink
