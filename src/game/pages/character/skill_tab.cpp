/*
 * Builds a button for every skill slot and runs two modes over them, told apart by 是否调整位置中.
 * Outside reordering, a first click on a slot lists its enchantments and details, and a second
 * click on the same slot starts reordering. While reordering, a click on another slot swaps the
 * two and rebuilds the tab. Skills, sockets and levels live in the bags and on the hero; the
 * buttons merely mirror them and must be rebuilt after a change.
 */
#include "game/pages/character/skill_tab.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/bags.h"
#include "game/hero/hero_stats.h"
#include "game/pages/page_router.h"
#include "game/pages/skills/skill_slots.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr Color kNoSkill{0, 0, 0, 0};

// Null without a hero; the callers then go without enchantment levels.
Handle<角色_技能> hero_skills() {
  const Handle<角色_基础属性> hero = find_hero();
  return hero ? hero->角色技能 : nullptr;
}

void play(Object* frame, std::string_view clip) {
  if (const auto animator = frame ? frame->get<Animator>() : nullptr) animator->trigger(clip);
}

}  // namespace

COMPONENT_OF(人物技能页面, Page, 技能槽位列表, 人物技能_技能槽位, 附魔列表, 人物技能_附魔, 技能详情, 技能名称, 技能描述,
             技能详情空, 操作说明, 技能详情位置_没附魔时, 技能详情位置_有附魔时, 调整顺序提示, 技能调整顺序选中框,
             点击取消调整顺序);
COMPONENT(人物技能_技能槽位, 技能显示, 附魔显示, 附魔等级, 槽位序号, 点击技能槽位);
COMPONENT(人物技能_附魔, 附魔显示, 附魔名称, 附魔描述, 附魔等级);

// The tab.

void 人物技能页面::on_show() {
  技能详情->set_active(false);
  重置技能页面();
  隐藏调整顺序();
}

// The old slot objects go, so both remembered clicks are dropped at the end.
void 人物技能页面::重置技能页面() {
  重置附魔列表();
  清空按键(*技能槽位列表);
  const auto& carried = 背包::技包_当前携带().物品列表;
  for (int i = 0; i < kSkillSlots; ++i) {
    ink::人物技能_技能槽位& slot = *添加按键(人物技能_技能槽位, *技能槽位列表).get<ink::人物技能_技能槽位>();
    // Slots beyond the carried list still get a button, with a null skill that shows as an empty
    // place.
    slot.当前技能 = i < std::ssize(carried) ? carried[i] : nullptr;
    slot.技能序号 = i;
    slot.刷新显示();
  }
  // Before the first skill of a run the slots are empty: say where skills come from.
  const bool carrying =
      std::ranges::any_of(carried | std::views::take(kSkillSlots), [](const 技能* each) { return each; });
  if (技能详情空) 技能详情空->set_term(carrying ? "人物技能_未选中" : "人物技能_还没有技能");
  set_active(操作说明, carrying);
  记录点击按键 = nullptr;
  记录点击选择按键 = nullptr;
}

void 人物技能页面::重置附魔列表() { 附魔列表->destroy_children(); }

void 人物技能页面::UI移动选择房间按键() {
  const int x = UI界面点击控制::UI输入移动x;
  if (x == 0) return;
  if (!是否调整位置中) {
    if (按键列表.empty()) return;
    const int count = static_cast<int>(按键列表.size());
    // Wraps at both ends. With 3 slots, right from nothing selects 0 and left selects 2; from 2,
    // right gives (2 + 1 + 3) % 3 = 0.
    const int index = 移动y轴序号 == kNothingSelected ? (x > 0 ? 0 : count - 1) : (移动y轴序号 + x + count) % count;
    选中(index);
    按键列表[index]->get<ink::人物技能_技能槽位>()->点击技能槽位();
    // An empty slot ignores the click and records nothing, so the slot under the cursor is
    // recorded here.
    记录点击按键 = 按键列表[index];
    音效控制器::播放UI移动();
    return;
  }
  // Among the slots that can take the moved skill, silently.
  const int count = static_cast<int>(技能调整按键列表.size());
  if (count == 0) return;
  调整序号 = 调整序号 == kNothingSelected ? (x > 0 ? 0 : count - 1) : (调整序号 + x + count) % count;
  for (Object* candidate : 技能调整按键列表) play(candidate->get<ink::人物技能_技能槽位>()->选中框, "未选择");
  记录点击选择按键 = 技能调整按键列表[调整序号];
  play(记录点击选择按键->get<ink::人物技能_技能槽位>()->选中框, "选择");
}

void 人物技能页面::点击确认按键() {
  // A chosen destination comes first, and its click carries out the swap. Otherwise the slot
  // recorded last begins to move.
  if (记录点击选择按键) return 记录点击选择按键->get<ink::人物技能_技能槽位>()->点击技能槽位();
  if (记录点击按键) return 点击选中调整技能(*记录点击按键);
  提示选择();
}

void 人物技能页面::点击技能详情(ink::人物技能_技能槽位& 槽位) {
  if (槽位.当前技能) {
    技能详情->set_active(true);
    技能名称->set_term(技能名称术语(*槽位.当前技能));
    技能描述->set_term(技能描述术语(*槽位.当前技能));
    // 附魔数量 was counted when the slot was last drawn, so 刷新显示 must have run before this.
    const Widget& place = 槽位.附魔数量 > 0 ? *技能详情位置_有附魔时 : *技能详情位置_没附魔时;
    Widget::of(*技能详情).set_anchored_position(place.anchored_position());
    选中(槽位.object());
  }
  记录点击按键 = 槽位.object();
  记录点击选择按键 = nullptr;
  隐藏调整顺序();
}

// Begins with 隐藏调整顺序, so starting again while reordering leaves no second set of frames. That call
// also clears the mode, which is why 是否调整位置中 is set at the very end.
void 人物技能页面::点击选中调整技能(Object& 传入点击按键) {
  隐藏调整顺序();
  重置附魔列表();
  技能详情->set_active(false);
  隐藏当前选中();
  调整顺序提示->set_active(true);
  技能调整按键列表.clear();
  for (Object* entry : 按键列表) {
    ink::人物技能_技能槽位& slot = *entry->get<ink::人物技能_技能槽位>();
    const Handle<Object> frame = spawn(技能调整顺序选中框, {.parent = entry});
    记录生成技能调整顺序选中框.push_back(frame);
    slot.选中框 = frame;
    // Marks the slot being moved, whose own clicks are then ignored; the others become candidates
    // in slot order.
    slot.是否选中槽位 = entry == &传入点击按键;
    if (slot.是否选中槽位) {
      当前选中技能序号 = slot.技能序号;
    } else {
      play(frame, "指示");
      技能调整按键列表.push_back(entry);
    }
  }
  是否调整位置中 = true;
}

void 人物技能页面::点击调整技能顺序(int 传入调整技能序号) {
  const int s = 当前选中技能序号, n = 传入调整技能序号;
  const Handle<角色_技能> skills = hero_skills();
  auto& carried = 背包::技包_当前携带().物品列表;
  // Both places must exist in the carried list: with two entries, index 2 is refused, as is a swap
  // of a slot with itself.
  if (s == n || std::max(s, n) >= std::min<int>(kSkillSlots, std::ssize(carried)) || std::min(s, n) < 0) return;
  // Sockets and levels are stored by slot rather than with the skill, so all three are swapped
  // together; otherwise a skill would take over the other's enchantments.
  std::swap(carried[s], carried[n]);
  std::swap(背包::技能槽附魔背包(s).物品列表, 背包::技能槽附魔背包(n).物品列表);
  if (skills) std::swap(*槽位附魔等级(*skills, s), *槽位附魔等级(*skills, n));

  // This replaces the very slot whose click led here, so that click handler does nothing more once
  // this call returns.
  重置技能页面();
  隐藏调整顺序();
  if (skills) skills->刷新切换技能();
  // The hero's hits find a slot's enchantments by name, in lists of their own.
  if (const Handle<角色_基础属性> hero = find_hero()) hero->刷新附魔();
}

void 人物技能页面::点击取消调整顺序() {
  // Forgetting the slot makes the next click on it show its details instead of starting to move it
  // again.
  记录点击按键 = nullptr;
  隐藏调整顺序();
}

// Also runs when no reordering is under way, as on showing the tab, and then just resets the
// state.
void 人物技能页面::隐藏调整顺序() {
  记录点击选择按键 = nullptr;
  for (Object* frame : 记录生成技能调整顺序选中框) {
    // A frame is a child of its slot and may already have gone with it when the slots were
    // rebuilt.
    if (frame) frame->destroy();
  }
  记录生成技能调整顺序选中框.clear();
  技能调整按键列表.clear();
  for (Object* entry : 按键列表) entry->get<ink::人物技能_技能槽位>()->是否选中槽位 = false;
  调整序号 = kNothingSelected;
  调整顺序提示->set_active(false);
  是否调整位置中 = false;
}

// A slot.

Handle<人物技能页面> 人物技能_技能槽位::tab() const { return object().get_in_parents<人物技能页面>(); }

void 人物技能_技能槽位::刷新显示() {
  附魔数量 = 0;
  槽位序号->set_text(to_text(技能序号 + 1));
  技能显示->color = 当前技能 ? kWhite : kNoSkill;
  if (当前技能) 技能显示->picture = 当前技能->技能图片;
  const Handle<角色_技能> skills = hero_skills();
  const std::vector<int>* levels = skills ? 槽位附魔等级(*skills, 技能序号) : nullptr;
  const std::vector<附魔*>& sockets = 背包::技能槽附魔背包(技能序号).物品列表;
  // Goes through the icons rather than the sockets, so that icons without an enchantment are
  // switched off. An empty slot shows none, whatever its sockets hold.
  for (int j = 0; j < std::ssize(附魔显示); ++j) {
    const 附魔* enchantment = 当前技能 && j < std::ssize(sockets) ? sockets[j] : nullptr;
    附魔显示[j]->object().set_active(enchantment != nullptr);
    if (enchantment) 附魔显示[j]->picture = enchantment->附魔图片;
    if (j >= std::ssize(附魔等级)) continue;
    const int level = enchantment && levels && j < std::ssize(*levels) ? (*levels)[j] : 0;
    附魔等级[j]->set_text(enchantment ? to_text(level) : "");
    if (enchantment) ++附魔数量;
  }
}

// An empty slot does nothing, not even as a destination.
void 人物技能_技能槽位::点击技能槽位() {
  const Handle<人物技能页面> owner = tab();
  if (!owner || !当前技能) return;
  if (!owner->是否调整位置中) {
    return owner->记录点击按键 == &object() ? owner->点击选中调整技能(object()) : 刷新附魔();
  }
  if (!是否选中槽位) owner->点击调整技能顺序(技能序号);
}

void 人物技能_技能槽位::刷新附魔() {
  const Handle<人物技能页面> owner = tab();
  if (!owner) return;
  owner->附魔列表->destroy_children();
  const Handle<角色_技能> skills = hero_skills();
  const std::vector<int>* levels = skills ? 槽位附魔等级(*skills, 技能序号) : nullptr;
  const std::vector<附魔*>& sockets = 背包::技能槽附魔背包(技能序号).物品列表;
  for (int j = 0; j < std::ssize(sockets); ++j) {
    // Skips a gap but keeps j in step with the levels: with sockets A, none, B, the second entry
    // is B and reads level index 2.
    if (!sockets[j]) continue;
    const Handle<Object> entry = spawn(owner->人物技能_附魔, {.parent = owner->附魔列表});
    人物技能_附魔& shown = *entry->get<人物技能_附魔>();
    shown.当前附魔 = sockets[j];
    shown.传入附魔等级 = levels && j < std::ssize(*levels) ? (*levels)[j] : 1;
    shown.刷新显示();
  }
  owner->点击技能详情(*this);
}

// An enchantment.

void 人物技能_附魔::刷新显示() {
  if (!当前附魔) return;
  附魔显示->picture = 当前附魔->附魔图片;
  附魔名称->set_term("技能附魔_" + 当前附魔->附魔名称);
  附魔描述->set_term("技能附魔_" + 当前附魔->附魔名称 + "_描述");
  附魔等级->set_text(to_text(传入附魔等级));
}

}  // namespace ink
