/*
 * Spawns a panel for each tab whose template exists, then lets one panel at a time be active. The
 * tab buttons and the Q and E keys meet in 页面切换, which records the open panel's name in
 * UI界面点击控制::记录打开子页面 and ignores a request for the panel already recorded there.
 */
#include "game/pages/character/character_page.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/pages/key_hints.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

// `panel` is both the template's name and the name by which panel() finds the spawned child;
// `title` is a term. The rows must stand in the order of the buttons in `按键列表`.
struct Tab {
  const char* panel;
  const char* title;
  /// The arrows that choose among its entries: up and down for a column, left and right for a row, all four for a
  /// grid.
  提示按键 select_keys = 提示按键::移动;
};
constexpr Tab kTabs[] = {{"人物详情页面", "人物信息"},
                         {"羁绊祝福详情页面", "祝福", 提示按键::四向移动},
                         {"人物技能页面", "技能", 提示按键::左右移动},
                         {"背包页面", "背包", 提示按键::四向移动}};
constexpr int kTabCount = std::ssize(kTabs);
constexpr int kClicksToRevealTestButton = 10;

}  // namespace

COMPONENT_OF(人物页面, Page, 标题, 分页, 页面序号, 点击测试增加神兽, 人物详情页面显示, 羁绊祝福详情页面显示,
             人物技能页面显示, 背包页面显示, 点击Q按键, 点击E按键, 点击关闭人物页面, 点击显示测试按键,
             点击测试增加神兽按键);

void 人物页面::on_create() {
  // A panel must not wake up before its tab is chosen.
  分页->set_active(false);
  for (int i = 0; i < kTabCount; ++i) {
    const Template source = Template::find(kTabs[i].panel);
    if (source) spawn(source, {.parent = 分页})->set_active(false);
    按键列表[i]->set_active(static_cast<bool>(source));
  }
  分页->set_active(true);
}

void 人物页面::on_show() {
  // Without this, a page closed on its first tab would reopen blank: the name would still match,
  // and 页面切换 would return before activating the hidden panel.
  UI界面点击控制::记录打开子页面.clear();
  人物详情页面显示();
  set_active(点击测试增加神兽, false);
  点击测试按键次数 = 0;
}

Object* 人物页面::panel(int 序号) const {
  return 序号 >= 1 && 序号 <= kTabCount ? 分页->child(kTabs[序号 - 1].panel).get() : nullptr;
}

void 人物页面::hide_panels() {
  for (Object* each : 分页->children()) each->set_active(false);
}

void 人物页面::页面切换(int 传入页面序号) {
  Object* chosen = panel(传入页面序号);
  if (!chosen || UI界面点击控制::记录打开子页面 == chosen->name()) return;
  页面序号 = 传入页面序号;
  hide_panels();
  UI界面点击控制::记录打开子页面 = chosen->name();
  chosen->set_active(true);
  选中(页面序号 - 1);
  start(切换标题按键选中状态());
  标题->set_term(kTabs[页面序号 - 1].title);
  name_the_select_keys(kTabs[页面序号 - 1].select_keys);
}

void 人物页面::name_the_select_keys(提示按键 select_keys) {
  const Handle<Object> foot = object().descendant("提示栏");
  KeyHints* hints = foot ? foot->get<KeyHints>() : nullptr;
  if (!hints) return;
  KeyHintList shown = hints->hints;
  // Works on a copy of the hints, and replaces just the 移动 key; other hints pass through
  // untouched.
  for (KeyHintList::Hint& hint : shown.items) {
    if (hint.key == 提示按键::移动) hint.key = select_keys;
  }
  hints->show(shown);
}

void 人物页面::step_tab(int step) {
  int next = 页面序号;
  do {
    // Numbers run from 1, so the sum is done from 0: from tab 1 a step of -1 gives (0 - 1 + 4) % 4
    // + 1 = 4. Missing tabs are stepped over, and coming back to the start ends the loop.
    next = (next - 1 + step + kTabCount) % kTabCount + 1;
  } while (!panel(next) && next != 页面序号);
  页面切换(next);
}

Routine 人物页面::切换标题按键选中状态() {
  co_await next_frame();
  for (Object* button : 按键列表) button->get<Animator>()->trigger("未选中");
  co_await next_frame();
  // 页面序号 is read after both waits, so a switch made meanwhile marks the newer tab.
  按键列表[页面序号 - 1]->get<Animator>()->trigger("选中");
}

void 人物页面::点击关闭人物页面() {
  hide_panels();
  UI界面::人物页面隐藏();
}

void 人物页面::点击显示测试按键() {
  if (++点击测试按键次数 >= kClicksToRevealTestButton) set_active(点击测试增加神兽, true);
}

void 人物页面::点击测试增加神兽按键() { 存储控制器::点击测试增加全部坐骑(); }

}  // namespace ink
