// What blessings do when an enemy dies.
#include "game/blessings/hero_blessings.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/percent.h"
#include "game/pool/object_pool.h"
#include "game/run/resources.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr float kLifeLinkChance = 0.15f;
constexpr int kDragonStacks = 250;
constexpr float kPlunderPercent = 20;
constexpr int kThiefStacks = 100;
constexpr int kThiefHoard = 250;

// A type that is none of the three gives no stacks.
int dragon_stacks_for(std::string_view 敌人类型) {
  if (敌人类型 == 敌人种类::boss) return 20;
  if (敌人类型 == 敌人种类::精英怪) return 5;
  return 敌人类型 == 敌人种类::小怪 ? 1 : 0;
}

void grant_spirit(int amount, Vec2 from) {
  // One pickup appears whatever the amount is; the amount itself goes to the resources.
  对象池::获得(池::掉落灵性_1个, from);
  资源状态::刷新灵性文本(amount);
}

}  // namespace

void 角色_祝福::击败敌人生成效果(const 击败信息& 敌人) {
  const Vec2 位置 = 敌人.敌人中心位置;
  羁绊毒爆效果(敌人);
  贪婪之触效果(位置);
  // Not every hero object has such a script, so it may be null.
  if (const auto script = get<角色专属操作>()) script->击败敌人(敌人);
  生命链接效果();
  龙灵生息效果(敌人);
  剑痕效果(位置);
  灵魂残响效果(位置);
  掠夺之力效果(敌人);
  飞贼效果(位置);
  if (敌人.是否骑宠攻击) 不灭狩魂效果();
}

void 角色_祝福::羁绊毒爆效果(const 击败信息& 敌人) {
  // The poison is tested first, so the death of an unpoisoned enemy does not touch the cooldown.
  if (敌人.是否毒素中 && 就绪(是否装备羁绊_毒爆, 毒爆冷却计时器, 毒爆冷却时间)) {
    对象池::获得(池::毒爆, 敌人.敌人中心位置);
  }
}

void 角色_祝福::贪婪之触效果(Vec2 位置) {
  if (!是否装备祝福_贪婪之触 || !percent_chance(贪婪之触触发概率)) return;
  grant_spirit(dice().whole(1, 4), 位置);
  log_debug("触发贪婪之触");
}

bool 角色_祝福::弹药充盈触发() { return 是否装备祝福_弹药充盈 && dice().chance(弹药充盈触发概率); }

void 角色_祝福::生命链接效果() {
  // This chance is a fraction of 1, so 0.15 means 15 percent, whereas percent_chance takes whole
  // percents.
  if (!是否装备祝福_生命链接 || !dice().chance(kLifeLinkChance)) return;
  角色基础属性->回复生命值(whole_percent_of(生命链接回复百分比, 角色基础属性->属性_最大生命值));
}

void 角色_祝福::龙灵生息效果(const 击败信息& 敌人) {
  if (!是否装备祝福_龙灵生息) return;
  龙灵生息叠加层数 += dragon_stacks_for(敌人.敌人类型);
  龙灵生息觉醒();
  发送光球(敌人.敌人中心位置);
}

void 角色_祝福::龙灵生息觉醒() {
  // Awakens once, at 250 stacks or more: twelve bosses and two elites make 240 + 10. 装备附加效果 calls
  // this too, so stacks gathered earlier count when the blessing is put on.
  if (龙灵生息叠加层数 < kDragonStacks || 是否触发龙灵生息) return;
  是否触发龙灵生息 = true;
  龙灵生息攻击力加成 = 记录龙灵生息攻击力加成;
  角色基础属性->角色攻击力赋值();
}

void 角色_祝福::剑痕效果(Vec2 位置) {
  if (就绪(是否装备祝福_剑痕, 剑痕冷却计时器, 剑痕冷却时间)) 对象池::获得(池::剑痕, 位置);
}

void 角色_祝福::灵魂残响效果(Vec2 位置) {
  if (!是否装备祝福_灵魂残响 || 灵魂残响获得灵魂碎片 >= 灵魂残响获得灵魂碎片最大值) return;
  ++灵魂残响获得灵魂碎片;
  发送光球(位置);
}

void 角色_祝福::掠夺之力效果(const 击败信息& 敌人) {
  // Only enemies flagged as having damaged the hero count.
  if (!是否装备祝福_掠夺之力 || !敌人.是否对角色造成伤害) return;
  掠夺之力持续计时器.start(掠夺之力持续时间);
  // Each such kill adds to the sum and restarts the one countdown, and when that runs out all of
  // it is lost. Enemies with 50 and 30 attack give 10 + 6.
  掠夺之力攻击力加成 += whole_percent_of(kPlunderPercent, 敌人.敌人攻击力);
  角色基础属性->角色攻击力赋值();
  发送光球(敌人.敌人中心位置);
}

void 角色_祝福::飞贼效果(Vec2 位置) {
  if (!是否装备祝福_飞贼) return;
  grant_spirit(飞贼额外获得灵性数量, 位置);
  // The count stops at 100, so the hoard is paid once, on the hundredth kill, on top of that
  // kill's usual amount.
  if (飞贼层数 < kThiefStacks && ++飞贼层数 == kThiefStacks) grant_spirit(kThiefHoard, 位置);
}

void 角色_祝福::不灭狩魂效果() {
  const Handle<Object> beast = 角色基础属性->角色技能->记录召唤神兽;
  if (是否装备祝福_不灭狩魂 && beast) beast->get<坐骑_控制>()->自毁时间增加(1);
}

}  // namespace ink
