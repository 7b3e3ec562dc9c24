#include "game/hub/quest_manager.h"

#include "engine/content/terms.h"
#include "engine/core/platform.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/pages/page_common.h"
#include "game/run/resources.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class QuestManagerTest : public GameTest {
 protected:
  QuestManagerTest() {
    take_in_the_test_assets();
    load_slot(0);
  }

  /// Four of the content's quests, with numbers of the test's own; a new game forgets them.
  void take_in_the_test_assets() {
    const struct {
      const char* name;
      int target, growth;
      const char* reward;
      int amount, most;
    } quests[] = {{"敌人杀手", 5, 5, "银子", 100, 0},
                  {"我的名气", 20, 1, "初级神兽蛋", 1, 0},
                  {"皮革商人", 3, 1, "声望", 10, 0},
                  {"送信", 1, 1, "银子", 50, 1}};
    背包::任务背包().clear();
    for (const auto& [name, target, growth, reward, amount, most] : quests) {
      宗门任务& quest = asset<宗门任务>(name);
      quest.任务基础目标数量 = target;
      quest.任务目标增加系数 = growth;
      quest.任务奖励物品名称 = reward;
      quest.任务奖励基础物品数量 = amount;
      quest.任务完成最大次数 = most;
      背包::任务背包().add(&quest);
    }
    // The letter and the hide are content's.
  }

  static 宗门任务& quest(std::string_view name) { return *背包::任务背包().find(name); }
  static std::vector<std::string> board() {
    std::vector<std::string> names;
    for (const 宗门任务* offer : 宗门任务管理器::当前显示的发布栏任务) names.push_back(offer->任务名称);
    return names;
  }

  /// Quits, saving the moment as the game does, and comes back that many seconds later on the wall clock.
  void back_after(std::int64_t seconds) {
    存储控制器::保存当前退出时间();
    killed_and_back_after(seconds, [this] { take_in_the_test_assets(); });
  }
};

TEST_F(QuestManagerTest, TheBoardOffersWhatCanBeTakenAndTakingKeepsToTheLimits) {
  宗门任务管理器::刷新发布栏任务();
  EXPECT_EQ(宗门任务管理器::当前显示的发布栏任务.size(), 3);
  for (const char* name : {"敌人杀手", "我的名气", "皮革商人"}) ASSERT_TRUE(宗门任务管理器::接取任务(quest(name)));
  EXPECT_THAT(宗门任务管理器::当前显示的发布栏任务, testing::Not(testing::Contains(&quest("敌人杀手"))));
  EXPECT_FALSE(宗门任务管理器::接取任务(quest("送信"))) << "three are taken already";
  EXPECT_FALSE(宗门任务管理器::接取任务(quest("敌人杀手"))) << "taken twice";
  EXPECT_EQ(UI界面通用::记录提示文本, translate("UI提示_已领取任务") + ": " + translate("宗门任务_皮革商人"));

  // The one quest left is all the board can show; handed in as often as it may be, it is never offered again.
  宗门任务管理器::刷新发布栏任务();
  EXPECT_THAT(宗门任务管理器::当前显示的发布栏任务, ElementsAre(&quest("送信")));
  宗门任务管理器::放弃任务(quest("皮革商人"));
  ASSERT_TRUE(宗门任务管理器::接取任务(quest("送信")));
  宗门任务管理器::更新任务进度("送信", 1);
  ASSERT_TRUE(宗门任务管理器::提交任务(quest("送信")));
  EXPECT_FALSE(宗门任务管理器::接取任务(quest("送信")));
  宗门任务管理器::刷新发布栏任务();
  EXPECT_THAT(宗门任务管理器::当前显示的发布栏任务, ElementsAre(&quest("皮革商人")));
}

TEST_F(QuestManagerTest, ProgressStaysWithinItsTargetAnnouncesItOnceAndHandingInRaisesTheNext) {
  宗门任务& kills = quest("敌人杀手");
  ASSERT_TRUE(宗门任务管理器::接取任务(kills));
  EXPECT_FALSE(宗门任务管理器::提交任务(kills)) << "not done yet";
  宗门任务管理器::更新任务进度("敌人杀手", 3);
  UI界面通用::记录提示文本.clear();
  宗门任务管理器::更新任务进度("敌人杀手", 30);
  EXPECT_EQ(kills.任务当前进度数量, 5);
  EXPECT_EQ(UI界面通用::记录提示文本, "[" + translate("宗门任务_敌人杀手") + "]" + translate("UI提示_任务已完成"));
  UI界面通用::记录提示文本.clear();
  宗门任务管理器::更新任务进度("敌人杀手", 1);
  EXPECT_EQ(UI界面通用::记录提示文本, "") << "announced once";
  宗门任务管理器::更新任务进度("敌人杀手", -100);
  EXPECT_EQ(kills.任务当前进度数量, 0);
  宗门任务管理器::更新任务进度("敌人杀手", 5);

  EXPECT_EQ(kills.任务奖励物品数量, 100);
  ASSERT_TRUE(宗门任务管理器::提交任务(kills));
  EXPECT_EQ(kills.任务目标数量, 10);
  EXPECT_EQ(kills.任务奖励物品数量, 120);

  // An item quest follows what is owned, and owning none changes nothing.
  宗门任务& hides = quest("皮革商人");
  ASSERT_TRUE(宗门任务管理器::接取任务(hides));
  asset<物品>("兽皮").物品数量 = 2;
  宗门任务管理器::更新任务进度("皮革商人", "兽皮");
  asset<物品>("兽皮").物品数量 = 0;
  宗门任务管理器::更新任务进度("皮革商人", "兽皮");
  EXPECT_EQ(hides.任务当前进度数量, 2);

  // Abandoning costs renown, and the loss counts against the renown quest like any other change.
  宗门任务& renown = quest("我的名气");
  ASSERT_TRUE(宗门任务管理器::接取任务(renown));
  门派状态::声望增加(18);
  宗门任务管理器::放弃任务(hides);
  EXPECT_EQ(hides.任务当前进度数量, 0);
  EXPECT_THAT(宗门任务管理器::当前接取任务, UnorderedElementsAre(&renown));
  EXPECT_EQ(门派状态::声望, 3);
  EXPECT_EQ(renown.任务当前进度数量, 3);
}

TEST_F(QuestManagerTest, RewardsGrowWithCompletionsSilverOnlyToThreeTimesItsBase) {
  const struct {
    const char* quest;
    int done;
    int reward;
  } cases[] = {{"敌人杀手", 0, 100},
               {"敌人杀手", 1, 120},
               {"敌人杀手", 10, 300},
               {"敌人杀手", 50, 300},
               {"我的名气", 0, 1},
               {"我的名气", 2, 3},
               {"我的名气", 2'000'000'000, 999'999'999}};
  for (const auto& [name, done, reward] : cases) {
    宗门任务& q = quest(name);
    q.任务完成当前次数 = done;
    宗门任务管理器::计算任务奖励数量(q);
    EXPECT_EQ(q.任务奖励物品数量, reward) << name << " " << done;
  }
}

TEST_F(QuestManagerTest, TheLettersLeaveTheBagForGoodOnceDeliveredAndTheFlagFollowsTheQuest) {
  物品& letter = asset<物品>("一封信");
  letter.物品数量 = 1;
  背包::物品背包_当前().add(&letter);
  存储控制器::保存物品背包数据();
  ASSERT_TRUE(宗门任务管理器::接取任务(quest("送信")));
  EXPECT_TRUE(宗门任务管理器::是否有送信任务);
  宗门任务管理器::更新任务进度("送信", 1);
  EXPECT_FALSE(宗门任务管理器::是否有送信任务);
  EXPECT_THAT(背包::物品背包_当前().物品列表, IsEmpty());

  back_after(0);
  EXPECT_THAT(背包::物品背包_当前().物品列表, IsEmpty()) << "the bag was saved without them";
  EXPECT_FALSE(宗门任务管理器::是否有送信任务) << "delivered, though still to be handed in";
  EXPECT_THAT(宗门任务管理器::当前接取任务, ElementsAre(&quest("送信")));
}

TEST_F(QuestManagerTest, APaidDrawSpendsExactlyItsPriceAndTheBoardCountsTheTimeAwayButNeverMore) {
  资源状态::资源_银子 = 宗门任务管理器::刷新花费银子 - 1;
  EXPECT_FALSE(宗门任务管理器::花费银子刷新());
  资源状态::资源_银子 = 宗门任务管理器::刷新花费银子;
  EXPECT_TRUE(宗门任务管理器::花费银子刷新());
  EXPECT_EQ(资源状态::资源_银子, 0);
  EXPECT_EQ(saved<int>("资源_银子"), 0);
  EXPECT_EQ(宗门任务管理器::剩余刷新时间, 宗门任务管理器::刷新间隔秒数());

  const std::vector<std::string> drawn = board();
  宗门任务管理器::剩余刷新时间 = 30;
  存储控制器::保存发布栏状态();
  // A clock set back gives no extra wait, and the board stays as it was.
  back_after(-86'400);
  EXPECT_EQ(宗门任务管理器::剩余刷新时间, 30);
  EXPECT_EQ(board(), drawn);
  存储控制器::保存发布栏状态();
  back_after(90);
  EXPECT_EQ(宗门任务管理器::剩余刷新时间, 0) << "drawn at the load";
  run_frames(2);
  EXPECT_GT(宗门任务管理器::剩余刷新时间, 宗门任务管理器::刷新间隔秒数() - 1);

  // Saved in the frame after it ran out, it is nothing left, and no damage.
  宗门任务管理器::剩余刷新时间 = -0.01f;
  存储控制器::保存发布栏状态();
  const int warnings = complaints().warning_count;
  back_after(0);
  EXPECT_EQ(complaints().warning_count, warnings);
  EXPECT_EQ(宗门任务管理器::剩余刷新时间, 0);
}

}  // namespace
}  // namespace ink
