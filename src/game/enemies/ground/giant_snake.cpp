// The giant snake: bites and spits by turns, and in the hardest rooms breathes a poison fog.
#include "engine/content/describe.h"
#include "game/enemies/ground/ground_enemy.h"

namespace ink {

class 敌人_巨蛇 : public 地面敌人 {
 public:
  敌人_巨蛇() : 地面敌人({.stops_while_waiting = false}) {}

 private:
  static constexpr const char* kAttacks[] = {"攻击1", "攻击2", "攻击3"};

  void 攻击() override { play_attack_and_cool_down(kAttacks[choose_attack(attacks_in_this_room())]); }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "毒液") spit_venom(池::毒液);
  }
};
COMPONENT_OF(敌人_巨蛇, 地面敌人);

}  // namespace ink
