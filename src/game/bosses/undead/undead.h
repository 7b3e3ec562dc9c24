// The undead warlord of the necropolis, with his great fan and his claw that calls things out of the sand. His attacks
// are routines that play his clips; their events send the whirlwinds and the worm.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/bosses/boss.h"

namespace ink {

class boss_亡灵 : public Boss {
 public:
  /// Times the step's length and his scale: 450 is 9 units a second.
  float 冲刺位移速度 = 450;
  /// The dash lasts this long, give or take a random share.
  float 冲刺中时间 = 2;
  /// Out of sight above before each landing.
  float 跳跃中时间 = 1;
  /// A multi-jump lands once for every leap up to this count, and once more.
  int 最大跳跃次数 = 3;
  /// What his third attack calls up under the hero.
  Template 敌人_沙虫;

  // From the arena: its two ends, at the height of its floor.
  Handle<Object> 左边位置;
  Handle<Object> 右边位置;

  void 进入战场(boss战斗触发& 触发) override;

  bool 是否冲刺中() const { return 是否冲刺中_; }
  int 跳跃次数() const { return 跳跃次数_; }

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_step() override;

  Routine 出招() override;
  void 回应事件(const std::string& event) override;

  Routine 冲刺();
  Routine 跳跃攻击();
  // The steps at which a clip that leads on has ended: the dash under way, the crouch for the next leap, and the time
  // aloft before a landing.
  void 结束动画切换攻击_4冲刺中();
  Routine 结束动画切换攻击_5准备跳跃();
  void 结束动画切换攻击_5跳跃中();
  Routine 龙卷风柱();
  Routine 召唤沙虫();

  /// Knocked down off the arena's floor, he is put back on it.
  void 回到场地();
  /// The x under the hero, kept within the arena.
  float 场地内位置(float x) const;
  void 停止冲刺和跳跃();

  float 记录尺寸 = 1;
  bool 是否冲刺中_ = false;
  bool 是否多段跳跃 = false;
  int 跳跃次数_ = 0;
  Countdown 冲刺中计时器;
  Countdown 跳跃中计时器;
  Alarm 冲刺结束_;
  Alarm 跳跃结束_;
};

}  // namespace ink
