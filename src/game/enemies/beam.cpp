/*
 * Takes a beam through warning, pause, shot and shrinking, by countdowns that on_frame ticks and
 * that start one another in turn. on_enable resets what an earlier run left, so one object can
 * fire again and again. The warning and the shot both go through trace, so the same layers stop
 * them.
 */
#include "game/enemies/beam.h"

#include "engine/content/describe.h"
#include "engine/physics/queries.h"
#include "engine/render/line.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr float kReach = 30;
/// Degrees a second for each unit of turning speed.
constexpr float kTurnRate = 10;

// Built by exclusion: whatever is in neither list stops the beam, so a new layer blocks it until
// it is listed here.
LayerMask what_stops(bool enemy_beam) {
  const LayerMask airy =
      LayerMask::of({图层::默认, 图层::物品, 图层::可跳穿平台, 图层::只跟角色和墙体碰撞, "角色攻击", "敌人攻击"});
  const LayerMask own_side = enemy_beam
                                 ? LayerMask::of({图层::敌人, 图层::敌人_不与跳穿平台触碰})
                                 : LayerMask::of({图层::角色, 图层::角色_不与跳穿平台触碰, 图层::角色_不与墙壁碰撞});
  return {~(airy | own_side).bits};
}

void turn(Object& object, float speed) {
  object.set_local_rotation(object.local_rotation() + speed * kTurnRate * frame_time());
}

}  // namespace

void 激光::on_create() {
  初始宽度 = 激光束->width;
  stoppers_ = what_stops(是否敌人攻击);
}

void 激光::on_enable() {
  aim();
  激光束->object().set_active(false);
  激光点预警物体->object().set_active(false);
  激光击中点->set_active(false);
  是否发射激光 = 是否攻击状态 = false;
  for (Countdown* countdown : {&激光出现计时器, &激光攻击结束计时器, &激光隐藏计时器, &激光攻击冷却计时器}) {
    countdown->stop();
  }
  // With the defaults the warning shows at 0.05 s, the beam fires at 1.05, stops hurting at 1.55
  // and is gone at about 2.05.
  预警出现计时器.start(预警出现时间);
  预警结束计时器.start(预警结束时间);
}

void 激光::on_frame() {
  if (预警出现计时器.tick()) 激光点预警物体->object().set_active(true);
  if (激光出现计时器.tick()) open_fire();
  if (是否发射激光) {
    发射激光();
  } else if (预警出现计时器.idle()) {
    发射预警激光();
  }
  if (预警结束计时器.tick()) 激光出现计时器.start(激光出现时间);
  if (激光攻击结束计时器.tick()) {
    是否攻击状态 = false;
    激光隐藏计时器.start(激光隐藏时间);
  }
  if (激光隐藏计时器.running()) shrink();
}

Vec2 激光::aim() {
  const Vec2 direction = normalized(激光1发射点->position() - 激光位置->position());
  激光位置->set_right(direction);
  return direction;
}

/// Lays the line from `start` to whatever stops it, or to the end of its reach. That end is the result's point.
RayHit 激光::trace(Line& line, const Object& start) {
  const Vec2 direction = aim();
  RayHit hit = raycast(start.position(), direction, kReach, stoppers_);
  // A miss stays a false result but gets a point, so callers must test the hit before using its
  // object.
  if (!hit) hit.point = start.position() + direction * kReach;
  line.set_ends(start.position(), hit.point);
  return hit;
}

void 激光::发射预警激光() { trace(*激光点预警物体, *激光点预警); }

void 激光::open_fire() {
  是否发射激光 = 是否攻击状态 = true;
  激光点预警物体->object().set_active(false);
  激光束->object().set_active(true);
  激光束->width = 初始宽度;
  激光击中点->set_active(true);
  激光攻击结束计时器.start(激光攻击结束时间);
  音效控制器::播放激光发射(0.3f);
}

void 激光::发射激光() {
  if (是否会自动旋转) turn(object(), 转动速度);
  turn(*激光1旋转点, 激光1旋转速度修改);
  const RayHit hit = trace(*激光束, *激光点);
  激光击中点->set_position(hit.point);
  // While the beam shrinks it is still traced, but no longer hurts. With the defaults the 1 s
  // cooldown outlasts the 0.5 s attack, so a shot hits once at most.
  if (hit && 是否攻击状态 && 激光攻击冷却计时器.idle()) hurt(*hit.object());
  激光攻击冷却计时器.tick();
}

void 激光::hurt(Object& target) {
  // Tested before the cooldown starts, so a beam resting on a wall does not spend it.
  if (!target.has_tag(是否敌人攻击 ? 标签::角色 : 标签::敌人)) return;
  激光攻击冷却计时器.start(激光攻击冷却时间);
  if (是否敌人攻击) {
    target.get<角色_基础属性>()->角色受伤({.传入敌人攻击力 = 攻击力, .传入敌人护甲穿透 = 护甲穿透});
  } else {
    target.get<敌人_基础属性>()->敌人受伤(
        {.传入攻击力 = 攻击力, .传入攻击物体位置 = position(), .传入护甲穿透 = 护甲穿透});
  }
}

void 激光::shrink() {
  const bool gone = 激光隐藏计时器.tick();
  // Half the time left gives half the width.
  激光束->width = 初始宽度 * 激光隐藏计时器.left() / 激光隐藏时间;
  if (gone) object().set_active(false);
}

COMPONENT(激光, 是否敌人攻击, 攻击力, 护甲穿透, 激光位置, 激光1发射点, 激光1旋转点, 激光点, 激光点预警, 激光束,
          激光点预警物体, 激光击中点, 激光1旋转速度修改, 是否会自动旋转, 转动速度, 预警出现时间, 预警结束时间,
          激光出现时间, 激光攻击结束时间, 激光隐藏时间, 激光攻击冷却时间);

}  // namespace ink
