// The sandworm: bites, spits or fouls the ground, in any order. A small one only bites.
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/enemies/ground/ground_enemy.h"

namespace ink {

class 敌人_沙虫 : public 地面敌人 {
 public:
  敌人_沙虫() : 地面敌人({.stops_while_waiting = false}) {}

  bool 是否小沙虫 = false;

 private:
  static constexpr const char* kAttacks[] = {"攻击1", "攻击2", "攻击3"};

  void 攻击() override { play_attack_and_cool_down(kAttacks[是否小沙虫 ? 0 : dice().whole(0, std::size(kAttacks))]); }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "毒液") spit_venom(池::沙虫毒液);
  }
};
COMPONENT_OF(敌人_沙虫, 地面敌人, 是否小沙虫);

}  // namespace ink
