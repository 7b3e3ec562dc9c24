#include "game/pages/page_manager.h"

#include "engine/content/asset.h"
#include "engine/content/describe.h"
#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/input/devices.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/blessings/hero_blessings.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/key_hints.h"
#include "game/pages/page.h"
#include "game/pages/page_router.h"
#include "game/pool/object_pool.h"
#include "game/run/mount_state.h"
#include "game/settings.h"
#include "support/game_test.h"

namespace ink {

/// Takes the place of a page, and notes which operations reach it.
class StandInPage : public Component {
 public:
  // Names of the operations in the order they came; a test that checks in stages clears it in
  // between.
  std::vector<std::string> calls;
  // Runs after the name is recorded, and does nothing by default so that it can be called without
  // a check.
  std::function<void()> on_call = [] {};
};
COMPONENT(StandInPage);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PageManagerTest : public GameTest {
 protected:
  StandInPage& stand_in(std::string_view name, std::initializer_list<std::string> operations = {},
                        Object* parent = nullptr) {
    for (const std::string& operation : operations) {
      // The name is captured by value, because the operation is called long after the initializer
      // list is gone.
      describe_operation<StandInPage>(operation, [operation](StandInPage& page) {
        page.calls.push_back(operation);
        page.on_call();
      });
    }
    Object& page = make_object(name, parent ? parent : manager().页面层.get());
    // On the page layer it starts hidden, so that it is the show call under test that opens it.
    page.set_active(parent != nullptr);
    return page.add<StandInPage>();
  }

  static UI界面& manager() { return *UI界面::UI界面静态实例; }
  /// The toasts that show, oldest first, with where their banners are on the screen.
  static std::vector<std::pair<std::string, Rect>> toasts() {
    std::vector<std::pair<std::string, Rect>> shown;
    for (Object* child : manager().object().children()) {
      // The pages and other parts hang here as well, so a toast is known by its name, and one that
      // is done is left out by being inactive.
      if (child->name() != "UI提示" || !child->active()) continue;
      const Text& text = *child->get_in_children<Text>();
      shown.emplace_back(text.text(), Widget::of(text.object()).world_rect());
    }
    return shown;
  }
  const std::vector<std::string>& stack = UI界面::打开UI页面列表;
};

TEST_F(PageManagerTest, AHiddenPageHoldsTheInputForOneMoreFrameAndThenHandsItDown) {
  UI界面::系统页面显示();
  UI界面::设置音量页面显示();
  UI界面::设置音量页面隐藏();
  // No frame has run since the hide, so the closed page still holds the top and the one below
  // cannot yet get the keys.
  EXPECT_EQ(UI界面::打开UI页面, "设置音量页面");
  run_frames(1);
  EXPECT_EQ(UI界面::打开UI页面, "系统页面");
  EXPECT_TRUE(UI界面::是否打开UI界面);

  UI界面::系统页面隐藏();
  run_frames(1);
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_FALSE(UI界面::是否打开UI界面);
}

TEST_F(PageManagerTest, TheStackNamesExactlyThePagesThatShow) {
  stand_in("对话页面");
  UI界面::对话页面显示("商人", 0);
  UI界面::对话页面显示("商人", 1);
  // Showing a page twice must leave one entry, and hiding one that never showed must not take
  // another's.
  UI界面::排行榜页面隐藏();
  run_frames(1);
  EXPECT_THAT(stack, ElementsAre("对话页面"));

  UI界面::对话页面隐藏();
  UI界面::制作人员页面显示();
  run_frames(1);
  EXPECT_THAT(stack, ElementsAre("制作人员页面"));

  // All within one frame: the removal that the hides ask for must not take off the page shown
  // again after them.
  UI界面::制作人员页面隐藏();
  UI界面::制作人员页面隐藏();
  UI界面::制作人员页面显示();
  run_frames(1);
  EXPECT_THAT(stack, ElementsAre("制作人员页面"));
}

TEST_F(PageManagerTest, ADialogueThatClosesLateLeavesTheClearPageOnTop) {
  stand_in("对话页面");
  UI界面::对话页面显示("归途_黄老六", 0);
  set_time_scale(10);
  UI界面::通关页面显示();
  run_frames(2);
  // The dialogue closes after the clear page was asked for, so its removal must take out its own
  // name and not whatever is on top.
  UI界面::对话页面隐藏();
  run_frames(2);
  EXPECT_THAT(stack, ElementsAre("通关页面"));
}

TEST_F(PageManagerTest, ADelayedPageWaitsForTimeToRunAndAnOverlayTakesNoInput) {
  stand_in("药剂师页面");
  const StandInPage& overlay = stand_in("商店祝福页面");
  set_time_scale(0);
  UI界面::药剂师页面显示();
  UI界面::商店祝福页面显示(nullptr, nullptr);
  run_frames(5);
  EXPECT_TRUE(overlay.object().active());
  // This holds two things at once: the overlay shows without counting as an open page, and the
  // delayed page has not opened while time stands still.
  EXPECT_FALSE(UI界面::是否打开UI界面);

  set_time_scale(1);
  run_frames(2);
  UI界面::商店祝福页面隐藏();
  run_frames(2);
  EXPECT_THAT(stack, ElementsAre("药剂师页面"));
}

// A page hidden before its moment has come stays shut, and opens when it is shown once more.
TEST_F(PageManagerTest, APageHiddenBeforeItOpensStaysShut) {
  const StandInPage& page = stand_in("药剂师页面");
  UI界面::药剂师页面显示();
  UI界面::药剂师页面隐藏();
  run_frames(10);
  EXPECT_FALSE(page.object().active());
  EXPECT_THAT(stack, IsEmpty());
  EXPECT_FALSE(UI界面::是否打开UI界面);

  // The same ten frames are enough to open it here, which shows that the wait above was long
  // enough to catch a late opening.
  UI界面::药剂师页面显示();
  run_frames(10);
  EXPECT_TRUE(page.object().active());
  EXPECT_THAT(stack, ElementsAre("药剂师页面"));
}

TEST_F(PageManagerTest, APageWithoutATemplateLeavesNothingStuck) {
  if (UI界面::页面是否存在(页面::天赋页面)) GTEST_SKIP() << "the talent page has a template now";
  UI界面::天赋页面显示();
  run_frames(2);
  EXPECT_THAT(stack, IsEmpty());
  EXPECT_FALSE(UI界面::是否打开UI界面);
  EXPECT_EQ(complaints().warning_count, 1);
}

TEST_F(PageManagerTest, APushedPromptTakesItsOwnersKeysUntilItIsClosed) {
  StandInPage& page = stand_in("技能选择页面", {"点击确认按键", "点击替换按键"});
  UI界面::技能选择页面显示();
  // The test makes no object for the prompt, so Space must reach the page that owns it, and as
  // replace instead of confirm.
  UI界面::打开UI页面调用("已有技能提示页面");
  tap("Space");
  UI界面::关闭UI界面调用(false);
  run_frames(1);
  tap("Space");
  EXPECT_THAT(page.calls, ElementsAre("点击替换按键", "点击确认按键"));
}

// One press runs through the cases in a fixed order. The skill page takes it and opens 技能进化页面,
// whose case is still to come and so gets the press too; that one opens 天赋页面, whose case has
// already been passed, so it gets nothing. The names later and earlier speak of the cases, not of
// when the pages open.
TEST_F(PageManagerTest, APageOpenedByOneCaseGetsTheSamePressIfItsCaseComesLater) {
  stand_in("技能页面", {"点击确认按键"}).on_call = UI界面::技能进化页面显示;
  StandInPage& later = stand_in("技能进化页面");
  later.on_call = UI界面::天赋页面显示;
  const StandInPage& earlier = stand_in("天赋页面");
  UI界面::技能页面显示();
  tap("Button South");
  EXPECT_THAT(later.calls, ElementsAre("点击确认按键"));
  EXPECT_THAT(earlier.calls, IsEmpty());
}

TEST_F(PageManagerTest, ThePressThatOpensTheConflictPromptDoesNotAnswerIt) {
  StandInPage& page = stand_in("设置按键页面", {"点击关闭设置按键页面", "点击键盘页面", "点击手柄页面",
                                                "冲突提示页面隐藏", "冲突提示页面直接隐藏"});
  page.on_call = [] { UI界面点击控制::记录打开子页面 = "冲突提示页面"; };
  UI界面::设置按键页面显示();
  for (const char* key : {"Escape", "Q", "E"}) {
    UI界面点击控制::记录打开子页面 = "";
    tap(key, 2);
  }
  EXPECT_THAT(page.calls, ElementsAre("点击关闭设置按键页面", "冲突提示页面直接隐藏", "点击键盘页面",
                                      "冲突提示页面隐藏", "点击手柄页面", "冲突提示页面直接隐藏"));
}

TEST_F(PageManagerTest, KeysShareOneDelayInRealTimeWhichOnlyAReleaseIgnores) {
  StandInPage& page = stand_in(
      "选择房间", {"UI移动选择房间按键", "点击确认按键", "选择房间奖励描述页面显示", "选择房间奖励描述页面隐藏"});
  UI界面::选择房间显示();
  set_time_scale(0);
  // A new hero asks for this, whatever is open.
  UI界面点击控制::切换到GamePlay控制按键();
  press_control("S");
  run(0.5f);
  release_control("S");
  // Half a second of holding gives three moves, neither one a frame nor one in all, and the repeat
  // goes on though game time is stopped.
  EXPECT_EQ(page.calls.size(), 3u);
  EXPECT_EQ(UI界面点击控制::UI输入移动y, -1);

  page.calls.clear();
  tap("Space");
  tap("H");
  // Space falls within the delay that the held key left, so no confirm is noted. The press of H
  // comes through, and its release hides the description without waiting for the delay.
  EXPECT_THAT(page.calls, ElementsAre("选择房间奖励描述页面显示", "选择房间奖励描述页面隐藏"));
}

TEST_F(PageManagerTest, ASwitchCoversTheScreenAndIgnoresTheHeroUntilTheLoad) {
  add_entries("scenes", "空房间: {children: {石头: {}}}");
  UI界面::切换场景("空房间");
  EXPECT_TRUE(manager().切场页面->active());
  UI界面点击控制::角色选择();
  UI界面点击控制::角色退出();
  // Neither call may start the click cooldown while the switch is under way; the same call does
  // start it after the load, below.
  EXPECT_FALSE(UI界面点击控制::是否点击冷却());
  EXPECT_THAT(stack, IsEmpty());
  run(0.25f);
  EXPECT_NE(scene_name(), "空房间");

  run(2);
  EXPECT_EQ(scene_name(), "空房间");
  EXPECT_TRUE(manager().切场页面->active());
  UI界面点击控制::角色选择();
  EXPECT_TRUE(UI界面点击控制::是否点击冷却());

  // A switch that begins while the cover lifts gets it back.
  UI界面::切场页面淡入();
  run(0.2f);
  UI界面::切换场景("空房间");
  run(1);
  // The lift begun before this switch must not run on and take the cover away. The next lift ends
  // within the same one second, so an old one would have shown itself by now.
  EXPECT_TRUE(manager().切场页面->active());
  UI界面::切场页面淡入();
  run(1);
  EXPECT_FALSE(manager().切场页面->active());
}

TEST_F(PageManagerTest, WhatIsShotJustBeforeTheLoadStaysBehind) {
  UI界面::切换场景("战斗_1_山门古道");
  run(0.25f);
  // Fired after the switch began and before the load. The test reads it through its handle
  // afterwards, and expects it switched off, not carried into the new scene.
  const Handle<Object> shot = 对象池::获得(池::火焰弹, {0, 50}, {.移动角度 = 0});
  run(0.1f);
  EXPECT_FALSE(shot->active());
}

TEST_F(PageManagerTest, EachToastShowsItsOwnTextAndGoesAwayEvenWhilePaused) {
  const auto texts = [] {
    std::vector<std::string> shown;
    for (const auto& [text, banner] : toasts()) shown.push_back(text);
    return shown;
  };
  set_time_scale(0);
  UI界面::UI提示("one");
  UI界面::UI提示_银子不足();
  EXPECT_THAT(texts(), ElementsAre("one", translate("UI提示_银子不足")));
  // Time is still stopped, so toasts must live by real time or they would stay for good.
  run(3);
  EXPECT_THAT(texts(), IsEmpty());
}

// A beast won raises the reputation, which says so over the page that shows what was won; another toast comes once
// its page is closed. They stack below one another as they rise, in either language, and the next toast alone rises
// where they began.
TEST_F(PageManagerTest, ToastsThatShowTogetherStackAndNoneHidesAnother) {
  for (const Language language : {Language::chinese, Language::english}) {
    SCOPED_TRACE(language_name(language));
    set_language(language);
    坐骑状态::获得新坐骑_指定(asset<坐骑>("鹿神"), 1, false);
    ASSERT_TRUE(run_until([] { return UI界面::打开UI页面 == name_of(页面::获得新骑宠页面); }, 1));
    tap("Enter");
    UI界面::UI提示_银子不足();
    UI界面::UI提示_灵性不足();
    ASSERT_EQ(toasts().size(), 3u);
    std::string hidden;
    // Toasts move, so they are read anew each frame until all are gone. The first pair that
    // overlaps ends the loop and is named in the failure.
    while (hidden.empty() && !toasts().empty()) {
      const auto shown = toasts();
      for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
          if (shown[i].second.overlaps(shown[j].second)) hidden = shown[i].first + " / " + shown[j].first;
        }
      }
      run_frames(1);
    }
    EXPECT_EQ(hidden, "");
    run(3);
    UI界面::UI提示_灵性不足();
    const Handle<Object> alone = manager().object().child("UI提示");
    ASSERT_TRUE(alone && alone->active());
    // No frame has run since the toast was made, so this is where it starts, before it rises.
    EXPECT_EQ(Widget::of(*alone).anchored_position(), Vec2(0, 240));
    run(3);
  }
}

// A key pressed again and again, as attack on a qilin that is aflame, brings its answer again: the newest rises from
// the start where the last left off, and no copies stack down the screen; a different answer still stacks below.
TEST_F(PageManagerTest, AToastSaidAgainTakesThePlaceOfTheOneStillShowing) {
  const auto count = [](std::string_view text) {
    return std::ranges::count_if(toasts(), [&](const auto& shown) { return shown.first == text; });
  };
  for (int press = 0; press < 5; ++press) {
    UI界面::UI提示("aflame");
    run(0.2f);
  }
  EXPECT_EQ(count("aflame"), 1);
  UI界面::UI提示("other");
  EXPECT_EQ(toasts().size(), 2u);
  run(3);
  EXPECT_THAT(toasts(), IsEmpty());
}

// However many come at once, they stay in the upper half of the screen, clear of the fight.
TEST_F(PageManagerTest, AFloodOfToastsStaysAboveTheMiddleOfTheScreen) {
  // Each text differs, since a repeated one would take the place of the toast already showing.
  for (int i = 0; i < 12; ++i) UI界面::UI提示(fmt::format("{}", i));
  run(0.2f);
  ASSERT_EQ(toasts().size(), 12u);
  // Zero is the middle of the screen and y grows upward, so a banner's lower edge must be above
  // zero.
  for (const auto& [text, banner] : toasts()) EXPECT_GT(banner.min.y, 0) << text;
}

TEST_F(PageManagerTest, TheFunctionTipBringsTheTouchButtonOnlyOnTheMobileBuild) {
  // The tip looks up its argument behind the prefix 功能提示显示_, so 试验 finds this entry, and its
  // second text is the English one.
  add_entries("terms", "功能提示显示_试验: [试验, Try]");
  for (const bool mobile : {false, true}) {
    settings().是否手游 = mobile;
    // Nothing hides the tip between the rounds, so the mobile show must itself put away what the
    // desktop show brought up.
    UI界面::功能提示显示("试验");
    EXPECT_EQ(manager().功能提示->active(), !mobile);
    EXPECT_EQ(manager().手游确认按键->active(), mobile);
    EXPECT_EQ((mobile ? manager().功能提示文本_手游 : manager().功能提示文本)->text(), "Try");
  }
  UI界面::功能提示隐藏();
  EXPECT_FALSE(manager().功能提示_手游->active() || manager().手游确认按键->active());
}

TEST_F(PageManagerTest, HintsAndRumbleFollowTheDeviceUsedLast) {
  UI界面::制作人员页面显示();
  UI界面::手柄震动反馈(0.5f, 0.1f);
  // No pad has been used yet, so the request to rumble is dropped.
  EXPECT_EQ(rumble(), Rumble{});

  tap("Button North");
  EXPECT_EQ(text_of("按键提示_返回/键"), "B");
  connect_scripted_pad(PadFamily::playstation);
  connect_scripted_pad(PadFamily::xbox);
  UI界面::手柄震动反馈(0.5f, 0.1f);
  run_frames(2);
  // The names are those of the PlayStation pad, even though another pad was connected after it.
  EXPECT_EQ(text_of("按键提示_返回/键"), "O");
  EXPECT_EQ(rumble(), (Rumble{0.5f, 0.5f}));

  tap("Z");
  EXPECT_EQ(text_of("按键提示_返回/键"), "Esc");
  EXPECT_EQ(rumble(), Rumble{});
}

// The hint of the arrows names the ways that the page's selection moves: four on a grid and on the talent tree, up and
// down on a column.
TEST_F(PageManagerTest, TheArrowsHintNamesTheWaysTheSelectionMoves) {
  // Gives the first arrows hint found on the top page, or an empty string if there is no such page
  // or hint.
  const auto arrows = [] {
    const Object* page = UI界面::查找显示中页面(UI界面::打开UI页面);
    for (const KeyHints* hints : page ? page->all_in_children<KeyHints>() : std::vector<KeyHints*>{}) {
      for (const Object* hint : hints->object().child_span()) {
        const PC按键提示文字& cap = *hint->get_in_children<PC按键提示文字>();
        if (is_one_of(cap.提示文本->text(), {"↑↓", "←→", "↑↓←→"})) return cap.提示文本->text();
      }
    }
    return std::string();
  };
  const std::pair<void (*)(), const char*> pages[] = {
      {UI界面::孵蛋页面显示, "↑↓←→"},     {UI界面::购买神兽蛋页面显示, "↑↓←→"}, {UI界面::售卖神兽页面显示, "↑↓←→"},
      {UI界面::神兽放置页面显示, "↑↓←→"}, {UI界面::天赋页面显示, "↑↓←→"},       {UI界面::难度选择页面显示, "↑↓"},
  };
  // Every page listed must close on Escape, because the loop taps it until the stack is empty
  // before the next page opens.
  for (const auto& [open, shown] : pages) {
    open();
    run(0.3f);
    EXPECT_EQ(arrows(), shown) << UI界面::打开UI页面;
    while (!UI界面::打开UI页面列表.empty()) tap("Escape");
    run(0.3f);
  }
}

TEST_F(PageManagerTest, ButtonsThatBearNoLetterAreCalledAsPlayersKnowThem) {
  tap("Button North");
  EXPECT_EQ(按键名称(提示按键::暂停键), "Menu");
  EXPECT_EQ(按键名称(提示按键::Tab键), "View");
  connect_scripted_pad(PadFamily::playstation);
  run_frames(2);
  EXPECT_EQ(按键名称(提示按键::暂停键), "Options");
  EXPECT_EQ(常规功能::按键文本显示("Select"), "Share");
  set_language(Language::chinese);
  EXPECT_EQ(按键名称(提示按键::Tab键), "分享键");
}

TEST_F(PageManagerTest, TheFateElegysCooldownOutlastsTheRoomAndRearmsTheNextHero) {
  UI界面::命运挽歌冷却时间 = 1;
  UI界面::命运挽歌倒计时();
  enter_scene("战斗_1_山门古道");
  角色_祝福& blessings = *find_tagged<角色_祝福>(标签::角色);
  run(0.3f);
  // The blessing is put on only now, inside the room, yet the flag must wait for the count that
  // was begun before the room was entered.
  blessings.是否装备羁绊_命运挽歌 = true;
  run(0.1f);
  EXPECT_FALSE(blessings.是否触发命运挽歌复活效果);
  run(0.4f);
  EXPECT_TRUE(blessings.是否触发命运挽歌复活效果);
}

/// Builds a column from data, as the offer, choice and upgrade pages do, of three entries named by when they came.
class ColumnPage : public Page {
 public:
  // Clears the column first, so building again replaces the entries and does not add to them.
  void build(bool top_down) {
    Object& column = *object().child("列");
    清空按键(column);
    for (const char* name : {"0", "1", "2"}) {
      // The action reads the entry's name when it is clicked, so it does not matter that the name
      // is set after the entry is added.
      添加列按键(Template::named("列项"), column, [this](Object& entry) { chosen = entry.name(); }).set_name(name);
    }
    if (top_down) 按键列表自上而下();
  }
  std::string chosen;
};
COMPONENT_OF(ColumnPage, Page);

TEST_F(PageManagerTest, AColumnBuiltFromDataRisesFromItsFirstEntryAndTheKeysMoveAsTheEyeDoes) {
  add_entries("templates", "列项: {Widget: {size: [100, 40]}, Button: {}}");
  for (const bool top_down : {true, false}) {
    ColumnPage& page = *make(fmt::format("{{ColumnPage: {{排列: {}}}, children: {{列: {{Column: {{}}}}}}}}",
                                         top_down ? "纵向" : "自下而上"))
                            .get<ColumnPage>();
    page.build(top_down);
    // A frame must pass for the column to lay out its entries before their heights are read.
    run_frames(1);
    const auto height = [&](const char* name) { return Widget::of(*page.object().descendant(name)).position().y; };
    EXPECT_LT(height("0"), height("1"));
    EXPECT_LT(height("1"), height("2"));

    // Down from nothing picks the top entry, and down again the one below it; up from the top wraps to the bottom.
    const auto step = [&](int y) {
      // Sets the direction and calls the operation itself, so no key delay comes between the
      // steps.
      UI界面点击控制::UI输入移动y = y;
      page.UI移动选择房间按键();
      return page.记录当前选中按键->name();
    };
    // Entry 2 is at the top and 0 at the bottom. The same four answers are wanted in both
    // arrangements, since the keys follow what is seen and not how the list is ordered.
    EXPECT_EQ(step(-1), "2") << top_down;
    EXPECT_EQ(step(-1), "1") << top_down;
    EXPECT_EQ(step(1), "2") << top_down;
    EXPECT_EQ(step(1), "0") << top_down;

    // Each entry carries its action.
    page.点击确认按键();
    EXPECT_EQ(page.chosen, "0");
  }
}

TEST_F(PageManagerTest, AGridWrapsAndKeepsTheSelectedRowInView) {
  Page& page = *make("{Page: {排列: 网格, 每行数量: 13, 显示行数: 3, 上下移动距离: 100, 拖动栏: .}}").get<Page>();
  for (int i = 0; i < 60; ++i) page.按键列表.push_back(make_object("格", &page.object()));
  // A hidden entry is stepped over: right from 0 lands on 2.
  page.按键列表[1]->set_active(false);

  // Sixty entries at 13 a row make five rows, the last with eight. Down from 2 goes to 15, 28 and
  // 41; 41 is in row 3 counted from 0, and with three rows shown the bar moves (3 - 2) × 100 =
  // 100. Up from 2 wraps to the very last entry, 59, not to its own column, and row 4 gives 200.
  // Right from 59 wraps to 0. A step of (0, 0) changes nothing.
  const struct {
    int x, y, index;
    float scroll;
  } steps[] = {{0, 1, 0, 0},  {1, 0, 2, 0},  {0, -1, 15, 0}, {0, -1, 28, 0},  {0, -1, 41, 100}, {0, 0, 41, 100},
               {0, 1, 28, 0}, {0, 1, 15, 0}, {0, 1, 2, 0},   {0, 1, 59, 200}, {1, 0, 0, 0}};
  for (const auto& step : steps) {
    UI界面点击控制::UI输入移动x = step.x;
    UI界面点击控制::UI输入移动y = step.y;
    page.UI移动选择房间按键();
    EXPECT_EQ(page.移动y轴序号, step.index);
    // No frame runs in between, so the bar must already have moved when the operation returns.
    EXPECT_EQ(page.拖动栏->anchored_position().y, step.scroll) << step.index;
  }
}

}  // namespace
}  // namespace ink
