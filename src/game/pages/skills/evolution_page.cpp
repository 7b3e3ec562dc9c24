/*
 * Rebuilds the page from one position's skill each time it opens or switches position: the panel,
 * the tabs, the foot and a button for each form the skill lists. Both routes set the position and
 * the skill first, then run the same refresh. A form's button finds its page through its parents
 * and takes the position from there, both when it asks and when the answer arrives. Evolving
 * writes the form into the hero's own skill slot; the status display and the save follow that
 * write.
 */
#include "game/pages/skills/evolution_page.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/hero/hero_stats.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/key_hints.h"
#include "game/pages/page_manager.h"
#include "game/pages/skills/skill_slots.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr std::string_view kUnaffordable = "<color=red>{}</color>";

Handle<角色_技能> hero_skills() {
  const Handle<角色_基础属性> hero = find_hero();
  return hero ? hero->角色技能 : nullptr;
}

}  // namespace

COMPONENT_OF(技能进化页面, Page, 技能进化按键, 有技能时出现栏, 没有技能时出现提示, 当前技能图片, 当前技能名称,
             当前技能描述, 间距, 技能进化按键位置, 位置1页签, 位置2页签, 点击左移动, 点击右移动, 点击切换技能1按键,
             点击切换技能2按键, 点击关闭技能进化页面);
COMPONENT(技能进化按键, 技能进化详情, 当前技能图片, 当前技能名称, 当前技能描述, 价格, 点击技能详情按键,
          点击技能进化按键);

// The page.

void 技能进化页面::on_show() {
  // Position 1 wins when both are filled; with only position 2 filled the page opens there. With
  // neither, the position keeps its last value and the null skill brings up the hint.
  当前技能 = nullptr;
  if (const Handle<角色_技能> skills = hero_skills()) {
    if (skills->技能1) {
      技能位置序号 = 1;
      当前技能 = skills->技能1;
    } else if (skills->技能2) {
      技能位置序号 = 2;
      当前技能 = skills->技能2;
    }
  }
  刷新显示();
}

void 技能进化页面::点击切换技能1按键() { 切换位置(1); }
void 技能进化页面::点击切换技能2按键() { 切换位置(2); }

void 技能进化页面::切换位置(int 位置) {
  const Handle<角色_技能> skills = hero_skills();
  技能位置序号 = 位置;
  当前技能 = skills ? (位置 == 1 ? skills->技能1 : skills->技能2) : nullptr;
  刷新显示();
}

void 技能进化页面::刷新显示() {
  ++刷新次数;
  隐藏当前选中();
  按键列表.clear();
  for (Object* button : 技能进化按键列表) {
    if (button) button->destroy();
  }
  技能进化按键列表.clear();
  // Cleared before the early returns below, so a position without forms leaves navigation off.
  是否有技能进化 = false;
  for (const auto& [tab, position] : {std::pair{位置1页签.get(), 1}, {位置2页签.get(), 2}}) {
    if (const auto animator = tab ? tab->get<Animator>() : nullptr)
      animator->trigger(position == 技能位置序号 ? "选中" : "未选中");
  }

  没有技能时出现提示->set_active(!当前技能);
  有技能时出现栏->set_active(当前技能 != nullptr);
  提示可用按键();
  if (!当前技能) return;
  当前技能图片->picture = 当前技能->技能图片;
  当前技能名称->set_text(技能名称文字(*当前技能));
  当前技能描述->set_text(技能描述文字(*当前技能));

  const int count = static_cast<int>(当前技能->技能进化类型.size());
  if (count == 0) return;
  for (int i = 0; i < count; ++i) {
    const Handle<Object> button = spawn(技能进化按键, {.parent = 技能进化按键位置});
    Widget& frame = Widget::of(*button);
    // The first form lowest, the last highest, spaced by the button's width.
    const float step = frame.width() + 间距;
    // With three forms, a width of 80 and a gap of 100, the step is 180 and the offsets are -180,
    // 0 and 180; a single form sits at 0.
    frame.set_anchored_position({0, (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * step});
    ink::技能进化按键& form = *button->get<ink::技能进化按键>();
    form.当前技能 = 当前技能->技能进化类型[i];
    form.刷新显示();
    技能进化按键列表.push_back(button);
  }
  // The buttons were made bottom up. Reversing puts the top one at the front, so entry 0 is the
  // one selected by default.
  std::ranges::reverse(技能进化按键列表);
  for (Object* button : 技能进化按键列表) 按键列表.push_back(button);
  切换技能进化按键(*技能进化按键列表.front());
  是否有技能进化 = true;
  提示可用按键();
  start(协程默认选中());
}

void 技能进化页面::提示可用按键() {
  const Handle<Object> foot = object().descendant("提示栏");
  KeyHints* hints = foot ? foot->get<KeyHints>() : nullptr;
  if (!hints) return;
  // With no form to choose, there is nothing to select or to evolve.
  KeyHintList shown = hints->hints;
  // The erasing works on a copy, so it takes nothing from the component's own list.
  if (!是否有技能进化) {
    std::erase_if(shown.items, [](const KeyHintList::Hint& hint) {
      return hint.key == 提示按键::移动 || hint.key == 提示按键::确认;
    });
  }
  hints->show(shown);
}

Routine 技能进化页面::协程默认选中() {
  const int rebuild = 刷新次数;
  co_await next_frame();
  // A switch of position meanwhile has made buttons of its own.
  if (rebuild != 刷新次数 || 按键列表.empty() || !按键列表.front()) co_return;
  选中(0);
  切换技能进化按键(*按键列表.front());
}

void 技能进化页面::UI移动选择房间按键() {
  if (是否有技能进化) Page::UI移动选择房间按键();
}

void 技能进化页面::on_navigated(Object& entry) { 切换技能进化按键(entry); }

void 技能进化页面::点击确认按键() {
  if (!记录当前选中按键) return;
  if (const auto form = 记录当前选中按键->get<ink::技能进化按键>()) form->点击技能进化按键();
}

void 技能进化页面::切换技能进化按键(Object& 传入当前技能进化按键) {
  for (Object* button : 技能进化按键列表) {
    if (button) button->get<ink::技能进化按键>()->技能进化详情隐藏();
  }
  if (const auto form = 传入当前技能进化按键.get<ink::技能进化按键>()) form->技能进化详情显示();
}

void 技能进化页面::点击关闭技能进化页面() { UI界面::技能进化页面隐藏(); }

// A form.

Handle<技能进化页面> 技能进化按键::page() const { return object().get_in_parents<技能进化页面>(); }

void 技能进化按键::刷新显示() {
  if (!当前技能) return;
  当前技能图片->picture = 当前技能->技能图片;
  当前技能名称->set_text(技能名称文字(*当前技能));
  当前技能描述->set_text(技能描述文字(*当前技能));
  const std::string price = to_text(技能进化页面::kPrice);
  // Exactly 100 spirit counts as enough. The colour is settled when this runs and does not follow
  // later changes.
  价格->set_text(资源状态::资源_灵性 < 技能进化页面::kPrice ? fmt::format(kUnaffordable, price) : price);
}

void 技能进化按键::点击技能详情按键() {
  const Handle<技能进化页面> owner = page();
  if (!owner) return;
  // What counts is the page's recorded selection, not a number of clicks, so a button selected by
  // other means asks on its first click.
  if (owner->记录当前选中按键 == &object()) return 点击技能进化按键();
  owner->选中(object());
  owner->切换技能进化按键(object());
}

void 技能进化按键::点击技能进化按键() {
  const Handle<技能进化页面> owner = page();
  const Handle<角色_技能> skills = hero_skills();
  if (!owner || !skills || !当前技能) return;
  if (资源状态::资源_灵性 < 技能进化页面::kPrice) {
    log_debug("灵性不足");
    return;
  }
  const 技能* from = owner->技能位置序号 == 1 ? skills->技能1 : skills->技能2;
  UI界面::确认操作页面显示(
      fmt::format(fmt::runtime(translate("技能进化_询问")), from ? 技能名称文字(*from) : translate("无"),
                  技能名称文字(*当前技能), 技能进化页面::kPrice),
      translate("技能进化页面_进化"), 若仍在则调用(*this, &技能进化按键::确认技能进化));
}

void 技能进化按键::确认技能进化() {
  const Handle<技能进化页面> owner = page();
  const Handle<角色_技能> skills = hero_skills();
  // Time passes between question and answer, so the earlier checks are made again; if one fails,
  // nothing is spent and the page stays open.
  if (!owner || !skills || !当前技能 || 资源状态::资源_灵性 < 技能进化页面::kPrice) return;
  资源状态::刷新灵性文本(-技能进化页面::kPrice);
  (owner->技能位置序号 == 1 ? skills->技能1 : skills->技能2) = 当前技能;
  // Runs after the slot is written, since it passes on what both slots hold now.
  if (const auto hud = find_status_hud()) hud->刷新角色技能显示(skills->技能1, skills->技能2);
  UI界面::技能进化页面隐藏();
  存储控制器::保存角色技能();
}

}  // namespace ink
