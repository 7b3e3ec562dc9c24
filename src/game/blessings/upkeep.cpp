// What blessings do as time passes: every countdown, and what happens when it runs out.
#include "game/blessings/hero_blessings.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_stats.h"
#include "game/percent.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

constexpr float kRegenerationSpeedShare = 0.1f;
constexpr float kRegenerationHeal = 1;

}  // namespace

void 角色_祝福::on_frame() {
  // These countdowns only block a repeat, so nothing happens when they end. Those whose end has a
  // consequence are ticked in the methods below.
  for (Countdown* cooldown :
       {&灭绝雷霆冷却计时器, &冰霜领域冷却计时器, &剑气冷却计时器, &最后曙光冷却计时器, &疾行庇佑冷却计时器,
        &赤焰冷却计时器, &迅影斩击冷却计时器, &盗吞兽冷却计时器, &复仇火焰冷却计时器, &剑痕冷却计时器,
        &追魂影步冷却计时器, &风之奔袭冷却计时器, &伴生雷球冷却计时器, &双生护体冷却计时器, &毒爆冷却计时器,
        &剑阵冷却计时器, &荆棘球阵冷却计时器, &闪电链计时器, &药星阵回复计时器}) {
    cooldown->tick();
  }
  护盾倒计时();
  召唤物倒计时();
  属性加成倒计时();
  再生倒计时();
  战斗状态倒计时();
}

void 角色_祝福::护盾倒计时() {
  // 寒冰护盾消失 starts the cooldown that the next line ticks, so the cooldown begins in the same frame.
  if (寒冰护盾持续计时器.tick()) 寒冰护盾消失();
  if (寒冰护盾冷却计时器.tick()) 寒冰护盾效果();
  if (最后曙光持续计时器.tick()) 最后曙光护盾消失();
  if (双生护体护盾持续计时器.tick()) 双生护体护盾消失();
}

void 角色_祝福::召唤物倒计时() {
  if (幽灵体冷却计时器.tick()) 幽灵体效果();
  if (虚幻灵兽冷却计时器.tick()) 虚幻灵兽效果();
  if (赤焰持续计时器.tick()) 角色通用脚本->隐藏赤焰();
  if (盗吞兽持续计时器.tick()) 盗吞兽消失();
  if (伴生雷球持续计时器.tick()) 伴生雷球消失();
}

void 角色_祝福::属性加成倒计时() {
  // The bonus must be 0 before the refresh, or the stat would be worked out with the expired
  // value. The member pointer names the stat that the bonus belongs to.
  const auto expire = [this](int& bonus, void (角色_基础属性::*refresh)()) {
    bonus = 0;
    (*角色基础属性.*refresh)();
  };
  if (疾风之心持续计时器.tick()) expire(疾风之心攻击力加成, &角色_基础属性::角色攻击力赋值);
  if (保命技巧持续计时器.tick()) expire(保命技巧生命偷取加成, &角色_基础属性::角色生命偷取赋值);
  if (掠夺之力持续计时器.tick()) expire(掠夺之力攻击力加成, &角色_基础属性::角色攻击力赋值);
  if (疾行庇佑持续计时器.tick()) expire(疾行庇佑速度加成, &角色_基础属性::角色移动速度赋值);
  if (风之奔袭持续计时器.tick()) {
    expire(风之奔袭速度加成, &角色_基础属性::角色移动速度赋值);
    expire(风之奔袭暴击率加成, &角色_基础属性::角色暴击率赋值);
  }
  if (奋力一击持续计时器.tick()) 奋力一击破甲数值 = 0;
}

void 角色_祝福::再生倒计时() {
  // At full HP the heal countdown stays off. A later hurt starts the waiting time again through
  // 羁绊再生效果, and healing resumes from there.
  const auto heal_again = [this] {
    if (角色基础属性->属性_当前生命值 < 角色基础属性->属性_最大生命值) 再生回复生命值计时器.start(再生回复生命值时间);
  };
  if (再生没有收到伤害计时器.tick()) {
    // Granted after the wait without a hurt, and kept at full HP too, until 再生中断 sets it to 0.
    再生移动速度加成 = 角色基础属性->属性_基础移动速度 * kRegenerationSpeedShare;
    角色基础属性->角色移动速度赋值();
    heal_again();
  }
  if (再生回复生命值计时器.tick()) {
    角色基础属性->回复生命值(kRegenerationHeal);
    heal_again();
  }
}

void 角色_祝福::战斗状态倒计时() {
  // The tick stands first in the condition so that the cooldown keeps running while the bond is
  // not worn.
  if (无情处决冷却计时器.tick() && 是否装备羁绊_无情处决) 是否触发无情处决 = true;
  if (坚韧持续战斗计时器.tick()) {
    是否触发坚韧 = true;
    坚韧护甲加成 = 记录坚韧护甲加成;
    角色基础属性->角色护甲赋值();
  }
  // Every hit given or taken restarts this countdown, so it ends only after a quiet spell, and the
  // armour bonus goes with it.
  if (脱战计时器.tick()) {
    是否脱战中 = true;
    坚韧效果消失();
  }
  if (重拳出击持续计时器.tick()) {
    记录重拳出击击中次数 = 0;
    是否触发重拳出击 = false;
  }
  if (重拳出击次数重置计时器.tick()) 记录重拳出击击中次数 = 0;
  if (凝视冷却计时器.tick()) 凝视效果();
  if (怒气之刃持续计时器.tick()) 是否触发怒气之刃 = false;
  if (虚空子弹持续计时器.tick()) {
    是否触发虚空子弹 = false;
    // The cooldown starts when the active time ends, shortened by the hero's cooldown reduction.
    虚空子弹冷却计时器.start(角色基础属性->缩减后冷却(虚空子弹冷却时间));
  }
  虚空子弹冷却计时器.tick();
}

void 角色_祝福::幽灵体效果() {
  if (!是否装备祝福_幽灵体) return;
  对象池::获得(池::烟雾出现, position());
  幽灵体冷却计时器.start(幽灵体冷却时间);
  对象池::获得(池::幽灵体, position())->set_local_scale({角色基础属性->是否人物翻转() ? -1 : 1, 1});
}

void 角色_祝福::虚幻灵兽效果() {
  if (!是否装备羁绊_虚幻灵兽) return;
  虚幻灵兽冷却计时器.start(虚幻灵兽冷却时间);
  // The bound is inclusive: one beast without any power of 造物, two with one power.
  for (int i = 0; i <= 造物本源之力数量(); ++i) {
    对象池::获得(池::虚幻灵兽, 角色基础属性->中点() + kRight * dice().fraction(-0.5f, 0.5f));
  }
}

/// Marks one of the companions of the enemy that was hit last.
void 角色_祝福::凝视效果() {
  // Restarted before the search, so a round that finds nobody to mark does not end the cycle.
  if (是否装备祝福_凝视) 凝视冷却计时器.start(角色基础属性->缩减后冷却(凝视冷却时间));
  const Handle<Object> holder = 角色基础属性->记录敌人当前对象池;
  if (!holder) return;
  std::vector<敌人_负面效果*> enemies;
  for (const Object* child : holder->child_span()) {
    // Children without a status component are skipped, which can leave the list empty; picking
    // from it is then avoided below.
    if (const auto status = child->get<敌人_负面效果>()) enemies.push_back(status);
  }
  if (!enemies.empty()) dice().pick(enemies)->触发凝视标记();
}

void 角色_祝福::坚韧效果消失() {
  坚韧持续战斗计时器.stop();
  是否触发坚韧 = false;
  坚韧护甲加成 = 0;
  角色基础属性->角色护甲赋值();
}

void 角色_祝福::盗吞兽消失() {
  是否触发盗吞兽 = false;
  // The handle is cleared as the devourer goes back to the pool, so that the next trigger takes a
  // new one instead of holding on to this one.
  对象池::返回(池::盗吞兽, std::exchange(记录盗吞兽, nullptr));
  盗吞兽攻击力加成 = 0;
  角色基础属性->角色攻击力赋值();
}

void 角色_祝福::伴生雷球消失() {
  // Each orb is returned before its entry is removed, until the list is empty and ready for the
  // next dash.
  for (; !记录伴生雷球.empty(); 记录伴生雷球.pop_back()) 对象池::返回(池::伴生雷球, 记录伴生雷球.back());
}

}  // namespace ink
