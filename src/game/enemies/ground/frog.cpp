// The frog: hops after the hero, lashes with its tongue, and spits venom.
#include "engine/content/describe.h"
#include "engine/physics/body.h"
#include "game/enemies/ground/ground_enemy.h"

namespace ink {

class 敌人_青蛙 : public 地面敌人 {
 public:
  敌人_青蛙() : 地面敌人({}) {}

  /// The rest between hops, and the speed at which each leaves the ground.
  float 跳跃间隔时间 = 0.45f;
  float 跳跃速度 = 6;

 private:
  static constexpr const char* kAttacks[] = {"attack_1", "attack_2"};

  void 攻击() override { play_attack_and_cool_down(kAttacks[choose_attack(std::size(kAttacks))]); }

  /// Where the walker would walk, it hops, and rests in between.
  void advance(float speed, bool) override {
    敌人_基础属性& enemy = *敌人基础属性;
    enemy.face(!是否向左移动);
    if (歇脚计时器.running()) {
      歇脚计时器.tick();
      enemy.刚体->velocity.x = 0;
      return;
    }
    enemy.跳跃({(是否向左移动 ? -speed : speed) * frame_time(), 跳跃速度});
    enemy.play_action("move");
    歇脚计时器.start(跳跃间隔时间);
  }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "毒液") spit_venom(池::青蛙毒液);
  }

  Countdown 歇脚计时器;
};
COMPONENT_OF(敌人_青蛙, 地面敌人, 跳跃间隔时间, 跳跃速度);

}  // namespace ink
