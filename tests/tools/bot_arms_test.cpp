// How the bot judges where a gunner's shot goes, from where she stands or leaps.
#include "playtest/bot/arms.h"

#include <gtest/gtest.h>

namespace ink::bot {
namespace {

constexpr Arms kGunner{.reach = {{-1.1f, 0.1f}, {1.1f, 0.8f}}, .muzzle = 0.85f};
constexpr float kRange = 6;

// From her feet at the origin: a body one unit wide and one and a half high, its feet at (x, y).
Rect body_at(float x, float y) { return {{x - 0.5f, y}, {x + 0.5f, y + 1.5f}}; }

TEST(BotArms, AShotGoesAheadUpOrSlantingOnlyWhereItsLineMeetsTheTarget) {
  const struct {
    const char* what;
    Rect target;
    bool standing;
    std::optional<int> aim;
  } cases[] = {
      {"level, ahead", body_at(4, 0), true, 0},
      {"level, behind", body_at(-4, 0), true, 0},
      {"level, out of range", body_at(8, 0), true, std::nullopt},
      {"overhead", body_at(0.3f, 3), true, 90},
      {"on the slant", body_at(3, 2.5f), true, 45},
      {"above, but off both lines", body_at(5, 1.8f), true, std::nullopt},
      {"below her muzzle and feet", body_at(3, -2), true, std::nullopt},
      {"overhead, while she leaps", body_at(0.3f, 3), false, std::nullopt},
      {"level, while she leaps", body_at(4, 0), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(aim_at(kGunner, kRange, {0, 0}, c.standing, c.target), c.aim);
  }
  EXPECT_EQ(aim_at(kGunner, 0, {0, 0}, true, body_at(2, 0)), std::nullopt) << "an empty gun fires nothing";
}

}  // namespace
}  // namespace ink::bot
