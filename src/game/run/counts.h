// How far the game's kept counts and amounts go, and adding to them without wrapping. Every sum that play adds to a
// saved number goes through `add_within`, so a number that a file or a long game brought to its top stays there.
#pragma once

#include <limits>

namespace ink {

/// Silver, spirit, reputation, and the totals counted over all runs and slots. Nine digits: the largest single gain
/// the game gives is far below the 1,147,483,648 that this leaves before an int passes its end.
inline constexpr int kMostOfAnAmount = 999'999'999;
/// Mounts of one kind owned, and items of one kind in the bag. Each comes one or a few at a time, from an egg, a
/// taming or a kill, so no player nears this.
inline constexpr int kMostOfOneThing = 9'999;
/// Copies of one weapon among those a hero carries. Each is a row of the weapon and smithy pages; a weapon drops
/// about twice a run from its hero's few, so a player who never sells one would need hundreds of runs to reach it.
inline constexpr int kMostCopiesOfOneWeapon = 99;

/// a + b, or the end of int that it would pass.
constexpr int saturating_add(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// Adds an amount, negative to take away, to a count that stays from `lowest` to `highest`, and gives the count.
constexpr int add_within(int& count, int amount, int lowest, int highest) {
  const int sum = saturating_add(count, amount);
  count = sum < lowest ? lowest : sum > highest ? highest : sum;
  return count;
}
constexpr int add_within(int& count, int amount, int highest = kMostOfAnAmount) {
  return add_within(count, amount, 0, highest);
}

}  // namespace ink
