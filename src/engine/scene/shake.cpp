/*
 * Keeps a list of running shakes, at most one for an object, and writes a shrinking offset into
 * each object's shake_offset as game frames pass.
 */
#include "engine/scene/shake.h"

#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace ink {
namespace {

struct Shake {
  Handle<Object> object;
  float duration;
  float left;
  Vec2 strength;
  float angle = 0;
};

std::vector<Shake>& shakes() { return per_game<std::vector<Shake>>(); }

}  // namespace

void shake(Object& object, float duration, Vec2 strength) {
  stop_shaking(object);
  // A duration of zero or less only stops the present shake, which also keeps the division by
  // duration sound.
  if (duration > 0) shakes().push_back({object, duration, duration, strength, cosmetic_dice().fraction(0, 360)});
}

bool is_shaking(const Object& object) {
  return std::ranges::any_of(shakes(), [&](const Shake& each) { return each.object == &object; });
}

void stop_shaking(Object& object) {
  std::erase_if(shakes(), [&](const Shake& each) { return each.object == &object; });
  object.shake_offset = {};
}

void advance_shakes() {
  // With no time passing, the offset holds still instead of jittering on.
  if (frame_time() == 0) return;
  for (Shake& each : shakes()) {
    if (!each.object) continue;
    each.left = std::max(each.left - frame_time(), 0.0f);
    // Roughly back and forth, which reads as an impact where pure noise reads as a buzz.
    each.angle += cosmetic_dice().fraction(130, 230);
    // Fades in a straight line: with 0.25 left of 0.5, the offset has half its strength. The last
    // step multiplies by 0, so the object is back in place before its entry is dropped.
    each.object->shake_offset = direction_of(each.angle) * each.strength * (each.left / each.duration);
  }
  std::erase_if(shakes(), [](const Shake& each) { return !each.object || each.left == 0; });
}

}  // namespace ink
