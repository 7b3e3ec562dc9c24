// The tumour monster: throws bouncing lumps of itself, and in the hardest rooms vents a poison fog.
#include "engine/content/describe.h"
#include "game/enemies/ground/ground_enemy.h"

namespace ink {

class 敌人_肿瘤怪 : public 地面敌人 {
 public:
  敌人_肿瘤怪() : 地面敌人({}) {}

 private:
  static constexpr const char* kAttacks[] = {"攻击1", "攻击1", "攻击3"};

  void 攻击() override { play_attack_and_cool_down(kAttacks[choose_attack(attacks_in_this_room())]); }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "肿瘤攻击") spit(池::肿瘤怪的肿瘤);
  }
};
COMPONENT_OF(敌人_肿瘤怪, 地面敌人);

}  // namespace ink
