// The scorpion: snaps and flicks lava from its sting, and now and then fires a beam from it.
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "game/enemies/aiming.h"
#include "game/enemies/ground/ground_enemy.h"

namespace ink {

class 敌人_蝎子 : public 地面敌人 {
 public:
  敌人_蝎子() : 地面敌人({}) {}

 private:
  static constexpr const char* kAttacks[] = {"attack_1", "attack_1", "attack_2"};

  void 攻击() override { play_attack_and_cool_down(kAttacks[choose_attack(std::size(kAttacks))]); }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "蝎子岩浆") flick_lava();
    if (event == "激光") fire_beam_at_hero(*敌人基础属性);
  }

  void flick_lava() {
    const std::optional<Vec2> sting = 敌人基础属性->skeletonAnimation->find_bone("发射点");
    if (!sting) return log_warning("未找到蝎子骨骼点：发射点");
    lob(池::蝎子岩浆, *sting);
  }
};
COMPONENT_OF(敌人_蝎子, 地面敌人);

}  // namespace ink
