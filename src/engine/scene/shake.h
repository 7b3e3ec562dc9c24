// Shakes: a fading jitter in where an object is drawn. Its true position and its velocity are left alone.
#pragma once

#include "engine/scene/object.h"

namespace ink {

/// `duration` is in game seconds and `strength` in world units. Replaces a shake that the object already has.
void shake(Object& object, float duration, Vec2 strength);
inline void shake(Object& object, float duration, float strength) { shake(object, duration, Vec2(strength)); }
bool is_shaking(const Object& object);
void stop_shaking(Object& object);

/// For the frame loop.
void advance_shakes();

}  // namespace ink
