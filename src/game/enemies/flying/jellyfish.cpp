// The shocking jellyfish: drifts close, and discharges all round itself.
#include "engine/content/describe.h"
#include "game/enemies/aiming.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/flying/flying_enemy.h"

namespace ink {

class 敌人_感电水母 : public 飞行敌人 {
 public:
  敌人_感电水母() : 飞行敌人({}) {}

 private:
  void HandleAnimationEvent(const std::string& event) override {
    飞行敌人::HandleAnimationEvent(event);
    if (event == "火焰弹") 生成火焰弹(hero_chest());
    if (event == "激光") fire_beam_at_hero(*敌人基础属性);
    if (event == "感电特效") take_enemy_attack(*敌人基础属性, 池::感电特效, position());
  }
};
COMPONENT_OF(敌人_感电水母, 飞行敌人);

}  // namespace ink
