// What blessings do when the hero drinks a potion, heals, or has the maximum HP worked out anew.
#include "game/blessings/hero_blessings.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_stats.h"
#include "game/percent.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

constexpr float kHasteSpeedPercent = 50;
/// How far the maximum HP must exceed its base for regeneration.
constexpr int kRegenerationHealth = 60;
constexpr float kBloodRoarPercent = 5;

}  // namespace

// Potions.

void 角色_祝福::使用血瓶生成效果() {
  药星阵触发阵法();
  疾行庇护效果();
  灵魂残响触发效果();
  保命技巧效果();
}

void 角色_祝福::药星阵触发阵法() {
  if (是否装备祝福_药星阵 && percent_chance(药星阵触发概率)) 对象池::获得(池::药星阵, 角色基础属性->中点());
}

void 角色_祝福::药祖效果() {
  if (是否装备羁绊_药祖) 角色基础属性->负面效果->移除所有负面效果();
}

void 角色_祝福::疾行庇护效果() {
  if (!就绪(是否装备祝福_疾行庇佑, 疾行庇佑冷却计时器, 疾行庇佑冷却时间)) return;
  疾行庇佑持续计时器.start(疾行庇佑持续时间);
  疾行庇佑速度加成 = whole_percent_of(kHasteSpeedPercent, 角色基础属性->属性_基础移动速度);
  角色基础属性->角色移动速度赋值();
}

void 角色_祝福::灵魂残响触发效果() {
  if (是否装备祝福_灵魂残响 && 灵魂残响获得灵魂碎片 > 0)
    角色基础属性->回复生命值(std::exchange(灵魂残响获得灵魂碎片, 0));
}

void 角色_祝福::保命技巧效果() {
  if (!是否装备祝福_保命技巧) return;
  保命技巧持续计时器.start(保命技巧持续时间);
  保命技巧生命偷取加成 = 记录保命技巧生命偷取加成;
  角色基础属性->角色生命偷取赋值();
}

// HP.

void 角色_祝福::回复生命值生成效果() { 致命狂暴效果(); }

void 角色_祝福::致命狂暴效果() {
  if (是否装备祝福_致命狂暴) 祝福暴击伤害百分比加成 = 是否低血量() ? 记录致命狂暴暴击伤害百分比加成 : 0;
}

void 角色_祝福::最大生命值赋值时生成效果() {
  羁绊再生触发();
  羁绊血怒咆哮效果();
}

void 角色_祝福::羁绊再生触发() {
  if (!是否装备羁绊_再生) return;
  if (角色基础属性->属性_最大生命值 - 角色基础属性->属性_基础生命值 < kRegenerationHealth) return 再生结束();
  是否触发再生 = true;
  再生没有收到伤害计时器.start(再生没有收到伤害时间);
}

/// A hurt breaks regeneration off, and the wait starts over.
void 角色_祝福::羁绊再生效果() {
  if (!是否触发再生) return;
  再生中断();
  再生没有收到伤害计时器.start(再生没有收到伤害时间);
}

void 角色_祝福::再生中断() {
  再生没有收到伤害计时器.stop();
  再生回复生命值计时器.stop();
  再生移动速度加成 = 0;
  角色基础属性->角色移动速度赋值();
}

void 角色_祝福::再生结束() {
  是否触发再生 = false;
  再生中断();
}

void 角色_祝福::羁绊血怒咆哮效果() {
  if (!是否装备羁绊_血怒咆哮) return;
  血怒咆哮攻击力加成 = whole_percent_of(kBloodRoarPercent, 角色基础属性->属性_最大生命值);
  角色基础属性->角色攻击力赋值();
}

}  // namespace ink
