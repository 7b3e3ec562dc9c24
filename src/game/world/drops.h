// Pooled drops that leap out of their source, hang for a moment, and then fly to the hero.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

enum class 池 : std::uint8_t;
class 角色_基础属性;

class FlyingDrop : public Component {
 public:
  /// Normally the hero's centre. Without one it waits in the air to be touched.
  Handle<Object> 传入目标位置;
  float 移动速度 = 20;
  float 前往目标时间 = 0.7f;
  float 跳跃速度 = 10;
  /// It is flying, and can be collected.
  bool 是否前往目标 = false;

  void on_trigger_enter(Object& other) override { on_trigger_stay(other); }
  void on_trigger_stay(Object& other) override;

 protected:
  void launch(Vec2 velocity, float delay, float flying_speed);
  virtual void collect() = 0;

 private:
  void on_create() override;
  void on_frame() override;

  float 当前移动速度 = 0;
  float 记录重力 = 0;
  Countdown 前往目标计时器;
};

/// One unit of a resource.
class 资源 : public FlyingDrop {
 public:
  /// "银子", "灵性", "血瓶碎片" or "零件".
  std::string 资源名称;
  /// It is only for show: whoever released it has added the amount.
  bool 是否不刷新文本 = false;

  void 传入角色脚本(Object* 传入位置) { 传入目标位置 = 传入位置; }

 private:
  void on_enable() override;
  void collect() override;
};

/// An orb of energy, of attack (修罗) or of healing (天王).
class 能量特效 : public FlyingDrop {
 public:
  bool 是否能量特效 = false, 是否修罗特效 = false, 是否天王特效 = false;
  /// Whether what it gave floats up over the hero.
  bool 是否显示文本 = true;

  能量特效();
  void 传入角色脚本(角色_基础属性* 传入角色基础属性);

 private:
  void on_enable() override;
  void collect() override;

  Handle<角色_基础属性> 角色基础属性;
};

/// A count with the hero's drop bonus, times the realm.
int with_drop_bonus(int count);
/// What an enemy or a jar drops for a base count: the Greedy Pot adds to it first.
int 生成掉落资源数量(int 传入初始掉落数量);

/// So many pickups of a resource kind burst from a unit above the source, and make for the hero.
void release_resources(池 kind, int count, Vec2 source);
/// Takes an orb of that kind from the pool, for that hero.
void release_orb(池 kind, Vec2 where, 角色_基础属性* hero);

}  // namespace ink
