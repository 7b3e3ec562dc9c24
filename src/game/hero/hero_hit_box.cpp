// What a hit box gathers each time it is switched on.
#include "game/hero/hero_hit_box.h"

#include <limits>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/assets/assets.h"
#include "game/assets/weapon.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/talents.h"
#include "game/mounts/mount_controller.h"
#include "game/percent.h"
#include "game/pool/object_pool.h"
#include "game/run/bonuses.h"

namespace ink {
namespace {

// Works out what a hit box carries for one activation. on_enable puts the template's values back,
// sets the collider's timers, finds the hero, and then gathers the attack, the weapon's effects
// and the blessings' effects, in that order. The steps write to shared fields, so a later one may
// replace or raise what an earlier one left. While the box is on, on_frame switches the collider
// by its timers.
constexpr float kFrostQiFreezeChance = 0.1f;
constexpr float kEternalFrostFreezeChance = 0.2f;
constexpr float kShadowLightExtraMarkTime = 1;

// Each row of hit_effects.inc expands into the registration of its base fields, so a row added
// there is described without a change here.
template <class Describer>
void describe_base_times(Describer& describer) {
#define LASTING(flag, time, base, seconds, operation, kind) describer.member(#base, &角色攻击碰撞::base);
#define TICKING(flag, time, base, seconds, damage, base_damage, amount, kind) \
  describer.member(#base, &角色攻击碰撞::base);                               \
  describer.member(#base_damage, &角色攻击碰撞::base_damage);
#include "game/hit_effects.inc"
}

}  // namespace

void 角色攻击碰撞::on_assembled() {
  碰撞体 = get<Collider>();
  // Only the 角色攻击数值 part of the component is kept. It is the template that on_enable restores.
  记录数值 = *this;
  记录击飞敌人方式 = 击飞敌人方式;
}

void 角色攻击碰撞::on_enable() {
  // The cast limits the reset to the carried values; what the spawner set, such as 传入攻击力, stays.
  static_cast<角色攻击数值&>(*this) = 记录数值;
  恢复效果时间();
  启动碰撞体计时();
  // Without a hero the box keeps its template values, and its collider timers already run.
  if (!读取角色脚本()) return;

  传入角色技能序号 = 角色基础属性->技能序号;
  计算攻击力();
  if (是否角色自身攻击()) 读取武器效果();
  读取祝福效果();
}

void 角色攻击碰撞::on_frame() {
  // Hiding comes first, so if a showing timer runs out in the same frame, the collider ends up on.
  if (隐藏碰撞体计时器.tick()) 碰撞体->set_enabled(false);
  if (延迟显示碰撞盒计时器.tick()) 碰撞体->set_enabled(true);
  if (造成持续伤害计时器.tick()) 碰撞体->set_enabled(true);
  if (是否角色攻击 && 角色基础属性) 是否击中跳跃 = 角色基础属性->角色通用操作->是否击中跳跃;
}

// The hero's flag is cleared only if this box had its own window open, so other boxes leave it
// alone.
void 角色攻击碰撞::on_disable() {
  // A swing that is cut short never reaches the event that closes its parry window.
  if (std::exchange(是否弹反状态, false) && 角色基础属性) 角色基础属性->是否弹反状态 = false;
}

// Must follow the template restore, which also writes these times. Starting afresh keeps the
// second that 读取祝福效果 adds to 光明印记时间 from piling up over activations.
void 角色攻击碰撞::恢复效果时间() {
#define LASTING(flag, time, base, seconds, operation, kind) time = base;
#define TICKING(flag, time, base, seconds, damage, base_damage, amount, kind) \
  time = base;                                                                \
  damage = base_damage;
#include "game/hit_effects.inc"
}

void 角色攻击碰撞::启动碰撞体计时() {
  // A length of 0 leaves a timer idle, so a box without a delay gets its collider at once in the
  // last line.
  隐藏碰撞体计时器.start(是否会自动隐藏碰撞体 ? 隐藏碰撞体时间 : 0);
  延迟显示碰撞盒计时器.start(是否延迟显示碰撞盒 ? 延迟显示碰撞盒时间 : 0);
  // A rest left over from the last activation must not switch the collider on in this one.
  造成持续伤害计时器.stop();
  if (碰撞体) 碰撞体->set_enabled(延迟显示碰撞盒计时器.idle());
}

bool 角色攻击碰撞::读取角色脚本() {
  if (!角色基础属性) 角色基础属性 = object().get_in_parents<角色_基础属性>();
  if (!角色基础属性) 角色基础属性 = find_hero();
  if (!角色基础属性) log_error("未找到标记为 '角色' 的对象！");
  return 角色基础属性;
}

// Sources run from weakest to strongest claim. A passed-in attack replaces everything before it,
// skill bonuses included, but still gains the ranged talent; a mount's attack replaces even that.
void 角色攻击碰撞::计算攻击力() {
  const 角色_祝福& blessings = *角色基础属性->角色祝福;
  记录传入攻击力 = 传入攻击力;
  记录当前祝福 = 当前祝福;

  攻击力 = 记录数值.攻击力;
  if (是否角色自身攻击()) 读取角色数值();
  if (是否祝福攻击 && 当前祝福) {
    // As a percentage, a value of 150 on a hero's attack of 200 gives 300; otherwise the value is
    // the attack itself.
    攻击力 = 是否祝福百分比攻击 ? whole_percent_of(当前祝福->物品数值, 角色基础属性->属性_当前攻击力)
                                : to_int(当前祝福->物品数值);
  }
  if (是否读取角色攻击力特效) {
    读取角色数值();
    if (攻击力特效倍数) 攻击力 = to_int(static_cast<float>(攻击力) * 攻击力特效增加倍数);
    if (是否技能伤害) 增加攻击力(static_cast<float>(blessings.祝福技能伤害加成));
  }
  // These bonuses compound: an attack of 100 raised by 20 and then by 10 percent ends at 132, not
  // 130.
  if (是否技能伤害) {
    if (blessings.是否触发法力增幅) 增加攻击力(blessings.法力增幅百分比加成);
    增加攻击力(天赋祝福加成::天赋增加技能攻击力);
  }
  if (是否传入攻击力) 攻击力 = 传入攻击力;
  if (!是否近战伤害) 增加攻击力(角色基础属性->角色天赋->天赋远程伤害加成);
  if (是否骑宠攻击 && 坐骑通用脚本) {
    攻击力 = 坐骑通用脚本->get<坐骑_控制>()->当前攻击力;
    读取坐骑数值();
  }
}

void 角色攻击碰撞::增加攻击力(float 百分比) {
  // Critical hits multiply one another for as long as an effect lasts, so this can overflow.
  const std::int64_t raised = std::int64_t{攻击力} + whole_percent_of(百分比, 攻击力);
  // An attack of 2,000,000,000 raised by 50 percent would be 3,000,000,000, and stops at
  // 2,147,483,647.
  攻击力 = static_cast<int>(std::min<std::int64_t>(raised, std::numeric_limits<int>::max()));
}

void 角色攻击碰撞::读取角色数值() {
  const 角色_基础属性& hero = *角色基础属性;
  攻击力 = hero.属性_当前攻击力;
  护甲穿透 = hero.属性_当前护甲穿透 + to_int(hero.角色祝福->奋力一击破甲数值);
  暴击率 = hero.属性_当前暴击率;
  暴击伤害百分比 = hero.属性_当前暴击伤害百分比;
  // Has to come after the hero's own rate is read, or that would overwrite the 100.
  if (是否角色自身攻击() && hero.是否触发连击buff效果 && hero.武器连击->连击buff效果类型 == "暴击") 暴击率 = 100;
}

void 角色攻击碰撞::读取坐骑数值() {
  const 坐骑_控制& mount = *坐骑通用脚本->get<坐骑_控制>();
  暴击率 = mount.当前暴击率;
  护甲穿透 = mount.当前护甲穿透;
  if (mount.坐骑物品) 坐骑名称 = mount.坐骑物品->坐骑名称;
}

void 角色攻击碰撞::读取武器效果() {
  const 角色_基础属性& hero = *角色基础属性;
  // Effects joined with |= keep what the template already grants, while the plain assignments
  // further down let the weapon alone decide, and clear the value when there is none.
  是否有灼烧效果 |= hero.角色神兽祝福->触发神兽之炎效果();
  是否有冰霜冻结效果 |= hero.角色神兽祝福->触发神兽之瞳效果();
  是否有破甲效果 |= hero.是否剑阵赋值破甲;
  const 枪* weapon = hero.当前武器;
  是否有累计击中效果 = weapon && weapon->是否有累计击中效果;
  是否有连击效果 = weapon && weapon->是否有连击效果;
  连击效果类型 = weapon ? weapon->连击效果类型 : "";
  if (hero.是否触发连击buff效果) 读取连击buff效果();

  if (!weapon) return;
  加上(*weapon);
  if (weapon->是否有四环效果) {
    是否有四环效果 = true;
    环效果类型 = weapon->环效果类型;
    环效果最大数量 = weapon->环效果最大数量;
    是否有环特效在敌人身上出现 = weapon->是否有环特效在敌人身上出现;
    是否环效果有冷却 = weapon->是否环效果有冷却;
  }
}

void 角色攻击碰撞::读取连击buff效果() { 触发(角色基础属性->武器连击->连击buff效果类型); }

void 角色攻击碰撞::读取祝福效果() {
  const 角色_祝福& blessings = *角色基础属性->角色祝福;
  if (是否祝福攻击 && 种类() == 池::冰霜剑气) 是否有冰霜冻结效果 |= dice().chance(kFrostQiFreezeChance);
  if (是否骑宠攻击) 是否有灼烧效果 |= percent_chance(blessings.灵火燎原触发概率);
  是否有破甲效果 |= blessings.是否触发重拳出击;
  if (blessings.是否装备羁绊_永恒冰霜) 是否有冰霜冻结效果 |= dice().chance(kEternalFrostFreezeChance);
  if (blessings.是否装备祝福_光明印记) 是否有光明印记效果 |= percent_chance(blessings.光明印记触发概率);
  if (blessings.是否装备羁绊_幽影之光) {
    // With this bond a 幽灵体 marks without a roll; other kinds keep the result of the roll above.
    是否有光明印记效果 |= 种类() == 池::幽灵体;
    光明印记时间 += kShadowLightExtraMarkTime;
  }
}

void 角色攻击碰撞::触发炎爆(std::string 传入触发炎爆) {
  // on_enable resets both flags, so waiting a frame keeps an activation in the current frame from
  // wiping them.
  after(next_frame(), [this, skill = std::move(传入触发炎爆)] {
    是否触发炎爆 |= skill == "炎爆术";
    是否触发大炎爆 |= skill == "大炎爆术";
  });
}

INK_DESCRIBE(角色攻击碰撞, describer.inherit<命中效果>();
             describe_base_times(describer), 攻击力, 护甲穿透, 暴击率, 暴击伤害百分比, 是否角色攻击, 是否角色远程攻击,
             是否近战伤害, 是否祝福攻击, 是否祝福百分比攻击, 是否读取角色攻击力特效, 攻击力特效倍数, 攻击力特效增加倍数,
             是否传入攻击力, 是否技能伤害, 是否手动传入技能序号, 是否骑宠攻击, 当前祝福, 传入攻击力, 手动传入技能序号,
             坐骑通用脚本, 是否不对敌人造成伤害, 是否摧毁可破坏层, 是否火刃掌标记, 击中特效类型, 是否可以击飞敌人,
             击飞敌人方式, 击飞敌人力度, 基础吸血倍数, 是否会造成持续伤害, 造成持续伤害时间, 是否会自动隐藏碰撞体,
             隐藏碰撞体时间, 是否延迟显示碰撞盒, 延迟显示碰撞盒时间, 是否击中返回对象池, 最大穿透数量, 弹反生成位置);

}  // namespace ink
