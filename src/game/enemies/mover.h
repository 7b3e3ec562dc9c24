// Moves a pooled projectile, an enemy's or a hero's, in a straight line.
#pragma once

#include "engine/scene/component.h"
#include "game/pool/kinds.h"

namespace ink {

class Body;
class Collider;

/// What a projectile does on landing, and whether it expires, goes by its pool kind.
class 自动移动 : public Component {
 public:
  Handle<Body> 刚体;
  /// The collider that a parry, or sticking in the ground, switches off. May be none.
  Handle<Collider> 碰撞体;
  /// Read a frame after the direction is given, so whoever fires it may still change it.
  float 速度 = 10;
  /// Flies the way it is turned when it is given no direction: whoever takes it turns it within the frame.
  bool 是否自动移动 = false;
  /// Sticks in the ground, and hurts while stuck.
  bool 是否会插入墙壁后不动物体 = false;
  bool 是否会插入墙壁后还有伤害 = false;
  /// A grenade's fuse, and the skill slot that its blast counts for.
  float 返回对象池时间 = 1;
  int 技能序号 = 0;

  void 设置移动角度(float 移动角度);
  void 设置移动方向(Vec2 方向);
  /// Stops, and drops harmlessly.
  void 被弹反();
  /// Blows up a grenade.
  void 手榴弹返回对象池();

  void on_trigger_enter(Object& other) override;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;

  Routine 协程移动(Vec2 方向);
  Routine 协程沿朝向移动();
  Routine 协程返回对象池(float 延迟);
  void land();
  bool is_any_of(std::initializer_list<池> kinds) const;

  float 记录重力大小 = 0;
  float 记录尺寸 = 1;
  Countdown 返回对象池计时器;
};

}  // namespace ink
