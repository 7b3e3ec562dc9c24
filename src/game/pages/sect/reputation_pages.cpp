/*
 * Shows the sect's standing: its current title and reputation, the full list of titles with what
 * each one opens, and a notice for a title reached. All three take the current title from the sect
 * state and turn it into text through title_term(). The list page walks the titles in order,
 * carrying the reputation threshold and nest count from one row to the next.
 */
#include "game/pages/sect/reputation_pages.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/assets/hero_definition.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_roster.h"
#include "game/run/sect_state.h"
#include "game/run/sect_titles.h"
#include "game/settings.h"

namespace ink {
namespace {

std::string title_term(std::string_view title) { return fmt::format("门派称号_{}", title); }

/// What reaching the title opens, as the player reads it: the hub's places, the heroes who join, and more nests than
/// the title before it allowed. Empty for a title that opens nothing.
std::string what_it_opens(const SectTitle& title, int nests_before) {
  std::vector<std::string> parts;
  for (const TitleOpening& opening : 称号开放列表()) {
    // An opening without a condition always counts; one with a condition is listed only while that
    // holds.
    if (opening.title == title.name && (!opening.in_game || opening.in_game()))
      parts.push_back(translate(opening.term));
  }
  for (const 角色定义* hero : all_assets<角色定义>()) {
    if (hero->解锁称号 == title.name && 是否已制作(*hero)) parts.push_back(translate("人物_" + hero->角色名字));
  }
  // The text gives the new total, not the gain: going from 2 nests to 3 reads 3.
  if (title.hatch_slots > nests_before) {
    parts.push_back(fmt::format(fmt::runtime(translate("门派称号_孵化位")), title.hatch_slots));
  }
  if (parts.empty()) return {};
  std::string listed;
  for (const std::string& part : parts) listed += (listed.empty() ? "" : translate("标点_顿号")) + part;
  return fmt::format(fmt::runtime(translate("门派称号_开放")), listed);
}

}  // namespace

COMPONENT_OF(声望详情显示页面, Page, 门派称号, 声望, 门派描述, 声望描述, steam排行榜按键, 排行榜按键列表, 页面序号,
             点击关闭声望详情显示页面, 门派称号详情按键, 点击Q按键, 点击E按键);
COMPONENT_OF(门派称号详情页面, Page, 称号列表, 称号行, 点击关闭门派称号详情页面);
COMPONENT(门派称号达成页面, 门派称号文本, 关闭门派称号达成页面);

void 声望详情显示页面::on_show() {
  门派称号->set_term(title_term(门派状态::门派称号));
  门派描述->set_term(title_term(门派状态::门派称号) + "_描述");
  声望->set_text(labelled(translate("御兽阁在江湖中的声望"), to_text(门派状态::声望)));
  声望描述->set_term("声望介绍");
  set_active(steam排行榜按键, settings().是否Steam版本);
}

void 声望详情显示页面::step_leaderboard(int step) {
  const int count = static_cast<int>(排行榜按键列表.size());
  // Adding the count keeps a step back from going negative: with 3 boards, a step of -1 from 0
  // gives (0 - 1 + 3) % 3 = 2.
  if (settings().是否Steam版本 && count > 0) 页面序号 = (页面序号 + step + count) % count;
}

void 声望详情显示页面::点击关闭声望详情显示页面() { UI界面::声望详情显示页面隐藏(); }

void 声望详情显示页面::门派称号详情按键() { UI界面::门派称号详情页面显示(); }

void 门派称号详情页面::on_show() {
  清空按键(*称号列表);
  // The nests that a sect begins with are no news.
  int begins_at = 0, nests_before = 门派称号列表().front().hatch_slots;
  for (const SectTitle& title : 门派称号列表()) {
    Object& row = 添加按键(称号行, *称号列表);
    row.child("称号")->get<Text>()->set_term(title_term(title.name));
    row.child("声望")->get<Text>()->set_text(to_text(begins_at));
    row.child("开放")->get<Text>()->set_text(what_it_opens(title, nests_before));
    if (title.name == 门派状态::门派称号) 选中(row);
    // A title begins where the one before it ends, so this must come after the row is written. If
    // the first ends at 100, its row shows 0 and the second shows 100. A title without an end
    // leaves the value as it is.
    if (title.ends_at) begins_at = *title.ends_at;
    nests_before = title.hatch_slots;
  }
}

void 门派称号详情页面::点击关闭门派称号详情页面() { UI界面::门派称号详情页面隐藏(); }

void 门派称号达成页面::on_enable() { 门派称号文本->set_term(title_term(门派状态::门派称号)); }

void 门派称号达成页面::on_frame() {
  Animator& animator = *get<Animator>();
  const bool page_open = !UI界面::打开UI页面列表.empty();
  // The notice holds still while a page is open. Its state is entered anew on the first such frame
  // only, because the speed is 0 from then on, and it runs on once no page is open.
  if (page_open && animator.speed > 0) animator.enter(animator.state());
  animator.speed = page_open ? 0 : 1;
}

void 门派称号达成页面::关闭门派称号达成页面() { UI界面::门派称号达成页面隐藏(); }

}  // namespace ink
