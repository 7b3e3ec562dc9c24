/*
 * The robots, the turret and the cannon share one cycle: a fan scan looks for an enemy, a
 * countdown sets the beat, and the shot is taken from the pool and told its skill slot. The robots
 * scan and shoot in the frame and follow their hero in the late frame. The turret's shot and its
 * return to the pool hang on events of its skeleton. The trap and the field work by trigger
 * instead, and list who is inside so that on_disable can undo their effects on anyone who has not
 * left.
 */
#include "game/summons/mechanic_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/blessings/hero_blessings.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_hit_box.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/sound/sound_controller.h"
#include "game/summons/fan_detection.h"
#include "game/summons/skill_objects.h"

namespace ink {
namespace {

/// The turret's first look comes a second after it is put down, whatever its interval.
constexpr float kTurretFirstLook = 1;
/// Beyond this distance a robot turns to face the way its hero faces.
constexpr float kTurnDistance = 3;
/// How far a railgun field slows what it holds.
constexpr float kFieldSlow = 0.6f;
constexpr float kHalfTurn = 180;

// Passes over a null shot and one without a hit box, so callers can hand it the pool's result
// unchecked.
void tell_slot(const Handle<Object>& shot, int slot) {
  if (const auto box = shot ? shot->get_in_children<角色攻击碰撞>() : Handle<角色攻击碰撞>{})
    box->手动传入技能序号 = slot;
}

Handle<Object> first_seen(const Object& self, Vec2 from, float angle, float reach, int rays, LayerMask layers) {
  return 扇形检测{from, facing_of(self), angle, reach, rays, layers}.第一个敌人();
}

/// Where a robot trails its hero: behind, whichever way it faces, and above.
void trail(Object& robot, const Object* hero, float behind, float above, float share) {
  if (!hero) return;
  const float facing = hero->local_scale().x;
  // A scale of zero tells no side, so the robot keeps both its place and its facing.
  if (facing == 0) return;
  const Vec2 at = hero->position();
  // For a hero at (10, 0) facing right, 3 behind and 2 above give (7, 2); facing left they give
  // (13, 2).
  const Vec2 goal{facing > 0 ? at.x - behind : at.x + behind, at.y + above};
  // Covers a share of the gap that is left, so it slows as it closes in. The clamp keeps a share
  // above 1, as a frame longer than a second would give, from carrying it past the goal.
  robot.set_position(robot.position() + (goal - robot.position()) * std::clamp(share, 0.0f, 1.0f));
  if (distance(robot.position(), at) > kTurnDistance) robot.set_local_scale({facing > 0 ? 1.0f : -1.0f, 1});
}

// Gives a null handle both for an object without the enemy tag and for a tagged one without the
// component, so callers need one test.
Handle<敌人_基础属性> enemy_on(const Object& other) {
  return other.has_tag(标签::敌人) ? other.get<敌人_基础属性>() : Handle<敌人_基础属性>{};
}

// Drops dead handles along with the object named. Called before an object is added, it keeps each
// one in the list once, however often it enters.
bool forget(std::vector<Handle<Object>>& inside, const Object& other) {
  return std::erase_if(inside, [&](const Handle<Object>& each) { return !each || each.get() == &other; }) > 0;
}

}  // namespace

// Both robots.

void 机械师机器人::on_create() {
  // Kept apart because come_out overwrites the working distance and height each time the copy is
  // taken.
  模板向后的距离 = 向后的距离;
  模板高度 = 高度;
}

void 机械师机器人::come_out(Vec2 behind, Vec2 above, bool whole) {
  // From the template's place, so that a copy taken again and again does not wander off.
  const float stray = whole ? static_cast<float>(dice().whole(static_cast<int>(behind.x), static_cast<int>(behind.y)))
                            : dice().fraction(behind.x, behind.y);
  // A template distance of 3 with a stray of -1 gives 2; the next time out the sum starts from 3
  // again.
  向后的距离 = 模板向后的距离 + stray;
  高度 = 模板高度 + dice().fraction(above.x, above.y);
  攻击计时器.start(攻击时间);
}

Handle<Object> 机械师机器人::look() const {
  return first_seen(object(), position(), 扇形角度, 扇形半径, 射线数量, 敌人);
}

// The qualified name reaches the free function, which the member of the same name hides here.
void 机械师机器人::trail(float share) { ::ink::trail(object(), 获取位置.get(), 向后的距离, 高度, share); }

COMPONENT(机械师机器人, 向后的距离, 高度, 扇形角度, 扇形半径, (射线数量, at_least(2)), 敌人, 攻击时间);

// The follower robot.

void 跟随机器人::on_enable() {
  come_out({-1, 1}, {-0.5f, 0.8f}, true);
  // Forgets the enemy of an earlier life, so that a copy taken again does not shoot before its own
  // fan has seen something.
  检测敌人位置 = {};
}

void 跟随机器人::扇形检测敌人() {
  const Handle<Object> seen = look();
  是否前方有敌人 = seen != nullptr;
  if (seen) 检测敌人位置 = seen;
}

void 跟随机器人::on_frame() {
  if (角色状态::是否角色死亡) return;
  扇形检测敌人();
  if (攻击计时器.tick()) {
    // Restarted before the shot is tried, so the beat goes on even when there is nothing to shoot
    // at.
    攻击计时器.start(攻击时间);
    记录距离最近的敌人函数(position());
  }
}

void 跟随机器人::记录距离最近的敌人函数(Vec2 物体位置) {
  if (!检测敌人位置) return;
  // The nearest of the group that the enemy seen belongs to; one at the top of the scene is a group of its own.
  Object* holder = 检测敌人位置->parent();
  const std::vector<Object*> group = holder ? holder->children() : std::vector<Object*>{检测敌人位置.get()};
  // Nothing to choose from; going on would use a null `nearest` below.
  if (group.empty()) {
    记录最近的敌人 = {};
    return;
  }
  Object* nearest = nullptr;
  float shortest = 0;
  for (Object* each : group) {
    const float away = distance(each->position(), 物体位置);
    // The first one is taken whatever its distance. On a tie the earlier one stays: distances of
    // 4, 2 and 2 pick the second.
    if (nearest && away >= shortest) continue;
    nearest = each;
    shortest = away;
  }
  记录最近的敌人 = nearest;
  const float angle = angle_of(nearest->position() - position());
  const Vec2 from = 攻击生成点 ? 攻击生成点->position() : position();
  tell_slot(对象池::获得(池::跟随机器人子弹, from, {.移动角度 = angle}), 技能序号);
  音效控制器::播放跟随机器人子弹();
}

COMPONENT_OF(跟随机器人, 机械师机器人, 攻击生成点, 移动速度);

// The micro robot.

void 微型机器人::on_enable() { come_out({-0.5f, 0.5f}, {-0.3f, 0.3f}, false); }

void 微型机器人::扇形检测敌人() { 是否前方有敌人 = look() != nullptr; }

void 微型机器人::on_frame() {
  if (角色状态::是否角色死亡) return;
  扇形检测敌人();
  if (!攻击计时器.tick()) return;
  // The beat runs on whether or not anything is in sight, so an enemy that appears just after a
  // beat is shot at on the next one.
  攻击计时器.start(攻击时间);
  if (!是否前方有敌人) return;
  // The sign of the scale, which trail sets, is the side it faces: -1 fires at 180 degrees, 1 at
  // 0.
  const float angle = object().local_scale().x < 0 ? kHalfTurn : 0;
  tell_slot(对象池::获得(池::微型机器人子弹, position(), {.移动角度 = angle}), 技能序号);
  音效控制器::播放微型机器人子弹();
}

COMPONENT_OF(微型机器人, 机械师机器人);

// The turret.

void 固定炮台::on_create() {
  skeletonAnimation = get<Skeleton>();
  // Subscribed at creation and not in on_enable, so that coming out of the pool again does not add
  // a second subscription.
  if (skeletonAnimation) skeletonAnimation->events.subscribe(this, &固定炮台::HandleAnimationEvent);
}

void 固定炮台::on_enable() {
  攻击计时器.start(kTurretFirstLook);
  返回对象池计时器.start(返回对象池时间);
  if (skeletonAnimation) skeletonAnimation->loop("闲置");
  是否攻击状态 = false;
}

void 固定炮台::扇形检测敌人() {
  const Vec2 from = 攻击生成点 ? 攻击生成点->position() : position();
  const Handle<Object> seen = first_seen(object(), from, 扇形角度, 扇形半径, 射线数量, 敌人);
  是否前方有敌人 = seen != nullptr;
  if (seen) 检测敌人位置 = seen;
}

void 固定炮台::on_frame() {
  if (角色状态::是否角色死亡) return;
  扇形检测敌人();
  if (返回对象池计时器.tick()) {
    // Stopped ahead of the check below, so that no new attack begins once its time is up.
    攻击计时器.stop();
    // An attack under way fires its laser first.
    if (!是否攻击状态) 死亡();
  }
  if (攻击计时器.tick()) {
    攻击计时器.start(攻击时间);
    if (是否前方有敌人 && skeletonAnimation) {
      skeletonAnimation->play("攻击", this, &固定炮台::结束动画切换到闲置);
      // Puts off 死亡 until the end callback has cleared it. The laser itself comes from the
      // animation's 攻击 event, not from here.
      是否攻击状态 = true;
    }
  }
}

// With a skeleton the copy stays out until the 返回对象池 event hands it back. Without one no such
// event can come, so it goes back at once.
void 固定炮台::死亡() {
  if (skeletonAnimation) {
    skeletonAnimation->play("死亡", this, &固定炮台::结束动画切换到闲置);
  } else {
    对象池::返回(&object());
  }
}

void 固定炮台::HandleAnimationEvent(const std::string& 事件) {
  if (事件 == "攻击") {
    const Vec2 from = 攻击生成点 ? 攻击生成点->position() : position();
    const Handle<Object> laser = 对象池::获得(池::固定炮台激光, from);
    if (!laser) return;
    // Read from y because x also carries the side and may be negative. With a size of 2, a turret
    // facing left gives its laser the scale (-2, 2).
    const float size = laser->local_scale().y;
    laser->set_local_scale({object().local_scale().x > 0 ? size : -size, size});
    tell_slot(laser, 技能序号);
  } else if (事件 == "返回对象池") {
    对象池::返回(&object());
  }
}

// Ends both the attack and the death animation; 是否攻击状态 tells them apart.
void 固定炮台::结束动画切换到闲置() {
  if (!skeletonAnimation) return;
  skeletonAnimation->loop("闲置");
  skeletonAnimation->color = kWhite;
  // After the death animation the flag is already off. Going on would find the countdown idle and
  // start the death over again.
  if (!是否攻击状态) return;
  是否攻击状态 = false;
  // An idle countdown means that its time ran out during the attack, when on_frame held the death
  // back.
  if (返回对象池计时器.idle()) 死亡();
}

COMPONENT(固定炮台, 攻击时间, 返回对象池时间, 攻击生成点, 扇形角度, 扇形半径, (射线数量, at_least(2)), 敌人);

// The homing cannon.

void 追踪炮::on_enable() {
  const Handle<Object> hero = find_tagged(标签::角色);
  角色祝福 = hero ? hero->get<角色_祝福>() : Handle<角色_祝福>{};
  攻击计时器.start(攻击时间);
}

void 追踪炮::扇形检测敌人() {
  if (射线数量 < 1) {
    是否前方有敌人 = false;
    return;
  }
  检测敌人 = first_seen(object(), 发射点 ? 发射点->position() : position(), 扇形角度, 扇形半径, 射线数量, 敌人);
  是否前方有敌人 = 检测敌人 != nullptr;
}

void 追踪炮::on_frame() {
  // A volley goes where the scan of the frame before saw something.
  if (攻击计时器.tick()) {
    攻击计时器.start(攻击时间);
    // Looked up again at the shot, because the object seen a frame ago may be gone by now. Without
    // an enemy the beat passes with no volley.
    const Handle<敌人_基础属性> enemy = 检测敌人 ? 检测敌人->get<敌人_基础属性>() : Handle<敌人_基础属性>{};
    if (enemy) {
      const Object* centre = enemy->敌人通用脚本 ? enemy->敌人通用脚本->敌人中心位置.get() : nullptr;
      // Aims at the enemy's centre point where it has one, otherwise at its position. All shells
      // of the volley get this same fixed point.
      const Vec2 target = centre ? centre->position() : enemy->position();
      // Two shells at least; a count of 3 from the blessing makes 5.
      const int shells = (角色祝福 ? 角色祝福->造物本源之力数量() : 0) + 2;
      for (int i = 0; i < shells; ++i) {
        const Handle<Object> shell = 对象池::获得(池::追踪炮子弹, 发射点 ? 发射点->position() : position());
        tell_slot(shell, 技能序号);
        if (const auto homing = shell ? shell->get<追踪枪子弹>() : Handle<追踪枪子弹>{}) {
          // Written in the frame in which the shell is taken. That is in time, as the shell's own
          // routine first reads 是否追踪 a frame later.
          homing->前往位置 = target;
          homing->是否追踪 = true;
        }
      }
    }
  }
  扇形检测敌人();
}

COMPONENT(追踪炮, 发射点, 扇形角度, 扇形半径, 射线数量, 敌人, 攻击时间);

// The magnet trap.

COMPONENT(磁力陷阱, 技能序号);

void 磁力陷阱触发::on_enable() {
  // Its spawner tells the root its slot after the copy is out.
  after(next_frame(), [this] {
    if (磁力陷阱脚本) 技能序号 = 磁力陷阱脚本->技能序号;
  });
}

void 磁力陷阱触发::on_trigger_enter(Object& other) {
  const Handle<敌人_基础属性> enemy = enemy_on(other);
  if (!enemy) return;
  if (enemy->敌人负面效果脚本) enemy->敌人负面效果脚本->触发禁锢效果();
  forget(陷阱内敌人, other);
  陷阱内敌人.emplace_back(&other);
  // Each arrival starts the wait anew: with a time of 1, enemies that enter at 0 and 0.6 seconds
  // get the first strike at 1.6.
  磁力闪电计时器.start(磁力闪电时间);
}

void 磁力陷阱触发::on_trigger_exit(Object& other) {
  const Handle<敌人_基础属性> enemy = enemy_on(other);
  if (!enemy) return;
  if (enemy->敌人负面效果脚本) enemy->敌人负面效果脚本->触发禁锢取消效果();
  forget(陷阱内敌人, other);
  // The strikes go on while anyone is still held.
  if (陷阱内敌人.empty()) 磁力闪电计时器.stop();
}

// Frees those still inside as the trap goes, without waiting for them to leave, and empties the
// list so that the next life starts with nobody held.
void 磁力陷阱触发::on_disable() {
  for (const Handle<Object>& each : 陷阱内敌人) {
    const Handle<敌人_基础属性> enemy = each ? enemy_on(*each) : Handle<敌人_基础属性>{};
    if (enemy && enemy->敌人负面效果脚本) enemy->敌人负面效果脚本->触发禁锢取消效果();
  }
  陷阱内敌人.clear();
  磁力闪电计时器.stop();
}

void 磁力陷阱触发::on_frame() {
  if (!磁力闪电计时器.tick()) return;
  // Repeats until the last enemy leaves or the trap is disabled, since both of these stop the
  // countdown.
  磁力闪电计时器.start(磁力闪电时间);
  tell_slot(对象池::获得(池::磁力闪电, position()), 技能序号);
}

COMPONENT(磁力陷阱触发, 磁力陷阱脚本, 磁力闪电时间);

// The railgun's field.

namespace {
void shock(敌人_基础属性& enemy, bool on) {
  if (enemy.敌人负面效果脚本) {
    on ? enemy.敌人负面效果脚本->触发感电无时间限制效果() : enemy.敌人负面效果脚本->触发感电取消效果();
  }
  // Set and not added, so entering twice does not slow twice, and leaving puts it back to 0. The
  // cast cuts towards zero: a base speed of 33 gives -19.8, stored as -19.
  enemy.感电减速移动速度 = on ? static_cast<int>(-static_cast<float>(enemy.基础移动速度) * kFieldSlow) : 0;
  enemy.敌人移动速度赋值();
}
}  // namespace

void 电磁炮领域::on_trigger_enter(Object& other) {
  const Handle<敌人_基础属性> enemy = enemy_on(other);
  if (!enemy) return;
  shock(*enemy, true);
  forget(领域内敌人, other);
  领域内敌人.emplace_back(&other);
}

void 电磁炮领域::on_trigger_exit(Object& other) {
  const Handle<敌人_基础属性> enemy = enemy_on(other);
  if (!enemy) return;
  shock(*enemy, false);
  forget(领域内敌人, other);
}

// The slow lasts until it is set to 0, so whoever is still inside when the field goes has to be
// released here.
void 电磁炮领域::on_disable() {
  for (const Handle<Object>& each : 领域内敌人) {
    if (const Handle<敌人_基础属性> enemy = each ? enemy_on(*each) : Handle<敌人_基础属性>{}) shock(*enemy, false);
  }
  领域内敌人.clear();
}

COMPONENT(电磁炮领域);

}  // namespace ink
