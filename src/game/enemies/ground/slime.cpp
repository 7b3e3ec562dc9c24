// The slime: gathers itself up, and lunges. A hit in the wind-up stops it.
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "game/enemies/ground/ground_enemy.h"

namespace ink {

class 敌人_史莱姆 : public 地面敌人 {
 public:
  敌人_史莱姆()
      : 地面敌人({.respects_block = false,
                  .strides_in_chase = false,
                  .stops_while_waiting = false,
                  .halts_after_block = false}) {}

 private:
  /// The wind-up counts for this much of the pause between attacks.
  static constexpr float kWindUpAllowance = 1;

  void on_frame() override {
    if (!敌人基础属性->held()) choose_target();
  }

  void on_step() override {
    if (敌人基础属性->busy()) return;
    移动();
    攻击倒计时();
  }

  void stop_and_attack() override {
    敌人基础属性->开始准备攻击();
    地面敌人::stop_and_attack();
  }

  void 攻击() override {
    敌人基础属性->skeletonAnimation->play("attack_ready", this, &敌人_史莱姆::结束动画切换到攻击);
    攻击计时器.start(攻击冷却时间 - kWindUpAllowance + frame_time());
  }

  void 结束动画切换到攻击() { play_attack("attack_1"); }
};
COMPONENT_OF(敌人_史莱姆, 地面敌人);

}  // namespace ink
