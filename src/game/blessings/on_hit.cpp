// What blessings do when the hero's side hits an enemy.
#include "game/blessings/hero_blessings.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/percent.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr float kChainReach = 5;
constexpr float kSnowfallReach = 7;
constexpr int kSnowfallStrikes = 2;
constexpr float kStarArrayHeal = 3;
constexpr int kHeavyFistHits = 5;
constexpr float kCriticalHealShare = 0.05f;

}  // namespace

// The hero's own hits.

void 角色_祝福::普通攻击击中敌人生成效果(敌人_基础属性& 敌人) {
  本源之力_闪电链(敌人);
  药星阵攻击时回复血量();
  重拳出击效果();
  爆燃之怒效果(敌人);
}

// Needs no blessing of its own, only its countdown. The strikes come from the 雷霆 tags: two tags
// give 0 and the coroutine ends without a strike, three give 1, six give 2.
void 角色_祝福::本源之力_闪电链(敌人_基础属性& 敌人) {
  if (!就绪(true, 闪电链计时器, 闪电链时间)) return;
  记录周围敌人位置 = 敌人.记录周围的敌人数量(position(), kChainReach);
  start(协程闪电链(本源之力状态(本源::雷霆).强化()));
}

// The positions lie in a member that 雪落十三式效果 fills too, so a running chain picks from whatever was
// recorded last. That is why each strike tests for an empty list. The same position may be picked
// more than once.
Routine 角色_祝福::协程闪电链(int 次数) {
  co_await next_frame();
  for (int i = 0; i < 次数; ++i) {
    if (!记录周围敌人位置.empty()) 对象池::获得(池::闪电链, dice().pick(记录周围敌人位置));
    co_await seconds(dice().fraction(0.05f, 0.15f));
  }
}

void 角色_祝福::药星阵攻击时回复血量() {
  if (!是否触发药星阵 || 药星阵回复计时器.running()) return;
  药星阵回复计时器.start(药星阵回复时间);
  角色基础属性->回复生命值(kStarArrayHeal);
}

void 角色_祝福::重拳出击效果() {
  if (!是否装备祝福_重拳出击) return;
  // Every hit restarts the reset countdown, so only a pause of that length loses the count.
  重拳出击次数重置计时器.start(重拳出击次数重置时间);
  // The count goes up before the flag is tested, so hits during the active time are counted but do
  // not prolong it. 战斗状态倒计时 zeroes the count when the effect ends, and five new hits are needed.
  if (++记录重拳出击击中次数 < kHeavyFistHits || 是否触发重拳出击) return;
  是否触发重拳出击 = true;
  重拳出击持续计时器.start(重拳出击持续时间);
}

void 角色_祝福::爆燃之怒效果(敌人_基础属性& 敌人) {
  if (!是否装备羁绊_爆燃之怒) return;
  const Vec2 behind = 敌人.敌人通用脚本->敌人身后位置->position();
  // The flames start behind the enemy and fan out in the direction the hero faces.
  const float ahead = 角色基础属性->是否人物翻转() ? -180 : 0;
  for (int flames = dice().whole(3, 5); flames > 0; --flames) {
    对象池::获得(池::溅射火焰, behind, {.移动角度 = ahead + dice().whole(-44, 46)});
  }
}

void 角色_祝福::触发火焰之力效果(Vec2 敌人中心位置) {
  if (是否装备祝福_火焰之力) 对象池::获得(池::火焰范围伤害, 敌人中心位置);
}

// Critical hits.

void 角色_祝福::暴击击中敌人生成效果(Vec2 敌人中心位置, bool 是否骑宠攻击) {
  奋力一击效果();
  羁绊斩效果(敌人中心位置);
  灵能再生效果();
  if (是否骑宠攻击) 灭绝雷霆效果(敌人中心位置);
}

void 角色_祝福::奋力一击效果() {
  if (!是否装备祝福_奋力一击) return;
  奋力一击持续计时器.start(奋力一击持续时间);
  // Set and not added: further critical hits renew the duration but do not stack the value.
  奋力一击破甲数值 = 记录奋力一击破甲数值;
}

void 角色_祝福::羁绊斩效果(Vec2 位置) {
  if (!是否装备羁绊_斩) return;
  对象池::获得(池::斩, 位置, {.旋转角度 = dice().whole(0, 360)});
  // The sound draws from the cosmetic dice, which leaves the sequence of dice() as it was.
  音效控制器::播放剑冲刺(cosmetic_dice().fraction(0.4f, 0.7f));
}

void 角色_祝福::灵能再生效果() {
  if (!是否装备羁绊_灵能再生) return;
  log_debug("触发灵能再生");
  角色基础属性->回复生命值(角色基础属性->属性_最大生命值 * kCriticalHealShare);
}

void 角色_祝福::灭绝雷霆效果(Vec2 位置) {
  const Handle<Object> beast = 角色基础属性->角色技能->记录召唤神兽;
  // The cooldown starts only after a strike, so a critical hit without a beast does not use it up.
  if (!是否装备祝福_灭绝雷霆 || !beast || 灭绝雷霆冷却计时器.running()) return;
  beast->get<坐骑_控制>()->生成神兽雷击(位置);
  灭绝雷霆冷却计时器.start(灭绝雷霆冷却时间);
}

// Any damage to an enemy, whatever dealt it.

void 角色_祝福::任意击中敌人生成效果() {
  进入战斗();
  坚韧效果();
  赤焰效果();
}

void 角色_祝福::进入战斗() {
  是否脱战中 = false;
  脱战计时器.start(脱战时间);
}

void 角色_祝福::坚韧效果() {
  // Hits during the wait do not restart it: the hero must stay in combat for its whole length, and
  // 脱战计时器 running out cancels it.
  if (!是否装备祝福_坚韧 || 坚韧持续战斗计时器.running() || 是否触发坚韧) return;
  // Has to come before the start, because it stops this same countdown.
  坚韧效果消失();
  坚韧持续战斗计时器.start(坚韧持续战斗时间);
}

void 角色_祝福::赤焰效果() {
  if (!就绪(是否装备祝福_赤焰, 赤焰冷却计时器, 赤焰冷却时间)) return;
  赤焰持续计时器.start(赤焰持续时间);
  角色通用脚本->激活赤焰();
}

void 角色_祝福::击中满血敌人生成效果(Vec2 敌人中心位置) {
  if (就绪(是否装备祝福_剑阵, 剑阵冷却计时器, 剑阵冷却时间)) 对象池::获得(池::剑阵中心, 敌人中心位置);
}

void 角色_祝福::击中敌人生成效果(Vec2 敌人中心位置) {
  if (就绪(是否装备羁绊_荆棘球阵, 荆棘球阵冷却计时器, 荆棘球阵冷却时间)) 对象池::获得(池::荆棘球阵中心, 敌人中心位置);
}

void 角色_祝福::四环击破生成效果(Vec2 敌人中心位置, Object& 敌人) {
  四环剑心效果(敌人中心位置);
  // The object must carry 敌人_基础属性, for the result is dereferenced untested.
  雪落十三式效果(*敌人.get<敌人_基础属性>());
}

void 角色_祝福::四环剑心效果(Vec2 位置) {
  if (!是否装备祝福_四环剑心 || !percent_chance(四环剑心触发概率)) return;
  log_debug("生成爆破");
  对象池::获得(池::四环剑心爆炸, 位置);
}

void 角色_祝福::雪落十三式效果(敌人_基础属性& 敌人) {
  if (!是否装备祝福_雪落十三式 || !percent_chance(雪落十三式触发概率)) return;
  记录周围敌人位置 = 敌人.记录周围的敌人数量(position(), kSnowfallReach);
  // Borrows the chain's coroutine with a fixed two strikes, whatever the 雷霆 tags give.
  start(协程闪电链(kSnowfallStrikes));
}

// Spends the readiness. 战斗状态倒计时 sets the flag again when the cooldown ends, provided the bond is
// still worn.
void 角色_祝福::羁绊无情处决效果() {
  是否触发无情处决 = false;
  无情处决冷却计时器.start(角色基础属性->缩减后冷却(无情处决冷却时间));
}

}  // namespace ink
