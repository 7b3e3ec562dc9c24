/*
 * Drives the animator of a platform that vanishes and returns. Shaking or smashing it away starts
 * the countdown that on_frame turns into its return, while 消失 stops the countdown, so the platform
 * stays away until a later call.
 */
#include "game/bosses/xingtian/platform.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {

void 痛风刑天平台::on_create() { 动画 = get<Animator>(); }

void 痛风刑天平台::on_frame() {
  if (出现计时器.tick()) 动画->trigger("出现");
}

bool 痛风刑天平台::已消失() const { return 动画->state() == kGone; }

void 痛风刑天平台::震荡消失() {
  出现计时器.start(出现时间);
  动画->trigger("震动消失");
}

void 痛风刑天平台::震荡直接消失() {
  // Once it is gone, another hit must not restart the countdown or throw more debris.
  if (已消失()) return;
  出现计时器.start(出现时间);
  动画->trigger("消失");
  对象池::获得(池::刑天平台碎片, position());
  音效控制器::播放击中石头();
}

void 痛风刑天平台::稍后出现(float seconds) {
  if (seconds > 0) return 出现计时器.start(seconds);
  // A countdown still pending would trigger the appearance a second time.
  出现计时器.stop();
  动画->trigger("出现");
}

void 痛风刑天平台::消失() {
  出现计时器.stop();
  动画->trigger("消失");
}

void 痛风刑天平台::on_trigger_enter(Object& other) {
  if (!other.has_tag(标签::敌人攻击特效)) return;
  const auto hit_box = other.get<敌人攻击碰撞>();
  if (hit_box && hit_box->是否可以击碎平台) 震荡直接消失();
}

COMPONENT(痛风刑天平台, (出现时间, between(0, 60)));

}  // namespace ink
