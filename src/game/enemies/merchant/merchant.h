// The merchant's battle form, 敌人_商人: a gun deck that drifts about the shop's fight zone and fires salvos of homing
// missiles from its six cannons, or launches atom bombs that come down on the arena. It acts only while his fight is
// on. Its bombs, 原子弹, and their launch flames, 原子弹发射, are here too.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ink {

class Body;
class Skeleton;
class 敌人_基础属性;
class 商人战斗区域;

class 敌人_商人 : public Component {
 public:
  Handle<敌人_基础属性> 敌人基础属性;
  Handle<Skeleton> skeletonAnimation;

  /// To the next salvo. A salvo re-arms it as it ends; it stays idle while one runs.
  Countdown 攻击计时器;
  float 攻击冷却时间 = 1;
  /// The salvos are drawn from 1 up to this, never the one before.
  int 攻击序号 = 4;
  int 记录攻击顺序 = 0;

  /// Found when it first acts.
  Handle<Object> 角色中点位置;
  Handle<商人战斗区域> 商人战斗区域脚本;
  Vec2 位置左下{}, 位置左上{}, 位置右下{};

  /// To the next move; each pause is this and up to 3 s more.
  Countdown 移动计时器;
  float 移动冷却时间 = 1;
  bool 是否移动 = false;
  Vec2 记录移动位置{};
  /// Units a second.
  float 移动速度 = 5;

  /// Draws a salvo and starts it.
  void 攻击();
  Routine 协程攻击1();
  Routine 协程攻击2();
  Routine 协程攻击3();
  /// A missile from the muzzle of that cannon to where the hero is now, which a sign marks.
  void 生成追踪炮弹(std::string_view 骨骼);
  /// The bone's place in the world; the origin for a bone the rig lacks.
  Vec2 获取位置(std::string_view 骨骼) const;

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void HandleAnimationEvent(const std::string& event);
  void 移动();
};

/// Falls on the arena, and goes off two seconds after it lands, unless a blow defuses it in the air first.
class 原子弹 : public Component {
 public:
  /// Whose attack the blast is.
  Handle<敌人_基础属性> 传入敌人基础属性;
  Handle<Body> 刚体;
  /// Times the step's length: 200 is 4 units a second, downwards, before its gravity takes it.
  float 移动速度 = 200;
  float 返回对象池时间 = 2;
  Countdown 返回对象池计时器;
  bool 是否在空中时 = false;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  void on_trigger_enter(Object& other) override;

  /// Its template's: it is let go of on landing, for a trigger would fall through the floor.
  float gravity_scale_ = 1;
};

/// The flame of a bomb's launch: it rises out of sight, and hurts nobody.
class 原子弹发射 : public Component {
 public:
  Handle<Body> 刚体;
  /// Times the step's length: 400 is 8 units a second, upwards.
  float 移动速度 = 400;
  float 返回对象池时间 = 3;
  Countdown 返回对象池计时器;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
};

}  // namespace ink
