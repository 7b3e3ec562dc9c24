// The pages that interrupt a run or end it.
#include "engine/audio/sound.h"
#include "engine/content/terms.h"
#include "engine/core/platform.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/hero/hero_controller.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/pages/system/leaderboard_page.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/world/claw_machine.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RunPagesTest : public GameTest {
 protected:
  // A reference to the live list, so each check sees the pages open at that moment, the earliest
  // opened first.
  const std::vector<std::string>& stack = UI界面::打开UI页面列表;
};

TEST_F(RunPagesTest, ThePromptGivesWayToAPageWhoseConfirmHintIsDimUntilSomethingIsSelected) {
  // Both tints are held by reference, so the later checks read their current alpha.
  const Tint& prompt = *UI界面::UI界面静态实例->功能提示->get<Tint>();
  UI界面::功能提示显示("祝福");
  UI界面点击控制::角色退出();
  run(0.3f);
  const Tint& confirm = *shown("按键提示_确认").get<Tint>();
  EXPECT_EQ(prompt.color.a, 0);
  EXPECT_LT(confirm.color.a, 1);
  tap("S");
  EXPECT_EQ(confirm.color.a, 1);
  tap("Enter");
  EXPECT_EQ(prompt.color.a, 1);
}

TEST_F(RunPagesTest, PausingSavesAndStopsTimeUntilThePageItselfIsLeft) {
  局内状态::是否正在战斗中 = true;
  // With the key deleted first, finding it afterwards proves that pausing wrote it.
  CrossPlatformSave::DeleteKey("记录当前退出时间", 存储控制器::存档所属位置);
  UI界面点击控制::角色退出();
  EXPECT_TRUE(CrossPlatformSave::KeyExists("记录当前退出时间", 存储控制器::存档所属位置));
  click("系统");
  // Escape closes only the system page on top; the pause page stays, and time with it.
  tap("Escape");
  EXPECT_THAT(stack, ElementsAre("暂停页面"));
  EXPECT_EQ(time_scale(), 0);

  // "Give up" is selected when the page closes, and must not be when it opens again: a confirm then selects
  // Continue.
  tap("S", 3);
  tap("Escape");
  EXPECT_EQ(time_scale(), 1);
  UI界面点击控制::角色退出();
  tap("Space");
  EXPECT_THAT(stack, ElementsAre("暂停页面"));
  EXPECT_EQ(shown("选中框").position(), shown("继续").position());

  // Continue is already selected, so two steps reach "Give up". Above it took three, the first of
  // which only selected Continue.
  tap("S", 2);
  tap("Space");
  agree();
  EXPECT_EQ(UI界面::当前场景名称, "1主城");
  EXPECT_EQ(time_scale(), 1);
  EXPECT_THAT(stack, IsEmpty());
}

TEST_F(RunPagesTest, ASidewaysStepSelectsThePausePagesLastButtonWhichAsksBeforeItQuits) {
  UI界面::暂停页面显示();
  tap("D");
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "退出游戏提示页面");
  // The prompt opens on the answer that declines, so a hasty second confirm does not quit.
  // Quitting takes a sideways step to the other answer first.
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "暂停页面");
  EXPECT_FALSE(application().quit_requested);
  tap("Space");
  tap("D");
  tap("Space");
  EXPECT_TRUE(application().quit_requested);
}

// The same key is read by the hero and by the page. If one press reached both, the page would
// close as it opened or open again as it closed.
TEST_F(RunPagesTest, OnePressOfTheHerosKeyPausesAndTheNextResumes) {
  enter_scene("战斗_1_山门古道");
  for (const char* key : {"Escape", "Start"}) {
    tap(key);
    EXPECT_THAT(stack, ElementsAre("暂停页面")) << key;
    tap(key);
    EXPECT_THAT(stack, IsEmpty()) << key;
  }
}

TEST_F(RunPagesTest, GivingUpInTheTutorialAsksFirst) {
  存储控制器::是否完成新手引导 = false;
  局内状态::是否正在战斗中 = true;
  UI界面::暂停页面显示();
  click("放弃");
  // The page's name ends in a blank, which the comparison needs.
  EXPECT_THAT(stack, ElementsAre("暂停页面", "新手引导中返回主城提示页面 "));
  tap("Escape");
  EXPECT_THAT(stack, ElementsAre("暂停页面"));
  // Declining returns to the pause page, so time must still stand still.
  EXPECT_EQ(time_scale(), 0);

  click("放弃");
  tap("Space");
  EXPECT_THAT(stack, IsEmpty());
  EXPECT_EQ(UI界面::当前场景名称, "1主城");
  EXPECT_TRUE(门派状态::是否生成鸡蛋);
  EXPECT_EQ(time_scale(), 1);
}

// In the hub there is no run to give up: the list closes over the gap, and the step that would reach it leads home.
TEST_F(RunPagesTest, OnlyARunUnderWayCanBeGivenUp) {
  enter_scene("1主城");
  for (const bool in_a_run : {false, true}) {
    if (in_a_run) {
      场景控制器::主城前往战斗场景();
      // The page is opened only once the scene change is over, so that it finds the run under way.
      ASSERT_TRUE(run_until([] { return !UI界面::是否正在切换场景; }));
      run_frames(2);
    }
    UI界面::暂停页面显示();
    run_frames(1);
    const Object& page = *UI界面::查找显示中页面("暂停页面");
    EXPECT_EQ(page.descendant("放弃")->active(), in_a_run);
    tap("S", 3);
    EXPECT_EQ(page.get<Page>()->记录当前选中按键->name(), in_a_run ? "放弃" : "返回首页") << in_a_run;
    tap("Escape");
    EXPECT_THAT(stack, IsEmpty());
  }
}

TEST_F(RunPagesTest, TheWayBackToTheHomePageLiftsTheCoverAndKeepsTheManagers) {
  // The manager is noted before the scene changes. Finding exactly this one afterwards shows that
  // it was neither replaced nor doubled.
  const Handle<UI界面> manager = UI界面::UI界面静态实例;
  UI界面::暂停页面显示();
  click("返回首页");
  run(1.5f);
  EXPECT_THAT(stack, ElementsAre("首页"));
  EXPECT_THAT(find_all<UI界面>(), ElementsAre(manager.get()));
  click("开始");
  EXPECT_EQ(UI界面::打开UI页面, "选择存档页面");
}

TEST_F(RunPagesTest, DefeatCountsTheRunAndIgnoresTheLastPressOfTheFight) {
  UI界面::失败页面显示();
  // Both keys come before any time has passed and must do nothing. After a tenth of a second the
  // same Space leads home.
  tap("Space");
  tap("Escape");
  EXPECT_THAT(stack, ElementsAre("失败页面"));
  run(0.1f);
  tap("Space");
  EXPECT_EQ(UI界面::当前场景名称, "1主城");
  EXPECT_EQ(存储控制器::累计完成游戏局数, 1);
}

TEST_F(RunPagesTest, TheClearPageShowsTheRunsRecord) {
  // One whole day and 3725 seconds, which is 1 h 2 min 5 s. The page drops the day and shows
  // 01:02:05.
  局内记录::当前游戏时间 = 24 * 3600 + 3725;
  局内记录::当前游戏承受伤害 = 86.5f;
  局内记录::当前游戏输出伤害 = 4200;
  enter_scene("战斗_1_山门古道");
  UI界面::通关页面显示();
  run(0.5f);
  EXPECT_EQ(text_of("角色"), "Hero: " + translate("人物_女主"));
  EXPECT_EQ(text_of("时长"), "Time: 01:02:05");
  EXPECT_EQ(text_of("承受"), "Damage taken: 86.5");
  EXPECT_EQ(text_of("输出"), "Damage dealt: 4200");
  click("回山");
  EXPECT_EQ(UI界面::当前场景名称, "1主城");
  EXPECT_EQ(存储控制器::累计完成游戏局数, 1);
  EXPECT_THAT(stack, IsEmpty());

  set_language(Language::chinese);
  UI界面::通关页面显示();
  run(0.5f);
  EXPECT_EQ(text_of("输出"), "输出伤害：0")
      << "Chinese takes a full-width colon and no blank, and the record is cleared";
  set_language(Language::english);
}

TEST_F(RunPagesTest, TheStuckPromptReloadsTheRoomOnlyWhenAskedAndItKnowsWhich) {
  // Only E with a known scene name reloads; each case closes the page and restarts time. The
  // reloading case stands last, since nothing in the loop clears the switching flag that it sets.
  const struct {
    const char *scene, *key;
    bool reloads;
  } cases[] = {{"", "E", false}, {"0首页", "Q", false}, {"0首页", "E", true}};
  for (const auto& each : cases) {
    UI界面::当前场景名称 = each.scene;
    set_time_scale(0);
    UI界面::检测卡墙重启页面显示();
    tap(each.key);
    EXPECT_EQ(UI界面::是否正在切换场景, each.reloads);
    EXPECT_EQ(time_scale(), 1);
    EXPECT_THAT(stack, IsEmpty());
  }
}

// The tour speaks of all eight parts of the HUD; those that wait for a skill show while it points at them.
TEST_F(RunPagesTest, TheTourPointsAtEachPartOfTheHudInTurnAndCannotBeRushed) {
  find_hud()->战斗中资源显示();
  Object& hud = *UI界面::UI界面静态实例->常驻层;
  ASSERT_FALSE(hud.descendant("技能")->active() || hud.descendant("能量")->active());
  场景控制器::结束新手引导_1();
  run(0.3f);
  for (const std::string part : {"银子", "灵性", "血瓶碎片", "头像", "血瓶", "能量", "骑宠图标", "技能"}) {
    // Pressed as soon as the part comes up, this must not move the tour on: the text is still that
    // of the same part. After a second the click is accepted.
    tap("Space");
    EXPECT_EQ(text_of("提示文字"), translate("引导提示文本_" + part));
    Object& target = *hud.descendant(part);
    EXPECT_TRUE(target.active()) << part;
    EXPECT_TRUE(Widget::of(target).world_rect().contains(shown("引导指示").position())) << part;
    run(1);
    click("继续");
  }
  EXPECT_THAT(stack, IsEmpty());
  EXPECT_FALSE(hud.descendant("技能")->active() || hud.descendant("能量")->active()) << "they wait for a skill again";
}

TEST_F(RunPagesTest, TheClawGameCountsInAndRunsItsMinuteDownToZero) {
  // Counts every beep played so far, so the numbers below add up: three from the count-in, then
  // three from the last seconds.
  const auto beeps = [] { return std::ranges::count(played_sounds(), "倒计时", &PlayedSound::name); };
  enter_scene("战斗_1_山门古道");
  Object& machine = make("{at: [4, 3]}");
  machine.add<宝藏猎人机器>().角色绑定位置 = machine;
  角色_通用操作& hero = *find_hero_controller();
  hero.切换宝藏猎人机器控制(machine);
  UI界面::宝藏猎人页面显示({});
  // The count-in goes 3, 2, 1, a second each, so it reads 2 after 1.5 s. At 3.5 s it is gone and
  // half a second of the minute has passed, which still shows as 60 because the time is rounded
  // up.
  run(1.5f);
  EXPECT_EQ(text_of("开始倒数"), "2");
  run(2);
  EXPECT_EQ(text_of("开始倒数"), "");
  EXPECT_EQ(text_of("剩余时间"), "60");
  EXPECT_EQ(beeps(), 3);
  // One beep a whole second, the first as the minute is down to 3.
  run(55.8f);
  EXPECT_EQ(text_of("剩余时间"), "4");
  EXPECT_EQ(beeps(), 3);
  for (const long beep : {4, 5, 6}) {
    run(1);
    EXPECT_EQ(beeps(), beep);
    EXPECT_EQ(text_of("剩余时间"), to_text(static_cast<int>(7 - beep)));
  }
  EXPECT_TRUE(hero.当前控制 == 控制对象::宝藏猎人机器);
  // The last 0.7 s run out here, which ends the hero's control of the machine without a key press.
  run(2);
  EXPECT_FALSE(hero.当前控制 == 控制对象::宝藏猎人机器);
  // Getting up breaks the machine, which closes the page.
  EXPECT_FALSE(UI界面::页面是否显示(页面::宝藏猎人页面));
  EXPECT_EQ(beeps(), 6);
}

TEST_F(RunPagesTest, ALeaderboardEntryShowsATitleOrATimeOfAnyLength) {
  排行榜按键& entry = *spawn(Template::named("排行榜按键"))->get<排行榜按键>();
  // With false as the last argument the number is a time in milliseconds: 90,061 s are 25 h 1 min
  // 1 s. Unlike on the clear page, hours beyond a day are kept.
  entry.刷新排行榜("阿墨", 90'061'000, 2, false);
  EXPECT_EQ(entry.角色声望文本->text(), "25:01:01");
  // Ten above the title's threshold, so the entry bears that title and the exact renown after it.
  const int renown = 门派状态::普通门派声望 + 10;
  entry.刷新排行榜("阿墨", renown, 2, true);
  EXPECT_EQ(entry.角色声望文本->text(), "[Rising Sect]" + std::to_string(renown));
}

}  // namespace
}  // namespace ink
