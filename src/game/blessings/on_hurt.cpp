// What blessings do when the hero is attacked: shields, dodges, and answers to a hurt.
#include "game/blessings/hero_blessings.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_stats.h"
#include "game/percent.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr float kShadowStepTime = 2;
constexpr float kGaleHeartPercent = 50;
constexpr float kWindRushSpeedPercent = 30;
constexpr int kWindRushCriticalRate = 20;
constexpr float kVengeancePercent = 30;
constexpr float kVengeanceBurnTime = 3;
constexpr float kDevouredPercent = 20;

/// Damage that the hero sends back at an attacker.
敌人受伤参数 retaliation(int damage, Vec2 hero) {
  return {.传入攻击力 = damage, .传入击中特效类型 = "剑击中刀光", .传入攻击物体位置 = hero, .传入敌人弱点位置 = hero};
}

}  // namespace

// Blocks and shields.

bool 角色_祝福::羁绊_暗影守护效果() { return 是否装备羁绊_暗影守护 && percent_chance(暗影守护触发概率); }

void 角色_祝福::羁绊最后曙光效果() {
  // HP is tested first, so a hurt at higher HP never reaches 就绪 and leaves the cooldown alone.
  if (!是否低血量() || !就绪(是否装备羁绊_最后曙光, 最后曙光冷却计时器, 最后曙光冷却时间)) return;
  是否触发最后曙光护盾 = true;
  set_active(角色通用脚本->曙光护盾, true);
  最后曙光持续计时器.start(最后曙光持续时间);
  生成护盾时生成效果();
}

// A block ends the shield the same way as running out of time does, and adds only the effect.
void 角色_祝福::最后曙光抵挡成功() {
  最后曙光护盾消失();
  对象池::获得(池::护盾出现, 角色基础属性->中点());
}

void 角色_祝福::最后曙光护盾消失() {
  是否触发最后曙光护盾 = false;
  // Without this, a shield that was broken early would be taken down a second time when its
  // countdown ran out.
  最后曙光持续计时器.stop();
  set_active(角色通用脚本->曙光护盾, false);
}

void 角色_祝福::双生护体效果() {
  if (!就绪(是否装备祝福_双生护体, 双生护体冷却计时器, 双生护体冷却时间)) return;
  是否有双生护体护盾 = true;
  set_active(角色基础属性->负面效果脚本->护盾, true);
  双生护体护盾持续计时器.start(双生护体护盾持续时间);
  生成护盾时生成效果();
}

void 角色_祝福::双生护体护盾抵挡成功() {
  双生护体护盾消失();
  音效控制器::播放弹反();
}

void 角色_祝福::双生护体护盾消失() {
  是否有双生护体护盾 = false;
  双生护体护盾持续计时器.stop();
  set_active(角色基础属性->负面效果脚本->护盾, false);
}

// A new shield sets off two of the effects that a potion does. The ice shield does not pass
// through here.
void 角色_祝福::生成护盾时生成效果() {
  疾行庇护效果();
  保命技巧效果();
}

// Called when the blessing is put on and again whenever the cooldown runs out. Once the blessing
// is gone it returns at once, which ends the cycle. The absorbed damage starts from 0 for each
// shield.
void 角色_祝福::寒冰护盾效果() {
  if (!是否装备祝福_寒冰护盾) return;
  是否触发寒冰护盾 = true;
  set_active(角色通用脚本->寒冰护盾, true);
  寒冰护盾吸收当前伤害 = 0;
  寒冰护盾持续计时器.start(寒冰护盾持续时间);
}

void 角色_祝福::寒冰护盾消失() {
  是否触发寒冰护盾 = false;
  set_active(角色通用脚本->寒冰护盾, false);
  寒冰护盾持续计时器.stop();
  // The cooldown counts from the end of the shield, not from its start, and 护盾倒计时 raises the next
  // one when it is over.
  寒冰护盾冷却计时器.start(寒冰护盾冷却时间);
  对象池::获得(池::冰霜碎片, 角色基础属性->中点());
  音效控制器::播放玻璃破碎();
  冰霜领域效果();
}

void 角色_祝福::冰霜领域效果() {
  if (!是否装备羁绊_冰霜领域 || 冰霜领域冷却计时器.running()) return;
  对象池::获得(池::冰霜领域效果, 角色基础属性->中点());
  冰霜领域冷却计时器.start(冰霜领域冷却时间);
}

void 角色_祝福::荆棘铠甲效果(敌人_基础属性* 敌人, int 伤害) {
  if (!敌人) return;
  敌人受伤参数 thorns = retaliation(伤害, position());
  // The reflected hit is marked as true damage, unlike the one of 复仇火焰效果.
  thorns.传入效果.是否真实伤害 = true;
  敌人->敌人受伤(thorns);
}

// Dodges.

void 角色_祝福::闪避成功生成效果() {
  追魂影步效果();
  疾风之心效果();
}

void 角色_祝福::追魂影步效果() {
  if (!就绪(是否装备祝福_追魂影步, 追魂影步冷却计时器, 追魂影步冷却时间)) return;
  角色基础属性->开启无敌状态(kShadowStepTime, true);
  log_debug("触发追魂影步");
}

void 角色_祝福::疾风之心效果() {
  // A dodge while the bonus lasts does not prolong it, but the next one after it has run out
  // starts it again, as there is no cooldown. A base attack of 40 gains 20.
  if (!是否装备羁绊_疾风之心 || 疾风之心持续计时器.running()) return;
  疾风之心持续计时器.start(疾风之心持续时间);
  疾风之心攻击力加成 = whole_percent_of(kGaleHeartPercent, 角色基础属性->属性_基础攻击力);
  角色基础属性->角色攻击力赋值();
}

// Hurts.

void 角色_祝福::受伤生成效果(敌人_基础属性* 敌人, float 伤害) {
  进入战斗();
  双生护体效果();
  怒气之刃效果();
  致命狂暴效果();
  风之奔袭效果();
  // Some hurts come without an enemy, and then there is nobody to burn.
  if (敌人) 复仇火焰效果(*敌人, 伤害);
  盗吞兽触发效果(伤害);
  羁绊再生效果();
  赤焰效果();
  羁绊最后曙光效果();
}

void 角色_祝福::怒气之刃效果() {
  if (!是否装备祝福_怒气之刃) return;
  是否触发怒气之刃 = true;
  怒气之刃持续计时器.start(怒气之刃持续时间);
}

void 角色_祝福::风之奔袭效果() {
  if (!就绪(是否装备祝福_风之奔袭, 风之奔袭冷却计时器, 风之奔袭冷却时间)) return;
  // Both bonuses are written before the stats are worked out anew. 属性加成倒计时 takes them back
  // together when the duration ends.
  风之奔袭速度加成 = whole_percent_of(kWindRushSpeedPercent, 角色基础属性->属性_基础移动速度);
  风之奔袭暴击率加成 = kWindRushCriticalRate;
  角色基础属性->角色移动速度赋值();
  角色基础属性->角色暴击率赋值();
  风之奔袭持续计时器.start(风之奔袭持续时间);
}

void 角色_祝福::复仇火焰效果(敌人_基础属性& 敌人, float 伤害) {
  if (!就绪(是否装备祝福_复仇火焰, 复仇火焰冷却计时器, 复仇火焰冷却时间)) return;
  敌人受伤参数 flame = retaliation(whole_percent_of(kVengeancePercent, 伤害), position());
  flame.传入效果.是否有灼烧效果 = true;
  flame.传入效果.灼烧时间 = kVengeanceBurnTime;
  // The burn takes its damage from the direct hit: a hurt of 20 returns 6 at once, and the burn is
  // given 6 as well, for 3 seconds.
  flame.传入效果.灼烧伤害 = flame.传入攻击力;
  敌人.敌人受伤(flame);
}

void 角色_祝福::盗吞兽触发效果(float 伤害) {
  if (!是否触发盗吞兽) return;
  if (记录盗吞兽) 发送光球(记录盗吞兽->position());
  // Adds up over every hurt while the devourer is active: hurts of 50 and 30 give 10 and 6, so 16
  // in all. 盗吞兽消失 drops the whole sum.
  盗吞兽攻击力加成 += whole_percent_of(kDevouredPercent, 伤害);
  角色基础属性->角色攻击力赋值();
}

}  // namespace ink
