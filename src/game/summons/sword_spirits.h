// The sword spirits that float behind Sword Thirteen (剑灵), and the flying swords that they become when he strikes
// (剑灵攻击). A flying sword flies out at an enemy, stops when its time is up or when it sticks in the ground, and
// comes back to him; the one that a spirit became grows a spirit again at the end of his chain. Both show the sword he
// carries: a child named "武器_" and the sword's name, whose hit box (on the flying sword) deals the blow.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace ink {

class Body;
class Collider;
class 角色_基础属性;
class 角色_祝福;
class 操作_剑十三;

class 剑灵 : public Component {
 public:
  /// What it trails: the spirit before it in the chain, or the hero for the first.
  Handle<Object> 获取跟随位置;
  /// Whose height it keeps: the hero.
  Handle<Object> 获取高度跟随位置;
  /// How far behind what it trails it hangs, and how far it may lag before it turns as that does.
  float 向后的距离 = 3;
  /// Over the hero's feet.
  float 高度 = 2;
  /// The share of the way it closes in a second.
  float 速度 = 10;
  float 当前高度 = 0;
  /// The hero's stats, whose weapon it shows.
  Handle<角色_基础属性> 角色基础属性;

  void 跟随移动移动();

 private:
  void on_enable() override;
  void on_late_frame() override { 跟随移动移动(); }
  /// Shows the carried sword a frame after it is taken, once the chain has told it whose it is.
  Routine 刷新武器显示();
};

class 剑灵攻击 : public Component {
 public:
  /// Units a second outward, times the weapon's factor; back, times its own.
  float 速度 = 50;
  float 速度倍速 = 1;
  float 返回速度倍速 = 1;
  float 返回速度 = 0;
  /// Seconds it flies out, times the weapon's factor.
  float 返回对象池时间 = 0.4f;
  float 当前返回对象池时间 = 0;
  /// Where it flies back to: the hero's middle.
  Handle<Object> 角色位置;
  bool 是否返回 = false;
  /// The ground no longer stops it.
  bool 是否不跟墙壁接触 = false;
  bool 是否武器不会嵌入墙壁 = false;
  /// Seconds it stays stuck in the ground, less the hero's cooldown reduction and return bonus.
  float 与墙壁接触后返回时间 = 1;
  /// After this it turns back whatever else has happened.
  float 默认返回时间 = 5;
  /// It has been taken back already.
  bool 是否触碰角色 = false;
  /// Only a copy with this set grows a spirit again and goes back to the pool.
  bool 是否是剑灵攻击 = false;
  /// Set by the hero who sent it.
  Handle<操作_剑十三> 剑十三脚本;
  /// It grows a spirit again on its return: the main sword of a strike, not the extra ones.
  bool 是否生成剑灵 = false;
  Handle<角色_基础属性> 角色基础属性;
  Handle<角色_祝福> 角色祝福;
  /// The collider of the sword shown this flight.
  Handle<Collider> 武器碰撞体;

  /// Sends it at the enemy's position, or straight ahead the hero's way without one, and remembers where to come back.
  void 有角度的移动(std::optional<Vec2> 敌人位置, Handle<Object> 返回位置);
  /// At the hero: a spirit again for the main sword, and back to the pool.
  void 返回对象池();
  /// Stuck in the ground: its blow off, and the wall's countdown running.
  void 停止移动后返回角色();
  void 刷新武器显示();

  void on_trigger_enter(Object& other) override;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  /// Turns back where it is, with its blow on and the ground behind it.
  void turn_back();

  Handle<Body> 刚体;
  Countdown 返回对象池计时器, 与墙壁接触后返回计时器, 默认返回计时器;
};

/// One frame of a sword's flight back to the hero at that speed, along its right axis, turning the more sharply the
/// nearer it is. True once it is back.
bool 飞回角色(Object& sword, Vec2 home, float speed);

/// What a sword of his does, by its name: how fast it flies out and back, how long, and whether it sticks in the
/// ground.
struct 剑灵武器 {
  std::string_view 名称;
  float 速度倍速 = 1, 返回速度倍速 = 1, 时间倍速 = 1;
  bool 是否嵌入墙壁 = true;
};
/// None for a name that is not one of his nine.
const 剑灵武器* 找剑灵武器(std::string_view 名称);

}  // namespace ink
