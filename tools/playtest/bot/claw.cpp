#include "playtest/bot/claw.h"

#include "engine/scene/scene.h"
#include "game/world/claw_machine.h"

namespace ink::bot {
namespace {

/// Treasures this near the claw's line are in its way; a treasure's own reach is a little under it.
constexpr float kClawReach = 0.5f;
/// How often she looks again, and a newcomer's slower eye.
constexpr float kGlance = 0.05f, kNoviceGlance = 0.2f;

/// The first treasure along the line from `from`, towards `direction`, that the claw would touch.
const 宝藏猎人物品* first_in_line(Vec2 from, Vec2 direction) {
  const 宝藏猎人物品* first = nullptr;
  float nearest = INFINITY;
  for (const 宝藏猎人物品* treasure : find_all<宝藏猎人物品>()) {
    const Vec2 offset = treasure->position() - from;
    const float along = dot(offset, direction);
    if (along <= 0 || length(offset - direction * along) > kClawReach || along >= nearest) continue;
    nearest = along;
    first = treasure;
  }
  return first;
}

}  // namespace

void ClawPlayer::play(宝藏猎人机器& machine) {
  if (!machine.是否开始宝藏猎人游戏 || machine.是否发射钩锁 || !machine.宝藏猎人钩锁 || !machine.宝藏猎人钩锁爪子)
    return;
  if (real_time() < next_look_) return;
  next_look_ = real_time() + (skill_ == Skill::novice ? kNoviceGlance : kGlance);
  const 宝藏猎人物品* aimed = first_in_line(machine.宝藏猎人钩锁爪子->position(), machine.宝藏猎人钩锁->right());
  if (!aimed || aimed->物品类型 == "炸弹") return;
  // Now and then her finger is late, and the claw goes wide.
  if (skill_ == Skill::novice && !dice_.chance(0.5f)) return;
  keys_.tap(Key::attack);
  ++deeds_;
}

}  // namespace ink::bot
