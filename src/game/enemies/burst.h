// The end of a pooled projectile: what each kind leaves behind, and when it goes of itself.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/object.h"

namespace ink {

enum class 池 : std::uint8_t;

/// Returns it to the pool, and leaves the splash or the blast of its kind. Does nothing to one that is inactive.
void burst(Object& projectile);

/// When a kind of projectile goes of itself, as its mover finds.
struct 弹丸结局 {
  /// Landing makes the sound of a splash, and bursts it.
  bool splats = false;
  bool bursts_on_landing = false;
  /// It bursts when its time is up: stuck in the ground, or never sent anywhere.
  bool bursts_on_expiry = false;
};
弹丸结局 ending_of(std::optional<池> kind);

}  // namespace ink
