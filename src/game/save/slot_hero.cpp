// The slot file's hero. Every scene makes a new hero, who reads back what the last one saved.
#include <algorithm>
#include <vector>

#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/assets/weapon.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/save/saved_field.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr char kHp[] = "属性_当前生命值";
constexpr char kFirstSkill[] = "角色技能1";
constexpr char kSecondSkill[] = "角色技能2";
constexpr char kCharm[] = "角色当前召唤符";
constexpr char kSoulShards[] = "灵魂残响获得灵魂碎片";
constexpr char kThiefStacks[] = "飞贼层数";
std::string held_weapon_key(const 角色_基础属性& stats) { return stats.角色名字 + "当前武器名称"; }

constexpr SavedRange<int> kSkillSlot{.lowest = 0, .highest = kSkillSlots - 1};
// Potions, charges, and what statues and blessings stack up in a run: each comes one or a few at a time.
constexpr SavedRange<int> kRunCount{.lowest = 0, .highest = kMostOfOneThing};
// Percentages: of damage, of drops, of the base HP and of the base speed. The apothecary sells a few at a time.
constexpr SavedRange<int> kDamageReduction{.lowest = 0, .highest = 100};
constexpr SavedRange<int> kApothecaryGain{.lowest = 0, .highest = 10'000};
constexpr SavedRange<int> kEnchantmentLevel{.lowest = 1, .highest = 100};

SavedFields condition(角色_基础属性& stats) {
  return {
      {"属性_当前血瓶", stats.属性_当前血瓶, {}, kRunCount},
      {kHp, stats.属性_当前生命值, {}, kNotNegative<float>},
      {"属性_当前能量条", stats.属性_当前能量条, {}, kNotNegative<float>},
      {"属性_当前能量", stats.属性_当前能量, {}, kRunCount},
      {"技能序号", stats.技能序号, {}, kSkillSlot},
      {"修罗雕像增加攻击力", stats.修罗雕像增加攻击力, {}, kRunCount},
  };
}

SavedFields apothecary_bonuses(角色_基础属性& stats) {
  return {
      {"药剂师增加免伤", stats.药剂师增加免伤, {}, kDamageReduction},
      {"药剂师增加掉落资源", stats.药剂师增加掉落资源, {}, kApothecaryGain},
      {"药剂师增加最大生命值", stats.药剂师增加最大生命值, {}, kApothecaryGain},
      {"药剂师增加移动速度", stats.药剂师增加移动速度, {}, kApothecaryGain},
  };
}

SavedFields enchantment_levels(角色_技能& skills) {
  return {
      {"附魔背包0等级", skills.附魔背包0等级, {}, kEnchantmentLevel},
      {"附魔背包1等级", skills.附魔背包1等级, {}, kEnchantmentLevel},
      {"附魔背包2等级", skills.附魔背包2等级, {}, kEnchantmentLevel},
  };
}

SavedFields blessing_stacks(角色_祝福& blessings) {
  return {
      {"龙灵生息叠加层数", blessings.龙灵生息叠加层数, {}, kRunCount},
      {kSoulShards, blessings.灵魂残响获得灵魂碎片, {}, kRunCount},
      {kThiefStacks, blessings.飞贼层数, {}, kRunCount},
  };
}

template <class T>
Handle<T> hero() {
  return find_tagged<T>(标签::角色);
}

/// Saved HP beyond the hero's maximum is brought down to it, but only once the maximum holds what her blessings add,
/// which comes in over the frames after she has read her HP: until then one who carries a blessing of HP rightly
/// holds more than the maximum shows.
Routine keep_loaded_hp_within_maximum(Handle<角色_基础属性> stats) {
  do {
    co_await next_frame();
  } while (stats && stats->角色祝福 && stats->角色祝福->是否刷新中());
  if (!stats) co_return;
  const auto most = static_cast<float>(stats->属性_最大生命值);
  if (stats->属性_当前生命值 <= most) co_return;
  log_warning("the saved value \"{}\" is {}, more than the hero's maximum HP of {}, and is clamped", kHp,
              stats->属性_当前生命值, most);
  stats->属性_当前生命值 = most;
  stats->刷新当前生命值();
}

void save_skill(std::string_view key, const 技能* skill) { save_in_slot(key, skill ? skill->技能名称 : std::string()); }

/// Whether the hero can come to hold the skill: her bags offer it, or a skill that she can hold evolves into it.
bool can_hold(const 角色定义& hero, const 技能& skill) {
  std::vector<const 技能*> held;
  for (const 技能背包* bag : {hero.技包, hero.初始技包}) {
    if (bag) held.insert(held.end(), bag->物品列表.begin(), bag->物品列表.end());
  }
  // Each form that is reached adds its own forms in turn.
  for (size_t i = 0; i < held.size(); ++i) {
    if (!held[i]) continue;
    if (held[i] == &skill) return true;
    for (const 技能* form : held[i]->技能进化类型) {
      if (std::ranges::find(held, form) == held.end()) held.push_back(form);
    }
  }
  return false;
}

/// A missing key, or a name that no skill bears, empties the slot. An empty name leaves the hero the skill that it
/// starts with, as does a skill that the `holder`, when there is one, cannot hold: another hero's, which she has no
/// seal or move for.
void load_skill(std::string_view key, const 技能背包& all, 技能*& slot, const 角色定义* holder = nullptr) {
  if (!slot_has(key)) slot = nullptr;
  const std::string name = load_from_slot<std::string>(key);
  if (name.empty()) return;
  技能* const skill = all.find(name);
  if (!skill) {
    slot = nullptr;
    return UnknownNames(key).note(name);
  }
  if (holder && !can_hold(*holder, *skill)) {
    return log_warning("the saved value \"{}\" is \"{}\", a skill that {} cannot hold, and is ignored", key, name,
                       holder->name());
  }
  slot = skill;
}

}  // namespace

void 存储控制器::保存角色属性() {
  if (const auto stats = hero<角色_基础属性>()) {
    condition(*stats).save();
    save_in_slot("当前武器名称", stats->当前武器名称);
  }
  保存角色技能附魔();
}

void 存储控制器::读取角色属性() {
  if (const auto stats = hero<角色_基础属性>()) {
    condition(*stats).load();
    apothecary_bonuses(*stats).load();
    if (slot_has(kHp)) stats->start(keep_loaded_hp_within_maximum(stats));
  }
  if (const auto skills = hero<角色_技能>()) enchantment_levels(*skills).load();
}

void 存储控制器::保存角色药剂师增加属性() {
  if (const auto stats = hero<角色_基础属性>()) apothecary_bonuses(*stats).save();
}

void 存储控制器::保存角色当前武器() {
  if (const auto stats = hero<角色_基础属性>()) save_in_slot(held_weapon_key(*stats), stats->当前武器名称);
}

std::string 存储控制器::读取角色当前武器(const 角色_基础属性& 属性) {
  const std::string key = held_weapon_key(属性);
  std::string name = load_from_slot<std::string>(key);
  if (name.empty() || 背包::武器背包_全部().find(name)) return name;
  UnknownNames(key).note(name);
  return {};
}

void 存储控制器::保存角色祝福() {
  if (const auto blessings = hero<角色_祝福>()) blessing_stacks(*blessings).save();
}

void 存储控制器::读取角色祝福(角色_祝福& 角色祝福) { blessing_stacks(角色祝福).load(); }

void 存储控制器::保存角色技能() {
  if (const auto skills = hero<角色_技能>()) {
    save_skill(kFirstSkill, skills->技能1);
    save_skill(kSecondSkill, skills->技能2);
  }
}

void 存储控制器::读取角色技能(角色_技能& 角色技能) {
  // A hero whose bags are not known is taken at her slot's word.
  const 角色定义* hero = 角色技能.角色通用操作 ? 找角色定义(角色技能.角色通用操作->角色名称) : nullptr;
  if (hero && !hero->技包) hero = nullptr;
  load_skill(kFirstSkill, 背包::技能背包_全部(), 角色技能.技能1, hero);
  load_skill(kSecondSkill, 背包::技能背包_全部(), 角色技能.技能2, hero);
}

void 存储控制器::忘记技包以外的技能(const Bag<技能>& 技包) {
  for (const char* key : {kFirstSkill, kSecondSkill}) {
    技能* skill = nullptr;
    load_skill(key, 背包::技能背包_全部(), skill);
    if (skill && !技包.contains(skill)) save_skill(key, nullptr);
  }
}

void 存储控制器::保存角色召唤符() {
  if (const auto skills = hero<角色_技能>()) save_skill(kCharm, skills->当前召唤符);
}

void 存储控制器::保存角色召唤符(const 技能* 召唤符) { save_skill(kCharm, 召唤符); }

void 存储控制器::读取角色召唤符(角色_技能& 角色技能) { load_skill(kCharm, 背包::坐骑背包_全部(), 角色技能.当前召唤符); }

技能* 存储控制器::已携带召唤符() {
  if (!slot_has(kCharm)) return nullptr;
  技能* charm = nullptr;
  load_skill(kCharm, 背包::坐骑背包_全部(), charm);
  return charm;
}

void 存储控制器::保存角色技能附魔() {
  if (const auto skills = hero<角色_技能>()) enchantment_levels(*skills).save();
}

void 存储控制器::保存角色技能附魔重置() {
  if (const auto skills = hero<角色_技能>()) skills->重置附魔等级();
  保存角色技能附魔();
}

void 存储控制器::保存角色相关重置() {
  save_in_slot(kThiefStacks, 0);
  save_in_slot(kSoulShards, 0);
  save_skill(kFirstSkill, nullptr);
  save_skill(kSecondSkill, nullptr);
}

}  // namespace ink
