/*
 * Switches beams on and off as the rig's animation events arrive, handing each beam its damage and
 * armour piercing at "attack". A single eye is reset when enabled and then given its values by
 * `传入激活`, which must therefore come after enabling and before "attack". A wheel lights all its
 * beams at once and begins to spin a little later, in `on_frame`.
 */
#include "game/enemies/tumour_laser.h"

#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/time.h"
#include "game/enemies/beam.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr float kTurnDelay = 1;

}  // namespace

void 肿瘤激光::on_create() {
  skeletonAnimation = get<Skeleton>();
  skeletonAnimation->events.subscribe(this, &肿瘤激光::HandleAnimationEvent);
  // Kept because `传入激活` overwrites both, and the next use has to start from the described values.
  记录攻击力 = 攻击力;
  记录护甲穿透 = 护甲穿透;
}

void 肿瘤激光::on_enable() {
  是否有目标位置 = 是否有旋转角度 = 是否对象池 = false;
  攻击力 = 记录攻击力;
  护甲穿透 = 记录护甲穿透;
  object().set_local_rotation(0);
}

void 肿瘤激光::传入激活(int 传入攻击力, int 传入护甲穿透, Vec2 传入目标位置, bool 传入是否有目标位置,
                        bool 传入是否有旋转角度, float 传入旋转角度) {
  攻击力 = 传入攻击力;
  护甲穿透 = 传入护甲穿透;
  目标位置 = 传入目标位置;
  是否有目标位置 = 传入是否有目标位置;
  是否有旋转角度 = 传入是否有旋转角度;
  旋转角度 = 传入旋转角度;
  // Only a copy that was activated this way answers "返回对象池"; any other stays where it is.
  是否对象池 = true;
}

void 肿瘤激光::HandleAnimationEvent(const std::string& event) {
  if (event == "attack") {
    if (是否有旋转角度) object().set_local_rotation(旋转角度);
    激光->set_active(true);
    激光脚本->攻击力 = 攻击力;
    激光脚本->护甲穿透 = 护甲穿透;
    if (是否有目标位置) 激光->set_right(目标位置 - 激光->position());
  } else if (event == "attack_over") {
    // Undoes the aim, so a later attack without a target fires straight along the eye again.
    激光->set_local_rotation(0);
    激光->set_active(false);
  } else if (event == "返回对象池" && 是否对象池) {
    对象池::返回(&object());
  }
}

void 肿瘤旋转激光::on_create() {
  skeletonAnimation = get<Skeleton>();
  skeletonAnimation->events.subscribe(this, &肿瘤旋转激光::HandleAnimationEvent);
}

void 肿瘤旋转激光::on_enable() {
  是否开始自转 = false;
  object().set_local_rotation(0);
  // A wheel goes back to the pool with its beams as its clip left them: taken again, it opens its eye first.
  for (const Handle<Object>& beam : 激光列表) set_active(beam, false);
}

void 肿瘤旋转激光::on_frame() {
  // A speed of 100 is 1000 degrees a second, or 20 in a frame of 0.02 seconds. The remainder keeps
  // the angle below a full turn.
  if (是否开始自转)
    object().set_local_rotation(std::fmod(object().local_rotation() + 自转速度 * 10 * frame_time(), 360.0f));
}

void 肿瘤旋转激光::HandleAnimationEvent(const std::string& event) {
  if (event == "attack") {
    for (const Handle<Object>& beam : 激光列表) {
      beam->set_active(true);
      const auto shot = beam->get<激光>();
      shot->攻击力 = 攻击力;
      shot->护甲穿透 = 护甲穿透;
    }
    // The handle is kept so that "attack_over" can stop a spin still waiting out its delay, which
    // would otherwise begin after the attack.
    turning_ = start(start_turning());
  } else if (event == "attack_over") {
    turning_.stop();
    是否开始自转 = false;
  } else if (event == "返回对象池") {
    对象池::返回(&object());
  }
}

Routine 肿瘤旋转激光::start_turning() {
  co_await seconds(kTurnDelay);
  是否开始自转 = true;
  音效控制器::播放激光(0.3f);
}

COMPONENT(肿瘤激光, 激光, 激光脚本, 攻击力, 护甲穿透);
COMPONENT(肿瘤旋转激光, 激光列表, 攻击力, 护甲穿透, (自转速度, between(0, 100)), 是否开始自转);

}  // namespace ink
