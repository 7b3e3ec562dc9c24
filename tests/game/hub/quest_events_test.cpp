// What the game reports reaches the quests of the board that bear its name.
#include <functional>

#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/hero/hero_stats.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatching.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "support/game_test.h"

namespace ink {
namespace {

// Takes each quest in turn, makes the game play out an event such as a kill, a renown change or a
// hatching, and checks the progress that results. The fixture lays ground and spawns the hero
// first, because the hide is dropped at her position.
class QuestEventsTest : public GameTest {
 protected:
  QuestEventsTest() {
    make("{at: [0, -1], layer: 地面, tag: 地面, BoxCollider: {size: [100, 2]}}");
    ink::spawn(Template::named("女主"), Vec2{0, 1});
    run(1);
  }

  /// An enemy that the hero's next blow, or her beast's, fells.
  void fell(bool by_a_beast, bool a_boss = false) {
    敌人_基础属性& enemy = dummy_enemy({3, 1}, make("{}"), 1);
    enemy.是否boss = a_boss;
    // Exactly one source flag is set, so of two kills the beast's quest counts 1.
    enemy.敌人受伤({.传入攻击力 = 1000, .传入是否角色攻击 = !by_a_beast, .传入是否骑宠攻击 = by_a_beast});
    run(0.5f);
  }
};

TEST_F(QuestEventsTest, EachEventCountsTowardTheQuestOfItsName) {
  const struct {
    const char* quest;
    std::function<void()> event;
    int progress;
  } cases[] = {
      {"敌人杀手", [this] { fell(false), fell(true); }, 2},
      {"神兽之友", [this] { fell(false), fell(true); }, 1},
      {"打领主", [this] { fell(false, true); }, 1},
      {"我的名气", [] { 门派状态::声望增加(40), 门派状态::声望增加(-15); }, 25},
      {"皮革商人", [this] { ink::spawn(Template::named("兽皮"), find_hero()->中点()), run(2); }, 1},
      {"来孵个蛋", [] { 孵蛋系统::孵化蛋(asset<物品>("初级神兽蛋"), 0), 孵蛋系统::孵化蛋(asset<物品>("青龙蛋"), 1); },
       2},
      {"好蛋", [] { 孵蛋系统::孵化蛋(asset<物品>("青龙蛋"), 0), 孵蛋系统::孵化蛋(asset<物品>("火龙蛋"), 1); }, 1},
      {"火蛋", [] { 孵蛋系统::孵化蛋(asset<物品>("火龙蛋"), 0); }, 1},
      {"通关", [] { 场景控制器::通关(); }, 1},
  };
  for (const auto& [name, event, progress] : cases) {
    宗门任务& quest = *背包::任务背包().find(name);
    // Progress stops at the target, so a high one lets an overcount show: renown of 40 - 15 must
    // read 25.
    quest.任务目标数量 = 1000;
    ASSERT_TRUE(宗门任务管理器::接取任务(quest)) << name;
    event();
    EXPECT_EQ(quest.任务当前进度数量, progress) << name;
    // Only three quests can be held at once, so keeping them would make the fourth case fail.
    // Abandoning also zeroes progress, hence the check comes first.
    宗门任务管理器::放弃任务(quest);
    // The hatching cases use slots 0 and 1, and the next one needs them empty.
    for (int slot = 0; slot < 2; ++slot) 孵蛋系统::孵蛋列表[slot] = nullptr;
  }
}

}  // namespace
}  // namespace ink
