// The mouse and the fingers, in canvas coordinates: 1920 x 1080, the origin in the centre, y up.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace ink {

/// Fingers are numbered from 1.
inline constexpr int kMousePointer = 0;

struct PointerEvent {
  /// The mouse presses with its left button.
  enum class Kind { move, press, release, scroll };
  Kind kind = Kind::move;
  int pointer = kMousePointer;
  Vec2 position{};
  /// Notches of the wheel; up is positive.
  float scroll = 0;
};

/// What this frame's dispatch_input() brought, in order. A release may come without its press.
std::span<const PointerEvent> pointer_events();
/// Where the mouse or a finger last was.
Vec2 pointer_position();

/// Enters where device events do. The mouse's presses are also those of the control "Left Button".
void send_pointer(const PointerEvent& event);
/// Moves the mouse there, presses and releases.
void click_at(Vec2 position);

}  // namespace ink
