#include "playtest/bot/pages.h"

#include <vector>

#include "game/assets/bags.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/pages/run/room_choice_page.h"
#include "game/pages/skills/enchantment_page.h"
#include "playtest/bot/reflexes.h"

namespace ink::bot {
namespace {

constexpr float kPressInterval = 0.25f;
constexpr float kRestBelow = 0.6f;
/// More than it takes to paste a talisman: the page keeps refusing, so she leaves it.
constexpr int kMostPressesToEnchant = 12;

using Entries = std::vector<Object*>;

Object* first(const Entries& entries, Random&) { return entries.front(); }
Object* any(const Entries& entries, Random& dice) { return dice.pick(entries); }

Object* room(const Entries& entries, Random& dice) {
  for (Object* entry : entries) {
    if (entry->get<选择房间按键>()->当前房间类型 == 房间::休息 && health_share() < kRestBelow) return entry;
  }
  return any(entries, dice);
}

Object* reply(const Entries& entries, Random& dice) {
  for (const char* answer : {"弟子遵命", "恢复生命值", "把账都还了", "结束对话"}) {
    if (const auto entry = std::ranges::find(entries, answer, &Object::name); entry != entries.end()) return *entry;
  }
  return any(entries, dice);
}

struct Habit {
  页面 page;
  /// Without one, or while the page has no entries, she just confirms.
  Object* (*choose)(const Entries&, Random&) = nullptr;
};
/// She backs out of every other page.
constexpr Habit kHabits[] = {
    {页面::首页, first},
    {页面::删除存档提示页面, first},
    {页面::选择存档页面, first},
    {页面::对话页面, reply},
    {页面::选择房间, room},
    {页面::祝福页面, any},
    {页面::开场动画},
    {页面::引导指示页面},
    {页面::羁绊出现页面},
    // She carries every beast she wins.
    {页面::获得新骑宠页面},
    {页面::通关页面},
    {页面::失败页面},
};

Entries entries_of(const Page& page) {
  Entries entries;
  for (Object* entry : page.按键列表) {
    if (entry && entry->active()) entries.push_back(entry);
  }
  return entries;
}

}  // namespace

bool PageReader::read() {
  const std::string& top = UI界面::打开UI页面;
  if (top != page_) {
    page_ = top;
    choice_ = nullptr;
    presses_ = 0;
    next_press_ = real_time() + kPressInterval;
  }
  if (top.empty()) return false;
  if (real_time() >= next_press_) {
    next_press_ = real_time() + kPressInterval;
    ++presses_;
    work(top);
  }
  return true;
}

void PageReader::work(const std::string& name) {
  // Backing out of this prompt only leads to the page that raised it.
  if (UI界面点击控制::记录打开子页面 == "冲突提示页面") return keys_.tap(Key::discard);
  // Stuck in a wall, she starts the room again.
  if (name == "检测卡墙重启页面") return keys_.tap(Key::buy);
  // She replaces what a socket holds.
  if (name == "附魔移除提示页面") return keys_.tap(kConfirm);
  if (name == name_of(页面::附魔页面)) {
    const Object* shown = UI界面::查找显示中页面(name);
    return shown ? enchant(*shown->get<附魔页面>()) : keys_.tap(Key::back);
  }
  const auto habit = std::ranges::find(kHabits, name, [](const Habit& each) { return name_of(each.page); });
  if (habit == std::end(kHabits)) return keys_.tap(Key::back);

  const Object* shown = UI界面::查找显示中页面(name);
  const Page* page = shown ? shown->get<Page>() : nullptr;
  const Entries entries = page && habit->choose ? entries_of(*page) : Entries{};
  if (entries.empty()) return keys_.tap(kConfirm);
  if (std::ranges::count(entries, choice_.get()) == 0) choice_ = habit->choose(entries, dice_);
  go_for_choice(*page);
}

void PageReader::go_for_choice(const Page& page) {
  if (page.记录当前选中按键 == choice_) return keys_.tap(kConfirm);
  keys_.tap(page.排列 == 排列方式::纵向 ? Key::next_entry : Key::right);
}

/// Pastes the talisman into the first socket of the first skill she carries: down to a skill, across, confirm.
void PageReader::enchant(const 附魔页面& page) {
  const std::vector<技能*>& carried = 背包::技包_当前携带().物品列表;
  const bool any = std::ranges::any_of(carried, [](const 技能* skill) { return skill != nullptr; });
  if (!any || presses_ > kMostPressesToEnchant) return keys_.tap(Key::back);
  const int row = page.移动y轴序号;
  if (page.移动x轴序号 == 1) return keys_.tap(kConfirm);
  const bool on_a_skill = row >= 0 && row < std::ssize(carried) && carried[row];
  keys_.tap(on_a_skill ? Key::right : Key::down);
}

}  // namespace ink::bot
