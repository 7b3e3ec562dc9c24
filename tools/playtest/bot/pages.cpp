#include "playtest/bot/pages.h"

#include <algorithm>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatching.h"
#include "game/pages/beasts/display_page.h"
#include "game/pages/beasts/egg_shop_page.h"
#include "game/pages/beasts/hatch_page.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/pages/run/room_choice_page.h"
#include "game/pages/sect/quest_pages.h"
#include "game/pages/sect/talent_page.h"
#include "game/pages/skills/enchantment_page.h"
#include "game/run/resources.h"
#include "playtest/bot/reflexes.h"
#include "playtest/bot/spending.h"

namespace ink::bot {
namespace {

constexpr float kPressInterval = 0.25f;
constexpr float kRestBelow = 0.6f;
/// More than it takes to paste a talisman: the page keeps refusing, so she leaves it.
constexpr int kMostPressesToEnchant = 12;
/// The most presses on one of the town's pages; a page that keeps refusing her is left by its way out.
constexpr int kMostPressesInTown = 40;

using Entries = std::vector<Object*>;

Object* first(const Entries& entries, Random&) { return entries.front(); }
Object* any(const Entries& entries, Random& dice) { return dice.pick(entries); }

Object* room(const Entries& entries, Random& dice) {
  for (Object* entry : entries) {
    if (entry->get<选择房间按键>()->当前房间类型 == 房间::休息 && health_share() < kRestBelow) return entry;
  }
  return any(entries, dice);
}

bool has_display_income() { return 孵蛋系统::当前观赏收入 > 0; }
bool has_a_beast_to_display() { return beast_to_display() != nullptr; }

struct Answer {
  std::string_view key;
  bool (*wanted)() = nullptr;
};
/// She goes to the hatch keeper only for an egg, and to the turtle for his income first, then to place a beast.
constexpr Answer kAnswers[] = {
    {"弟子遵命"},
    {"恢复生命值"},
    {"把账都还了"},
    {"收取展区收入", has_display_income},
    {"放置神兽到展区", has_a_beast_to_display},
    {"购买神兽蛋"},
    {"结束对话"},
};

Object* reply(const Entries& entries, Random& dice) {
  for (const Answer& answer : kAnswers) {
    if (answer.wanted && !answer.wanted()) continue;
    if (const auto entry = std::ranges::find(entries, answer.key, &Object::name); entry != entries.end()) return *entry;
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

/// Clicks where that widget is on screen, as a player's mouse would.
bool click(const Object& widget) {
  const auto place = widget.active() ? screen_place(widget) : std::nullopt;
  if (place) click_at(*place);
  return place.has_value();
}

template <class Shown>
Shown* shown(页面 page) {
  const Object* object = UI界面::查找显示中页面(name_of(page));
  return object ? object->get<Shown>().get() : nullptr;
}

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
  if (name == name_of(页面::确认操作页面)) return answer_question();
  // She gives up a quest only when she means to; the page waits a moment before it takes the answer.
  if (name == name_of(页面::宗门任务提示页面)) return keys_.tap(quest_to_give_up() ? kConfirm : Key::back);
  if (name == name_of(页面::附魔页面)) {
    const Object* shown = UI界面::查找显示中页面(name);
    return shown ? enchant(*shown->get<附魔页面>()) : keys_.tap(Key::back);
  }
  if (tend_town_page(name)) return;
  const auto habit = std::ranges::find(kHabits, name, [](const Habit& each) { return name_of(each.page); });
  if (habit == std::end(kHabits)) return keys_.tap(Key::back);

  const Object* shown = UI界面::查找显示中页面(name);
  const Page* page = shown ? shown->get<Page>() : nullptr;
  const Entries entries = page && habit->choose ? entries_of(*page) : Entries{};
  if (entries.empty()) return keys_.tap(kConfirm);
  if (std::ranges::count(entries, choice_.get()) == 0) choice_ = habit->choose(entries, dice_);
  go_for_choice(*page);
}

/// She means what she asked for on the pages that she works, and goes through with it there; any other question that
/// comes up she answers with the safe answer, by backing out.
void PageReader::answer_question() {
  const std::vector<std::string>& stack = UI界面::打开UI页面列表;
  const std::string_view asker = stack.size() >= 2 ? std::string_view(stack[stack.size() - 2]) : std::string_view();
  constexpr 页面 kMeant[] = {页面::附魔页面, 页面::孵蛋页面};
  if (std::ranges::none_of(kMeant, [&](页面 page) { return name_of(page) == asker; })) return keys_.tap(Key::back);
  const Page* question = shown<Page>(页面::确认操作页面);
  if (!question) return;
  const bool on_the_deed = question->记录当前选中按键 && question->记录当前选中按键->name() == "确认";
  keys_.tap(on_the_deed ? kConfirm : Key::right);
}

void PageReader::go_for_choice(const Page& page) {
  if (page.记录当前选中按键 == choice_) return keys_.tap(kConfirm);
  keys_.tap(page.排列 == 排列方式::纵向 ? Key::next_entry : Key::right);
}

bool PageReader::tend_town_page(const std::string& name) {
  return tend(页面::孵蛋页面, name, &PageReader::hatch) || tend(页面::天赋页面, name, &PageReader::raise_talent) ||
         tend(页面::宗门任务页面, name, &PageReader::tend_quests) ||
         tend(页面::购买神兽蛋页面, name, &PageReader::buy_egg) ||
         tend(页面::神兽放置页面, name, &PageReader::display_beast);
}

template <class Shown>
bool PageReader::tend(页面 page, const std::string& name, bool (PageReader::*spend)(const Shown&)) {
  if (name != name_of(page)) return false;
  const Shown* open = shown<Shown>(page);
  if (!open || presses_ > kMostPressesInTown || !(this->*spend)(*open)) keys_.tap(Key::back);
  return true;
}

/// Her cheapest egg into the nest: a click on it, then confirm. The page closes by itself once the egg is set.
bool PageReader::hatch(const 孵蛋页面& page) {
  const 物品* egg = egg_to_set();
  if (!egg) return false;
  if (page.记录当前神兽蛋 == egg && page.记录当前选中按键) {
    keys_.tap(kConfirm);
    return true;
  }
  for (const Handle<Object>& entry : page.按键列表) {
    const auto cell = entry ? entry->get<孵蛋页面按键>() : nullptr;
    if (cell && cell->神兽蛋 == egg) return click(*entry);
  }
  return false;
}

/// The cheapest talent that she can afford, a level at a time: a click on its seal, then confirm.
bool PageReader::raise_talent(const 天赋页面& page) {
  const 天赋* talent = talent_to_raise();
  if (!talent) return false;
  if (page.记录选中天赋按键 && page.记录选中天赋按键->当前天赋 == talent) {
    keys_.tap(kConfirm);
    return true;
  }
  for (const Handle<Object>& entry : page.天赋按键列表) {
    const auto seal = entry ? entry->get<天赋按键>() : nullptr;
    if (seal && seal->当前天赋 == talent) return click(*entry);
  }
  return false;
}

/// Hands in what is done, gives up a quest that she cannot do when it keeps her from one she can, then takes posted
/// quests that she can do while she has room.
bool PageReader::tend_quests(const 宗门任务页面& page) {
  const auto action_of = [](const Handle<Object>& bar, 宗门任务栏::操作类型 wanted) -> const Object* {
    const auto quest = bar ? bar->get<宗门任务栏>() : nullptr;
    return quest && quest->当前操作类型 == wanted && quest->领取按钮 ? &quest->领取按钮->object() : nullptr;
  };
  const auto quest_of = [](const Handle<Object>& bar) {
    const auto quest = bar ? bar->get<宗门任务栏>() : nullptr;
    return quest ? quest->当前宗门任务 : nullptr;
  };
  for (const Handle<Object>& bar : page.按键列表_进行栏) {
    if (const Object* button = action_of(bar, 宗门任务栏::操作类型::领取)) return click(*button);
  }
  if (const 宗门任务* stuck = quest_to_give_up()) {
    for (const Handle<Object>& bar : page.按键列表_进行栏) {
      const Object* button = action_of(bar, 宗门任务栏::操作类型::放弃);
      if (button && quest_of(bar) == stuck) return click(*button);
    }
  }
  if (std::ssize(宗门任务管理器::当前接取任务) >= 宗门任务管理器::最大接取数量) return false;
  for (const Handle<Object>& bar : page.按键列表_发布栏) {
    const Object* button = action_of(bar, 宗门任务栏::操作类型::接取);
    if (button && can_do(quest_of(bar))) return click(*button);
  }
  return false;
}

/// The egg that a quest asks for when it is on offer, or else one egg, the cheapest, while she holds none; either
/// leaving her some silver.
bool PageReader::buy_egg(const 购买神兽蛋页面& page) {
  if (!wants_an_egg()) return false;
  const 物品* asked = egg_for_a_quest();
  const Object* chosen = nullptr;
  const 物品* chosen_egg = nullptr;
  for (const 购买神兽蛋按键* offer : page.object().all_in_children<购买神兽蛋按键>()) {
    const 物品* egg = offer->当前神兽蛋;
    if (!egg || !offer->object().active() || !is_affordable(*egg)) continue;
    const bool better =
        egg == asked || (chosen_egg != asked && (!chosen_egg || egg->物品购买价格 < chosen_egg->物品购买价格));
    if (better) {
      chosen = &offer->object();
      chosen_egg = egg;
    }
  }
  const bool holds_an_egg = std::ranges::any_of(
      背包::物品背包_当前(), [](const 物品* item) { return item && item->是否为蛋 && item->物品数量 > 0; });
  // Holding an egg, she buys only the one asked for.
  if (!chosen || (holds_an_egg && chosen_egg != asked)) return false;
  if (page.记录当前神兽蛋 == chosen_egg) {
    keys_.tap(kConfirm);
    return true;
  }
  return click(*chosen);
}

/// Her spare beasts onto the place list's areas while they have room: a click on its entry, then confirm.
bool PageReader::display_beast(const 神兽放置页面& page) {
  const 坐骑* beast = beast_to_display();
  if (!beast || !page.是否放置页面) return false;
  if (page.记录当前坐骑 == beast && page.记录当前按键) {
    keys_.tap(kConfirm);
    return true;
  }
  for (const Handle<Object>& entry : page.按键列表) {
    const auto button = entry ? entry->get<神兽放置按键>() : nullptr;
    if (button && button->当前坐骑 == beast) return click(*entry);
  }
  return false;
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
