/*
 * Drives the key settings page with simulated keys, clicks and pad presses, then checks the rows'
 * texts and warnings, the key hints and the hero's bindings. Choosing a row makes the next control
 * pressed its binding, and a conflict keeps the page from closing while it stands. What was stored
 * is seen by creating a new hero, because one that lived through the changes would not prove that
 * anything was saved.
 */
#include "game/controls/key_page.h"

#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/controls/rebind_button.h"
#include "game/controls/rebinding_controller.h"
#include "game/hero/hero_controller.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/key_hints.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "support/game_test.h"

namespace ink {
namespace {

class KeyPageTest : public GameTest {
 protected:
  KeyPageTest() { new_hero(); }

  // The frame between destroying and spawning lets the old hero go before the new one appears; the
  // three after it let the new one start up.
  void new_hero() {
    if (hero) hero->object().destroy();
    run_frames(1);
    hero = spawn(Template::named("女主"))->get<角色_通用操作>();
    run_frames(3);
  }

  void open() {
    UI界面::设置按键页面显示();
    run(0.2f);
  }

  // The wait outlasts the short spell after a rebinding in which the page ignores Escape, so a
  // caller may leave the page straight away.
  void rebind(const std::string& row, std::string_view control) {
    click(row);
    tap(control);
    run(0.3f);
  }

  /// What a hero created now would attack with.
  std::string saved_attack_key() {
    new_hero();
    return hero->输入.GamePlay.攻击.binding_name(0);
  }

  bool warns(const std::string& row) { return shown(row).child("警告框")->active(); }
  static bool prompt_is_open() { return UI界面点击控制::记录打开子页面 == "冲突提示页面"; }

  Handle<角色_通用操作> hero;
};

TEST_F(KeyPageTest, KeysAloneChangeTheBindingShownAndLaterHeroesAndHintsGetIt) {
  open();
  // The first S lands on the first row, 上, rather than stepping past it, as the prompt in that row
  // shows.
  tap("S");
  tap("Space");
  EXPECT_EQ(text_of("上/键位"), "Press a key");
  tap("T");
  EXPECT_EQ(text_of("上/键位"), "T");
  EXPECT_EQ(text_of("下/键位"), "S");

  // Up three times from the first row: the talk key's, above the buy and credit keys' at the end.
  tap("W", 3);
  // W still moves the selection although 上 is now bound to T: the page's own navigation does not
  // follow the rebinding.
  tap("Space");
  tap("F");
  tap("Escape");
  EXPECT_EQ(UI界面::打开UI页面, "设置按键页面") << "too soon after the rebinding";
  tap("Escape");
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_EQ(按键名称(提示按键::R键), "F");

  relaunch();
  new_hero();
  // Binding 0 of 移动 names no control, so the key for up is at index 1.
  EXPECT_EQ(hero->输入.GamePlay.移动.binding_name(1), "T");
  EXPECT_EQ(按键名称(提示按键::R键), "F");
}

TEST_F(KeyPageTest, TheShopsKeysAreTheLastRowsAndTheirHintsFollowThem) {
  EXPECT_EQ(按键名称(提示按键::购买按键), "E");
  EXPECT_EQ(按键名称(提示按键::赊账按键), "Q");
  open();
  // On a freshly opened page one step up wraps to the last row, the credit key, and the next W
  // reaches the buy key above it.
  tap("W");
  tap("Space");
  tap("U");
  run(0.5f);
  tap("W");
  tap("Space");
  tap("O");
  tap("Escape", 2);
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_EQ(按键名称(提示按键::赊账按键), "U");
  EXPECT_EQ(按键名称(提示按键::购买按键), "O");
}

TEST_F(KeyPageTest, AConflictIsMarkedAndEveryWayOutShowsThePromptInstead) {
  open();
  rebind("攻击", "K");
  EXPECT_TRUE(warns("攻击") && warns("冲刺"));
  EXPECT_FALSE(warns("跳跃"));
  rebind("攻击", "Button North");
  // No other row uses the pad's button, but it is the wrong device for the keyboard's tab, so 攻击
  // alone is marked.
  EXPECT_TRUE(warns("攻击"));
  EXPECT_FALSE(warns("冲刺"));

  for (const char* key : {"Q", "E", "G", "Escape"}) {
    tap(key);
    EXPECT_TRUE(prompt_is_open()) << key;
    // E answers the prompt by going back to the page, with the conflicting binding still in its
    // row for the next key to try.
    tap("E");
    EXPECT_FALSE(prompt_is_open()) << key;
    EXPECT_EQ(text_of("攻击/键位"), "Y") << key;
  }
  EXPECT_EQ(saved_attack_key(), "J");
}

TEST_F(KeyPageTest, RollingBackUndoesEveryChangeAndLetsThePageClose) {
  open();
  rebind("攻击", "U");
  rebind("跳跃", "K");
  tap("Escape");
  // Q in the prompt takes back both rebindings, not only the one in conflict.
  tap("Q");
  EXPECT_EQ(text_of("攻击/键位"), "J");
  EXPECT_FALSE(warns("跳跃"));

  tap("Escape");
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_EQ(saved_attack_key(), "J");
}

TEST_F(KeyPageTest, RestoringTheDefaultsEndsAConflictAndSaves) {
  open();
  rebind("攻击", "U");
  // U is stored here, so the J expected at the end proves that restoring the defaults overwrites
  // the saved keys without another click on 保存.
  click("保存");
  rebind("跳跃", "K");
  click("恢复默认");
  EXPECT_FALSE(prompt_is_open());
  EXPECT_EQ(text_of("跳跃/键位"), "Space");
  EXPECT_EQ(saved_attack_key(), "J");
}

TEST_F(KeyPageTest, AGamepadOpensOnItsOwnTabWhereAKeyIsAConflict) {
  // A pad press before opening makes the page start on the pad's tab.
  tap("D-Pad/Up");
  open();
  tap("D-Pad/Down");
  tap("Button South");
  tap("Right Stick/Up");
  EXPECT_EQ(text_of("手柄按键设置页面/攻击/键位"), translate("键位_Right Stick/Up"));
  EXPECT_FALSE(warns("手柄按键设置页面/攻击"));
  rebind("手柄按键设置页面/攻击", "U");
  EXPECT_TRUE(warns("手柄按键设置页面/攻击"));
}

TEST_F(KeyPageTest, ABindingThatDoesNotExistGivesItsButtonBackAtOnce) {
  int callbacks = 0;
  for (const auto& [action, index] : {std::pair{"攻击", 99}, {"没有", 0}}) {
    hero->get<RebingdingController>()->onReBindAction(action, index, [&] { ++callbacks; });
  }
  // Index 99 and the unknown action 没有 both call back before any frame runs, so a button waiting
  // for the answer is released.
  EXPECT_EQ(callbacks, 2);
  EXPECT_TRUE(hero->输入.GamePlay.攻击.enabled());
}

TEST_F(KeyPageTest, ClosingDuringARebindingGivesTheActionBack) {
  open();
  click("攻击");
  UI界面::设置按键页面隐藏();
  tap("U");
  EXPECT_TRUE(hero->输入.GamePlay.攻击.enabled());
  EXPECT_EQ(hero->输入.GamePlay.攻击.binding_name(0), "J");
}

// Every action of play can be changed on both tabs, each row on a binding of its tab's device, and is on the hub's
// controls board with a key for each. Those that open pages are on the board alone.
TEST_F(KeyPageTest, EveryActionOfPlayIsOnTheKeyPageAndTheControlsBoard) {
  struct Taught {
    std::string_view action;
    bool on_key_page;
    /// The board's row; none for an action that play does not read.
    std::string_view board_row;
  };
  constexpr Taught kTaught[] = {
      {"移动", true, "移动"},      {"跳跃", true, "跳跃"},           {"攻击", true, "攻击"},
      {"位移", true, "冲刺"},      {"使用血瓶", true, "血瓶"},       {"技能1", true, "技能"},
      {"技能2", true, "召唤神兽"}, {"固定技能1", true, "固定技能1"}, {"固定技能2", true, "固定技能2"},
      {"确认", true, "交互"},      {"购买_灵性", true, "购买"},      {"购买_赊账", true, "赊账"},
      {"详情", false, "人物"},     {"退出", false, "暂停"},          {"Enter确认", false, {}},
      {"对话继续", false, {}},     {"鼠标位置", false, {}},          {"鼠标左键", false, {}},
      {"移动镜头", false, {}},
  };
  // What the board says for each of its rows, keyboard and pad.
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> board;
  UI界面::操作提示页面显示();
  run(0.2f);
  for (const Object* row : shown("表头").parent()->children()) {
    if (row->name() == "表头") continue;
    board[row->name()] = {row->child("键盘")->get<Text>()->text(), row->child("手柄")->get<Text>()->text()};
  }
  UI界面::操作提示页面隐藏();
  open();
  const Object& tabs = *shown("键盘按键设置页面").parent();
  const auto rows_of = [&tabs](std::string_view tab, std::string_view action) {
    std::vector<const RebingButton*> rows;
    for (const RebingButton* row : tabs.child(tab)->all_in_children<RebingButton>()) {
      if (row->_rebindActionName == action) rows.push_back(row);
    }
    return rows;
  };

  // Walks the live map rather than the table, so an action added to play without an entry in
  // kTaught fails here.
  for (const auto& action : hero->输入.GamePlay.map.actions()) {
    const Taught* taught = std::ranges::find(kTaught, action->name(), &Taught::action);
    ASSERT_NE(taught, std::end(kTaught)) << action->name() << " is taught nowhere";
    for (const bool keyboard : {true, false}) {
      const auto rows = rows_of(keyboard ? "键盘按键设置页面" : "手柄按键设置页面", taught->action);
      // The pad's stick and d-pad are not rebound.
      const bool wanted = taught->on_key_page && (keyboard || taught->action != "移动");
      EXPECT_EQ(!rows.empty(), wanted) << taught->action << (keyboard ? " on the keyboard's tab" : " on the pad's");
      for (const RebingButton* row : rows) {
        // A row pointing at an index that names no control, such as 0 of 移动, would give an empty
        // string.
        const std::string bound = action->binding_name(row->rebindActionIndex);
        EXPECT_FALSE(bound.empty()) << taught->action;
        EXPECT_EQ(常规功能::是否手柄按键(bound), !keyboard) << taught->action << " " << bound;
      }
    }
    if (taught->board_row.empty()) continue;
    const auto row = board.find(taught->board_row);
    ASSERT_NE(row, board.end()) << taught->action << " is not on the board";
    EXPECT_FALSE(row->second.first.empty() || row->second.second.empty()) << taught->action << " lacks a key";
  }
}

TEST_F(KeyPageTest, ItWorksWhereThereIsNoHero) {
  hero->object().destroy();
  run_frames(1);
  open();
  rebind("攻击", "U");
  // Closing without a conflict stores the keys, with no click on 保存 and no hero to carry the
  // change.
  click("关闭");
  EXPECT_EQ(saved_attack_key(), "U");
}

}  // namespace
}  // namespace ink
