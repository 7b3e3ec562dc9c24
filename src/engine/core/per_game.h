// State that lasts as long as one Engine, so that a new game in the same process starts from nothing.
#pragma once

#include <functional>

namespace ink {

namespace detail {
template <class T>
inline T* per_game_instance = nullptr;
void at_game_end(void (*release)());
void at_every_game_end(std::function<void()> restore);
/// Releases the per_game instances, newest first, and puts shared variables back.
void end_game();
}  // namespace detail

/// The running game's one `T`, made when first asked for. It outlives every object.
template <class T>
T& per_game() {
  if (!detail::per_game_instance<T>) [[unlikely]] {
    detail::per_game_instance<T> = new T();
    detail::at_game_end([] {
      delete detail::per_game_instance<T>;
      detail::per_game_instance<T> = nullptr;
    });
  }
  return *detail::per_game_instance<T>;
}

/// Gives a `static inline` variable its present value back whenever a game ends.
/// Static fields named in COMPONENT get this by themselves.
template <class T>
void reset_with_game(T& variable) {
  detail::at_every_game_end([&variable, initial = variable] { variable = initial; });
}

}  // namespace ink
