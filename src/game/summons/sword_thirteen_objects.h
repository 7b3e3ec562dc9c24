// The objects that Sword Thirteen's skills leave: the sword array and its zones, the soul-lock sword, the rings of
// the sword wheel and the moon wheel, the eleven chasing swords, the phantom swords and the giant swords. Each is told
// the skill slot it counts for, so that its hits carry that slot's enchantments. What they hit with is the hit box on
// their templates (thrown_swords.cpp); the sword array's zones are in sword_array.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

enum class 池 : std::uint8_t;
class Body;
class Collider;
class 角色_基础属性;
class 角色_祝福;

/// A formation of swords on the ground that shows one of its six zones for three seconds: it grows for 0.15 s a frame
/// after it is taken, stands, shrinks for 0.2 s and goes back to the pool.
class 剑阵 : public Component {
 public:
  /// "凌风阵", "回春阵", "摄魂阵", "破锋阵", "铁壁阵" or "锁魂阵", written by whoever took it; another name shows none.
  std::string 激活阵法;
  Handle<Object> 凌风阵, 回春阵, 摄魂阵, 破锋阵, 铁壁阵, 锁魂阵;
  float 激活缩放动画时长 = 0.15f;
  float 持续时间 = 3;
  float 回收缩放动画时长 = 0.2f;

  /// Every zone hidden, and the array shrunk to nothing.
  void ResetAll();

 private:
  void on_enable() override;
  void on_disable() override;
  Routine 协程激活();

  RoutineHandle 激活协程;
};

/// One zone of the sword array: while the hero stands in a friendly one he gains its bonus or its healing, while an
/// enemy stands in a hostile one it loses attack or speed. Each bonus is set, not added, and whatever is still inside
/// when the zone is hidden leaves it then.
class 剑阵效果 : public Component {
 public:
  bool 是否凌风阵 = false, 是否回春阵 = false, 是否摄魂阵 = false, 是否破锋阵 = false, 是否铁壁阵 = false,
       是否锁魂阵 = false;
  /// Until the next heal; 0 while idle.
  float 回春阵回复计时器 = 0;
  bool 是否触发回春阵效果 = false;
  Handle<角色_基础属性> 角色基础属性;

  void on_trigger_enter(Object& other) override;
  void on_trigger_exit(Object& other) override;

 private:
  void on_disable() override;
  void on_frame() override;
  void hero_enters(bool entering);
  void enemy_enters(Object& other, bool entering);

  /// What stands inside, so that it leaves when the zone goes.
  std::vector<Handle<Object>> 阵内;
};

/// A sword that a skill throws: it is sent along its right axis a moment after it is taken, once the skill has turned
/// it, and one that nothing has stopped goes back to the pool after a safety time.
class 掷出的剑 : public Component {
 public:
  float 速度 = 50;
  /// After this, one that has met nothing goes back to the pool.
  float 默认返回时间 = 5;

 protected:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  /// How long it waits before it flies, and what it does as it sets off.
  virtual Wait 出发前() const { return next_frame(); }
  virtual void 出发() {}

  Handle<Body> 刚体;
  Countdown 默认返回计时器;

 private:
  Routine 协程激活();
};

/// Flies straight ahead, freezes the first enemy it meets, and there, or on the ground or an air wall, becomes the
/// soul-lock zone of the sword array; one that meets nothing leaves no zone.
class 锁魂剑 : public 掷出的剑 {
 public:
  int 技能序号 = 0;

  /// Back to the pool, and the soul-lock zone where it was.
  void 生成剑阵();

  void on_trigger_enter(Object& other) override;
};

/// A ring of swords that grows out of its middle, stands its time and shrinks away; its swords' hit boxes deal the
/// blows for the slot that cast it, and each origin power of creation adds a sword.
class 剑环 : public Component {
 public:
  int 剑数量 = 11;
  float 半径 = 2;
  Handle<角色_祝福> 角色祝福;
  int 技能序号 = 0;
  /// The swords that this use placed.
  std::vector<Handle<Object>> 剑列表;
  float 返回对象池时间 = 3;
  float 激活缩放动画时长 = 0.3f;
  float 回收缩放动画时长 = 0.3f;

 protected:
  /// The kind of its swords.
  virtual 池 剑种类() const = 0;

 private:
  void on_enable() override;
  void on_frame() override;
  Routine 生成剑();
  Routine 回收缩放动画并回收();
  /// The swords that it placed and that still stand in it: one that hit and left may be another ring's by now.
  void arm(bool on);

  Countdown 返回对象池计时器;
};

/// Over an enemy; a sword that hits stays in the ring.
class 剑轮 : public 剑环 {
 private:
  池 剑种类() const override;
};

/// Before the hero; a sword that hits leaves the ring.
class 月轮 : public 剑环 {
 public:
  月轮() { 剑数量 = 12; }

 private:
  池 剑种类() const override;
};

/// Follows the hero's middle with a ring of swords about it, and a second later looses them, one after another, at
/// the nearest of the enemies around him.
class 十一剑逐影生成点 : public Component {
 public:
  Handle<角色_祝福> 角色祝福;
  Handle<角色_基础属性> 角色基础属性;
  int 剑数量 = 11;
  float 半径 = 2;
  std::vector<Handle<Object>> 剑列表;
  /// What the last scan found, each once.
  std::vector<Handle<Object>> 敌人列表;
  int 圆形射线数量 = 16;
  float 圆形半径 = 8;
  LayerMask 敌人;
  int 技能序号 = 0;

  void 圆形检测周围敌人();
  Handle<Object> 找到最近的敌人();

 private:
  void on_enable() override;
  void on_frame() override;
  Routine 依次发射剑();
};

/// One of the eleven: rides in the ring until it is loosed, then flies straight and goes at the first enemy.
class 十一剑逐影 : public Component {
 public:
  float 速度 = 50;
  /// How long it flies.
  float 返回对象池时间 = 0.4f;

  /// At the enemy's position, or outward along its own axis without one.
  void 有角度的移动(std::optional<Vec2> 敌人位置);
  void 返回对象池();

  void on_trigger_enter(Object& other) override;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;

  Handle<Body> 刚体;
  Handle<Collider> 碰撞体;
  Countdown 返回对象池计时器;
};

/// Flies out along its own axis until a wall stops it, then back to where it was sent from.
class 幻影剑 : public Component {
 public:
  /// Out and back, units a second.
  float 速度 = 50;
  Handle<Object> 角色位置;
  bool 是否返回 = false;
  /// Walls no longer stop it.
  bool 是否不跟墙壁接触 = false;
  /// Seconds it stays in a wall, less the hero's cooldown reduction.
  float 与墙壁接触后返回时间 = 1;
  /// After this it turns back whatever else has happened.
  float 默认返回时间 = 5;
  /// It has been taken back already.
  bool 是否触碰角色 = false;
  Handle<角色_基础属性> 角色基础属性;

  void 有角度的移动(Handle<Object> 返回位置);
  void 停止移动后返回角色();
  void 返回对象池();

  void on_trigger_stay(Object& other) override;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  void turn_back();

  Handle<Body> 刚体;
  Handle<Collider> 碰撞体;
  Countdown 与墙壁接触后返回计时器, 默认返回计时器;
};

/// Falls along its own axis, sticks where it lands on top of the ground, and goes a moment later.
class 巨剑 : public 掷出的剑 {
 public:
  巨剑() { 速度 = 5; }

  /// How long it stands where it landed.
  float 返回对象池时间 = 1;

  void on_trigger_enter(Object& other) override;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  /// A hundredth of a second, and its blow is on.
  Wait 出发前() const override;
  void 出发() override;

  Handle<Collider> 碰撞体;
  Countdown 返回对象池计时器;
};

}  // namespace ink
