// playtest's set command, on the game's own content.
#include <sstream>

#include "game/mounts/hatching.h"
#include "game/run/sect_state.h"
#include "game/run/sect_titles.h"
#include "playtest/driver.h"
#include "support/game_test.h"

namespace ink {
namespace {

class SetCommand : public GameTest {
 protected:
  void play(std::string_view script) { Driver(*engine, output).run_script(script); }

  std::ostringstream output;
};

// Renown set by a script is renown gained or lost: the title that it reaches comes with it, and both are saved.
TEST_F(SetCommand, RenownGoesAsPlayGivesItWithItsTitle) {
  const SectTitle& rising = 门派称号列表()[2];
  const int renown = *rising.ends_at - 1;
  play(fmt::format("set 场景控制器.声望 {}", renown));
  EXPECT_EQ(门派状态::声望, renown);
  EXPECT_EQ(门派状态::门派称号, rising.name);
  EXPECT_TRUE(*rising.reached);
  EXPECT_EQ(孵蛋系统::最大孵蛋位置数量, rising.hatch_slots);
  EXPECT_EQ(saved<int>("声望"), renown);

  play("set 场景控制器.声望 0");
  EXPECT_EQ(门派状态::门派称号, 门派称号列表()[0].name);
  EXPECT_EQ(saved<int>("声望"), 0);
}

}  // namespace
}  // namespace ink
