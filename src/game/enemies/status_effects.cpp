/*
 * Keeps the timed effects on one enemy or on the hero. A trigger goes through `begin`, which
 * raises the flag, shows the look and starts the countdown; `on_frame` ticks the countdowns and
 * calls the matching removal when one runs out. Effects that lower a stat write a negative amount
 * into a field that `on_assembled` has registered with the owner's stat, then ask the owner to
 * work that stat out again, so the field must change before the refresh. Ring and combo counters
 * lapse on countdowns of their own.
 */
#include "game/enemies/status_effects.h"

#include "engine/content/describe.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit.h"
#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"
#include "game/stat_bonuses.h"

namespace ink {
namespace {

/// An idle countdown never fires, so an effect that is given no time still gets this much.
constexpr float kShortestEffect = 1e-3f;
constexpr float kLongestLightMark = 10;
/// Rings and combos are lost this long after their last hit.
constexpr float kCounterMemory = 2;
// Compared before the count goes up, so four calls light a ring and the fifth sets the effect off.
constexpr int kOwnRings = 4;

// The share of a stat that each effect takes away.
constexpr float kPoisonedToughness = -0.3f;
constexpr float kSlowedSpeed = -0.5f;
constexpr float kBrokenArmour = -0.2f;
constexpr float kWeakenedAttack = -0.2f;

// The first ring gets 0.4, the second 0.55, the third 0.7, so that each new one lies outside the
// last.
float ring_scale(int count) { return 0.4f + 0.15f * (count - 1); }

}  // namespace

void 负面效果::on_enable() {
  for (Object* look :
       {灼烧效果, 护盾, 毒素, 冰霜减速, 冰霜冻结, 虚弱, 重伤, 破甲, 感电, 标记, 禁锢, 光明印记, 抗火护盾}) {
    set_active(look, false);
  }
  隐藏环列表();
}

void 负面效果::隐藏环列表() {
  for (Object* ring : 环列表) set_active(ring, false);
}

/// What the effects take away from their owner's stats.
void 敌人_负面效果::on_assembled() {
  if (const auto hero = get<角色_基础属性>(); hero && 是否角色负面效果) {
    ADD_BONUS(hero->加成(角色属性::攻击力), *this, 削减攻击力);
    ADD_BONUS(hero->加成(角色属性::韧性), *this, 削减韧性);
  } else if (const auto enemy = get<敌人_基础属性>()) {
    ADD_BONUS(enemy->加成(敌人属性::攻击力), *this, 削减攻击力);
    ADD_BONUS(enemy->加成(敌人属性::护甲), *this, 削减护甲);
    ADD_BONUS(enemy->加成(敌人属性::移动速度), *this, 冰霜减速);
    ADD_BONUS(enemy->加成(敌人属性::韧性), *this, 削减韧性);
  }
}

void 敌人_负面效果::on_destroy() {
  if (const auto hero = get<角色_基础属性>(); hero && 是否角色负面效果) {
    hero->移除加成(*this);
  } else if (const auto enemy = get<敌人_基础属性>()) {
    // Goes through the whole stat list rather than the four stats used above, so a bonus added
    // there for another listed stat is taken off here too.
    for (敌人属性 stat : kEnemyStats) enemy->加成(stat).移除(*this);
  }
}

// Fills just one of the two handles. The methods below tell an enemy from the hero by whether
// `敌人基础属性` is set.
void 敌人_负面效果::on_create() {
  if (是否角色负面效果) {
    角色基础属性 = get<角色_基础属性>();
  } else {
    敌人基础属性 = get<敌人_基础属性>();
  }
}

void 敌人_负面效果::on_enable() {
  是否灼烧中 = 是否毒素中 = 是否冰霜减速中 = 是否冰霜冻结中 = 是否眩晕中 = 是否虚弱中 = false;
  是否重伤中 = 是否破甲中 = 是否感电中 = 是否禁锢中 = 是否光明印记中 = 是否抗火护盾中 = false;
  for (Countdown* countdown :
       {&灼烧计时器, &灼烧伤害计时器, &毒素计时器, &毒素伤害计时器, &冰霜减速计时器, &冰霜冻结计时器, &虚弱计时器,
        &重伤计时器, &破甲计时器, &感电计时器, &光明印记计时器, &抗火护盾计时器, &四环效果重置计时器}) {
    countdown->stop();
  }
  // A trigger can only raise the tick damage, so without this an object that is enabled again
  // would keep the strongest burn of its last life.
  灼烧伤害 = 基础灼烧伤害;
  毒素伤害 = 基础毒素伤害;
  四环效果数量 = 0;
}

void 敌人_负面效果::on_frame() {
  // Worked out before the countdowns run: an effect that expires further down still counts for
  // this frame.
  是否有异常状态 = 是否灼烧中 || 是否冰霜减速中 || 是否冰霜冻结中 || 是否毒素中 || 是否眩晕中 || 是否虚弱中 ||
                   是否重伤中 || 是否破甲中 || 是否感电中 || 是否禁锢中 || 是否光明印记中;
  run_burn();
  if (冰霜冻结计时器.tick()) 移除冰霜冻结效果();
  if (冰霜减速计时器.tick()) 移除冰霜减速效果();
  if (破甲计时器.tick()) 移除破甲效果();
  if (虚弱计时器.tick()) 移除虚弱效果();
  if (重伤计时器.tick()) 移除重伤效果();
  run_poison();
  if (凝视标记计时器.tick()) set(是否凝视标记中, &负面效果::标记, false);
  if (感电计时器.tick()) 移除感电效果();
  if (光明印记计时器.tick()) 移除光明印记效果();
  if (抗火护盾计时器.tick()) set(是否抗火护盾中, &负面效果::抗火护盾, false);
  if (四环效果重置计时器.tick()) 移除四环效果();
  if (多环效果重置计时器.tick()) 移除多环效果();
  if (连击效果重置计时器.tick()) 连击效果当前层数 = 连击效果当前次数 = 0;
}

void 敌人_负面效果::set(bool& flag, Look look, bool on) {
  flag = on;
  if (负面效果脚本) set_active((*负面效果脚本).*look, on);
}

// Replaces whatever time was left. An effect that should keep or add to it works that into
// `seconds` before the call.
void 敌人_负面效果::begin(bool& flag, Look look, Countdown& countdown, float seconds) {
  set(flag, look, true);
  countdown.start(std::max(seconds, kShortestEffect));
}

void 敌人_负面效果::end(bool& flag, Look look, Countdown& countdown) {
  set(flag, look, false);
  countdown.stop();
}

// Burn and poison.

void 敌人_负面效果::触发灼烧效果(float 时间, int 伤害) {
  begin(是否灼烧中, &负面效果::灼烧效果, 灼烧计时器, std::max(时间, 灼烧计时器.left()));
  灼烧伤害 = std::max(灼烧伤害, 伤害);
  // The first damage comes a full interval after the hit, not with it.
  灼烧伤害计时器.start(灼烧伤害时间);
}

void 敌人_负面效果::移除灼烧效果() {
  end(是否灼烧中, &负面效果::灼烧效果, 灼烧计时器);
  灼烧伤害计时器.stop();
  灼烧伤害 = 基础灼烧伤害;
}

void 敌人_负面效果::run_burn() {
  // Expiry goes first and stops the damage countdown, so a tick due on the same frame is dropped:
  // a 3 second burn that ticks every second hurts twice.
  if (灼烧计时器.tick()) 移除灼烧效果();
  if (!灼烧伤害计时器.tick()) return;
  灼烧伤害计时器.start(灼烧伤害时间);
  // The shield halves the burn for an enemy only, in whole numbers: 5 becomes 2, and 1 becomes 0.
  deal_tick(敌人基础属性 && 是否抗火护盾中 ? 灼烧伤害 / 2 : 灼烧伤害, true);
}

void 敌人_负面效果::触发毒素效果(float 时间, int 伤害) {
  begin(是否毒素中, &负面效果::毒素, 毒素计时器, std::max(时间, 毒素计时器.left()));
  毒素伤害 = std::max(毒素伤害, 伤害);
  毒素伤害计时器.start(毒素伤害时间);
  // Assigned, not added up, so repeated poison does not stack. An enemy toughness of 40 gives -12.
  削减韧性 = kPoisonedToughness * (敌人基础属性 ? 敌人基础属性->属性_韧性 : 角色基础属性->属性_当前韧性);
  refresh_toughness();
}

void 敌人_负面效果::移除毒素效果() {
  end(是否毒素中, &负面效果::毒素, 毒素计时器);
  毒素伤害计时器.stop();
  毒素伤害 = 基础毒素伤害;
  削减韧性 = 0;
  refresh_toughness();
}

void 敌人_负面效果::run_poison() {
  if (毒素计时器.tick()) 移除毒素效果();
  if (!毒素伤害计时器.tick()) return;
  毒素伤害计时器.start(毒素伤害时间);
  deal_tick(毒素伤害, false);
}

// True damage, marked as coming from an effect. For the hero, a tick that is not fire is reported
// as poison.
void 敌人_负面效果::deal_tick(int damage, bool fire) {
  if (敌人基础属性) {
    敌人基础属性->敌人受伤({.传入攻击力 = damage,
                            .传入攻击物体位置 = position(),
                            .传入是否负面效果伤害 = true,
                            .传入是否火焰攻击 = fire,
                            .传入效果 = {.是否真实伤害 = true}});
  } else {
    角色基础属性->角色受伤({.传入敌人攻击力 = damage,
                            .传入是否负面效果造成伤害 = true,
                            .传入是否真实伤害 = true,
                            .传入是否火焰攻击 = fire,
                            .传入是否毒素攻击 = !fire});
  }
}

void 敌人_负面效果::refresh_toughness() {
  if (敌人基础属性) {
    敌人基础属性->敌人韧性赋值();
  } else {
    角色基础属性->角色韧性赋值();
  }
}

// Frost.

/// In percent: how much of a frost's strength and length gets through.
float 敌人_负面效果::toughness_factor() const {
  constexpr int kLeast = 5;
  // An enemy with toughness 30 lets 70 percent through; at 100 or more the result would be 0 or
  // less, and 5 is used instead. The hero takes frost in full.
  const int factor = 敌人基础属性 ? 100 - 敌人基础属性->属性_韧性 : 100;
  return factor > 0 ? factor : kLeast;
}

void 敌人_负面效果::触发冰霜减速效果(float 时间) {
  begin(是否冰霜减速中, &负面效果::冰霜减速, 冰霜减速计时器, toughness_factor() * 时间 * 0.01f);
  // The hero gets the flag and the look but no slowdown here, as no speed bonus is registered for
  // him.
  if (!敌人基础属性) return;
  // Toughness weakens the slowdown as well as shortening it: a base speed of 4 at 70 percent gives
  // -1.4, and a 2 second frost lasts 1.4 seconds.
  冰霜减速 = toughness_factor() * (敌人基础属性->基础移动速度 * kSlowedSpeed) * 0.01f;
  敌人基础属性->敌人移动速度赋值();
}

void 敌人_负面效果::移除冰霜减速效果() {
  end(是否冰霜减速中, &负面效果::冰霜减速, 冰霜减速计时器);
  冰霜减速 = 0;
  if (敌人基础属性) 敌人基础属性->敌人移动速度赋值();
}

void 敌人_负面效果::触发冰霜冻结效果(float 时间) {
  if (冰霜冻结计时器.running()) return;
  begin(是否冰霜冻结中, &负面效果::冰霜冻结, 冰霜冻结计时器, toughness_factor() * 时间 * 0.01f);
  if (敌人基础属性) 敌人基础属性->冻结动画();
}

void 敌人_负面效果::移除冰霜冻结效果() {
  // Also reached with no freeze on, because `移除所有负面效果` calls every removal without asking.
  if (敌人基础属性) 敌人基础属性->恢复冻结动画();
  end(是否冰霜冻结中, &负面效果::冰霜冻结, 冰霜冻结计时器);
}

// Effects that lower a stat.

void 敌人_负面效果::触发破甲效果(float 时间) {
  begin(是否破甲中, &负面效果::破甲, 破甲计时器, 时间);
  if (!敌人基础属性) return;
  // Taken from the base armour, so breaking it again does not compound: 50 always gives -10.
  削减护甲 = kBrokenArmour * 敌人基础属性->基础护甲;
  敌人基础属性->敌人护甲赋值();
}

void 敌人_负面效果::移除破甲效果() {
  end(是否破甲中, &负面效果::破甲, 破甲计时器);
  削减护甲 = 0;
  if (敌人基础属性) 敌人基础属性->敌人护甲赋值();
}

void 敌人_负面效果::触发虚弱效果(float 时间) {
  begin(是否虚弱中, &负面效果::虚弱, 虚弱计时器, 时间);
  削减攻击力 = kWeakenedAttack * (敌人基础属性 ? 敌人基础属性->基础攻击力 : 角色基础属性->属性_基础攻击力);
  refresh_attack();
}

void 敌人_负面效果::移除虚弱效果() {
  end(是否虚弱中, &负面效果::虚弱, 虚弱计时器);
  削减攻击力 = 0;
  refresh_attack();
}

void 敌人_负面效果::refresh_attack() {
  if (敌人基础属性) {
    敌人基础属性->敌人攻击力赋值();
  } else {
    角色基础属性->角色攻击力赋值();
  }
}

// Effects that are only a flag for others to read.

void 敌人_负面效果::触发重伤效果(float 时间) { begin(是否重伤中, &负面效果::重伤, 重伤计时器, 时间); }
void 敌人_负面效果::移除重伤效果() { end(是否重伤中, &负面效果::重伤, 重伤计时器); }

void 敌人_负面效果::触发感电效果(float 时间) {
  // With 1.5 seconds left, a new shock of 2 makes it 3.5.
  begin(是否感电中, &负面效果::感电, 感电计时器, 感电计时器.left() + 时间);
}
void 敌人_负面效果::移除感电效果() { end(是否感电中, &负面效果::感电, 感电计时器); }
void 敌人_负面效果::触发感电无时间限制效果() { set(是否感电中, &负面效果::感电, true); }
void 敌人_负面效果::触发感电取消效果() {
  // Ends only a shock without a time limit. If a timed one is still running, the flag stays up
  // until its countdown ends.
  if (感电计时器.idle()) 移除感电效果();
}

void 敌人_负面效果::触发光明印记(float 时间) {
  // Adds up like the shock, but with a ceiling: 8 seconds left and 5 more make 10.
  begin(是否光明印记中, &负面效果::光明印记, 光明印记计时器, std::min(光明印记计时器.left() + 时间, kLongestLightMark));
}
void 敌人_负面效果::移除光明印记效果() { end(是否光明印记中, &负面效果::光明印记, 光明印记计时器); }

// Has no countdown, so it holds until it is cancelled or the object is enabled again.
void 敌人_负面效果::触发禁锢效果() { set(是否禁锢中, &负面效果::禁锢, true); }
void 敌人_负面效果::触发禁锢取消效果() { set(是否禁锢中, &负面效果::禁锢, false); }

void 敌人_负面效果::触发凝视标记() {
  begin(是否凝视标记中, &负面效果::标记, 凝视标记计时器, 凝视标记时间);
  log_debug("触发标记");
}

void 敌人_负面效果::触发抗火护盾(float 时间) { begin(是否抗火护盾中, &负面效果::抗火护盾, 抗火护盾计时器, 时间); }

void 敌人_负面效果::触发眩晕效果() {
  if (敌人基础属性) 敌人基础属性->interrupt();
}

// Counters.

bool 敌人_负面效果::触发多环效果(bool 是否显示环) {
  // With a maximum of 3, three calls add a ring and the fourth clears them and returns true. With
  // 0, every call returns true.
  if (多环效果数量 >= 多环效果最大数量) {
    移除多环效果();
    if (是否显示环) 音效控制器::播放四环触发();
    return true;
  }
  ++多环效果数量;
  多环效果重置计时器.start(kCounterMemory);
  // Showing a ring needs an enemy as owner, whose centre and anchor it uses. If the pool gives
  // none, the hit still counts.
  if (const auto ring = 是否显示环 ? 对象池::获得(池::环, 敌人基础属性->center()) : nullptr) {
    ring->set_parent(敌人基础属性->敌人通用脚本->环_多个对象池);
    ring->set_local_scale(Vec2(ring_scale(多环效果数量)));
  }
  return false;
}

void 敌人_负面效果::移除多环效果() {
  多环效果数量 = 0;
  多环效果重置计时器.stop();
  if (敌人基础属性) 敌人基础属性->敌人通用脚本->环上所有子物体返回对象池();
}

bool 敌人_负面效果::触发四环效果() {
  if (四环效果数量 >= kOwnRings) {
    移除四环效果();
    音效控制器::播放四环触发();
    return true;
  }
  // A look with fewer than four rings still counts to four.
  if (负面效果脚本 && 四环效果数量 < std::ssize(负面效果脚本->环列表))
    set_active(负面效果脚本->环列表[四环效果数量], true);
  ++四环效果数量;
  四环效果重置计时器.start(kCounterMemory);
  return false;
}

void 敌人_负面效果::移除四环效果() {
  四环效果数量 = 0;
  四环效果重置计时器.stop();
  if (负面效果脚本) 负面效果脚本->隐藏环列表();
}

bool 敌人_负面效果::触发连击效果(int 达到次数, int 最大层数) {
  连击效果重置计时器.start(kCounterMemory);
  // The count is not reset on success, so later hits in time succeed too. With 3 hits and 2
  // layers, the third hit gives layer 1, the fourth layer 2, and the fifth stays at 2.
  if (++连击效果当前次数 < 达到次数) return false;
  连击效果当前层数 = std::min(连击效果当前层数 + 1, 最大层数);
  return true;
}

// The combo counters are left alone as well and lapse by themselves.
void 敌人_负面效果::移除所有负面效果() {
  移除感电效果();
  移除毒素效果();
  移除灼烧效果();
  移除冰霜冻结效果();
  移除冰霜减速效果();
  移除破甲效果();
  移除虚弱效果();
  移除重伤效果();
  移除光明印记效果();
  移除四环效果();
  移除多环效果();
}

COMPONENT(负面效果, 灼烧效果, 护盾, 毒素, 冰霜减速, 冰霜冻结, 虚弱, 重伤, 破甲, 感电, 标记, 禁锢, 光明印记, 抗火护盾,
          环列表);
COMPONENT(敌人_负面效果, 是否角色负面效果, 负面效果脚本, 基础灼烧伤害, 灼烧伤害时间, 基础毒素伤害, 毒素伤害时间,
          凝视标记时间);

}  // namespace ink
