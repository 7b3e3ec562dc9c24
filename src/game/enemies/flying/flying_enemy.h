// What the flying kinds share: they drift up to the hero, hover, attack on a countdown and dart aside. A kind answers
// the events of its one attack clip.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/enemies/enemy.h"

namespace ink {

class Camera跟随;

class 飞行敌人 : public Component {
 public:
  /// Units a second, and how near it comes. Each flyer varies both by up to 1.
  float 飞行速度 = 5;
  float 停止飞行的距离 = 5;
  /// It lets a hero be who is farther off than this.
  float 停止追踪的距离 = 8;
  /// What stops its dart.
  LayerMask obstacleLayer;

 protected:
  struct Habits {
    /// It makes for a point this far above the hero's feet.
    float height = 1.5f;
    bool flies_while_entering = false;
    bool darts_after_attack = true;
  };
  explicit 飞行敌人(Habits habits) : habits_(habits) {}

  /// From arriving to the first attack, and from the end of one attack to the next.
  virtual float pause_on_arrival() const { return 0.5f; }
  virtual float pause_between_attacks() const { return 攻击冷却时间; }
  /// A kind that overrides this passes on the events that are not its own.
  virtual void HandleAnimationEvent(const std::string& event);

  void 生成火焰弹(std::optional<Vec2> target);
  /// Where shots are aimed: at the hero's chest.
  std::optional<Vec2> hero_chest() const;
  float 计算移动角度(Vec2 target) const { return angle_of(target - position()); }
  Vec2 muzzle() const;

  Handle<敌人_基础属性> 敌人基础属性;
  /// Set by the room's difficulty.
  float 攻击冷却时间 = 0;

 private:
  void on_start() override;
  void on_frame() override;

  void FlyTowardsTarget();
  /// The point, brought as far into the camera's view of the room as its whole body needs. A hero who rides on its
  /// head would otherwise lift it, as it makes for her, out of the room, where it loses her and hovers for ever.
  Vec2 in_view(Vec2 point) const;
  void start_attack();
  void finish_attack();
  Routine MoveAfterAttack();

  Habits habits_;
  Handle<Camera跟随> camera_;
  float 记录停止飞行的距离 = 0;
  Countdown 攻击冷却计时器;
  /// It has arrived, and hovers until its attack is over.
  bool isAttacking = false;
  /// An attack has begun, and its closing event has not come.
  bool attack_open_ = false;
  RoutineHandle dart_;
};

}  // namespace ink
