// The fire jiao, a river dragon gone to flame: breathes fire, and now and then lobs fireballs.
#include "engine/content/describe.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/ground/ground_enemy.h"

namespace ink {

class 敌人_火焰蛟 : public 地面敌人 {
 public:
  敌人_火焰蛟() : 地面敌人({}) {}

 private:
  static constexpr const char* kAttacks[] = {"attack_1", "attack_1", "attack_2"};

  void 攻击() override { play_attack_and_cool_down(kAttacks[choose_attack(std::size(kAttacks))]); }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "火球") lob(池::敌人攻击_喷出火球, 敌人基础属性->敌人通用脚本->远程攻击生成位置2->position());
    if (event == "喷火") breathe_fire();
  }

  void breathe_fire() {
    const Vec2 mouth = 敌人基础属性->敌人通用脚本->远程攻击生成位置->position();
    if (const Handle<Object> breath = take_enemy_attack(*敌人基础属性, 池::敌人攻击_喷火, mouth)) {
      breath->set_local_scale({敌人基础属性->faces_right() ? 1 : -1, 1});
    }
  }
};
COMPONENT_OF(敌人_火焰蛟, 地面敌人);

}  // namespace ink
