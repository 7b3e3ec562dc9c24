/*
 * Flies pooled pickups to the hero and works out how many to release. The release functions take
 * an object from the pool and give it a target; on_enable has launch reset the flight, on_frame
 * waits out the delay and then steers, and a touch by the hero runs the subclass's collect before
 * the object goes back to the pool. Since objects are reused, whatever a flight changes must be
 * set again at the next launch.
 */
#include "game/world/drops.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// Within this distance a drop heads straight for its target; further off, it curves.
constexpr float kHomingDistance = 0.5f;
constexpr int kOrbAmount = 5;

struct Resource {
  std::string_view name;
  void (*add)(int);
};
// A pickup finds its adder by exact name. One whose 资源名称 is not listed adds nothing, though its
// sound still plays.
constexpr Resource kResources[] = {{"银子", 资源状态::刷新银子文本},
                                   {"灵性", 资源状态::刷新灵性文本},
                                   {"血瓶碎片", 资源状态::刷新血瓶碎片文本},
                                   {"零件", 资源状态::刷新零件文本}};

}  // namespace

// Recorded once, before any flight sets the scale to 0; launch restores it from here.
void FlyingDrop::on_create() { 记录重力 = get<Body>()->gravity_scale; }

void FlyingDrop::launch(Vec2 velocity, float delay, float flying_speed) {
  get<Body>()->gravity_scale = 记录重力;
  get<Body>()->velocity = velocity;
  前往目标计时器.start(delay);
  是否前往目标 = false;
  当前移动速度 = flying_speed;
  object().set_rotation(0);
}

void FlyingDrop::on_frame() {
  if (前往目标计时器.tick()) {
    是否前往目标 = true;
    get<Body>()->velocity = {};
    get<Body>()->gravity_scale = 0;
  }
  if (!是否前往目标 || !传入目标位置 || frame_time() == 0) return;

  const Vec2 way = 传入目标位置->position() - position();
  // The share of the remaining angle turned in this frame: all of it within 0.5 units, a quarter
  // at 2 units, so a target 80 degrees off turns it by 20. The max also keeps a distance of zero
  // out of the division.
  const float share = kHomingDistance / std::max(length(way), kHomingDistance);
  object().set_rotation(object().rotation() + share * angle_between(object().rotation(), angle_of(way)));
  object().translate(object().right() * 当前移动速度 * frame_time());
}

void FlyingDrop::on_trigger_stay(Object& other) {
  if (!是否前往目标 || !other.has_tag(标签::角色)) return;
  // Cleared first, so a further contact in the same step cannot collect it twice.
  是否前往目标 = false;
  对象池::获得(池::白点扩散效果, position());
  collect();
  对象池::返回(&object());
}

void 资源::on_enable() {
  // Reset at each enabling, so whoever wants a pickup only for show must set the flag after this
  // has run.
  是否不刷新文本 = false;
  const float up = 跳跃速度 + dice().whole(-1, 3);
  const float sideways = dice().whole(-2, 2);
  const float delay = 前往目标时间 + dice().fraction(-0.1f, 0.1f);
  launch({sideways, up}, delay, 移动速度 + dice().whole(-3, 8));
}

void 资源::collect() {
  for (const Resource& resource : kResources) {
    if (resource.name == 资源名称 && !是否不刷新文本) resource.add(1);
  }
  音效控制器::播放获得资源音效();
}

能量特效::能量特效() {
  移动速度 = 5;
  前往目标时间 = 0.5f;
  跳跃速度 = 50;
}

void 能量特效::on_enable() { launch(kUp * 跳跃速度, 前往目标时间, 移动速度); }

// The gain goes to this hero, not to whatever object touches the orb. Null also clears the target,
// and the orb then stays in the air.
void 能量特效::传入角色脚本(角色_基础属性* 传入角色基础属性) {
  角色基础属性 = 传入角色基础属性;
  传入目标位置 = 角色基础属性 ? 角色基础属性->角色中点位置 : nullptr;
}

void 能量特效::collect() {
  if (!角色基础属性) return log_warning("{} 不属于任何角色", name());
  std::string text = "+" + to_text(kOrbAmount);
  if (是否能量特效) 角色基础属性->回复能量条(kOrbAmount);
  if (是否天王特效) 角色基础属性->回复生命值(kOrbAmount);
  if (是否修罗特效) {
    ++角色基础属性->修罗雕像增加攻击力;
    角色基础属性->角色攻击力赋值();
    text = translate("攻击力") + "+1";
  }
  if (是否显示文本) 对象池::获得(池::伤害文本, 角色基础属性->角色通用脚本->头顶位置->position(), {.传入文本 = text});
}

// For a count of 10, a drop stat of 50 and realm 2, the bonus is 5 and the result (10 + 5) * 2 =
// 30. Without a hero the bonus is 0, but the realm still multiplies.
int with_drop_bonus(int count) {
  const auto hero = find_hero();
  if (!hero) log_warning("掉落资源时找不到角色");
  const int bonus = hero ? to_int(hero->属性_当前掉落资源 * count * 0.01f) : 0;
  return 局内状态::当前难度 * (count + bonus);
}

int 生成掉落资源数量(int 传入初始掉落数量) {
  const auto hero = find_hero();
  const int from_pot = hero ? to_int(hero->角色祝福->贪婪之壶效果(传入初始掉落数量)) : 0;
  return with_drop_bonus(传入初始掉落数量 + from_pot);
}

void release_resources(池 kind, int count, Vec2 source) {
  const auto hero = find_hero();
  for (int i = 0; i < count; ++i) {
    const Handle<Object> pickup = 对象池::获得(kind, source + Vec2(dice().fraction(-0.3f, 0.3f), 1));
    if (pickup) pickup->get<资源>()->传入角色脚本(hero ? hero->角色中点位置 : nullptr);
  }
}

void release_orb(池 kind, Vec2 where, 角色_基础属性* hero) {
  if (const Handle<Object> orb = 对象池::获得(kind, where)) orb->get<能量特效>()->传入角色脚本(hero);
}

COMPONENT(FlyingDrop, 传入目标位置, 移动速度, 前往目标时间, 跳跃速度, 是否前往目标);
COMPONENT_OF(资源, FlyingDrop, 资源名称, 是否不刷新文本);
COMPONENT_OF(能量特效, FlyingDrop, 是否能量特效, 是否修罗特效, 是否天王特效, 是否显示文本);

}  // namespace ink
