// The treasure hunter's claw machine. Seated in it, the hero has a minute in which a claw swings on its rope; fired, it
// flies the way it points, takes the first treasure it touches, is pulled home (slower under a heavy one) and pays the
// treasure out. A bomb among the treasures blows up the ones around it. Once the minute is up the machine is broken.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

class Body;
class Skeleton;
class 角色_通用操作;
class 角色_基础属性;

/// The room: it shows one of its treasure layouts, chosen as it starts, and the camera frames it during the game.
class 宝藏猎人控制器 : public Component {
 public:
  static constexpr char kName[] = "宝藏猎人控制器";
  std::vector<Handle<Object>> 场景列表;

 private:
  void on_enable() override;
};

/// One treasure, tagged "宝藏猎人物品".
class 宝藏猎人物品 : public Component {
 public:
  /// "石头", "灵性", "银子", "祝福", "炸弹", "神兽蛋" or "血瓶碎片".
  std::string 物品类型 = "石头";
  /// The pull home is slowed by it, down to a unit a second.
  float 物品重力大小 = 1;
  /// Pickups paid out.
  int 物品数量 = 1;
  /// The quality of a "神兽蛋".
  std::string 物品品质;
};

class 宝藏猎人机器 : public Component {
 public:
  static constexpr char kName[] = "宝藏猎人机器";

  Handle<角色_通用操作> 角色通用操作;
  Handle<角色_基础属性> 角色基础属性;
  /// The rope's pivot, which the swing turns; the claw flies along its right.
  Handle<Object> 宝藏猎人钩锁;
  Handle<Object> 宝藏猎人钩锁爪子;
  Handle<Body> 宝藏猎人钩锁爪子刚体;
  /// Where the hero sits.
  Handle<Object> 角色绑定位置;
  /// Degrees a second.
  float 摆动速度 = 30;
  float 最大角度 = 50;
  float 最小角度 = -50;
  float 发射速度 = 10;
  float 拉回速度 = 5;
  /// The room's walls and treasures stop the claw, not this.
  float 最大距离 = 10;
  bool 是否发射钩锁 = false;
  bool 是否抓到物体 = false;
  bool 是否正在拉回 = false;
  bool 是否触碰到物体停止移动 = false;
  Vec2 爪子初始本地位置{};
  bool 是否允许摆动 = true;
  bool 是否开始宝藏猎人游戏 = false;
  float 当前角度 = 0;
  bool 当前摆动正向 = true;
  Handle<Object> 勾中物品;
  float 勾中物品重力大小 = 0;
  bool 是否已损坏 = false;
  Handle<Skeleton> skeletonAnimation;

  /// The hero has sat down: the rope hangs straight and the countdown page opens.
  void 开始宝藏猎人游戏();
  /// The countdown is over: the rope swings.
  void 正式开始游戏();
  void 发射钩锁爪子();
  /// The hero gets up: whatever the claw is doing pays nothing, and the machine breaks for good.
  void 结束宝藏猎人游戏();

  void 开始拉回();
  void 钩锁爪子勾中物体点击加速拉回();
  void 完成拉回();
  void 结束动画切换到闲置();

  /// What the claw touched, while it may take something.
  void 爪子触碰(Object& other);

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;

  void 协程开始拉回();
  void 协程完成拉回();
  void 支付奖励(const 宝藏猎人物品& 物品, Vec2 位置);
  void 摆动();
  void 拉回();
};

/// On the claw.
class 宝藏猎人钩锁爪子 : public Component {
 public:
  Handle<宝藏猎人机器> 宝藏猎人机器脚本;
  /// Contacts count only while it is out and has taken nothing.
  bool 是否可以勾中物品 = false;

  void on_trigger_enter(Object& other) override;
};

/// The pooled blast of a bomb: every treasure in it is gone.
class 宝藏猎人炸弹爆炸 : public Component {
 public:
  void on_trigger_enter(Object& other) override { on_trigger_stay(other); }
  void on_trigger_stay(Object& other) override;
};

}  // namespace ink
