// Seedable random numbers, the same on every machine.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/per_game.h"

namespace ink {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// In [0, 1).
  float value();
  /// In [from, until); `from` when that range is empty.
  int whole(int from, int until);
  /// Between the two bounds.
  float fraction(float from, float to);
  bool chance(float probability) { return value() < probability; }

  /// One entry of a list that is not empty.
  template <class List>
  const auto& pick(const List& list) {
    return list.at(whole(0, static_cast<int>(list.size())));
  }
  template <class List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(list.size()); i > 1; --i) std::swap(list[i - 1], list[whole(0, i)]);
  }

 private:
  std::uint64_t next();
  std::uint64_t state_;
};

/// For everything that decides how the game goes.
Random& dice();
/// For what is only seen or heard, so that looks never change the rules' sequence.
Random& cosmetic_dice();
void seed_dice(std::uint64_t seed);

/// Dice of their own for one kind of draw, named by `Draw`, which nothing else moves on: what the next draw gives stays
/// foreseen until it is drawn, whatever else happens in between, so that its pictures can be made ready. The game's
/// dice seed them as they are first needed.
template <class Draw>
Random& foreseen_dice() {
  struct Own {
    std::optional<Random> dice;
  };
  std::optional<Random>& own = per_game<Own>().dice;
  if (!own) own.emplace(static_cast<std::uint64_t>(dice().whole(0, std::numeric_limits<int>::max())));
  return *own;
}

}  // namespace ink
