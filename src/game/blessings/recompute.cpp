// From the two carried bags to flags, values, sums and origin powers.
#include "engine/core/strings.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_common.h"
#include "game/percent.h"
#include "game/run/bonuses.h"

namespace ink {
namespace {

constexpr int kToughnessHealth = 10;
constexpr float kIceShieldShare = 0.2f;
constexpr float kMountHealthPercent = 30;
constexpr int kMostMountHealth = 10;

using Equip = void (*)(祝福加成& 加成, float value);

const StringMap<Equip>& table() {
  // Built on first use from the included list. The macros join kind and name into both the key and
  // the flag, so ROW(祝福, 剑气) would give the key "祝福_剑气" and set 是否装备祝福_剑气. A row's key must equal
  // the name of the asset, or 装备 passes it over.
  static const StringMap<Equip> rows{
#define ROW(kind, name) {#kind "_" #name, [](祝福加成& 加成, float) { 加成.是否装备##kind##_##name = true; }},
#define VALUED(kind, name, type, field)               \
  {#kind "_" #name, [](祝福加成& 加成, float value) { \
     加成.是否装备##kind##_##name = true;             \
     加成.field = static_cast<type>(value);           \
   }},
#include "game/blessings/blessings.inc"
  };
  return rows;
}

}  // namespace

void 角色_祝福::祝福加成刷新() {
  // A refresh takes many frames. Stopping the one under way keeps two from adding to the same
  // sums.
  刷新协程.stop();
  刷新协程 = start(协程刷新状态加成());
}

Routine 角色_祝福::协程刷新状态加成() {
  // Resets only the 祝福加成 part of this object. The sums below are built with +=, so without the
  // reset each refresh would add everything again.
  static_cast<祝福加成&>(*this) = {};
  co_await next_frame();

  // Copies, for a page may change the bags between two frames.
  const std::vector<祝福*> blessings = 背包::祝福背包_当前携带().物品列表;
  const std::vector<祝福*> bonds = 背包::羁绊背包_当前携带().物品列表;
  for (const 祝福* blessing : blessings) {
    装备(*blessing);
    // One item per frame spreads the work. Until the coroutine ends, flags and sums are only
    // partly filled.
    co_await next_frame();
    统计标签(*blessing);
  }
  // Bonds are put on but their tags are not counted, so they add nothing to the origin powers.
  for (const 祝福* bond : bonds) {
    装备(*bond);
    co_await next_frame();
  }
  // Only after both loops does a false flag mean that the bond is gone, since all flags were
  // cleared at the start.
  清除已移除羁绊效果();
  // Needs the tags of all blessings, and must come before the stats take over the sums.
  本源之力强化();
  co_await next_frame();

  角色基础属性->刷新状态加成(刷新原因::重新装配);
  // Only now does the maximum HP hold what the blessings add to it.
  if (是否装备祝福_寒冰护盾) 寒冰护盾吸收最大伤害 = 角色基础属性->属性_最大生命值 * kIceShieldShare;
  天赋祝福加成::记录是否装备祝福掠夺之力 = 是否装备祝福_掠夺之力;
  if (const auto hud = find_hud()) hud->刷新本源之力列表(*this);
  刷新坐骑加成();
  角色基础属性->角色神兽祝福->神兽祝福加成数值赋值();
}

void 角色_祝福::装备(const 祝福& 物品) {
  const auto row = table().find(物品.name());
  if (row == table().end()) return;
  // The row sets the flag first, because effects such as 寒冰护盾效果 return when it is false.
  row->second(*this, 物品.物品数值);
  装备附加效果(物品);
}

/// What some do on top of their row in the table.
void 角色_祝福::装备附加效果(const 祝福& 物品) {
  const std::string& name = 物品.name();
  const float value = 物品.物品数值;

  if (name == "祝福_强化心脏") {
    祝福生命值加成 += to_int(value);
  } else if (name == "祝福_坚韧") {
    祝福生命值加成 += kToughnessHealth;
  } else if (name == "祝福_迅捷步伐") {
    祝福速度加成 += to_int(value);
  } else if (name == "祝福_生命恩赐") {
    生命恩赐生命回复加成 = value * 角色基础属性->基础血瓶回复生命值 / 100;
  } else if (name == "祝福_寒冰护盾") {
    寒冰护盾效果();
    // A provisional value from the maximum HP as it stands; the end of the refresh works it out
    // again.
    寒冰护盾吸收最大伤害 = 角色基础属性->属性_最大生命值 * kIceShieldShare;
  } else if (name == "祝福_幽灵体") {
    // Whole seconds. At 0 no ghost would ever come.
    幽灵体冷却时间 = std::max(std::trunc(value), 1.0f);
    幽灵体冷却计时器.start(幽灵体冷却时间);
  } else if (name == "祝福_盗吞兽") {
    是否触发盗吞兽 = false;
  } else if (name == "祝福_龙灵生息") {
    记录龙灵生息攻击力加成 = whole_percent_of(value, 角色基础属性->属性_基础攻击力);
    龙灵生息觉醒();
  } else if (name == "祝福_凝视") {
    凝视冷却计时器.start(角色基础属性->缩减后冷却(凝视冷却时间));
  } else if (name == "羁绊_剑影分身") {
    ++祝福召唤物加成;
  } else if (name == "羁绊_虚幻灵兽") {
    虚幻灵兽冷却计时器.start(虚幻灵兽冷却时间);
  } else if (name == "羁绊_药祖") {
    药星阵触发概率 += value;
  } else if (name == "羁绊_无情处决") {
    // Putting the bond on while its cooldown runs does not make it ready early.
    if (无情处决冷却计时器.idle()) 是否触发无情处决 = true;
  } else if (name == "羁绊_命运挽歌") {
    是否触发命运挽歌复活效果 = UI界面通用::命运挽歌冷却计时器.idle();
  }
}

void 角色_祝福::统计标签(const 祝福& 物品) {
  for (本源之力& power : 本源之力列表) {
    power.标签数量 += static_cast<int>(std::ranges::count(物品.物品标签列表, power.名称));
  }
}

void 角色_祝福::清除已移除羁绊效果() {
  if (!是否装备羁绊_无情处决) 是否触发无情处决 = false;
  if (!是否装备羁绊_再生) 再生结束();
}

// Percentages are taken from base values, so they do not compound with other bonuses. Six 烈焰 tags
// give two powers, 20 percent, which is 10 on a base attack of 50. Three 体质 tags also give two
// powers, 60 HP.
void 角色_祝福::本源之力强化() {
  const auto 强化 = [this](本源 tag) { return 本源之力状态(tag).强化(); };
  祝福冷却缩减加成 += 强化(本源::剑灵);
  祝福攻击力加成 += whole_percent_of(强化(本源::烈焰), 角色基础属性->属性_基础攻击力);
  祝福生命偷取加成 += 强化(本源::狂战);
  祝福生命回复加成 += 角色基础属性->属性_基础生命回复 * 强化(本源::神农) / 100;
  祝福白盾加成 += 强化(本源::玄冰);
  祝福生命值加成 += 强化(本源::体质);
  祝福暴击率加成 += 强化(本源::裁决);
  祝福速度加成 += whole_percent_of(强化(本源::神速), 角色基础属性->属性_基础移动速度);
}

void 角色_祝福::刷新坐骑加成() const {
  天赋祝福加成::祝福攻击力加成 = 神威之力增加攻击力 + 祝福攻击力加成;
  天赋祝福加成::祝福暴击率加成 = 祝福暴击率加成 + to_int(凶兽之瞳加成);
  // The cap holds for the blessings' share alone: an HP bonus of 20 passes on 6, and one of 60
  // would pass on 18 but is cut to 10. The other summand is added uncapped.
  天赋祝福加成::祝福生命值加成 =
      长生之契增加持续时间 + std::min(whole_percent_of(kMountHealthPercent, 祝福生命值加成), kMostMountHealth);
  天赋祝福加成::祝福速度加成 = 祝福速度加成;
  天赋祝福加成::祝福护甲穿透加成 = to_int(祝福护甲穿透加成);
}

}  // namespace ink
