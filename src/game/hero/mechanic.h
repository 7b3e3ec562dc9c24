// 操作_机械师: the Mechanic's own attacks and his magazine. He shoots where the stick aims, clubs what is too close
// to shoot, and some guns fire for as long as attack is held.
#pragma once

#include <string>

#include "game/hero/hero_moves.h"

namespace ink {

class 操作_机械师 : public 角色专属操作 {
 public:
  // The magazine, which the gun in hand sizes.
  int 基础子弹数量 = 0;
  int 子弹最大数量 = 4;
  int 当前子弹数量 = 0;
  float 恢复子弹数量时间 = 1.5f, 记录恢复子弹时间 = 0;
  float 恢复全部子弹数量时间 = 3, 记录恢复全部子弹时间 = 0;
  /// Between bullets spent while fire is held.
  float 长按攻击扣除子弹时间 = 0.5f;
  /// A charge gives energy at this interval.
  float 蓄力回复时间 = 0.1f;
  /// In degrees: 0 right, 90 up, 180 left, negative downwards.
  float 子弹发射角度 = 0;

  void 攻击() override;
  void 冲刺后攻击(bool 向前) override;
  HitShape 连击攻击形状(int /*序号*/, bool /*是否空中*/) const override { return hit_shapes::kGunStock; }
  void 开始蓄力() override;
  void 蓄力中() override;
  void 释放蓄力() override;
  bool 松开连发() override;
  void 换上武器(const 枪& 武器) override;
  void 状态已刷新(刷新原因 /*原因*/) override { 刷新角色子弹数量(); }
  void 击败敌人(const 击败信息& /*敌人*/) override { 弹药充盈效果(); }
  /// His blessing 弹药充盈 may fill the magazine at a kill.
  void 弹药充盈效果();

  /// His energy shield, which his skill raises.
  float 能量盾持续时间 = 30;
  Countdown 能量盾持续计时器;

  // The reload: a bullet at a time after a pause in shooting, or the whole magazine once it is empty.
  Countdown 恢复子弹数量计时器, 恢复全部子弹数量计时器;
  /// How long the row of bullets overhead stays after it changes.
  float 隐藏子弹图标时间 = 1;
  Countdown 隐藏子弹图标计时器;
  /// The shotgun's pellets, and the spread they fan over in degrees.
  int 散弹子弹数量 = 3;
  float 散弹散射角度 = 30;
  /// What his homing bullets aim at: a fan of rays ahead of him.
  bool 是否前方有敌人 = false;
  float 扇形角度 = 60, 扇形半径 = 3;
  int 射线数量 = 20;
  LayerMask 敌人;
  Handle<Object> 检测敌人;
  /// Where his last shot left the gun.
  Vec2 子弹生成点{};
  Countdown 机关枪发射子弹计时器;

  /// Spends a bullet (none while they are unlimited) and starts the reload again.
  void 扣除子弹();
  void 恢复全部子弹();
  void 显示子弹图标();
  /// One shot of the gun in hand, a frame after the event that fires it.
  void 协程生成子弹();
  void 刷新角色子弹数量();

 private:
  void on_frame() override;
  // mechanic_skill_events.cpp: the events of his skills' clips.
  void on_create() override;
  void HandleAnimationEvent(const std::string& 事件);
  void 能量盾计时();
  // mechanic_guns.cpp: the magazine and what each gun fires.
  void 装弹计时();
  void 扇形检测敌人();
  void 长按攻击武器();
  void fire(const std::string& gun);
  void 扇形检测近距离前方可破坏物();
  /// A few whole degrees off the aim, either way: his spread shots and his throws.
  static float scatter();
  bool has_bullet() const { return 当前子弹数量 > 0; }
  bool can_shoot() const;
  bool has_clear_shot() const;
  /// The angle in the world of an aim that far above the horizon.
  float aimed(float elevation) const;
  void 角色攻速();
  bool try_shot_upward();
  bool try_shot_ahead();
  void shoot_ahead();
  void shoot_downward(bool straight);
  void shoot_from_dash(bool moving);
  void begin_hold_fire(bool spend_at_once);
  void end_hold_fire();
  void hold_fire();

  bool 是否近距离前方可破坏物 = false;
  /// While fire is held: whether its clip plays, and at which angle it was set.
  bool 是否播放长按攻击动画 = false;
  float 记录当前角度 = 0;
  Countdown 攻速计时器, 长按攻击扣除子弹计时器, 蓄力回复计时器;
};

}  // namespace ink
