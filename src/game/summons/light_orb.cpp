/*
 * Waits where it is, its burst not yet ticking, until it has a target; then it bursts, flies home
 * and returns to the pool.
 */
#include "game/summons/light_orb.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/pool/object_pool.h"
#include "game/summons/homing.h"

namespace ink {

void 光球::on_enable() {
  计时器.start(计时器时间 + frame_time());
  object().set_rotation(cosmetic_dice().fraction(0, 360));
}

void 光球::on_frame() {
  if (!传入目标位置 || burst_on(object(), 计时器, 移动速度)) return;
  if (home_in(object(), 传入目标位置->position(), 移动速度)) 对象池::返回(池::光球, &object());
}

COMPONENT(光球, 移动速度, 计时器时间);

}  // namespace ink
