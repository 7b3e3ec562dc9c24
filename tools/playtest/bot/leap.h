// A way through the air from one spot to another. The same steering is tried on a model and then flown with the keys.
#pragma once

#include "playtest/bot/terrain.h"

namespace ink::bot {

/// A little under the Heroine's, so that what the model manages, she does.
inline constexpr float kRunSpeed = 6.2f;

struct Leap {
  enum class Start {
    step_off,
    /// Through the planks underfoot.
    drop,
    jump,
    /// Straight up until she is level with the goal, so as to get round an overhang.
    jump_upright,
  };
  struct Steering {
    float lean = 0;
    /// The second jump, or the next one up a wall.
    bool jump = false;
  };

  Cell to;
  Start start = Start::jump;

  Steering steer(Vec2 feet, float rise) const;
  bool ends_at(Vec2 feet) const;
};

/// The easiest leap that lands there unhurt, if any does.
std::optional<Leap> find_leap(const Terrain& terrain, Cell from, Cell to);

/// -1 or 1, or 0 when `x` is as near to `goal` as the keys can bring it.
float lean_towards(float x, float goal);

}  // namespace ink::bot
