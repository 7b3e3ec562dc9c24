#include "playtest/bot/chores.h"

#include "engine/content/type_info.h"
#include "game/assets/bags.h"
#include "game/hero/hero_stats.h"
#include "game/hub/hero_figures.h"
#include "game/mounts/hatchery.h"
#include "game/names.h"
#include "game/pages/shop/shop_stands.h"
#include "game/run/hero_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/world/claw_machine.h"
#include "game/world/pickups.h"
#include "playtest/bot/reflexes.h"
#include "playtest/bot/spending.h"

namespace ink::bot {
namespace {

constexpr int kPhysiciansFee = 100;

bool is_hurt(const Object&) { return health_share() < 1; }
bool needs_physician(const Object&) { return health_share() < 0.5f && 资源状态::资源_灵性 >= kPhysiciansFee; }
bool lacks_potions(const Object&) { return find_hero()->属性_当前血瓶 < find_hero()->属性_最大血瓶; }
bool is_affordable(const Object& stand) { return stand.get<商店祝福>()->祝福当前价格 <= 资源状态::资源_灵性; }
bool is_free(const Object& pickup) { return !pickup.get<物品_祝福>()->是否商店中祝福; }
bool is_in_run(const Object&) { return 局内状态::是否正在战斗中; }
bool is_playable(const Object& machine) { return !machine.get<宝藏猎人机器>()->是否已损坏; }
/// A talisman is of use only on a carried skill.
bool has_a_skill(const Object&) {
  return std::ranges::any_of(背包::技包_当前携带().物品列表, [](const 技能* skill) { return skill != nullptr; });
}
/// Her first skill she takes at once; a later one would open the page that swaps a carried skill. The stele in the town
/// teaches its skill through a page of its own, which she passes by.
bool has_a_free_slot(const Object&) { return !局内状态::是否进入主城 && !背包::技包_当前携带().物品列表.front(); }

/// A hatched nest she empties; an empty one she fills when she has an egg and its fee.
bool needs_tending(const Object& thing) {
  const auto nest = thing.get<孵化点>();
  return nest && (nest->是否完成孵化 || (!nest->神兽蛋 && egg_to_set()));
}
bool has_a_talent_to_raise(const Object&) { return talent_to_raise() != nullptr; }
bool has_an_egg_to_buy(const Object&) { return wants_an_egg(); }
bool has_quests(const Object&) { return has_quests_to_tend(); }
bool wants_garden(const Object&) { return wants_the_garden(); }
bool owes_a_visit(const Object&) { return bot::owes_a_visit(); }
bool has_garden_business(const Object&) { return bot::has_garden_business(); }
/// The figure of the hero whom she means to play next, while another plays.
bool is_hero_to_play(const Object& figure) {
  const int place = figure.get<角色选择>()->角色选择序号;
  return place != 角色状态::角色生成当前序号 && place == hero_to_play();
}

constexpr Chore exit_by(std::string_view key) {
  return {.key = key, .deed = Deed::interact, .duration = INFINITY, .detour = INFINITY, .exit = true};
}

constexpr Chore kChores[] = {
    {.key = "祝福", .deed = Deed::interact, .duration = 1, .wanted = is_free},
    {.key = "武器", .deed = Deed::interact, .duration = 1},
    {.key = "附魔", .deed = Deed::interact, .duration = 1, .wanted = has_a_skill},
    {.key = "新技能", .deed = Deed::interact, .duration = 1, .wanted = has_a_free_slot},
    {.key = "物品_通用"},
    {.key = "新手引导_黄老六"},
    {.key = "雕像", .deed = Deed::strike, .duration = 2, .detour = 3},
    {.key = 标签::封印石, .deed = Deed::strike, .duration = 4},
    {.key = 标签::火焰花, .deed = Deed::strike, .duration = 0.4f, .detour = 1},
    {.key = 标签::可破坏物品, .deed = Deed::strike, .duration = 1, .detour = 1, .wanted = is_in_run},
    {.key = "生命池", .duration = 20, .wanted = is_hurt},
    {.key = "兑换血瓶", .deed = Deed::interact, .duration = 0.5f, .wanted = lacks_potions},
    {.key = 宝藏猎人机器::kName, .deed = Deed::interact, .duration = 1, .wanted = is_playable},
    {.key = "商店医师", .deed = Deed::interact, .duration = 0.3f, .wanted = needs_physician},
    {.key = "商店祝福", .deed = Deed::buy, .duration = 1, .wanted = is_affordable},
    // In the town, between runs.
    {.key = "孵化点", .deed = Deed::interact, .duration = 1, .wanted = needs_tending},
    {.key = "孵化管理员", .deed = Deed::interact, .duration = 1, .wanted = has_an_egg_to_buy},
    {.key = "功法阁", .deed = Deed::interact, .duration = 1, .wanted = has_a_talent_to_raise},
    {.key = "任务管理员", .deed = Deed::interact, .duration = 1, .wanted = has_quests},
    {.key = "角色选择", .deed = Deed::interact, .duration = 1, .wanted = is_hero_to_play},
    // Through the west gate to the display garden, where the turtle keeps its income and places her spare beasts.
    {.key = "展区入口", .deed = Deed::interact, .duration = 1, .wanted = wants_garden},
    {.key = "龟丞相", .deed = Deed::interact, .duration = 2, .wanted = has_garden_business},
    // Into the Beast Pavilion, to stand by Old Huang until the visit that a quest asks for is done.
    {.key = "御兽阁入口", .deed = Deed::interact, .duration = 1, .wanted = owes_a_visit},
    {.key = "御兽阁_黄老六", .duration = INFINITY, .wanted = owes_a_visit},
    exit_by("战斗传送门"),
    exit_by("前往战斗"),
    exit_by("御兽阁返回主城"),
    exit_by("展区返回主城"),
    exit_by("归途_黄老六"),
};

bool is_known_by(const Object& thing, std::string_view key) {
  return thing.has_tag(key) || thing.name() == key ||
         std::ranges::any_of(thing.components(), [&](const Component* each) { return each->type().name == key; });
}

}  // namespace

const Chore* chore_for(const Object& thing) {
  for (const Chore& chore : kChores) {
    if (is_known_by(thing, chore.key)) return !chore.wanted || chore.wanted(thing) ? &chore : nullptr;
  }
  return nullptr;
}

}  // namespace ink::bot
