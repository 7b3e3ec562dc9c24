// Every page answers the keys: what a page that no case names does, and that none can trap the player.
#include "game/pages/page_routes.h"

#include "engine/audio/sound.h"
#include "engine/content/library.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::HasSubstr;

class PageRoutesTest : public GameTest {
 protected:
  static bool on_top(std::string_view name) { return UI界面::打开UI页面 == name; }
  static long move_sounds() { return std::ranges::count(played_sounds(), "UI移动", &PlayedSound::name); }
};

TEST_F(PageRoutesTest, APageThatNoCaseNamesIsClosedByBackAndByAConfirmWithNothingToChoose) {
  for (const char* key : {"Escape", "Space"}) {
    UI界面::操作提示页面显示();
    tap(key);
    EXPECT_FALSE(UI界面::页面是否显示(页面::操作提示页面)) << key;
    run_frames(1);
    EXPECT_TRUE(UI界面::打开UI页面列表.empty()) << key;
  }
}

// A page opens with nothing selected. The first confirm selects its top entry (the left one of a row) and frames it,
// without taking it; the next one takes it, as a click would.
TEST_F(PageRoutesTest, AConfirmWithNothingSelectedSelectsTheTopEntryAndTheNextOneTakesIt) {
  struct Opened {
    const char* name;
    void (*show)();
  };
  const Opened pages[] = {
      {"首页", &UI界面::首页显示},
      {"系统页面", &UI界面::系统页面显示},
      {"选择存档页面", &UI界面::选择存档页面显示},
      {"选择房间", &UI界面::选择房间显示},
      {"祝福页面", [] { UI界面::祝福页面显示(false, 3); }},
      {"药剂师页面", &UI界面::药剂师页面显示},
      {"暂停页面", &UI界面::暂停页面显示},
  };
  for (const auto& [name, show] : pages) {
    SCOPED_TRACE(name);
    relaunch();
    enter_scene("1主城");
    show();
    run(0.5f);
    ASSERT_TRUE(on_top(name));
    Page& page = *UI界面::查找显示中页面(name)->get<Page>();
    ASSERT_EQ(page.记录当前选中按键.get(), nullptr);

    tap("Space");
    Object* top = nullptr;
    for (Object* entry : page.按键列表) {
      if (!entry->active()) continue;
      const Vec2 at = Widget::of(*entry).world_rect().center();
      const Vec2 best = top ? Widget::of(*top).world_rect().center() : at;
      if (!top || at.y > best.y + 1 || (std::abs(at.y - best.y) <= 1 && at.x < best.x)) top = entry;
    }
    EXPECT_TRUE(on_top(name));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(page.记录当前选中按键.get(), top) << page.记录当前选中按键->name() << " for " << top->name();
    EXPECT_TRUE(page.选中框->object().active());
    EXPECT_EQ(page.选中框->world_rect().center(), Widget::of(*top).world_rect().center());

    int clicks = 0;
    if (page.记录按键) page.记录按键->clicked.subscribe(&page, [&] { ++clicks; });
    tap("Space");
    run(0.2f);
    EXPECT_TRUE(clicks == 1 || !on_top(name));
  }
}

TEST_F(PageRoutesTest, AnEmptyConfirmSelectsTheDefaultEntryWhereThePageNamesOne) {
  UI界面::暂停页面显示();
  run_frames(2);
  Page& page = *UI界面::查找显示中页面("暂停页面")->get<Page>();
  page.默认按键 = &shown("系统");
  tap("Space");
  EXPECT_EQ(page.记录当前选中按键.get(), &shown("系统"));
  EXPECT_TRUE(on_top("暂停页面"));
}

TEST_F(PageRoutesTest, ThePressThatOpensAPageIsNotTakenForAConfirmOnIt) {
  UI界面::首页显示();
  run_frames(2);
  tap("S");
  const long before = move_sounds();
  tap("Space");
  EXPECT_TRUE(on_top("选择存档页面"));
  EXPECT_EQ(move_sounds(), before);
}

TEST_F(PageRoutesTest, APageThatMustBeAnsweredIgnoresBack) {
  UI界面::检测卡墙重启页面显示();
  tap("Escape");
  tap("Space");
  EXPECT_TRUE(on_top("检测卡墙重启页面"));
}

TEST_F(PageRoutesTest, ARouteToAnOperationThatThePageLacksIsAnErrorAtLoad) {
  if (UI界面::页面是否存在(页面::天赋页面)) GTEST_SKIP() << "the talent page has a template now";
  add_entries("templates", "天赋页面: {Widget: {}}");
  EXPECT_THAT([] { check_page_routes(); },
              testing::ThrowsMessage<ContentError>(HasSubstr("天赋页面 has no operation UI移动选择房间按键")));
}

/// Shows each page that takes the keys, as its callers do, and plays it as a player who wants out would.
class WayOutTest : public PageRoutesTest, public testing::WithParamInterface<页面> {
 protected:
  void show(页面 page) {
    switch (page) {
      case 页面::首页: return UI界面::首页显示();
      case 页面::祝福页面: return UI界面::祝福页面显示(false, 3);
      case 页面::暂停页面: return UI界面::暂停页面显示();
      case 页面::人物页面: return UI界面::人物页面显示();
      case 页面::对话页面: return UI界面::对话页面显示("医师", 0);
      case 页面::选择房间: return UI界面::选择房间显示();
      case 页面::羁绊出现页面: return UI界面::羁绊出现页面显示(&asset<祝福>("羁绊_斩"));
      case 页面::获得新骑宠页面: return UI界面::获得新骑宠页面显示(nullptr);
      case 页面::确认操作页面: return UI界面::确认操作页面显示("?", "!", [] {});
      default: return show_plain(page);
    }
  }

  /// Through the row's own show operation.
  static void show_plain(页面 page) {
    static const std::pair<页面, void (*)()> shows[] = {
#define PAGE(name, manner) {页面::name, &UI界面::name##显示},
#define SPECIAL_PAGE(name, manner)
#include "game/pages/pages.inc"
#undef SPECIAL_PAGE
#undef PAGE
    };
    for (const auto& [each, show] : shows) {
      if (each == page) show();
    }
  }

  /// Whether the page has left the top of the stack, or the game is on its way elsewhere.
  static bool gone(std::string_view name) { return !on_top(name) || UI界面::是否正在切换场景; }
};

TEST_P(WayOutTest, ThePageCanBeLeft) {
  const 页面 page = GetParam();
  const std::string name(name_of(page));
  if (!is_stacked(page) || !Template::find(name)) GTEST_SKIP() << "no page to push";
  if (page == 页面::羁绊祝福详情页面) GTEST_SKIP() << "a tab of the character page";
  enter_scene("战斗_1_山门古道");
  show(page);
  run(0.5f);
  ASSERT_TRUE(on_top(name)) << name << " did not show";

  // Back, then confirm, then each entry in turn, then the shoulder keys: the first that works is the way out.
  const std::vector<std::vector<const char*>> attempts = {
      {"Escape"}, {"Space"}, {"S", "Space"}, {"S", "Space"}, {"S", "Space"}, {"Q"}, {"E"}, {"Space"}, {"Space"}};
  for (const auto& keys : attempts) {
    for (const char* key : keys) tap(key);
    run(1.1f);
    if (gone(name)) return;
  }
  ADD_FAILURE() << name << " can be pushed, and none of the keys leads out of it";
}

INSTANTIATE_TEST_SUITE_P(Pages, WayOutTest, testing::ValuesIn(all_pages().begin(), all_pages().end()),
                         [](const testing::TestParamInfo<页面>& info) { return "page" + std::to_string(info.index); });

}  // namespace
}  // namespace ink
