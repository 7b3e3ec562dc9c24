// An enemy's named points, and the small objects on it that the rules switch on and off.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 敌人_基础属性;
class 敌人攻击碰撞;

class 敌人通用 : public Component {
 public:
  Handle<Object> 敌人中心位置, 敌人身后位置, 敌人头顶位置, 格挡特效位置, 远程攻击生成位置, 远程攻击生成位置2;
  /// Holds the pooled rings that hits leave on it.
  Handle<Object> 环_多个对象池;
  /// All start hidden, and any may be left out.
  Handle<Object> 对角色造成伤害标识, 预警, 火刃掌印记, 无敌特效, 激光;
  float 预警时间 = 0.3f;
  /// The melee hit box, and the component on it.
  Handle<Object> 敌人攻击碰撞;
  Handle<ink::敌人攻击碰撞> 敌人攻击碰撞脚本;

  void 预警显示();
  /// Fires the beam at a point in the world.
  void 激光显示(int 攻击力, int 护甲穿透, Vec2 目标位置, bool 是否翻转);
  void 环上所有子物体返回对象池();
  void 刷新攻击碰撞体大小(Vec2 偏移, Vec2 大小);

 private:
  void on_create() override;
  void on_frame() override;

  Countdown 预警计时器;
};

/// On a collider tagged 敌人弱点: names the enemy whose weak point it is.
class 敌人弱点 : public Component {
 public:
  Handle<敌人_基础属性> 敌人基础属性;
};

}  // namespace ink
