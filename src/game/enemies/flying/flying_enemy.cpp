/*
 * Flies an enemy up to the hero, holds it there and attacks on a countdown. Each frame on_frame
 * moves it first, then ticks the countdown that arrival started, and start_attack plays the clip
 * when that runs out. The clip's events come back through HandleAnimationEvent, where attack_over
 * closes the attack and lets the flyer move again. isAttacking covers the hover and the attack,
 * attack_open_ the attack alone.
 */
#include "game/enemies/flying/flying_enemy.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/enemies/aiming.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/run/run_state.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

constexpr int kHardRoom = 2;
constexpr float kHardRoomCooldown = 2.5f;
constexpr float kEasyRoomCooldown = 3.5f;
constexpr float kChestHeight = 1;
constexpr float kDartLength = 2;
constexpr float kDartTime = 0.5f;
constexpr float kDartClearance = 0.3f;

}  // namespace

void 飞行敌人::on_start() {
  敌人基础属性 = get<敌人_基础属性>();
  get<Skeleton>()->events.subscribe(this, &飞行敌人::HandleAnimationEvent);
  // whole() leaves out its upper bound, so this adds -1, 0 or 1: a speed of 5 becomes 4, 5 or 6.
  飞行速度 += static_cast<float>(dice().whole(-1, 2));
  停止飞行的距离 += static_cast<float>(dice().whole(-1, 2));
  记录停止飞行的距离 = 停止飞行的距离;
  camera_ = find_camera_follow();
  攻击冷却时间 = 局内状态::难度系数 >= kHardRoom ? kHardRoomCooldown : kEasyRoomCooldown;
}

void 飞行敌人::on_frame() {
  if (!敌人基础属性->检测角色位置 || 敌人基础属性->是否攻击状态()) return;
  // A parry or a launch has cut the attack short: without this it would hover for ever.
  if (std::exchange(attack_open_, false)) isAttacking = false;
  FlyTowardsTarget();
  if (攻击冷却计时器.tick()) start_attack();
}

void 飞行敌人::FlyTowardsTarget() {
  敌人_基础属性& enemy = *敌人基础属性;
  if (isAttacking || (enemy.是否播放出场动画() && !habits_.flies_while_entering)) return;
  const Vec2 target = in_view(enemy.检测角色位置->position() + kUp * habits_.height);
  if (distance(position(), target) >= 停止追踪的距离) return;

  object().translate(normalized(target - position()) * 飞行速度 * frame_time());
  enemy.翻转();
  if (distance(position(), target) > 停止飞行的距离) return;
  // A countdown still running from the last attack is kept, not replaced by the arrival pause.
  if (攻击冷却计时器.idle()) 攻击冷却计时器.start(pause_on_arrival());
  isAttacking = true;
}

void 飞行敌人::start_attack() {
  敌人_基础属性& enemy = *敌人基础属性;
  enemy.翻转();
  enemy.开始攻击();
  attack_open_ = true;
  enemy.play_action("attack_1");
  // on_frame does not tick during an attack, so this pause runs from its end. With the hero out of
  // reach the countdown stays idle, and the next arrival starts it.
  if (distance(position(), enemy.检测角色位置->position()) <= 停止飞行的距离)
    攻击冷却计时器.start(pause_between_attacks());
}

void 飞行敌人::finish_attack() {
  敌人基础属性->结束攻击();
  attack_open_ = false;
  isAttacking = false;
  // Drawn from the recorded distance, so the changes never add up: with 5 recorded, it is 4 or 5.
  停止飞行的距离 = 记录停止飞行的距离 + static_cast<float>(dice().whole(-1, 1));
  if (habits_.darts_after_attack && !dart_.running()) dart_ = start(MoveAfterAttack());
}

Routine 飞行敌人::MoveAfterAttack() {
  const Vec2 from = position();
  const Vec2 to = in_view(from + direction_of(dice().fraction(0, 360)) * kDartLength);
  for (float elapsed = 0; elapsed < kDartTime;) {
    const Vec2 next = blend(from, to, elapsed / kDartTime);
    // Sweeps only this frame's step; an obstacle in it ends the dart where the flyer is.
    if (circle_cast(position(), kDartClearance, next - position(), distance(position(), next), obstacleLayer))
      co_return;
    敌人基础属性->刚体->move_to(next);
    elapsed += frame_time();
    co_await next_frame();
  }
}

Vec2 飞行敌人::in_view(Vec2 point) const {
  const std::optional<Rect> view = camera_ ? camera_->镜头范围() : std::nullopt;
  const auto body = get<Collider>();
  if (!view || !body) return point;
  const Vec2 half = body->bounds().size() / 2.0f;
  // The lower bound is applied last, so it wins when the view is narrower than the body. With a
  // view from 0 to 10 and a half width of 1, 12 becomes 9.
  const auto within = [](float value, float least, float most) { return std::max(least, std::min(value, most)); };
  return {within(point.x, view->min.x + half.x, view->max.x - half.x),
          within(point.y, view->min.y + half.y, view->max.y - half.y)};
}

void 飞行敌人::HandleAnimationEvent(const std::string& event) {
  if (event == "collider") set_active(敌人基础属性->敌人通用脚本->敌人攻击碰撞, true);
  if (event == "collider_over") set_active(敌人基础属性->敌人通用脚本->敌人攻击碰撞, false);
  if (event == "attack_over") finish_attack();
}

void 飞行敌人::生成火焰弹(std::optional<Vec2> target) {
  if (target) take_enemy_attack(*敌人基础属性, 池::火焰弹, muzzle(), {.移动角度 = 计算移动角度(*target)});
}

std::optional<Vec2> 飞行敌人::hero_chest() const { return aim_point(*敌人基础属性, kChestHeight); }

Vec2 飞行敌人::muzzle() const { return 敌人基础属性->敌人通用脚本->远程攻击生成位置->position(); }

COMPONENT(飞行敌人, (飞行速度, between(0, 5000)), 停止飞行的距离, 停止追踪的距离, obstacleLayer);

}  // namespace ink
