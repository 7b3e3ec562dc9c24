// Bursting a pooled projectile, as its 弹丸结局 says.
#pragma once

#include "engine/scene/object.h"

namespace ink {

/// Returns it to the pool, and leaves the remains that its 弹丸结局 names. Does nothing to one that is inactive.
void burst(Object& projectile);

}  // namespace ink
