// The desert stone dragon: slow to begin, it then holds its place and keeps up a steady fire.
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/enemies/aiming.h"
#include "game/enemies/flying/flying_enemy.h"

namespace ink {

class 敌人_荒漠石龙 : public 飞行敌人 {
 public:
  敌人_荒漠石龙() : 飞行敌人({.height = 0, .flies_while_entering = true, .darts_after_attack = false}) {}

 private:
  float pause_on_arrival() const override { return 攻击冷却时间; }
  float pause_between_attacks() const override { return 2; }

  void HandleAnimationEvent(const std::string& event) override {
    飞行敌人::HandleAnimationEvent(event);
    if (event != "火焰弹") return;
    const float height = dice().fraction(0, 0.7f);
    生成火焰弹(aim_point(*敌人基础属性, height, height));
  }
};
COMPONENT_OF(敌人_荒漠石龙, 飞行敌人);

}  // namespace ink
