// The things in a room that are worth going to, and what to do at each.
#pragma once

#include <string_view>

namespace ink {
class Object;
}

namespace ink::bot {

enum class Deed { touch, interact, buy, strike };

struct Chore {
  /// The object's tag, its name, or one of its components.
  std::string_view key;
  Deed deed = Deed::touch;
  /// Seconds at it after which it counts as done, if the thing is still there.
  float duration = 0.2f;
  /// The longest way that it is worth, in seconds.
  float detour = 30;
  /// Whether it is of use just now.
  bool (*wanted)(const Object&) = nullptr;
  /// It leads out of the room, and so comes last.
  bool exit = false;
};

/// Null for a thing that is of no use now.
const Chore* chore_for(const Object& thing);

}  // namespace ink::bot
