// Dangers that belong to a room and to no enemy, and the flower that shields against fire.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

/// A trigger that hurts whoever is in it.
class 障碍物攻击碰撞 : public Component {
 public:
  bool 是否不对角色造成伤害 = false, 是否不对敌人造成伤害 = false;
  int 攻击力 = 10;
  int 护甲穿透 = 10;
  bool 是否可以击飞角色 = false;
  bool 是否有负面效果 = false;
  std::string 负面效果名称;
  int 负面效果持续时间 = 3;
  int 负面效果伤害 = 5;
  /// Rests after each hit, whoever took it. Otherwise it hits at every step.
  bool 是否会一直造成伤害 = false;
  float 一直造成伤害时间 = 1;
  /// Bounces the hero, that strongly.
  bool 是否击中造成角色跳跃 = false;
  float 击飞力度 = 0.7f;
  bool 是否火焰攻击 = false, 是否毒素攻击 = false;

  void on_trigger_enter(Object& other) override { on_trigger_stay(other); }
  void on_trigger_stay(Object& other) override;
  void on_trigger_exit(Object& other) override;

 private:
  void on_frame() override { 一直造成伤害计时器.tick(); }

  void hurt_hero(Object& hero);
  void hurt_enemy(Object& enemy);

  Countdown 一直造成伤害计时器;
};

/// The hero's hit box cuts it, once, and gives her the shield.
class 火焰花 : public Component {
 public:
  bool 是否已销毁 = false;

  void 销毁();

 private:
  void on_start() override;
};

}  // namespace ink
