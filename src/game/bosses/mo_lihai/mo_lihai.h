// Mo Lihai, the heavenly king with the lute. His attacks are routines that play his clips, and their events do the
// harm.
#pragma once

#include <string>

#include "game/bosses/boss.h"

namespace ink {

class 魔礼海台面;

class boss_天王_魔礼海 : public Boss {
 public:
  float 跳跃X速度 = 8;
  float 跳跃Y速度 = 15;
  /// Struck off the table, already high over the floor, he hops up only so far that the view still shows him whole.
  float 击落Y速度 = 2;
  /// A jump that has not landed after so long is ended anyway.
  float 跳跃时间 = 3;
  LayerMask 地面;
  float 检测跟地板位置 = 0.2f;
  float 检测脚下距离 = 0.1f;
  /// How long he hangs over the table, and how long he plays on it.
  float 攻击5移动位置时间 = 0.3f;
  float 攻击5落地时间 = 14;
  /// His club's blows, as multiples of his attack: the smash is dodged by getting behind him, and the sweep, met with
  /// the blade, costs the hero who does neither the most.
  float 砸地攻击力倍数 = 2;
  float 横扫攻击力倍数 = 2;

  // From the arena: the table, and the point above it where he plays. That must be out of reach of `地面`, or he
  // counts as back on the floor.
  Handle<魔礼海台面> 魔礼海台面脚本;
  Handle<Object> 台面位置;

  void 进入战场(boss战斗触发& 触发) override;
  /// The table has taken its last strike.
  void 攻击5被击落();

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;

  Routine 出招() override;
  void 回应事件(const std::string& event) override;
  void 出场结束() override;

  Routine 跳跃();
  Routine 攻击();
  Routine 台面攻击();
  Routine 掉落();

  /// Plays a blow of his club, which hits this hard.
  void swing_club(const char* clip, float multiplier);
  void check_ground();
  /// Ends a jump, on the floor or in the air; a routine that waits for it goes on.
  void land();
  Routine until_landed();
  void lift_off();

  void play_note();
  Routine play_volley();
  void send_lightning(float angle);
  Routine raise_pillars();

  float 记录重力 = 0;
  /// The floor, along which his lightning runs.
  float 记录Y轴位置 = 0;
  bool 是否跳跃中 = false;
  bool 是否播放跳跃空中动画 = false;
  bool 是否被击落 = false;
  Countdown 跳跃计时器;
  Alarm landed_;
};

}  // namespace ink
