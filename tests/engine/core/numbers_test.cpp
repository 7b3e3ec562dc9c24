/*
 * Checks number conversion and printing, countdowns, seeded dice and moments on the wall clock.
 * The dice and clock tests use the engine fixture, since they change state that the engine shares.
 */
#include <limits>
#include <set>

#include "engine/core/due_moment.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace ink {
namespace {

TEST(Numbers, CastsCutAndSaturateAndRoundingIsHalfToEven) {
  EXPECT_EQ(to_int(-2.9f), -2);
  // 3e9 is outside the range of int, where a plain cast would be undefined behaviour.
  EXPECT_EQ(to_int(3e9f), std::numeric_limits<int>::max());
  EXPECT_EQ(to_int(-3e9f), std::numeric_limits<int>::min());
  EXPECT_EQ(to_int(std::nanf("")), 0);
  EXPECT_EQ(round_to_int(2.5f), 2);
  EXPECT_EQ(round_to_int(3.5f), 4);
}

TEST(Numbers, FloatsPrintShort) {
  const std::pair<float, const char*> cases[] = {{4 * 0.9f, "3.6"}, {20, "20"}, {1 / 3.0f, "0.3333333"}, {-0.0f, "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(to_text(value), text);
}

TEST(Numbers, ACountdownFiresOnceEvenOnExactlyZero) {
  Countdown countdown;
  // One that was never started does not fire.
  EXPECT_FALSE(countdown.tick(1));
  countdown.start(1);
  EXPECT_FALSE(countdown.tick(0.5f));
  EXPECT_TRUE(countdown.tick(0.5f));
  EXPECT_FALSE(countdown.tick(0.5f));
}

using Dice = EngineTest;

TEST_F(Dice, RepeatForASeedWhateverIsDrawnForLooks) {
  const auto roll = [](bool with_looks) {
    seed_dice(7);
    std::vector<int> rolls;
    for (int i = 0; i < 100; ++i) {
      // Cosmetic draws must leave the sequence of dice() as it was, or effects would change the
      // outcome of a seed.
      if (with_looks) cosmetic_dice().value();
      // The upper bound is left out: only -1, 0 and 1 can come.
      rolls.push_back(dice().whole(-1, 2));
    }
    return rolls;
  };
  const std::vector<int> rolls = roll(false);
  EXPECT_EQ(rolls, roll(true));
  EXPECT_THAT(std::set(rolls.begin(), rolls.end()), testing::ElementsAre(-1, 0, 1));
}

using RealTime = EngineTest;

TEST_F(RealTime, ADueMomentCountsTheClockAwayAndHoldsWhereverTheClockIsSet) {
  const std::int64_t start = wall_clock();
  DueMoment hatch;
  EXPECT_TRUE(hatch.idle());
  EXPECT_FALSE(hatch.due());
  hatch.start(100);
  // Kept and read back, as a save and a later start do.
  hatch = DueMoment::kept(hatch.due_moment(), hatch.length());
  // What is left stays between 0 and the length. With the clock set back by 1000000 the plain
  // difference would be 1000100, and it is cut to 100.
  const std::pair<std::int64_t, std::int64_t> clock_and_left[] = {
      {start + 40, 60}, {start - 1'000'000, 100}, {start + 99, 1}, {start + 100, 0}, {start + 4'000'000'000, 0}};
  for (const auto& [clock, left] : clock_and_left) {
    set_wall_clock(clock);
    EXPECT_EQ(hatch.left(), left) << clock - start;
    EXPECT_EQ(hatch.due(), left == 0);
  }
  set_wall_clock(start);
  hatch.hasten(30);
  EXPECT_EQ(hatch.left(), 70);
  hatch.hasten(1'000);
  EXPECT_TRUE(hatch.due()) << "brought to now, and no further";
  hatch.stop();
  EXPECT_TRUE(hatch.idle());
}

TEST_F(RealTime, ADueMomentKeptWithValuesNoGameWritesIsCutToWhatCanBeMeant) {
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max(), kLeast = std::numeric_limits<std::int64_t>::min();
  // A length of zero or less means idle, even with a moment still ahead.
  EXPECT_TRUE(DueMoment::kept(wall_clock() + 10, -5).idle());
  EXPECT_TRUE(DueMoment::kept(wall_clock() + 10, 0).idle());
  EXPECT_EQ(DueMoment::kept(kMost, kMost).left(), DueMoment::kLongest);
  // The lowest possible moment counts as past, so the subtraction must not overflow.
  EXPECT_TRUE(DueMoment::kept(kLeast, 50).due());
  DueMoment longest;
  longest.start(kMost);
  EXPECT_EQ(longest.left(), DueMoment::kLongest);
}

}  // namespace
}  // namespace ink
