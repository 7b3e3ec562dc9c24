#include "game/summons/homing.h"

#include "engine/scene/object.h"

namespace ink {
namespace {

constexpr float kArrivalDistance = 0.1f;
/// Nearer than this it flies straight at the point; further off it turns ever more lazily.
constexpr float kStraightDistance = 0.5f;
constexpr float kShortestBurst = 0.01f;

void fly(Object& shot, float speed) { shot.translate(shot.right() * (speed * frame_time())); }

}  // namespace

bool burst_on(Object& shot, Countdown& burst, float speed) {
  if (!burst.running()) return false;
  burst.tick();
  fly(shot, speed);
  if (burst.left() >= kShortestBurst) return true;
  burst.stop();
  return false;
}

bool home_in(Object& shot, Vec2 target, float speed) {
  const Vec2 way = target - shot.position();
  if (length(way) <= kArrivalDistance) return true;
  // A fast shot would step over the point and back for ever: a step that reaches it ends there.
  if (length(way) <= speed * frame_time()) {
    shot.set_position(target);
    return true;
  }
  const float heading = shot.rotation();
  shot.set_rotation(heading + blend(0.0f, angle_between(heading, angle_of(way)), kStraightDistance / length(way)));
  fly(shot, speed);
  return false;
}

}  // namespace ink
