#include "playtest/bot/spending.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatching.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "playtest/observe.h"

namespace ink::bot {
namespace {

int price_of(const 天赋& talent) { return static_cast<int>(talent.天赋升级基础灵性 * (talent.天赋当前等级 + 1)); }

bool has_a_free_nest() {
  const auto& eggs = 孵蛋系统::孵蛋列表;
  const int slots = std::min<int>(孵蛋系统::当前孵蛋位置数量, static_cast<int>(eggs.size()));
  return std::any_of(eggs.begin(), eggs.begin() + slots, [](const 物品* egg) { return egg == nullptr; });
}

int eggs_held() {
  int held = 0;
  for (const 物品* item : 背包::物品背包_当前()) {
    if (item && item->是否为蛋) held += std::max(item->物品数量, 0);
  }
  return held;
}

bool is_done(const 宗门任务* quest) { return quest && quest->任务当前进度数量 >= quest->任务目标数量; }

/// The quests that are done by setting an egg of that kind in a nest.
struct EggQuest {
  std::string_view quest, egg;
};
constexpr EggQuest kEggQuests[] = {{"好蛋", "青龙蛋"}, {"火蛋", "火龙蛋"}};
/// The quest that is done by standing beside Old Huang in the Beast Pavilion.
constexpr std::string_view kVisit = "探望老登";

const 物品* egg_asked_by(const 宗门任务& quest) {
  const auto asked = std::ranges::find(kEggQuests, quest.任务名称, &EggQuest::quest);
  return asked == std::end(kEggQuests) ? nullptr : 背包::物品背包_全部().find(asked->egg);
}

bool holds(const 物品& egg) {
  return std::ranges::any_of(背包::物品背包_当前(),
                             [&](const 物品* item) { return item == &egg && item->物品数量 > 0; });
}

/// What she keeps for the egg that a quest asks for: its fee, and its price while she lacks it.
int set_aside() {
  const 物品* egg = egg_for_a_quest();
  return egg ? egg->物品孵化需求银子 + (holds(*egg) ? 0 : egg->物品购买价格) : 0;
}

/// Whether something that she can do is posted.
bool is_a_quest_posted() { return std::ranges::any_of(宗门任务管理器::当前显示的发布栏任务, can_do); }

/// Set once she has stood in the garden, until her next run begins.
bool garden_visited = false;

bool is_in_garden() { return UI界面通用::当前场景名称 == 场景::神兽展区; }

/// Whom she plays: chosen once a visit to the town, unless a hero was chosen for her.
struct HeroChoice {
  bool kept = false;
  std::optional<int> chosen;
  /// The heroes who had joined when she last chose, by their places in `角色列表`; none before her first visit.
  std::optional<std::set<int>> known;
};
HeroChoice hero_choice;

/// The places in `角色列表` of the heroes who have joined, in its order.
std::vector<int> joined_heroes() {
  std::vector<int> places;
  const auto& heroes = 角色状态::角色列表;
  for (int place = 0; place < std::ssize(heroes); ++place) {
    const 角色定义* hero = 模板的角色定义(heroes[place]);
    if (hero && 是否已制作(*hero) && 是否已加入(*hero)) places.push_back(place);
  }
  return places;
}

int choose_hero() {
  const int played = 角色状态::角色生成当前序号;
  const std::vector<int> joined = joined_heroes();
  const std::set<int> now(joined.begin(), joined.end());
  const std::optional<std::set<int>> known = std::exchange(hero_choice.known, now);
  if (joined.empty()) return played;
  // Of two who join at once, the later in the list.
  for (auto newest = joined.rbegin(); known && newest != joined.rend(); ++newest) {
    if (!known->contains(*newest)) return *newest;
  }
  const auto next = std::ranges::upper_bound(joined, played);
  return next == joined.end() ? joined.front() : *next;
}

int beasts_on_display() {
  return static_cast<int>(std::ranges::count_if(背包::坐骑背包_放置(), [](const 坐骑* beast) { return beast; }));
}

int beasts_owned() {
  int owned = 0;
  for (const 坐骑* beast : 背包::坐骑背包()) owned += beast ? std::max(beast->坐骑数量, 0) : 0;
  // Placing one takes a copy out of her bag.
  return owned + beasts_on_display();
}

/// A god-beast has no area, and so never lacks a place.
bool has_a_place(const 坐骑& beast) {
  const auto places = beast.坐骑品质 == "普通"   ? 孵蛋系统::当前普通展区位置
                      : beast.坐骑品质 == "稀有" ? 孵蛋系统::当前稀有展区位置
                      : beast.坐骑品质 == "传说" ? 孵蛋系统::当前传说展区位置
                                                 : INT_MAX;
  const auto placed = std::ranges::count_if(
      背包::坐骑背包_放置(), [&](const 坐骑* shown) { return shown && shown->坐骑品质 == beast.坐骑品质; });
  return placed < places;
}

}  // namespace

天赋* talent_to_raise() {
  if (!存储控制器::是否解锁天赋) return nullptr;
  天赋* cheapest = nullptr;
  for (天赋* talent : 背包::天赋背包_已解锁()) {
    if (!talent || talent->天赋当前等级 >= talent->天赋最大等级) continue;
    if (price_of(*talent) + kKeptBack + set_aside() > 资源状态::资源_银子) continue;
    if (!cheapest || price_of(*talent) < price_of(*cheapest)) cheapest = talent;
  }
  return cheapest;
}

物品* egg_to_set() {
  物品* cheapest = nullptr;
  const 物品* asked = egg_for_a_quest();
  for (物品* item : 背包::物品背包_当前()) {
    if (!item || !item->是否为蛋 || item->物品数量 <= 0 || item->物品孵化需求银子 > 资源状态::资源_银子) continue;
    if (item == asked) return item;
    if (!cheapest || item->物品孵化需求银子 < cheapest->物品孵化需求银子) cheapest = item;
  }
  return cheapest;
}

bool wants_an_egg() {
  if (!存储控制器::是否解锁购买神兽蛋 || !has_a_free_nest()) return false;
  if (const 物品* asked = egg_for_a_quest(); asked && !holds(*asked) && is_affordable(*asked)) return true;
  if (eggs_held() > 0) return false;
  return std::ranges::any_of(背包::物品背包_全部(),
                             [](const 物品* item) { return item && item->是否为蛋 && is_affordable(*item); });
}

bool is_affordable(const 物品& egg) {
  return egg.物品购买价格 > 0 && egg.物品购买价格 + std::max(kKeptBack, egg.物品孵化需求银子) <= 资源状态::资源_银子;
}

const 物品* egg_for_a_quest() {
  for (const 宗门任务* quest : 宗门任务管理器::当前接取任务) {
    if (quest && !is_done(quest)) {
      if (const 物品* egg = egg_asked_by(*quest)) return egg;
    }
  }
  return nullptr;
}

bool can_do(const 宗门任务* quest) {
  if (!quest) return false;
  if (is_done(quest)) return true;
  const 物品* egg = egg_asked_by(*quest);
  return !egg || holds(*egg) || is_affordable(*egg);
}

宗门任务* quest_to_give_up() {
  const auto& taken = 宗门任务管理器::当前接取任务;
  if (std::ssize(taken) < 宗门任务管理器::最大接取数量 || !is_a_quest_posted()) return nullptr;
  const auto stuck = std::ranges::find_if(taken, [](const 宗门任务* quest) { return quest && !can_do(quest); });
  return stuck == taken.end() ? nullptr : *stuck;
}

bool owes_a_visit() {
  return std::ranges::any_of(宗门任务管理器::当前接取任务, [](const 宗门任务* quest) {
    return quest && quest->任务名称 == kVisit && !is_done(quest);
  });
}

bool has_quests_to_tend() {
  const auto& taken = 宗门任务管理器::当前接取任务;
  if (std::ranges::any_of(taken, is_done) || quest_to_give_up()) return true;
  return std::ssize(taken) < 宗门任务管理器::最大接取数量 && is_a_quest_posted();
}

坐骑* beast_to_display() {
  坐骑* best = nullptr;
  for (坐骑* beast : 背包::坐骑背包()) {
    if (!beast || beast->坐骑数量 < 2 || !has_a_place(*beast)) continue;
    if (!best || beast->坐骑银子收入 > best->坐骑银子收入) best = beast;
  }
  return best;
}

bool has_garden_business() {
  return 存储控制器::是否解锁新兴强门称号 && (孵蛋系统::当前观赏收入 > 0 || beast_to_display());
}

bool wants_the_garden() { return !garden_visited && has_garden_business(); }

int hero_to_play() {
  if (hero_choice.kept) return 角色状态::角色生成当前序号;
  if (!hero_choice.chosen) hero_choice.chosen = choose_hero();
  return *hero_choice.chosen;
}

void keep_the_hero() { hero_choice.kept = true; }

Ledger::Reading Ledger::read() {
  Reading reading{.eggs = 存储控制器::累计获得神兽蛋, .income = 孵蛋系统::当前观赏收入};
  reading.placed = beasts_on_display();
  for (const 天赋* talent : 背包::天赋背包_全部()) reading.talents += talent ? talent->天赋当前等级 : 0;
  const auto& eggs = 孵蛋系统::孵蛋列表;
  for (size_t slot = 0; slot < eggs.size(); ++slot) {
    if (!eggs[slot]) continue;
    ++reading.in_nests;
    // A slot has finished once its moment is idle.
    if (slot < 孵蛋系统::孵蛋时间列表.size() && !孵蛋系统::孵蛋时间列表[slot].running()) ++reading.hatched;
  }
  reading.quests = static_cast<int>(宗门任务管理器::当前接取任务.size());
  for (const 宗门任务* quest : 背包::任务背包()) reading.handed_in += quest ? quest->任务完成当前次数 : 0;
  return reading;
}

void Ledger::watch() {
  silver = 资源状态::资源_银子;
  const Reading now = read();
  talents = now.talents;
  renown = 门派状态::声望;
  title = 门派状态::门派称号;
  heroes = static_cast<int>(joined_heroes().size());
  beasts = beasts_owned();
  if (is_in_garden()) garden_visited = true;
  if (局内状态::是否正在战斗中) {
    garden_visited = false;
    hero_choice.chosen.reset();
  }
  // She chooses as she comes in, whether or not another hero's figure stands there yet.
  if (局内状态::是否进入主城) hero_to_play();
  const bool in_town = 局内状态::是否进入主城 || is_in_garden();
  // What a saved slot holds comes in on the home page, which is neither.
  const int gained = silver - last_silver_.value_or(silver);
  last_silver_ = silver;
  if (局内状态::是否正在战斗中) earned += std::max(gained, 0);
  if (in_town) spent += std::max(-gained, 0);
  if (std::exchange(watching_, in_town)) {
    // Only collecting empties a nest, and it empties a finished one; a quest given up is no quest done.
    seconds += kFrameLength;
    eggs_set += std::max(now.in_nests - last_.in_nests, 0);
    hatched += std::max(last_.hatched - now.hatched, 0);
    eggs_gained += std::max(now.eggs - last_.eggs, 0);
    quests_taken += std::max(now.quests - last_.quests, 0);
    quests_done += std::max(now.handed_in - last_.handed_in, 0);
    // Only collecting lowers the income.
    beasts_placed += std::max(now.placed - last_.placed, 0);
    income += std::max(last_.income - now.income, 0);
  }
  last_ = now;
}

Ledger Ledger::settle() {
  Ledger settled = *this;
  eggs_set = hatched = eggs_gained = quests_taken = quests_done = beasts_placed = income = earned = spent = 0;
  seconds = 0;
  return settled;
}

std::string Ledger::json() const {
  return fmt::format(
      R"("town": {:.0f}, "renown": {}, "title": {}, "earned": {}, "spent": {}, "silver": {}, "talents": {}, "heroes": {}, "beasts": {}, "eggs set": {}, "hatched": {}, "eggs gained": {}, "quests taken": {}, "quests done": {}, "beasts placed": {}, "income": {})",
      seconds, renown, json_string(title), earned, spent, silver, talents, heroes, beasts, eggs_set, hatched,
      eggs_gained, quests_taken, quests_done, beasts_placed, income);
}

}  // namespace ink::bot
