// The flight that the light orb and the lock-on mover share: out along a random heading for a moment, then curving
// home.
#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace ink {

class Object;

/// One step of the burst: while `burst` runs, ticks it and flies straight on; true while it still runs.
bool burst_on(Object& shot, Countdown& burst, float speed);
/// One step home to `target`: turns towards it, lazily while it is far and straight at it when near, and flies on.
/// True once it is there: within a tenth of a unit, or where this step would reach it, on which it then stands.
bool home_in(Object& shot, Vec2 target, float speed);

}  // namespace ink
