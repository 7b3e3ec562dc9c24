// Mo Lihai, the heavenly king with the lute. The code picks his clips, and their events do the rest.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

class Body;
class Skeleton;
class 敌人_基础属性;
class 魔礼海台面;

class boss_天王_魔礼海 : public Component {
 public:
  /// The pause between attacks is up to half a second shorter.
  float 攻击冷却时间 = 1;
  float 跳跃X速度 = 8;
  float 跳跃Y速度 = 15;
  /// A jump that has not landed after so long is ended anyway.
  float 跳跃时间 = 3;
  LayerMask 地面;
  float 检测跟地板位置 = 0.2f;
  float 检测脚下距离 = 0.1f;
  /// How long he hangs over the table, and how long he plays on it.
  float 攻击5移动位置时间 = 0.3f;
  float 攻击5落地时间 = 14;

  // From the fight trigger. The stand point must be out of reach of `地面`, or he counts as back on the floor.
  Handle<Object> 台面位置;
  Handle<魔礼海台面> 魔礼海台面脚本;

  /// The table has taken its last strike.
  void 攻击5被击落();

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;

  void check_ground();
  void aim();
  Handle<Object> target();
  void count_down_to_attack();
  void jump();
  void lift_off();
  void land();
  void 结束动画切换到跳_空中();
  void 结束动画切换到攻击();
  void 攻击();
  void 远程攻击();

  // The table attack, in its order.
  void leap_to_table();
  void 结束动画切换攻击5_起跳后空中();
  void run_table_timers();
  void 结束动画切换攻击5_攻击中();
  void 结束动画切换攻击5_攻击结束空中();
  void land_from_table();

  void HandleAnimationEvent(const std::string& event);
  void end_attack();
  void play_note();
  Routine play_volley();
  void send_lightning(float angle);
  Routine raise_pillars();

  Handle<敌人_基础属性> 敌人基础属性;
  Handle<Skeleton> skeletonAnimation;
  Handle<Body> 刚体;
  /// The hero, while he sees her.
  Handle<Object> 检测角色位置;
  float 记录重力 = 0;
  /// The floor, along which his lightning runs.
  float 记录Y轴位置 = 0;
  int 记录攻击顺序 = 0;
  bool 是否跳跃中 = false;
  bool 是否播放跳跃空中动画 = false;
  bool 是否攻击5状态中 = false;
  bool 是否被击落 = false;
  Countdown 攻击计时器, 跳跃计时器, 攻击5移动位置计时器, 攻击5落地计时器;
};

}  // namespace ink
