// The mimic: a chest that bites, lashes with a poisoned tongue, and spits.
#include "engine/content/describe.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/ground/ground_enemy.h"

namespace ink {

class 敌人_宝箱怪 : public 地面敌人 {
 public:
  敌人_宝箱怪() : 地面敌人({.trusts_old_sighting = true}) {}

 private:
  static constexpr const char* kAttacks[] = {"attack_1", "attack_2", "attack_3", "attack_4"};

  struct Reach {
    std::string_view event;
    Vec2 offset, size;
  };
  // The offset in x is a little under half the width, 0.6 for 1.3 and 0.84 for 1.79, while the
  // height stays the same.
  static constexpr Reach kReaches[] = {
      {"碰撞大小1", {0.6f, 0.38f}, {1.3f, 0.78f}},
      {"碰撞大小2", {0.78f, 0.38f}, {1.67f, 0.78f}},
      {"碰撞大小3", {0.84f, 0.38f}, {1.79f, 0.78f}},
  };

  // No countdown starts here: it begins at attack_over, so the pause runs from the end of the
  // attack and not from its start.
  void 攻击() override { play_attack(kAttacks[choose_attack(std::size(kAttacks))]); }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    for (const Reach& reach : kReaches) {
      if (event == reach.event) 敌人基础属性->敌人通用脚本->刷新攻击碰撞体大小(reach.offset, reach.size);
    }
    if (event == "毒液") spit_venom(池::毒液);
    if (event == "毒素") set_poisonous(true);
    if (event == "attack_over") {
      攻击计时器.start(攻击冷却时间);
      // Cleared with the attack, so that the next one is poisonous only if its own clip says so.
      set_poisonous(false);
    }
  }

  void set_poisonous(bool poisonous) {
    敌人基础属性->是否有负面效果 = poisonous;
    敌人基础属性->负面效果名称 = poisonous ? "毒素" : "";
  }
};
COMPONENT_OF(敌人_宝箱怪, 地面敌人);

}  // namespace ink
