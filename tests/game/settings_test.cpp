/*
 * Checks that an override replaces just the settings it names and that an unknown name is refused.
 */
#include "game/settings.h"

#include "engine/content/library.h"
#include "support/engine_test.h"

namespace ink {
namespace {

class SettingsTest : public EngineTest {
 protected:
  SettingsTest() : EngineTest("inkbeast") {}
};

TEST_F(SettingsTest, AnOverrideChangesOnlyWhatItNamesAndATypoIsAnError) {
  override_settings(Node::parse("{platform: console, 是否手游: true}", "mine.yaml"));
  EXPECT_TRUE(settings().是否手游);
  EXPECT_FALSE(settings().是否taptap版本);
  EXPECT_EQ(platform(), Platform::console);

  restart();
  // One character off 是否手游. The error is expected from settings(), not from override_settings().
  override_settings(Node::parse("是否手机: true", "mine.yaml"));
  EXPECT_THROW(settings(), ContentError);
}

}  // namespace
}  // namespace ink
