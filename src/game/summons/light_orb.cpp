#include "game/summons/light_orb.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

constexpr float kArrivalDistance = 0.1f;
/// Nearer than this it flies straight at the target; further off it turns ever more lazily.
constexpr float kStraightDistance = 0.5f;
constexpr float kShortestBurst = 0.01f;

}  // namespace

void 光球::on_enable() {
  计时器.start(计时器时间 + frame_time());
  object().set_rotation(cosmetic_dice().fraction(0, 360));
}

void 光球::on_frame() {
  if (!传入目标位置) return;
  if (计时器.running()) {
    计时器.tick();
    fly();
    if (计时器.left() >= kShortestBurst) return;
    计时器.stop();
  }

  const Vec2 way = 传入目标位置->position() - position();
  if (length(way) <= kArrivalDistance) return 对象池::返回(池::光球, &object());
  const float heading = object().rotation();
  object().set_rotation(heading + blend(0.0f, angle_between(heading, angle_of(way)), kStraightDistance / length(way)));
  fly();
}

void 光球::fly() { object().translate(object().right() * (移动速度 * frame_time())); }

COMPONENT(光球, 移动速度, 计时器时间);

}  // namespace ink
