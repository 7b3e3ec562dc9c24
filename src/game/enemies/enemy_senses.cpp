// The rays by which an enemy finds the hero, the ground and the walls, every frame.
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "game/enemies/enemy.h"

namespace ink {
namespace {

// Where each level ray starts, above the enemy's feet.
constexpr Vec2 kHeroBehindRay{0, 0.4f};
constexpr Vec2 kMeleeRay{0, 0.3f};
constexpr Vec2 kMidRangeRay{0, 0.2f};
constexpr Vec2 kWallAheadRay{0, 0.1f};
constexpr Vec2 kWallBehindRay{0, 0.15f};
/// A jump that touches the ground faster than this upwards is only taking off.
constexpr float kStillRising = 0.5f;

}  // namespace

void 敌人_基础属性::环境检测() {
  扇形检测角色();
  look_for_hero();
  feel_the_ground();
  const Vec2 ahead = faces_right() ? kRight : kLeft;
  是否前方有墙壁 = 射线检测(kWallAheadRay, ahead, 检测前方是否有墙壁, 墙壁) != nullptr;
  是否后方有墙壁 = 射线检测(kWallBehindRay, -ahead, 检测后方是否有墙壁, 墙壁) != nullptr;
}

Handle<Object> 敌人_基础属性::射线检测(Vec2 offset, Vec2 direction, float reach, LayerMask layers) const {
  return raycast(position() + offset, direction, reach, layers).object();
}

void 敌人_基础属性::扇形检测角色() {
  是否到达远程攻击位置 = 是否前方有角色 = false;
  const Vec2 eye = center();
  const Vec2 ahead = faces_right() ? object().right() : -object().right();
  // A fan of one ray looks straight ahead.
  const float opening = 射线数量 > 1 ? 扇形角度 : 0;
  const Affine turn = Affine::of({}, opening / static_cast<float>(std::max(射线数量 - 1, 1)));
  Vec2 direction = rotated(ahead, -opening / 2);
  for (int i = 0; i < 射线数量; ++i, direction = turn.vector(direction)) {
    if (const RayHit hit = raycast(eye, direction, 扇形半径, 角色)) {
      是否到达远程攻击位置 = 是否前方有角色 = true;
      检测角色位置 = hit.object();
      return;
    }
  }
}

void 敌人_基础属性::look_for_hero() {
  const Vec2 ahead = faces_right() ? kRight : kLeft;
  const Handle<Object> behind = 射线检测(kHeroBehindRay, -ahead, 检测后方是否有角色, 角色);
  是否后方有角色 = behind != nullptr;
  if (behind) 检测角色在后方位置 = behind;

  const auto sees_ahead = [&](Vec2 offset, float reach) {
    const Handle<Object> hero = 射线检测(offset, ahead, reach, 角色);
    if (!hero) return false;
    是否前方有角色 = true;
    检测角色位置 = hero;
    return true;
  };
  是否到达近战攻击位置 = sees_ahead(kMeleeRay, 检测是否到达近战攻击位置);
  是否到达中程攻击位置 = sees_ahead(kMidRangeRay, 检测是否即将到达攻击位置);
}

void 敌人_基础属性::feel_the_ground() {
  const auto ground_at = [&](float x) { return 射线检测({x, 检测脚下距离}, kDown, 检测跟地板位置, 地面) != nullptr; };
  是否左脚在可跳穿平台上 = ground_at(-平台偏移量);
  是否右脚在可跳穿平台上 = ground_at(平台偏移量);
  if (是否左脚在可跳穿平台上 || 是否右脚在可跳穿平台上 || ground_at(0)) {
    land();
  } else if (是否可以被击飞 && state_ != 敌人状态::出场 && state_ != 敌人状态::跳跃 && !是否攻击状态() &&
             state_ != 敌人状态::击飞) {
    // A fall counts as a flight. A jump of its own does not.
    hurt_in_flight_ = state_ == 敌人状态::受伤;
    set_state(敌人状态::击飞);
  }
}

void 敌人_基础属性::land() {
  if (state_ == 敌人状态::击飞) {
    空中可以被击飞次数 = 0;
    set_state(std::exchange(hurt_in_flight_, false) ? 敌人状态::受伤 : 敌人状态::闲置);
  } else if (state_ == 敌人状态::跳跃 && 刚体->velocity.y <= kStillRising) {
    // On the frame it takes off its feet may still touch the ground.
    set_state(敌人状态::闲置);
  }
}

}  // namespace ink
