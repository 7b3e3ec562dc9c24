/*
 * Turns the contacts of an enemy's trigger into damage on the hero or a mount, and into the end or
 * parry of a projectile. A box copies its numbers from its owner on activation and again in
 * set_owner. Activation clears the owner of a pooled copy, so the owner must be set after the copy
 * is taken, as take_enemy_attack does. First contact is sorted by tag, and lasting contact repeats
 * the damage on a countdown. Both ask can_hurt_hero before hurting the hero.
 */
#include "game/enemies/enemy_hit_box.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/enemies/burst.h"
#include "game/enemies/enemy.h"
#include "game/enemies/mover.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pool/ending.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"

namespace ink {
namespace {

using Impact = 敌人攻击碰撞::Impact;

/// Whether an impact is the end of a projectile that ends so. Any other flies on. Meeting an air wall is no impact on
/// the hero, her attack or the ground.
bool is_spent_by(const 弹丸结局& ending, Impact impact) {
  if (!impact.hero && !impact.hero_attack && !impact.ground) return ending.是否撞墙爆开;
  return (impact.hero && ending.是否击中角色爆开) || (impact.hero_attack && ending.是否被攻击爆开) ||
         (impact.ground && ending.是否触地爆开);
}

}  // namespace

// Keeps the template's values before an owner or a touch overwrites them. on_enable restores from
// these, so it relies on this having run.
void 敌人攻击碰撞::on_create() {
  记录攻击力 = 攻击力;
  记录护甲穿透 = 护甲穿透;
  记录负面效果伤害 = 负面效果伤害;
  记录是否有负面效果 = 是否有负面效果;
  记录负面效果名称 = 负面效果名称;
}

void 敌人攻击碰撞::on_enable() {
  if (是否自动隐藏碰撞盒) {
    switch_collider(true);
    隐藏碰撞盒计时器.start(隐藏碰撞盒时间);
  }
  // Comes second so that the delay wins when both are set. Both countdowns start together: with
  // times 1 and 4 the collider is on for 3.
  if (是否延迟显示碰撞盒) {
    switch_collider(false);
    延迟显示碰撞盒计时器.start(延迟显示碰撞盒时间);
  }
  // A pooled copy keeps nothing of whoever fired it last.
  if (对象池::种类(object())) {
    敌人基础属性 = nullptr;
    outlives_owner_ = false;
    攻击力 = 记录攻击力;
    护甲穿透 = 记录护甲穿透;
    负面效果伤害 = 记录负面效果伤害;
  }
  // Does nothing for a pooled copy, whose owner was just cleared. A box with a fixed owner picks
  // up that enemy's present attack here.
  攻击力和护甲穿透赋值();
  // Restored on every activation, pooled or not, because touch_hero may have written the owner's
  // effect over it.
  是否有负面效果 = 记录是否有负面效果;
  负面效果名称 = 记录负面效果名称;
}

void 敌人攻击碰撞::on_frame() {
  if (隐藏碰撞盒计时器.tick()) switch_collider(false);
  if (延迟显示碰撞盒计时器.tick()) switch_collider(true);
  一直造成伤害计时器.tick();
}

void 敌人攻击碰撞::switch_collider(bool on) { get<Collider>()->set_enabled(on); }

void 敌人攻击碰撞::刷新攻击碰撞体大小(Vec2 偏移, Vec2 大小) {
  const auto box = get<BoxCollider>();
  box->offset = 偏移;
  box->size = 大小;
}

void 敌人攻击碰撞::set_owner(敌人_基础属性* owner) {
  敌人基础属性 = owner;
  攻击力和护甲穿透赋值();
}

void 敌人攻击碰撞::outlive(敌人_基础属性& owner) {
  set_owner(&owner);
  outlives_owner_ = true;
}

// Without an owner the last numbers stand, which is what an outlived box hurts with. The order
// matters: attack 20 at multiplier 1.5 gives 30, and a share of 0.3 is then taken from that 30,
// giving 9.
void 敌人攻击碰撞::攻击力和护甲穿透赋值() {
  if (!敌人基础属性) return;
  攻击力 = to_int(攻击力倍数 * 敌人基础属性->属性_攻击力);
  护甲穿透 = 敌人基础属性->属性_护甲穿透;
  负面效果伤害 = to_int(负面效果伤害的攻击力倍数 * 攻击力);
}

void 敌人攻击碰撞::on_trigger_enter(Object& other) {
  if (other.has_tag(标签::角色攻击碰撞)) {
    const auto attack = other.get<角色攻击碰撞>();
    if (!attack || !attack->是否角色攻击) return;
    是否近战弹反抵消伤害 = false;
    击中返回对象池({.hero_attack = true});
  } else if (other.has_tag(标签::角色)) {
    // A box that cannot hurt the hero passes through and is not ended by the contact.
    if (can_hurt_hero()) touch_hero(other);
  } else if (other.has_tag(标签::地面)) {
    if (是否触碰地面返回对象池) 击中返回对象池({.ground = true});
  } else if (other.has_tag(标签::空气墙)) {
    击中返回对象池({});
  } else if (other.has_tag(标签::坐骑)) {
    if (const auto mount = other.get<坐骑_控制>()) mount->被敌人攻击碰撞(攻击力, 护甲穿透);
    // Counts as hero and ground at once, so a projectile that bursts on either one bursts on a
    // mount.
    击中返回对象池({.hero = true, .ground = true});
  }
}

void 敌人攻击碰撞::on_trigger_stay(Object& other) {
  if (!是否会一直造成伤害 || 一直造成伤害计时器.running() || !other.has_tag(标签::角色) || !can_hurt_hero()) return;
  角色受伤(other);
  const auto stats = other.get<角色_基础属性>();
  // Read after the damage, so a hero whom this very hit killed is not bounced.
  if (是否障碍物 && !stats->是否死亡 && !stats->是否无敌状态) other.get<角色_通用操作>()->击中跳跃(1);
  一直造成伤害计时器.start(一直造成伤害时间);
}

void 敌人攻击碰撞::on_trigger_exit(Object& other) {
  // Stopping the countdown lets a hero who steps back in be hurt without waiting out the rest of
  // it.
  if (other.has_tag(标签::角色)) 一直造成伤害计时器.stop();
}

// Either of the two muting flags overrides everything else. Otherwise there must be a living
// owner, a hazard, or leave to outlive the owner.
bool 敌人攻击碰撞::can_hurt_hero() const {
  return !是否近战弹反抵消伤害 && !是否不对角色造成伤害 && (敌人基础属性 || 是否障碍物 || outlives_owner_);
}

void 敌人攻击碰撞::touch_hero(Object& hero) {
  if (敌人基础属性 && !是否障碍物) {
    敌人基础属性->触发对角色造成伤害倒计时();
    // The owner's effect replaces the box's own, and has to do so before 角色受伤 sends it. If the
    // owner has none, the box's stands.
    if (敌人基础属性->是否有负面效果) {
      是否有负面效果 = true;
      负面效果名称 = 敌人基础属性->负面效果名称;
    }
  }
  角色受伤(hero);
  击中返回对象池({.hero = true});
}

void 敌人攻击碰撞::角色受伤(Object& 角色) {
  // A box that was on from the start was enabled before its owner had any stats.
  if (攻击力 == 0 && !是否障碍物) 攻击力和护甲穿透赋值();
  角色.get<角色_基础属性>()->角色受伤({.传入是否击飞 = 是否可以击飞角色,
                                       .传入是否近战可弹反攻击 = 是否近战可弹反攻击,
                                       .传入敌人攻击力 = 攻击力,
                                       .传入敌人护甲穿透 = 护甲穿透,
                                       .传入是否有负面效果 = 是否有负面效果,
                                       .传入负面效果名称 = 负面效果名称,
                                       .传入负面效果持续时间 = 负面效果持续时间,
                                       .传入负面效果伤害 = 负面效果伤害,
                                       .传入是否真实伤害 = 是否真实伤害,
                                       .传入敌人基础属性 = 敌人基础属性,
                                       .传入是否近战攻击 = 是否近战攻击,
                                       .传入是否火焰攻击 = 是否火焰攻击,
                                       .传入是否毒素攻击 = 是否毒素攻击});
}

void 敌人攻击碰撞::击中返回对象池(Impact impact) {
  const 弹丸结局* ending = ending_of(object());
  // An object without an ending is left as it is, neither burst nor parried.
  if (!ending) return;
  const bool parried = impact.hero_attack && ending->是否可被弹反;
  if (is_spent_by(*ending, impact)) burst(object());
  if (parried) be_parried();
}

void 敌人攻击碰撞::be_parried() {
  场景控制器::子弹时间(0.2f, 0.5f);
  场景控制器::播放弹反特效和音效(position());
  // Any kind marked 是否可被弹反 must therefore carry this mover.
  get<自动移动>()->被弹反();
}

Handle<Object> take_enemy_attack(敌人_基础属性& owner, 池 kind, Vec2 position, const 取用参数& options) {
  const Handle<Object> attack = 对象池::获得(kind, position, options);
  if (!attack) return {};
  // One attack may hold several boxes, and each needs the owner for its own numbers. Callers get
  // an empty handle when the pool gives nothing.
  for (敌人攻击碰撞* box : attack->all_in_children<敌人攻击碰撞>()) box->set_owner(&owner);
  return attack;
}

COMPONENT(敌人攻击碰撞, 敌人基础属性, 攻击力, 护甲穿透, 攻击力倍数, 是否障碍物, 是否不对角色造成伤害, 是否近战攻击,
          是否近战可弹反攻击, 是否火焰攻击, 是否毒素攻击, 是否真实伤害, 是否可以击碎平台, 是否近战弹反抵消伤害,
          是否可以击飞角色, 是否有负面效果, 负面效果名称, 负面效果持续时间, 负面效果伤害, 负面效果伤害的攻击力倍数,
          是否延迟显示碰撞盒, 延迟显示碰撞盒时间, 是否自动隐藏碰撞盒, 隐藏碰撞盒时间, 是否会一直造成伤害,
          一直造成伤害时间, 是否触碰地面返回对象池);

}  // namespace ink
