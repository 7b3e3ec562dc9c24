/*
 * Releases groups of enemies over time and carries a fight from wave to wave. Each group runs as a
 * routine that puts its enemies under the holder. A reported death starts a short countdown, after
 * which the frame step checks that the holder is empty and no routine is still running. Then it
 * either starts the pause before the next wave or, with no waves left, ends the fight.
 */
#include "game/world/wave_spawner.h"

#include <algorithm>
#include <limits>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/names.h"

namespace ink {
namespace {

constexpr float kShortestGap = 0.05f;
constexpr float kScatter = 0.5f;
/// Where a ground enemy looks for a wall ahead, over its feet.
constexpr float kWallProbeHeight = 0.1f;

/// A copy scattered into a wall beside the point it was called up at is squeezed out through the floor and falls for
/// ever, and its fight never ends: it keeps clear of the walls on either side, within its scatter.
void keep_clear_of_walls(Object& copy, Vec2 around) {
  const auto stats = copy.get<敌人_基础属性>();
  const auto body = copy.get<Collider>();
  if (!stats || !body) return;
  const float half = body->bounds().size().x / 2;
  const Vec2 origin = around + kUp * kWallProbeHeight;
  float left = -std::numeric_limits<float>::infinity(), right = std::numeric_limits<float>::infinity();
  // The rays reach as far as the body's edge can: the scatter plus half its width. With walls 0.3
  // away on both sides of a body 1 wide, left is +0.2 and right -0.2 from the point, so nothing
  // fits and it takes the middle.
  if (const RayHit hit = raycast(origin, -kRight, kScatter + half, stats->墙壁)) left = hit.point.x + half;
  if (const RayHit hit = raycast(origin, kRight, kScatter + half, stats->墙壁)) right = hit.point.x - half;
  const float x = left > right ? (left + right) / 2 : std::clamp(copy.position().x, left, right);
  copy.set_position({x, copy.position().y});
}

}  // namespace

void 敌人生成点::on_start() {
  if (敌人生成点物体) 敌人生成点物体->set_enabled(false);
}

Vec2 敌人生成点::draw_place() const {
  if (!object().has_tag(标签::空中敌人生成点)) {
    return {dice().fraction(左边->position().x, 右边->position().x), position().y};
  }
  // The bottom corners give the width and the right ones the height, so three are enough.
  const float x = dice().fraction(左下->position().x, 右下->position().x);
  return {x, dice().fraction(右下->position().y, 右上->position().y)};
}

void WaveSpawner::release(Release group) {
  // A group left without kinds still starts if its count is positive, so that its end is reported.
  std::erase(group.kinds, Template());
  if (group.count > 0) start(协程生成敌人(std::move(group)));
}

std::vector<Handle<敌人生成点>> WaveSpawner::markers(bool in_air) const {
  std::vector<Handle<敌人生成点>> found;
  if (!敌人生成位置列表) return found;
  for (Object* child : 敌人生成位置列表->child_span()) {
    if (child->has_tag(in_air ? 标签::空中敌人生成点 : 标签::敌人生成点)) found.push_back(child->get<敌人生成点>());
  }
  return found;
}

Routine WaveSpawner::协程生成敌人(Release group) {
  // Counted before the delay, or an empty holder during the wait would pass for a cleared wave.
  ++running_releases_;
  if (!group.kinds.empty()) co_await group.delay;
  const auto points = markers(group.in_air);
  const bool possible = !group.kinds.empty() && (group.around || !points.empty());
  for (int i = 0; possible && i < group.count; ++i) {
    const Vec2 place = group.around ? *group.around + kRight * dice().fraction(-kScatter, kScatter)
                                    : dice().pick(points)->draw_place();
    const Handle<Object> enemy = spawn(dice().pick(group.kinds), {.parent = &holder(), .position = place});
    if (group.around) keep_clear_of_walls(*enemy, *group.around);
    // So that two who overlap keep their order.
    enemy->set_z(cosmetic_dice().fraction(0, 0.1f));
    on_enemy_created(*enemy);
    co_await seconds(dice().fraction(kShortestGap, group.longest_gap));
  }
  if (--running_releases_ == 0) on_releases_ended();
}

void WaveSpawner::on_frame() {
  敌人数量 = holder().child_count();
  // The countdown is ticked first, so that it runs on while enemies remain. With 2 waves to come,
  // the counter stands at 0, 1 and 2 as each group falls: twice the pause starts, then the fight
  // ends.
  if (敌人数量减少计时器.tick() && 敌人数量 == 0 && running_releases_ == 0) {
    敌人生成当前波次 < 敌人生成波次 ? 重新生成敌人计时器.start(重新生成敌人时间) : 结束战斗();
  }
  if (重新生成敌人计时器.tick()) {
    ++敌人生成当前波次;
    release_next_wave();
  }
}

COMPONENT(敌人生成点, 敌人生成点物体, 左边, 右边, 左下, 右下, 右上);
COMPONENT(WaveSpawner, (敌人生成波次, between(0, 100)), 敌人生成当前波次, (敌人数量, between(0, 1000)),
          (敌人数量减少时间, positive), (重新生成敌人时间, positive), 敌人数量减少, 结束战斗);

}  // namespace ink
