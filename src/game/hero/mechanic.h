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
  /// His blessing 弹药充盈 may fill the magazine at a kill.
  void 击败敌人(const 击败信息& 敌人) override;

  /// His energy shield, which his skill raises.
  float 能量盾持续时间 = 30;
  Countdown 能量盾持续计时器;

  void 扣除子弹() {}      // TODO(unbuilt)
  void 恢复全部子弹() {}  // TODO(unbuilt)
  void 刷新角色子弹数量();

 private:
  void on_frame() override;
  // mechanic_skill_events.cpp: the events of his skills' clips.
  void on_create() override;
  void HandleAnimationEvent(const std::string& 事件);
  void 能量盾计时();
  void 扇形检测近距离前方可破坏物();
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
  Countdown 攻速计时器, 长按攻击扣除子弹计时器, 蓄力回复计时器;
};

}  // namespace ink
