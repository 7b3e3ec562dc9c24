// The sceneries' far ranges, each a strip drawn across the sky behind a room.
#include "engine/render/picture.h"
#include "support/game_test.h"

namespace ink {
namespace {

using SceneryTest = GameTest;

// A strip whose top row is not clear ends in a hard line across the sky there, as the volcano's plume did where its
// strip cut it off.
TEST_F(SceneryTest, EveryRangeFadesOutBelowTheTopOfItsStrip) {
  for (const char* scenery : {"bamboo", "battlefield", "dusk", "necropolis", "night", "summit", "town", "volcano"}) {
    for (const char* range : {"horizon", "far", "mid", "near"}) {
      const std::string name = std::string("scenery/") + scenery + "/" + range;
      const Picture picture = Picture::find(name);
      ASSERT_TRUE(picture) << name;
      EXPECT_LT(picture.painted().max.y, picture.extent().max.y) << name;
    }
  }
}

}  // namespace
}  // namespace ink
