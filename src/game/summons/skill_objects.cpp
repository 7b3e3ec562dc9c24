/*
 * Moves four pooled objects, mostly in two stages: a launch, then a way home or an end. Launch
 * velocities are set by routines that wait a frame, so that the taker can turn, scale or aim the
 * copy first. The sword, the blade and the dart home by setting their own position, then hand
 * themselves back to the pool. As copies are used again, on_enable and on_disable clear what the
 * last life left.
 */
#include "game/summons/skill_objects.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/render/line.h"
#include "game/names.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

/// How near counts as arrived: a shadow sword at the hero, a blade back in her hand, a dart at its point.
constexpr float kShadowSwordArrival = 0.5f, kBladeArrival = 0.1f, kDartArrival = 0.3f;
/// A dart homes on its point this long after it is taken, once its launch has carried it clear.
constexpr float kDartLaunch = 0.08f;

}  // namespace

// The sword-shadow sword.

void 剑影的剑::on_create() {
  碰撞体 = get<Collider>();
  动画 = get<Animator>();
  lineRenderer = get<Line>();
  distanceJoint = get<DistanceJoint>();
}

void 剑影的剑::on_enable() {
  是否追踪 = false;
  if (碰撞体) 碰撞体->set_enabled(false);
  if (动画) 动画->trigger("出现");
}

// Set just before the return to the pool and cleared here, since on_frame does nothing while it is
// on.
void 剑影的剑::on_disable() { 是否到达目标点 = false; }

void 剑影的剑::开启追踪() {
  是否追踪 = true;
  if (碰撞体) 碰撞体->set_enabled(true);
}

void 剑影的剑::on_frame() {
  if (!前往位置 || 是否到达目标点) return;
  if (是否追踪) {
    const Vec2 way = normalized(前往位置->position() - position());
    // Standing exactly on its goal it has no direction to face, so it keeps the one it had.
    if (way != Vec2{}) object().set_right(way);
    object().set_position(position() + way * 移动速度 * frame_time());
    if (distance(position(), 前往位置->position()) < kShadowSwordArrival) {
      是否到达目标点 = true;
      对象池::返回(&object());
      return;
    }
  }
  生成角色与幻影之前的连线();
}

// Uses 前往位置 unchecked; on_frame, its caller, has tested it.
void 剑影的剑::生成角色与幻影之前的连线() {
  const Vec2 hero = 前往位置->position();
  if (lineRenderer) lineRenderer->set_ends(hero, position());
  if (distanceJoint) distanceJoint->anchor = hero;
}

COMPONENT(剑影的剑, 前往位置, 移动速度, 开启追踪);

// The boomerang blade.

void 回旋刃::on_create() {
  刚体 = get<Body>();
  记录速度 = 速度;
}

void 回旋刃::on_enable() {
  是否开始移动回传入位置身上 = false;
  开始移动回传入位置身上计时器.stop();
  停止移动计时器.start(停止移动时间);
  // Undoes the doubling of the way back: a blade of speed 8 returns at 16 and must start its next
  // life at 8.
  速度 = 记录速度;
  start(协程移动());
}

Routine 回旋刃::协程移动() {
  co_await next_frame();
  刚体->velocity = object().right() * 速度;
}

void 回旋刃::on_frame() {
  if (停止移动计时器.tick()) {
    刚体->velocity = {};
    // The second countdown starts only when the first ends: with the defaults it flies 0.3
    // seconds, hangs for 2 and then turns back.
    开始移动回传入位置身上计时器.start(开始移动回传入位置身上时间);
  }
  if (开始移动回传入位置身上计时器.tick()) {
    是否开始移动回传入位置身上 = true;
    速度 = 记录速度 * 2;
  }
  if (!是否开始移动回传入位置身上 || !传入位置) return;
  const Vec2 home = 传入位置->position();
  object().set_position(move_towards(position(), home, 速度 * frame_time()));
  if (distance(position(), home) < kBladeArrival) 对象池::返回(&object());
}

COMPONENT(回旋刃, 传入位置, (速度, positive), 停止移动时间, 开始移动回传入位置身上时间);

// The fire-blade palm.

void 火刃掌::on_create() { 刚体 = get<Body>(); }

void 火刃掌::on_enable() { start(协程激活移动()); }

Routine 火刃掌::协程激活移动() {
  // Drops any velocity left from its last life while it waits the frame; the side is read from its
  // scale only after that.
  刚体->velocity = {};
  co_await next_frame();
  刚体->velocity = {object().local_scale().x > 0 ? 移动速度 : -移动速度, 0};
}

COMPONENT(火刃掌, (移动速度, positive));

// The homing dart.

void 追踪枪子弹::on_create() {
  刚体 = get<Body>();
  // Taken from y, because 设置移动角度 may make x negative.
  记录尺寸 = object().local_scale().y;
}

void 追踪枪子弹::on_enable() {
  刚体->velocity = {};
  是否激活 = false;
  返回计时器.stop();
  start(协程激活());
}

void 追踪枪子弹::on_disable() {
  是否到达目标点 = false;
  // A launch or activation still waiting would otherwise carry over into the copy's next life.
  stop_routines();
}

Routine 追踪枪子弹::协程激活() {
  co_await next_frame();
  if (!是否追踪) 返回计时器.start(返回时间);
  co_await seconds(kDartLaunch);
  // From here on on_frame moves it by position, so the launch velocity must not push it as well.
  // One that does not home keeps its velocity and expires by 返回计时器.
  if (是否追踪) 刚体->velocity = {};
  是否激活 = true;
}

void 追踪枪子弹::设置移动角度(float 移动角度) {
  // Only exactly 0 and 180 set the scale, the latter mirrored; other angles leave it as it is.
  if (移动角度 == 0) object().set_local_scale({记录尺寸, 记录尺寸});
  if (移动角度 == 180) object().set_local_scale({-记录尺寸, 记录尺寸});
  设置移动方向(direction_of(移动角度));
}

void 追踪枪子弹::设置移动方向(Vec2 方向) { start(协程移动(方向)); }

Routine 追踪枪子弹::协程移动(Vec2 方向) {
  刚体->velocity = {};
  co_await next_frame();
  刚体->velocity = normalized(方向) * 移动速度;
}

void 追踪枪子弹::返回对象池() {
  是否到达目标点 = true;
  对象池::返回(&object());
}

void 追踪枪子弹::on_frame() {
  if (返回计时器.tick()) {
    返回对象池();
    return;
  }
  if (!是否激活 || !是否追踪 || 是否到达目标点) return;
  const float left = distance(position(), 前往位置);
  if (left <= kDartArrival) {
    返回对象池();
    return;
  }
  // It turns the more sharply the nearer it is, and so cannot circle its point for ever.
  const float heading = object().rotation();
  // With 弧度 at 0.5 it turns a tenth of the way at 5 units, half at 1 unit, and fully within 0.5.
  // The arrival check above keeps `left` from being zero.
  const float share = std::clamp(弧度 / left, 0.0f, 1.0f);
  object().set_rotation(heading + angle_between(heading, angle_of(前往位置 - position())) * share);
  object().set_position(position() + object().right() * 移动速度 * frame_time());
}

void 追踪枪子弹::on_trigger_enter(Object& other) {
  // The test for active keeps a second enemy touched at the same moment from returning it twice.
  if (other.has_tag(标签::敌人) && object().active()) 返回对象池();
}

COMPONENT(追踪枪子弹, (移动速度, positive), 返回时间, 弧度);

}  // namespace ink
