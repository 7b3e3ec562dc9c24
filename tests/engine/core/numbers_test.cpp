#include <limits>
#include <set>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace ink {
namespace {

TEST(Numbers, CastsCutAndSaturateAndRoundingIsHalfToEven) {
  EXPECT_EQ(to_int(-2.9f), -2);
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
      if (with_looks) cosmetic_dice().value();
      rolls.push_back(dice().whole(-1, 2));
    }
    return rolls;
  };
  const std::vector<int> rolls = roll(false);
  EXPECT_EQ(rolls, roll(true));
  EXPECT_THAT(std::set(rolls.begin(), rolls.end()), testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace ink
