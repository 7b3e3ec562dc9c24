// The big-eyed tumour: stares a beam at the hero, and spits fire.
#include "engine/content/describe.h"
#include "game/enemies/aiming.h"
#include "game/enemies/flying/flying_enemy.h"

namespace ink {

class 敌人_大眼肿瘤怪 : public 飞行敌人 {
 public:
  敌人_大眼肿瘤怪() : 飞行敌人({}) {}

 private:
  void HandleAnimationEvent(const std::string& event) override {
    飞行敌人::HandleAnimationEvent(event);
    if (event == "火焰弹") 生成火焰弹(hero_chest());
    if (event == "激光") fire_beam_at_hero(*敌人基础属性);
  }
};
COMPONENT_OF(敌人_大眼肿瘤怪, 飞行敌人);

}  // namespace ink
