#include "game/pages/sect/quest_pages.h"

#include <chrono>

#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hub/quest_manager.h"
#include "game/pages/page_manager.h"
#include "game/run/counts.h"
#include "game/run/resources.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QuestPagesTest : public GameTest {
 protected:
  QuestPagesTest() {
    make("{at: [0, -1], layer: 地面, tag: 地面, BoxCollider: {size: [100, 2]}}");
    spawn(Template::named("女主"));
    run(1);
  }

  static 宗门任务& quest(std::string_view name) { return *背包::任务背包().find(name); }

  /// Posts exactly these quests, and opens the board.
  宗门任务页面& open(std::initializer_list<const char*> posted) {
    宗门任务管理器::当前显示的发布栏任务.clear();
    for (const char* name : posted) 宗门任务管理器::当前显示的发布栏任务.push_back(&quest(name));
    UI界面::宗门任务页面显示();
    run(0.2f);
    return page();
  }
  static 宗门任务页面& page() { return *UI界面::查找显示中页面(name_of(页面::宗门任务页面))->get<宗门任务页面>(); }
  /// The names on a column's bars, and what their buttons say.
  static std::vector<std::string> column(const std::vector<Handle<Object>>& bars) {
    std::vector<std::string> shown;
    for (const Handle<Object>& bar : bars) {
      const 宗门任务栏& each = *bar->get<宗门任务栏>();
      shown.push_back(each.当前宗门任务->任务名称 + " " + each.按钮文本->text());
    }
    return shown;
  }
  /// What the toasts on the screen say.
  static std::vector<std::string> toasts() {
    std::vector<std::string> shown;
    for (Object* toast : UI界面::UI界面静态实例->object().child_span()) {
      if (toast->active() && toast->name() == "UI提示") shown.push_back(toast->get_in_children<Text>()->text());
    }
    return shown;
  }
  /// Takes a quest from the board and fulfils it.
  void take_done(const char* name) {
    ASSERT_TRUE(宗门任务管理器::接取任务(quest(name)));
    quest(name).任务当前进度数量 = quest(name).任务目标数量;
  }
};

TEST_F(QuestPagesTest, TakingAQuestMovesItsBarAndTheKeysStepBetweenTheColumns) {
  open({"敌人杀手", "祝福"});
  EXPECT_THAT(column(page().按键列表_发布栏),
              ElementsAre("敌人杀手 " + translate("接取"), "祝福 " + translate("接取")));
  EXPECT_EQ(text_of("面板/内容/刷新/价格/数量"), "100");
  // Nothing is taken: the first step selects the first posted quest, and confirm takes it.
  tap("S");
  tap("Space");
  EXPECT_THAT(toasts(), ElementsAre(translate("UI提示_已领取任务") + ": " + translate("宗门任务_敌人杀手")))
      << "said once";
  EXPECT_THAT(column(page().按键列表_进行栏), ElementsAre("敌人杀手 " + translate("放弃")));
  EXPECT_THAT(column(page().按键列表_发布栏), ElementsAre("祝福 " + translate("接取")));
  EXPECT_EQ(page().当前选中的任务栏, nullptr) << "the bars were built anew";

  // The posted column is still the current one. Right of it is nothing; left of it is the taken column, and left of
  // that nothing again.
  tap("S");
  EXPECT_EQ(page().当前选中的任务栏->当前宗门任务, &quest("祝福"));
  tap("D");
  EXPECT_EQ(page().移动x轴序号, 宗门任务页面::kPosted);
  tap("A", 2);
  EXPECT_EQ(page().移动x轴序号, 宗门任务页面::kTaken);
  EXPECT_EQ(page().当前选中的任务栏->当前宗门任务, &quest("敌人杀手"));

  // A fourth quest is refused, with the page's toast.
  for (const char* name : {"到处破坏", "到处捣乱"}) ASSERT_TRUE(宗门任务管理器::接取任务(quest(name)));
  page().刷新任务进行栏列表();
  page().按键列表_发布栏.front()->get<宗门任务栏>()->执行操作();
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_宗门任务栏已满"));
}

// Taking a quest leaves nothing selected, and a step left from there goes to the taken column, not the posted one.
TEST_F(QuestPagesTest, AStepAsideAfterTakingGoesToThatSide) {
  open({"敌人杀手", "祝福"});
  tap("S");
  tap("Space");
  ASSERT_EQ(page().当前选中的任务栏, nullptr);
  tap("A");
  EXPECT_EQ(page().移动x轴序号, 宗门任务页面::kTaken);
  ASSERT_NE(page().当前选中的任务栏, nullptr);
  EXPECT_EQ(page().当前选中的任务栏->当前宗门任务, &quest("敌人杀手"));
}

// The visit counts the physics steps spent beside Old Huang, and its bar speaks of seconds: of a second begun, none.
TEST_F(QuestPagesTest, TheVisitToOldHuangReadsInSeconds) {
  const auto progress = [](const std::vector<Handle<Object>>& bars) {
    return bars.front()->get<宗门任务栏>()->宗门任务进度->text();
  };
  open({"探望老登", "敌人杀手"});
  ASSERT_EQ(quest("探望老登").任务目标数量, 250);
  EXPECT_EQ(progress(page().按键列表_发布栏), "Target: 5 s");
  EXPECT_EQ(page().按键列表_发布栏.back()->get<宗门任务栏>()->宗门任务进度->text(),
            "Target: " + std::to_string(quest("敌人杀手").任务目标数量));

  ASSERT_TRUE(宗门任务管理器::接取任务(quest("探望老登")));
  宗门任务管理器::更新任务进度("探望老登", 149);
  page().刷新任务进行栏列表();
  EXPECT_EQ(progress(page().按键列表_进行栏), "2/5 s");
  EXPECT_EQ(quest("探望老登").任务当前进度数量, 149) << "still counted in steps";
}

// The reward is the one that the bar showed, though the quest now offers more; silver is saved as it is paid.
TEST_F(QuestPagesTest, ClaimingPaysWhatTheBarShowedAndKeepsItThroughAKill) {
  资源状态::资源_银子 = 10;
  asset<物品>("兽皮").物品数量 = 7;
  背包::物品背包_当前().add(&asset<物品>("兽皮"));
  take_done("敌人杀手");
  take_done("皮革商人");
  const int reward = quest("敌人杀手").任务奖励物品数量, hides = quest("皮革商人").任务目标数量;
  open({});
  EXPECT_THAT(column(page().按键列表_进行栏),
              ElementsAre("敌人杀手 " + translate("领取"), "皮革商人 " + translate("领取")));
  EXPECT_EQ(text_of("面板/内容/进行栏/列表/宗门任务栏/奖励/数量"), "×" + std::to_string(reward));

  page().按键列表_进行栏.front()->get<宗门任务栏>()->执行操作();
  EXPECT_EQ(资源状态::资源_银子, 10 + reward);
  EXPECT_EQ(UI界面::记录提示文本, "Reward: " + std::to_string(reward) + " silver");
  EXPECT_GT(quest("敌人杀手").任务奖励物品数量, reward) << "the next time pays more";
  page().按键列表_进行栏.front()->get<宗门任务栏>()->执行操作();
  EXPECT_EQ(asset<物品>("兽皮").物品数量, 7 - hides) << "the hides were handed over";
  EXPECT_THAT(page().按键列表_进行栏, IsEmpty());

  killed_and_back_after(0);
  EXPECT_EQ(资源状态::资源_银子, 10 + reward + quest("皮革商人").任务奖励基础物品数量);
  EXPECT_EQ(asset<物品>("兽皮").物品数量, 7 - hides);
  EXPECT_EQ(quest("敌人杀手").任务完成当前次数, 1);
  EXPECT_THAT(宗门任务管理器::当前接取任务, IsEmpty());
}

// After a hand-in the bar that moved into its row is selected, or the column's first, or once the taken column is
// empty the posted column's first: a step right then goes to the posted column, as it would from any taken bar.
TEST_F(QuestPagesTest, HandingInSelectsTheNextQuestOfTheColumn) {
  for (const char* name : {"敌人杀手", "到处破坏", "到处捣乱"}) take_done(name);
  open({"祝福"});
  const auto selected = [] {
    const Handle<宗门任务栏> bar = page().当前选中的任务栏;
    return bar ? bar->当前宗门任务->任务名称 : "nothing";
  };
  tap("S");
  ASSERT_EQ(selected(), "敌人杀手");
  tap("Space");
  EXPECT_EQ(selected(), "到处破坏");
  tap("S");
  ASSERT_EQ(selected(), "到处捣乱");
  tap("Space");
  EXPECT_EQ(selected(), "到处破坏") << "the last one's place is the column's first";
  tap("D");
  EXPECT_EQ(page().移动x轴序号, 宗门任务页面::kPosted);
  tap("A");
  tap("Space");
  EXPECT_EQ(page().移动x轴序号, 宗门任务页面::kPosted);
  EXPECT_EQ(selected(), "祝福");
}

TEST_F(QuestPagesTest, RenownAndEggRewardsArePaidAsTheyAreNamed) {
  门派状态::声望增加(100);
  take_done("打领主");
  take_done("我的名气");
  open({});
  const int renown = 门派状态::声望;
  page().按键列表_进行栏.front()->get<宗门任务栏>()->执行操作();
  EXPECT_EQ(门派状态::声望, renown + quest("打领主").任务奖励基础物品数量);
  EXPECT_EQ(UI界面::记录提示文本, "Reward: 15 renown");
  page().按键列表_进行栏.front()->get<宗门任务栏>()->执行操作();
  EXPECT_EQ(asset<物品>("稀有神兽蛋").物品数量, 1) << "in the bag at once";
  EXPECT_EQ(UI界面::记录提示文本, "Reward: a rare egg");
  killed_and_back_after(0);
  EXPECT_EQ(asset<物品>("稀有神兽蛋").物品数量, 1) << "and saved, so a quit at once loses no egg";
}

// Each language puts the amount where it writes it, and English counts eggs as it counts things.
TEST_F(QuestPagesTest, TheRewardToastNamesTheAmountAsEachLanguageDoes) {
  quest("驯服神兽").任务完成当前次数 = 2;
  宗门任务管理器::计算任务奖励数量(quest("驯服神兽"));
  take_done("敌人杀手");
  take_done("驯服神兽");
  open({});
  const auto claim = [this] {
    page().按键列表_进行栏.front()->get<宗门任务栏>()->执行操作();
    return UI界面::记录提示文本;
  };
  EXPECT_EQ(claim(), "Reward: 100 silver");
  EXPECT_EQ(claim(), "Reward: 3 common eggs");

  set_language(Language::chinese);
  take_done("敌人杀手");
  take_done("驯服神兽");
  page().刷新任务进行栏列表();
  const int silver = quest("敌人杀手").任务奖励物品数量;
  EXPECT_EQ(claim(), "获得任务奖励：银子×" + std::to_string(silver));
  EXPECT_EQ(claim(), "获得任务奖励：初级神兽蛋×4");
}

// A slot may hold an egg quest taken before its count ran up to the top of an amount: its reward is paid at once.
TEST_F(QuestPagesTest, AnEggRewardAsLargeAsAnAmountGoesIsPaidAtOnce) {
  宗门任务& eggs = quest("火蛋");
  宗门任务管理器::当前接取任务.push_back(&eggs);
  eggs.任务完成当前次数 = kMostOfAnAmount - 1;
  eggs.任务当前进度数量 = eggs.任务目标数量;
  宗门任务管理器::计算任务奖励数量(eggs);
  ASSERT_EQ(eggs.任务奖励物品数量, kMostOfAnAmount);
  open({});
  const auto began = std::chrono::steady_clock::now();
  page().按键列表_进行栏.front()->get<宗门任务栏>()->执行操作();
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
  EXPECT_EQ(asset<物品>("稀有神兽蛋").物品数量, kMostOfOneThing);
  EXPECT_EQ(存储控制器::累计获得神兽蛋, kMostOfAnAmount);
}

TEST_F(QuestPagesTest, AbandoningAsksFirstAndCostsRenownForEachQuest) {
  门派状态::声望增加(100);
  for (const char* name : {"敌人杀手", "祝福", "到处破坏"}) ASSERT_TRUE(宗门任务管理器::接取任务(quest(name)));
  open({});
  page().按键列表_进行栏.front()->get<宗门任务栏>()->执行操作();
  EXPECT_EQ(UI界面::打开UI页面, "宗门任务提示页面");
  tap("Escape");
  EXPECT_EQ(UI界面::打开UI页面, "宗门任务页面");
  EXPECT_EQ(宗门任务管理器::当前接取任务.size(), 3) << "kept";

  page().按键列表_进行栏.front()->get<宗门任务栏>()->执行操作();
  run(0.5f);
  tap("Space");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_已放弃任务") + ": " + translate("宗门任务_敌人杀手"));
  EXPECT_EQ(门派状态::声望, 85);
  EXPECT_THAT(column(page().按键列表_进行栏),
              ElementsAre("祝福 " + translate("放弃"), "到处破坏 " + translate("放弃")));

  tap("Q");
  run(0.5f);
  tap("Space");
  EXPECT_THAT(宗门任务管理器::当前接取任务, IsEmpty());
  EXPECT_THAT(page().按键列表_进行栏, IsEmpty());
  EXPECT_EQ(门派状态::声望, 55);
  EXPECT_EQ(saved<std::string>("当前接取任务列表"), "");
  tap("Q");
  run(0.5f);
  tap("Space");
  EXPECT_EQ(门派状态::声望, 55) << "nothing left to abandon";
}

TEST_F(QuestPagesTest, TheCountdownReadsAsItStandsAndCountsTheTimeAway) {
  EXPECT_EQ(宗门任务页面::倒计时文本(59.5f), "Redrawn in: 00:59");
  EXPECT_EQ(宗门任务页面::倒计时文本(3725), "Redrawn in: 02:05") << "the minutes within the hour";
  宗门任务管理器::剩余刷新时间 = 120.5f;
  open({"敌人杀手"});
  EXPECT_EQ(text_of("面板/内容/倒计时"), "Redrawn in: 02:00");
  run(1);
  EXPECT_EQ(text_of("面板/内容/倒计时"), "Redrawn in: 01:59");

  存储控制器::保存当前退出时间();
  存储控制器::保存发布栏状态();
  const float left = 宗门任务管理器::剩余刷新时间;
  killed_and_back_after(90);
  EXPECT_NEAR(宗门任务管理器::剩余刷新时间, left - 90, 0.01f);
  open({"敌人杀手"});
  EXPECT_EQ(text_of("面板/内容/倒计时"), "Redrawn in: 00:29");
}

// The question breaks between its clauses, never inside a word such as 声望.
TEST_F(QuestPagesTest, TheAbandonQuestionBreaksOnlyAfterItsClauses) {
  set_language(Language::chinese);
  ASSERT_TRUE(宗门任务管理器::接取任务(quest("敌人杀手")));
  open({});
  page().按键列表_进行栏.front()->get<宗门任务栏>()->执行操作();
  run(0.5f);
  Text& question = *UI界面::查找显示中页面(name_of(页面::宗门任务提示页面))->get<宗门任务提示页面>()->提示文字;
  const std::vector<Letter> letters = parse_markup(question.text());
  const SetText& set = question.lines();
  ASSERT_GE(set.lines.size(), 2);
  EXPECT_EQ(set.size, question.size) << "at its own size";
  for (const SetText::Line& line : set.lines) {
    const char32_t last = letters[line.end - 1].code;
    EXPECT_TRUE(std::u32string_view(U"，。？").find(last) != std::u32string_view::npos)
        << "a line ends inside a clause: \"" << question.text() << "\"";
  }
}

}  // namespace
}  // namespace ink
