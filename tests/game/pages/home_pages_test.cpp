// From the start of the program into a save slot, and the settings on the way.
#include <climits>
#include <set>

#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "game/pages/page_manager.h"
#include "game/run/counts.h"
#include "game/run/resources.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

/// A used slot's line: its sect's title, and the renown in brackets as the language sets them.
std::string slot_line(std::string_view title, int renown) {
  return translate(std::string("门派称号_").append(title)) + translate("标点_左括号") + std::to_string(renown) +
         translate("标点_右括号");
}

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Starts on the home page instead of in a scene. What a test writes to a slot's file outlasts
// restart(), so restart() and boot() together act as closing the program and opening it again.
class HomeTest : public GameTest {
 protected:
  HomeTest() : GameTest(AtHome{}) {}

  // Writes to a slot's file directly, without playing in it. Slots count from 0 here but from 1 on
  // the page, so slot 1 is shown as 存档2.
  template <Storable T>
  static void put(int slot, std::string_view key, T value) {
    CrossPlatformSave::Save(key, value, 存储控制器::GetSaveFileName(slot));
  }
  static bool slot_exists(int slot) { return CrossPlatformSave::IsFileExists(存储控制器::GetSaveFileName(slot)); }
  static 音效控制器& sound() { return *音效控制器::音乐的静态实例; }

  // A reference and not a copy, so it follows the pages as they open and close.
  const std::vector<std::string>& stack = UI界面::打开UI页面列表;
};

TEST_F(HomeTest, TheGameStartsOnTheHomePageAndAPhoneShowsTheHealthNoticeFirst) {
  EXPECT_THAT(stack, ElementsAre("首页"));
  EXPECT_THAT(played_sounds(), Contains(Field(&PlayedSound::name, "首页")));
  EXPECT_EQ(complaints().warning_count, 0);

  restart();
  // Has to come between restart() and start_game(), since the start picks its first page by the
  // platform.
  override_settings(Node::parse("platform: mobile", "phone.yaml"));
  start_game();
  // The notice stays for about two seconds: it is still up at 1.9 and has given way to the home
  // page at 2.1.
  run(1.9f);
  EXPECT_TRUE(find_object("健康游戏忠告页面"));
  run(0.2f);
  EXPECT_TRUE(UI界面::是否在首页);
}

TEST_F(HomeTest, TheMenuWrapsAndConfirmsNothingBeforeAChoice) {
  // Nothing is selected yet, so Space has nothing to confirm; nor may the pause page open over the
  // home page.
  tap("Space");
  UI界面::暂停页面显示();
  EXPECT_THAT(stack, ElementsAre("首页"));
  EXPECT_FALSE(application().quit_requested);

  tap("W");
  EXPECT_EQ(shown("选中框").position(), shown("退出").position());
  // W went from no choice to the last entry, Quit. Three steps down wrap to the first entry and
  // end on the third, the credits.
  tap("S", 3);
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "制作人员页面");
  tap("Escape");
  click("退出");
  EXPECT_FALSE(application().quit_requested);
  run(0.1f);
  click("面板/确认");
  EXPECT_TRUE(application().quit_requested);
}

// Down and up again wraps onto Quit, as every list wraps; a confirm there only asks, and each way but the one that
// answers Quit stays.
TEST_F(HomeTest, QuitAsksFirstAndStaysUnlessTheAnswerIsQuit) {
  tap("S");
  tap("W");
  EXPECT_EQ(shown("选中框").position(), shown("退出").position());
  // Space stays because the question opens with the answer that stays selected; it quits below
  // only after D has moved to the other.
  for (const char* stay : {"Space", "Escape"}) {
    tap("Space");
    EXPECT_EQ(UI界面::打开UI页面, "退出游戏提示页面") << stay;
    tap(stay);
    run(0.1f);
    EXPECT_EQ(UI界面::打开UI页面, "首页") << stay;
    EXPECT_FALSE(application().quit_requested) << stay;
  }
  tap("Space");
  tap("D");
  tap("Space");
  EXPECT_TRUE(application().quit_requested);
}

TEST_F(HomeTest, TheAgeNoticeCannotBeClosedAtOnce) {
  click("适龄提示");
  click("关闭");
  EXPECT_EQ(UI界面::打开UI页面, "适龄提示页面");
  // The same click that was refused at once is taken after 0.3 seconds.
  run(0.3f);
  click("关闭");
  EXPECT_EQ(UI界面::打开UI页面, "首页");

  // Confirm has nothing to choose there, so it does what back does, and waits as long.
  click("适龄提示");
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "适龄提示页面");
  run(0.3f);
  tap("Space");
  EXPECT_EQ(UI界面::打开UI页面, "首页");
}

TEST_F(HomeTest, OnlyLinksWithAnAddressShow) {
  settings().玩家群地址 = "https://example.org/group";
  // The page decides which links to show as it opens, so it must be hidden and shown again to take
  // up the new address.
  UI界面::首页隐藏();
  UI界面::首页显示();
  // shown() throws for an object that is not on show, which makes the throw the proof that a link
  // without an address is left out.
  EXPECT_THROW(shown("Steam"), std::runtime_error);
  click("加群");
  EXPECT_THAT(application().opened_urls, ElementsAre("https://example.org/group"));
}

TEST_F(HomeTest, TheSkyIsLeftOutBehindTheMountainsWithoutAPixelOfThePageChangingFadedOrNot) {
  Object& mountains = shown("群山");
  Renderer& skyline = *mountains.get<Renderer>();
  // Or the two pictures drawn whole, one over the other.
  Image& sky = *mountains.parent()->get<Image>();
  // Added to the same object as the skyline, so both draw in the same place and can be compared
  // pixel by pixel.
  Image& range = mountains.add<Image>();
  range.picture = Picture::named("scenery/home/mountains");
  DrawList list;
  // Paints one frame in either way: the skyline alone, or the full sky with the full range over
  // it. It returns the picture with the screens' worth of pixels painted and blended. Each call
  // sets every switch and alpha, so the order of calls does not matter.
  const auto paint = [&](bool whole, float alpha) {
    skyline.set_enabled(!whole);
    range.set_enabled(whole);
    // With the skyline on, the sky's own image gets an empty picture, or the sky would be drawn
    // twice.
    sky.picture = whole ? Picture::named("scenery/home/sky") : Picture();
    for (Renderer* each : std::initializer_list<Renderer*>{&skyline, &sky, &range}) each->color.a = alpha;
    draw_frame(list);
    return std::tuple(take_screenshot(), list.screens_painted(), list.screens_blended());
  };

  for (const float alpha : {1.0f, 0.5f}) {
    SCOPED_TRACE(alpha);
    const auto [cut, painted, blended] = paint(false, alpha);
    const auto [whole, painted_whole, blended_whole] = paint(true, alpha);
    int differ = 0;
    for (size_t at = 0; at < whole.pixels.size(); ++at) {
      const Pixel one = cut.pixels[at], other = whole.pixels[at];
      // Counts a pixel once, however many of its colours differ.
      differ += one.r != other.r || one.g != other.g || one.b != other.b;
    }
    EXPECT_EQ(differ, 0);
    // The sky's lower part; faded, the sky shows through the peaks. The clear sky above them the sheet leaves out of
    // either, and drawn whole, the range still hides the sky beneath the band that it paints opaquely all across. What
    // the peaks hide, they paint unblended.
    if (alpha == 1) {
      EXPECT_LT(painted, painted_whole - 0.05f);
      EXPECT_LT(blended, blended_whole - 1);
    }
  }
}

// The two controls of a single device, by name. Each set runs the whole way from the home page to
// the tutorial, so no step may need another device.
struct Keys {
  const char *down, *confirm;
};
class NewSlotTest : public HomeTest, public testing::WithParamInterface<Keys> {};
INSTANTIATE_TEST_SUITE_P(Devices, NewSlotTest,
                         testing::Values(Keys{"Down Arrow", "Enter"}, Keys{"D-Pad/Down", "Button South"},
                                         Keys{"Left Stick/Down", "Button South"}));

TEST_P(NewSlotTest, OneDeviceAloneReachesTheTutorialThroughTheOpening) {
  const auto [down, confirm] = GetParam();
  tap(down);
  tap(confirm);
  EXPECT_EQ(UI界面::打开UI页面, "选择存档页面");
  // The first press selects the first slot and the second press the second, which has index 1 in
  // the check at the end.
  tap(down, 2);
  tap(confirm);
  run(4);
  tap(confirm);
  EXPECT_EQ(UI界面::打开UI页面, "开场动画");

  run(1);
  // Confirm cuts the opening short and goes straight to the tutorial.
  tap(confirm);
  EXPECT_EQ(UI界面::当前场景名称, "新手引导_1");
  EXPECT_THAT(stack, IsEmpty());
  EXPECT_EQ(存储控制器::存档序号, 1);
  // This flag marks the slot as used, so the page will offer to continue it.
  EXPECT_TRUE(saved<bool>("是否不是首次进入游戏"));
}

TEST_F(HomeTest, AnOpeningLeftToRunTypesAllEightCaptionsAndEndsByItself) {
  // Left over from before, this silver must not leak into the new game.
  资源状态::资源_银子 = 500;
  click("开始");
  click("存档3");
  click("存档3/进入");
  EXPECT_EQ(资源状态::资源_银子, 0);

  Text& caption = *shown("字幕").get<Text>();
  // A caption stays complete for many frames, and the set keeps each text once, so its size counts
  // the different captions.
  std::set<std::string> finished;
  ASSERT_TRUE(run_until(
      [&] {
        if (caption.visible_count == caption.character_count()) finished.insert(caption.text());
        // Ends the wait as soon as the opening hands over to the next scene; 70 seconds is the
        // limit if it never does.
        return UI界面::是否正在切换场景;
      },
      70));
  EXPECT_EQ(finished.size(), 8u);
  EXPECT_EQ(UI界面::当前场景名称, "新手引导_1");
}

TEST_F(HomeTest, AnEmptySlotReadsAsANewGameAndAUsedOneByItsSect) {
  put(1, "是否不是首次进入游戏", true);
  restart();
  boot();
  click("开始");
  EXPECT_EQ(text_of("存档1/说明/门派"), "New game");
  // Looked up through the page, because shown() would throw for the hidden emblem.
  EXPECT_FALSE(UI界面::查找显示中页面("选择存档页面")->descendant("存档1")->descendant("宗门")->active());
  EXPECT_TRUE(shown("存档2/说明/宗门").active());
  EXPECT_THAT(text_of("存档2/说明/门派"), testing::EndsWith(" (0)")) << "a blank before the bracket, in English";
}

TEST_F(HomeTest, ASlotsRenownIsShownAsTheSlotWillReadItWhateverItsFileHolds) {
  put(0, "是否不是首次进入游戏", true);
  put(0, "声望", -5);
  put(1, "是否不是首次进入游戏", true);
  // Both values lie outside what an amount may be, so the page shows the nearest end: 0 for -5,
  // and kMostOfAnAmount for INT_MAX.
  put(1, "声望", INT_MAX);
  click("开始");
  EXPECT_EQ(text_of("存档1/说明/门派"), slot_line("落魄门派", 0));
  EXPECT_EQ(text_of("存档2/说明/门派"), slot_line("天下第一", kMostOfAnAmount));
  EXPECT_THAT(complaints().warnings, Contains(testing::HasSubstr("\"声望\"")));
}

TEST_F(HomeTest, AUsedSlotGoesOnFromWhereItWasLeft) {
  const std::pair<const char*, const char*> cases[] = {
      {"是否不是首次进入游戏", "新手引导_1"}, {"是否完成新手引导场景1", "新手引导_2"}, {"是否完成新手引导", "1主城"}};
  put(0, "资源_银子", 75);
  // The flags pile up in one file: the second round has the first flag set as well, and the third
  // has all three. The furthest progress must decide the scene.
  for (const auto& [flag, scene] : cases) {
    put(0, flag, true);
    restart();
    boot();
    click("开始");
    click("存档1");
    click("存档1/进入");
    EXPECT_EQ(UI界面::当前场景名称, scene);
    EXPECT_EQ(资源状态::资源_银子, 75);
    EXPECT_FALSE(UI界面::是否打开UI界面 || UI界面::是否在首页);
  }
}

TEST_F(HomeTest, TheSlotShownAsSelectedIsTheOneDeletedAndOnlyAfterASecondThought) {
  put(0, "是否不是首次进入游戏", true);
  put(1, "是否不是首次进入游戏", true);
  // Ten past the ordinary sect's mark, enough for the next title.
  const int renown = 门派状态::普通门派声望 + 10;
  put(1, "声望", renown);
  // Renown without the flag of a used slot: the slot must still read as a new game.
  put(2, "声望", 999);
  click("开始");
  EXPECT_EQ(text_of("存档1/说明/门派"), slot_line("落魄门派", 0));
  EXPECT_EQ(text_of("存档2/说明/门派"), slot_line("新兴强门", renown));
  EXPECT_EQ(text_of("存档3/说明/门派"), translate("存档_新游戏"));

  tap("S");
  // S selected the first slot, and the click moves the selection to the second. Only the selected
  // slot offers its delete button, so the first one's must be gone.
  click("存档2");
  EXPECT_THROW(shown("存档1/删除"), std::runtime_error);
  tap("Q");
  // The question opens on the answer that keeps the slot, so confirming at once deletes nothing. A
  // moves to the other answer in the second try.
  tap("Space");
  EXPECT_TRUE(slot_exists(1));

  tap("Q");
  tap("A");
  tap("Space");
  EXPECT_THAT(stack, ElementsAre("首页", "选择存档页面"));
  EXPECT_EQ(text_of("存档2/说明/门派"), translate("存档_新游戏"));
  EXPECT_FALSE(slot_exists(1));
  EXPECT_TRUE(slot_exists(0));
}

TEST_F(HomeTest, ASlotWithoutAGameOffersNothingToDelete) {
  const auto delete_hint = [] { return UI界面::查找显示中页面("选择存档页面")->child("提示栏/删除存档")->active(); };
  click("开始");
  EXPECT_FALSE(delete_hint());
  click("存档1");
  EXPECT_TRUE(shown("存档1/进入").active());
  EXPECT_THROW(shown("存档1/删除"), std::runtime_error);
  tap("Q");
  EXPECT_THAT(stack, ElementsAre("首页", "选择存档页面"));

  // The file changes behind the open page, which reads the slots as it opens; hence the Escape and
  // the new click.
  put(0, "是否不是首次进入游戏", true);
  tap("Escape");
  click("开始");
  EXPECT_TRUE(delete_hint());
  tap("S");
  tap("Q");
  tap("A");
  tap("Space");
  EXPECT_FALSE(slot_exists(0));
  // The only game is gone, so the hint must go without the page being reopened.
  EXPECT_FALSE(delete_hint());
}

TEST_F(HomeTest, TheLanguagePanelTakesTheKeysAndItsChoiceIsKept) {
  click("系统");
  EXPECT_THROW(shown("按键设置"), std::runtime_error);
  tap("S");
  tap("Space");
  // D moves on to Chinese and Space takes it, which the title shows at once.
  tap("D");
  tap("Space");
  EXPECT_EQ(text_of("标题"), "语言");
  tap("Escape");
  EXPECT_EQ(text_of("标题"), "系统");

  // Neither page remembers its last choice.
  set_language(Language::english);
  tap("Space");
  click("语言");
  tap("Space");
  EXPECT_EQ(text_of("标题"), "Language");

  // The choice made in the panel was saved, while set_language() changed the language just for the
  // moment, so the program comes back in Chinese.
  restart();
  boot();
  EXPECT_EQ(text_of("开始"), "开始游戏");
}

TEST_F(HomeTest, LeftAndRightMoveTheSelectedSliderAndUpAndDownChooseIt) {
  click("系统");
  click("音量");
  tap("S");
  // The overall volume goes from 1 down three steps to 0.7 and up one to 0.8. S then moves to the
  // music, which goes down to 0.9, and the effects stay at 1.
  tap("A", 3);
  tap("D");
  tap("S");
  tap("A");
  EXPECT_NEAR(sound().全局音量, 0.8f, 1e-4);
  EXPECT_NEAR(sound().音乐大小, 0.9f, 1e-4);
  EXPECT_EQ(sound().音效大小, 1);
  EXPECT_NEAR(CrossPlatformSave::Load<float>("全局音量", 存储控制器::存档全局位置), 0.8f, 1e-4);
}

TEST_F(HomeTest, VolumesStepWithinTheirEndsAndComeBackFromSilence) {
  const float full = sound().背景音乐控制器->volume();
  click("系统");
  click("音量");
  // No slider is selected yet, so this must change nothing; the overall volume is still 1 below.
  tap("Q");
  tap("S", 2);
  // The music is already at its upper end and stays at 1, so three steps down give 0.7.
  tap("E");
  tap("Q", 3);
  EXPECT_NEAR(sound().音乐大小, 0.7f, 1e-4);
  EXPECT_NEAR(sound().背景音乐控制器->volume(), full * 0.7f, 1e-4);
  EXPECT_EQ(sound().全局音量, 1);
  // Ten steps of 0.1 reach the bottom and the other two must not pass it. The value kept there is
  // 1e-6 and not 0.
  for (int i = 0; i < 12; ++i) click("音效/减");
  EXPECT_EQ(CrossPlatformSave::Load<float>("音效大小", 存储控制器::存档全局位置), 1e-6f);

  const auto drag_overall_to = [this](float x) {
    // Takes hold of the slider 50 to the left of its middle and keeps the height, so the drag is
    // purely sideways. Targets of -900 and 900 lie past its ends and must stop at 0 and 1.
    const Vec2 from = shown("全局音量/滑动条").position() - Vec2(50, 0), to{x, from.y};
    send_pointer({.kind = PointerEvent::Kind::press, .position = from});
    send_pointer({.kind = PointerEvent::Kind::move, .position = to});
    send_pointer({.kind = PointerEvent::Kind::release, .position = to});
    run_frames(3);
  };
  drag_overall_to(-900);
  click("关闭");
  EXPECT_EQ(text_of("标题"), translate("系统"));
  EXPECT_EQ(CrossPlatformSave::Load<float>("全局音量", 存储控制器::存档全局位置), 0);
  click("音量");
  drag_overall_to(900);
  // Silence came from the overall volume alone, so the music returns at its own level: 1 * 0.7 of
  // full.
  EXPECT_NEAR(sound().背景音乐控制器->volume(), full * 0.7f, 1e-4);
}

}  // namespace
}  // namespace ink
