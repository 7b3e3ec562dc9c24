/*
 * Draws random numbers by stepping a 64-bit state, and keeps two such sequences per game. Floats
 * and whole numbers all come from next().
 */
#include "engine/core/random.h"

#include "engine/core/per_game.h"

namespace ink {
namespace {

struct Dice {
  Random rules;
  Random cosmetic;
};

}  // namespace

// SplitMix64. The standard distributions differ between libraries, which would break replays.
std::uint64_t Random::next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, never 1.
float Random::value() { return static_cast<float>(next() >> 40) / (1 << 24); }

int Random::whole(int from, int until) {
  if (until <= from) return from;
  // Counted in 64 bits: -2000000000 to 2000000000 spans more than an int holds.
  const auto count = static_cast<std::uint64_t>(std::int64_t{until} - from);
  return static_cast<int>(from + static_cast<std::int64_t>(next() % count));
}

float Random::fraction(float from, float to) { return from + (to - from) * value(); }

Random& dice() { return per_game<Dice>().rules; }
Random& cosmetic_dice() { return per_game<Dice>().cosmetic; }
void seed_dice(std::uint64_t seed) { per_game<Dice>() = {Random(seed), Random(~seed)}; }

}  // namespace ink
