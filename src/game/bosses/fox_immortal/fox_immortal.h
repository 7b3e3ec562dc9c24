// The fox sword immortal: a long sword, fox fire and wind. Close by she cuts, lunges or drives her sword into the
// floor; in sight she breathes fire, leaps and throws it, or sends the swords along the floor; out of sight she sends
// sword qi or a tornado. After each attack she walks a little, facing the hero.
#pragma once

#include <string>

#include "game/bosses/boss.h"

namespace ink {

class boss_狐剑仙 : public Boss {
 public:
  /// Times the step's length and her scale: 450 is 9 units a second.
  float 冲刺位移速度 = 450;
  /// The upward speed of her leap, in units a second.
  float 攻击位移速度 = 14;
  /// Where her breath and sword qi start, and her fireballs.
  Handle<Object> 远程攻击生成位置;
  Handle<Object> 远程火球位置;

  bool 是否冲刺中() const { return 是否冲刺中_; }
  bool 是否开始移动() const { return 是否开始移动_; }
  bool 是否向左移动() const { return 是否向左移动_; }

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_step() override;

  Routine 出招() override;
  void 回应事件(const std::string& event) override;

  // The three sets, by the hero's distance: each names the clip it draws.
  const char* 近战攻击();
  const char* 攻击();
  const char* 远程攻击();
  /// The swords that run out both ways along the floor from where she stands.
  Routine 地上的剑();
  /// After an attack she walks until the next one.
  Routine 攻击后移动();
  float 朝向() const { return object().local_scale().x > 0 ? 1.0f : -1.0f; }
  /// The anchor's place, or hers if the template has none.
  Vec2 from(const Handle<Object>& anchor) const { return anchor ? anchor->position() : position(); }

  float 记录尺寸 = 1;
  bool 是否冲刺中_ = false;
  bool 是否开始移动_ = false;
  bool 是否向左移动_ = false;
};

}  // namespace ink
