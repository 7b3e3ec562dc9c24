// The end of a pooled projectile.
#pragma once

#include "engine/scene/object.h"

namespace ink {

/// Returns it to the pool, and leaves the splash or the blast of its kind. Does nothing to one that is inactive.
void burst(Object& projectile);

}  // namespace ink
