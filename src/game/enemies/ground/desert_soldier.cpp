// The desert soldier: three cuts of a great blade, never the same one twice.
#include "engine/content/describe.h"
#include "game/enemies/ground/ground_enemy.h"
#include "game/sound/sound_controller.h"

namespace ink {

class 敌人_荒漠士兵 : public 地面敌人 {
 public:
  敌人_荒漠士兵() : 地面敌人({.trusts_old_sighting = true, .respects_block = false, .halts_after_block = false}) {}

 private:
  static constexpr const char* kAttacks[] = {"attack_1", "attack_2", "attack_3"};

  void 攻击() override { play_attack_and_cool_down(kAttacks[choose_attack(std::size(kAttacks))]); }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "大刀") 音效控制器::播放大剑_攻击重击();
  }
};
COMPONENT_OF(敌人_荒漠士兵, 地面敌人);

}  // namespace ink
