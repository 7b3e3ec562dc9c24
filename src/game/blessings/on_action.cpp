// What blessings do when the hero attacks, casts, dashes or gains something.
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_stats.h"
#include "game/percent.h"
#include "game/pool/object_pool.h"
#include "game/summons/devourer.h"
#include "game/world/movers.h"

namespace ink {
namespace {

constexpr int kMeteors = 10;
constexpr float kMeteorReach = 8;
constexpr float kTornadoSpacing = 2;
constexpr float 圆的半径_伴生雷球 = 2;

}  // namespace

// Attacks.

void 角色_祝福::战意激增触发效果() {
  // The flag that a cast set is spent here, so one cast strengthens one attack. The bonus is
  // written on both branches: an attack without the flag sets it back to 0 and thereby ends the
  // bonus of the attack before. With a bonus of 30 percent and a base attack of 50 it is 15.
  const bool armed = std::exchange(是否触发战意激增, false);
  战意激增攻击力加成 = armed ? whole_percent_of(战意激增百分比加成, 角色基础属性->属性_基础攻击力) : 0;
  角色基础属性->角色攻击力赋值();
}

void 角色_祝福::攻击时生成效果(float 攻击角度, Vec2 身前位置, Vec2 中点位置) {
  剑气效果(攻击角度, 角色基础属性->中点());
  虚空子弹效果();
  冰霜剑气效果(攻击角度, 身前位置);
  盗吞兽效果(中点位置);
  迅影斩击效果(中点位置);
}

void 角色_祝福::机械师特殊攻击时生成效果() { 虚空子弹效果(); }

void 角色_祝福::剑气效果(float 攻击角度, Vec2 位置) {
  if (就绪(是否装备祝福_剑气, 剑气冷却计时器, 剑气冷却时间)) 对象池::获得(池::剑气, 位置, {.移动角度 = 攻击角度});
}

// The cooldown is not started here but in 战斗状态倒计时, once the duration has run out. Both countdowns
// must therefore be tested, or an attack during the active time would start the duration again.
void 角色_祝福::虚空子弹效果() {
  if (!是否装备祝福_虚空子弹 || 虚空子弹冷却计时器.running() || 虚空子弹持续计时器.running()) return;
  是否触发虚空子弹 = true;
  虚空子弹持续计时器.start(虚空子弹持续时间);
}

// Limited by chance alone: unlike 剑气效果 it has no cooldown, so attacks in a row can each release
// one.
void 角色_祝福::冰霜剑气效果(float 攻击角度, Vec2 位置) {
  if (!是否装备祝福_冰霜剑气 || !percent_chance(冰霜剑气触发概率)) return;
  对象池::获得(池::冰霜剑气, 位置, {.移动角度 = 攻击角度});
}

void 角色_祝福::盗吞兽效果(Vec2 位置) {
  if (!就绪(是否装备祝福_盗吞兽, 盗吞兽冷却计时器, 盗吞兽冷却时间)) return;
  盗吞兽持续计时器.start(盗吞兽持续时间);
  是否触发盗吞兽 = true;
  // The cooldown can be shorter than its stay: one that is still out stays on.
  if (!记录盗吞兽 || !记录盗吞兽->active()) 记录盗吞兽 = 对象池::获得(池::盗吞兽, 位置);
  // Set on every trigger, for one that stayed out as well as for one just taken from the pool.
  记录盗吞兽->get<盗吞兽>()->获取位置 = object();
}

void 角色_祝福::迅影斩击效果(Vec2 位置) {
  if (就绪(是否装备祝福_迅影斩击, 迅影斩击冷却计时器, 迅影斩击冷却时间)) 对象池::获得(池::横斩, 位置);
}

bool 角色_祝福::剑意澎湃效果() {
  return 是否装备祝福_剑意澎湃 && percent_chance(剑意澎湃触发概率 + 角色基础属性->属性_当前暴击率);
}

// Skills.

void 角色_祝福::施放技能生成效果() {
  // Each cast flips the flag, so it is on after every second cast, while the other flags here are
  // only ever switched on.
  if (是否装备祝福_法力增幅) 是否触发法力增幅 = !是否触发法力增幅;
  if (是否装备祝福_战意激增) 是否触发战意激增 = true;
  流星群效果();
  if (是否装备祝福_剑随心动) 是否触发剑随心动 = true;
}

void 角色_祝福::流星群效果() {
  if (!是否装备羁绊_流星群) return;
  // The two angles mirror each other about the vertical, so the meteors slant the way the hero
  // faces.
  const float angle = 角色基础属性->是否人物翻转() ? -120 : -60;
  for (int i = 0; i < kMeteors; ++i) {
    const float across = dice().fraction(-kMeteorReach, kMeteorReach);
    const int height = dice().whole(7, 10);
    对象池::获得(池::流星群, position() + Vec2(across, height), {.移动角度 = angle});
  }
}

// Dashes.

void 角色_祝福::冲刺瞬间生成效果(Vec2 脚下位置, Object& 角色中点位置) {
  祝福_风暴核心效果(脚下位置);
  伴生雷球效果(角色中点位置);
}

void 角色_祝福::冲刺到达生成效果(Vec2 脚下位置, Object& 角色中点位置) {
  if (是否装备祝福_瞬闪爆破) 对象池::获得(池::爆破效果, 角色中点位置.position());
  羁绊_风灵护符效果(脚下位置);
}

void 角色_祝福::祝福_风暴核心效果(Vec2 脚下位置) {
  if (!是否装备祝福_风暴核心) return;
  for (const Vec2& place : 龙卷风位置(脚下位置)) 对象池::获得(池::龙卷风, place);
}

void 角色_祝福::羁绊_风灵护符效果(Vec2 脚下位置) {
  if (!是否装备羁绊_风灵护符) return;
  const float angle = 角色基础属性->是否人物翻转() ? 180 : 0;
  for (const Vec2& place : 龙卷风位置(脚下位置)) 对象池::获得(池::风灵护符龙卷风, place, {.移动角度 = angle});
}

/// A row that is centred on the hero.
std::vector<Vec2> 角色_祝福::龙卷风位置(Vec2 脚下位置) const {
  // The row has one tornado more than the strengthening of 造物. With 0 extra the only offset is 0,
  // with 1 the offsets are -1 and 1, and with 2 they are -2, 0 and 2.
  const int extra = 本源之力状态(本源::造物).强化();
  std::vector<Vec2> places;
  for (int i = 0; i <= extra; ++i) places.push_back(脚下位置 + kRight * ((i - extra * 0.5f) * kTornadoSpacing));
  return places;
}

void 角色_祝福::伴生雷球效果(Object& 中心) {
  if (就绪(是否装备祝福_伴生雷球, 伴生雷球冷却计时器, 伴生雷球冷却时间)) start(协程生成伴生雷球(伴生雷球数量, 中心));
}

// The centre comes as a handle because the coroutine goes on after its caller has returned.
Routine 角色_祝福::协程生成伴生雷球(int 数量, Handle<Object> 中心) {
  伴生雷球持续计时器.start(伴生雷球持续时间);
  co_await next_frame();
  const int count = 数量 + 造物本源之力数量();
  for (int i = 0; i < count; ++i) {
    // The float division spreads the orbs evenly: four of them stand at 0, 90, 180 and 270
    // degrees. A count of 0 never gets here.
    const Vec2 offset = direction_of(360.0f / count * i) * 圆的半径_伴生雷球;
    const Handle<Object> orb = 对象池::获得(池::伴生雷球, 中心->position() + offset);
    orb->get<围绕环绕移动>()->传入围绕位置 = 中心;
    // 伴生雷球消失 empties this list to give the orbs back to the pool.
    记录伴生雷球.push_back(orb);
  }
}

// Beasts and resources.

void 角色_祝福::神兽销毁生成效果(Vec2 神兽位置) {
  if (是否装备祝福_雷罚余烬) 对象池::获得(池::雷罚, 神兽位置);
}

float 角色_祝福::贪婪之壶效果(int 传入数值) const {
  // With the bond the result is at least 1, even where the percentage of a small amount comes to
  // 0.
  return 是否装备羁绊_贪婪之壶 ? std::max(whole_percent_of(贪婪之壶增加资源百分比加成, 传入数值), 1) : 0;
}

}  // namespace ink
