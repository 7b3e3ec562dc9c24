/*
 * Checks 等级数值 from a base of 10: level 3 gives 30, or 7 for 冷却, which stops at 0.5.
 */
#include "game/assets/assets.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(AssetsTest, ABlessingGrowsWithItsLevelButACooldownShrinksToHalfASecond) {
  祝福 blessing;
  blessing.物品基础数值 = 10;
  EXPECT_FLOAT_EQ(blessing.等级数值(3), 30);
  blessing.物品效果类型 = "冷却";
  EXPECT_FLOAT_EQ(blessing.等级数值(3), 7);
  EXPECT_FLOAT_EQ(blessing.等级数值(12), 0.5f);
}

}  // namespace
}  // namespace ink
