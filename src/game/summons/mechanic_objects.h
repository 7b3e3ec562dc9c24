// The objects that the Mechanic's skills leave: a follower robot and micro robots that trail him, turrets, homing
// cannons, magnetic traps, and the field that his railgun leaves. Each is told the skill slot it counts for, and hands
// it to its shots' hit boxes, so that those carry that slot's enchantments.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ink {

class Skeleton;
class 角色_祝福;

/// What both robots share: whom they trail and from where, the fan they look with and the beat of their shots.
class 机械师机器人 : public Component {
 public:
  /// Whom it follows.
  Handle<Object> 获取位置;
  /// Behind and above whom it follows; each copy strays a little from the template's place as it comes out.
  float 向后的距离 = 3, 高度 = 2;
  int 技能序号 = 0;
  float 扇形角度 = 360, 扇形半径 = 5;
  int 射线数量 = 16;
  LayerMask 敌人;
  bool 是否前方有敌人 = false;
  float 攻击时间 = 0.5f;
  Countdown 攻击计时器;

 protected:
  /// Strays from the template's place by a whole number of units behind within `behind`, or by a fraction of one when
  /// `whole` is off, and by a fraction of one in height, and starts the beat of its shots.
  void come_out(Vec2 behind, Vec2 above, bool whole);
  /// What its fan sees first from where it is.
  Handle<Object> look() const;
  void trail(float share);

 private:
  void on_create() override;

  float 模板向后的距离 = 0, 模板高度 = 0;
};

/// Flies behind him and shoots at the nearest of the group whose member it saw last.
class 跟随机器人 : public 机械师机器人 {
 public:
  Handle<Object> 攻击生成点;
  Handle<Object> 记录最近的敌人;
  /// The last collider that its fan saw, kept when a later scan sees nothing.
  Handle<Object> 检测敌人位置;
  /// The share of the way to its place that it goes in a frame.
  float 移动速度 = 0.01f;

  void 扇形检测敌人();
  void 跟随() { trail(移动速度); }
  void 记录距离最近的敌人函数(Vec2 物体位置);

 private:
  void on_enable() override;
  void on_frame() override;
  void on_late_frame() override { 跟随(); }
};

/// A small robot of a swarm that trails him and shoots straight ahead when its fan sees anything.
class 微型机器人 : public 机械师机器人 {
 public:
  void 扇形检测敌人();
  void 跟随() { trail(frame_time()); }

 private:
  void on_enable() override;
  void on_frame() override;
  void on_late_frame() override { 跟随(); }
};

/// Stands where it is put and fires a laser ahead whenever its fan sees anything, until its time is up.
class 固定炮台 : public Component {
 public:
  int 技能序号 = 0;
  float 攻击时间 = 1;
  Countdown 攻击计时器;
  float 返回对象池时间 = 10;
  Countdown 返回对象池计时器;
  Handle<Object> 攻击生成点;
  bool 是否攻击状态 = false;
  /// Its rays: an odd number of two or more, so that one looks straight ahead.
  float 扇形角度 = 360, 扇形半径 = 5;
  int 射线数量 = 3;
  LayerMask 敌人;
  bool 是否前方有敌人 = false;
  Handle<Object> 检测敌人位置;

  void 扇形检测敌人();

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  void HandleAnimationEvent(const std::string& 事件);
  void 结束动画切换到闲置();
  void 死亡();

  Handle<Skeleton> skeletonAnimation;
};

/// Stands where it is put and fires a volley of homing shells at what its fan saw the frame before.
class 追踪炮 : public Component {
 public:
  Handle<Object> 发射点;
  bool 是否前方有敌人 = false;
  float 扇形角度 = 360, 扇形半径 = 4.5f;
  int 射线数量 = 8;
  Handle<Object> 检测敌人;
  LayerMask 敌人;
  int 技能序号 = 0;
  float 攻击时间 = 1.5f;
  Countdown 攻击计时器;
  Handle<角色_祝福> 角色祝福;

  void 扇形检测敌人();

 private:
  void on_enable() override;
  void on_frame() override;
};

/// Lies where it is put; its trigger child (磁力陷阱触发) holds what comes near.
class 磁力陷阱 : public Component {
 public:
  int 技能序号 = 0;
};

/// Binds every enemy inside, and strikes with lightning for as long as any is.
class 磁力陷阱触发 : public Component {
 public:
  Handle<磁力陷阱> 磁力陷阱脚本;
  int 技能序号 = 0;
  float 磁力闪电时间 = 1;
  Countdown 磁力闪电计时器;

  void on_trigger_enter(Object& other) override;
  void on_trigger_exit(Object& other) override;

 private:
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;

  /// Those inside, so that the strikes go on until the last has left and none stays bound once the trap goes.
  std::vector<Handle<Object>> 陷阱内敌人;
};

/// The field that a railgun shot leaves: whatever is inside is shocked and slowed until it leaves.
class 电磁炮领域 : public Component {
 public:
  void on_trigger_enter(Object& other) override;
  void on_trigger_exit(Object& other) override;

 private:
  void on_disable() override;

  std::vector<Handle<Object>> 领域内敌人;
};

}  // namespace ink
