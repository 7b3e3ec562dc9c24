#include "playtest/bot/bot.h"

#include "engine/content/library.h"
#include "game/hero/hero_stats.h"
#include "game/pages/page_manager.h"
#include "support/game_test.h"

namespace ink::bot {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class BotTest : public GameTest {
 protected:
  BotTest() {
    add_entries("scenes", R"(
obstacles:
  extends: 房间
  rows: |
    ...........................#########|
    ...........................#########.
    ..............####.........#########.
    ..............####====.....#########.
    ..............####.........#########.
    ..............####.........#########.
    ..............####.........#########.
    .......####...####.........%%........
    .@.....####...####.........%%.....P..
    ###########^^^######^^^^#############
    #####################################
sealed:
  extends: 房间
  rows: |
    ##########
    #.@.#....#
    #...#..P.#
    ##########
)");
  }

  bool reaches_portal() {
    return run_until([this] { return !player.step() && UI界面::页面是否显示(页面::选择房间); }, 130);
  }

  Random choices{1};
  Bot player{choices, Health::mortal};
};

TEST_F(BotTest, ClimbsLeapsAndCutsItsWayThroughAStrangeRoomUnhurt) {
  enter_scene("obstacles");
  EXPECT_TRUE(reaches_portal());
  EXPECT_EQ(find_hero()->属性_当前生命值, find_hero()->属性_最大生命值);
}

TEST_F(BotTest, SaysWhereItIsStuck) {
  enter_scene("sealed");
  EXPECT_THAT([this] { reaches_portal(); },
              ThrowsMessage<Stuck>(HasSubstr("in sealed at (3.7, 1.0), making for 战斗传送门")));
}

}  // namespace
}  // namespace ink::bot
