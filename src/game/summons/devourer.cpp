#include "game/summons/devourer.h"

#include "engine/content/describe.h"

namespace ink {
namespace {

/// It turns to face the hero's way only while it lags further than this.
constexpr float kTurningDistance = 3;

}  // namespace

void 盗吞兽::on_late_frame() {
  if (!获取位置 || 获取位置->local_scale().x == 0) return;
  const float facing = 获取位置->local_scale().x > 0 ? 1 : -1;
  const Vec2 hero = 获取位置->position();
  set_position(blend(position(), hero + Vec2(-facing * 向后的距离, 高度), frame_time()));
  if (distance(position(), hero) > kTurningDistance) object().set_local_scale({facing * 记录尺寸, 记录尺寸});
}

COMPONENT(盗吞兽, 向后的距离, 高度);

}  // namespace ink
