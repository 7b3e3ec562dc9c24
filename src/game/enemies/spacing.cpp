#include "game/enemies/spacing.h"

#include "engine/content/describe.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "game/enemies/enemy.h"
#include "game/names.h"

namespace ink {
namespace {

/// How far below its feet a ground enemy looks for the floor before it gives way.
constexpr float kFloorBelow = 0.4f;
/// Two bodies closer than this share of their widths stand in each other's way.
constexpr float kBlockingOverlap = 0.9f;

/// Walkers and flyers keep apart from one another as well as from their own kind.
LayerMask enemies() { return LayerMask::of({图层::敌人, 图层::敌人_不与跳穿平台触碰}); }

}  // namespace

void 敌人_保持间距::on_create() {
  body_ = get<Collider>();
  enemy_ = get<敌人_基础属性>();
}

void 敌人_保持间距::on_step() {
  if (!body_ || !enemy_ || enemy_->是否boss || enemy_->是否死亡() || enemy_->是否攻击状态() || enemy_->held()) return;
  const Rect mine = body_->bounds();
  const Vec2 half = mine.size() / 2.0f;
  Vec2 push{};
  for (const Collider* other : colliders_in(mine, enemies())) {
    const auto them = other->get<敌人_基础属性>();
    if (other == body_.get() || !them || them->是否死亡()) continue;
    const Rect theirs = other->bounds();
    Vec2 away = mine.center() - theirs.center();
    if (!是否上下推开) away.y = 0;
    const float overlap = 1 - length(away) / (half.x + theirs.size().x / 2);
    if (overlap <= 0) continue;
    // Two in the same place part by age, so that each goes its own way.
    if (length(away) < 1e-3f) away = {other->id() < body_->id() ? 1.0f : -1.0f, 0};
    push += normalized(away) * overlap;
  }
  if (length(push) < 1e-3f) return;
  const Vec2 step = normalized(push) * std::min(length(push), 1.0f) * 推开速度 * kStepLength;
  if (may_go(step)) object().set_position(object().position() + step);
}

bool 敌人_保持间距::is_blocked(float side) const {
  if (!body_ || !enemy_) return false;
  const Rect mine = body_->bounds();
  for (const Collider* other : colliders_in(mine, enemies())) {
    const auto them = other->get<敌人_基础属性>();
    if (other == body_.get() || !them || them->是否死亡()) continue;
    const float ahead = (other->bounds().center().x - mine.center().x) * side;
    if (ahead > 0 && ahead < (mine.size().x + other->bounds().size().x) / 2 * kBlockingOverlap) return true;
  }
  return false;
}

bool 敌人_保持间距::may_go(Vec2 step) const {
  const Rect mine = body_->bounds();
  const Vec2 centre = mine.center();
  const float reach = mine.size().x / 2 + std::abs(step.x);
  if (step.x != 0 && raycast(centre, {step.x, 0}, reach, enemy_->墙壁)) return false;
  if (是否上下推开) {
    return step.y == 0 || !raycast(centre, {0, step.y}, mine.size().y / 2 + std::abs(step.y), enemy_->墙壁);
  }
  const Vec2 ahead{centre.x + std::copysign(reach, step.x), mine.min.y + kFloorBelow / 2};
  return static_cast<bool>(raycast(ahead, {0, -1}, kFloorBelow, enemy_->地面));
}

COMPONENT(敌人_保持间距, 推开速度, 是否上下推开);

}  // namespace ink
