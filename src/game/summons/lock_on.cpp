/*
 * Steers a pooled shot in two stages, burst and homing, then hands over to arrive, which picks the
 * pool and any effect by the kind flags.
 */
#include "game/summons/lock_on.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/pool/object_pool.h"
#include "game/summons/homing.h"

namespace ink {

void 追踪锁定移动::on_enable() {
  计时器.start(计时器时间 + frame_time());
  object().set_rotation(dice().fraction(0, 360));
}

void 追踪锁定移动::on_frame() {
  if (burst_on(object(), 计时器, 移动速度) || 是否不停止) return;
  前往位置 = 传入目标位置;
  if (home_in(object(), 前往位置, 移动速度)) arrive();
}

void 追踪锁定移动::arrive() {
  // Read before the shot goes back to its pool, since the effects are taken at this point
  // afterwards.
  const Vec2 at = position();
  if (是否敌人攻击_导弹) {
    对象池::返回(池::敌人攻击_导弹, &object());
    对象池::获得(池::红色法术球爆炸效果, at);
  } else if (是否光球) {
    对象池::返回(池::光球, &object());
  } else if (是否钢铁之翼) {
    对象池::返回(池::钢铁之翼, &object());
  } else if (是否鹿神光箭) {
    对象池::返回(池::鹿神光箭, &object());
    对象池::获得(池::金色爆开, at);
  }
}

COMPONENT(追踪锁定移动, 移动速度, 是否敌人攻击_导弹, 是否光球, 是否钢铁之翼, 是否鹿神光箭, 计时器时间, 是否不停止);

}  // namespace ink
