// The bone kun, the skeleton of a sky fish: blows a wavering string of bubbles.
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/flying/flying_enemy.h"
#include "game/sound/sound_controller.h"

namespace ink {

class 敌人_骨头鲲 : public 飞行敌人 {
 public:
  敌人_骨头鲲() : 飞行敌人({}) {}

 private:
  /// The most that the aim strays from one bubble to the next, in degrees.
  static constexpr int kWaver = 15;

  void HandleAnimationEvent(const std::string& event) override {
    飞行敌人::HandleAnimationEvent(event);
    if (event == "气泡") start(协程生成气泡());
  }

  Routine 协程生成气泡() {
    const std::optional<Vec2> target = hero_chest();
    if (!target) co_return;
    float angle = 计算移动角度(*target);
    // The count, 3 to 5, is drawn afresh before each bubble, which makes long bursts rare.
    for (int blown = 0; blown < dice().whole(3, 6); ++blown) {
      音效控制器::播放水泡();
      angle += static_cast<float>(dice().whole(-kWaver, kWaver));
      take_enemy_attack(*敌人基础属性, 池::气泡弹, muzzle(), {.移动角度 = angle});
      co_await seconds(dice().fraction(0.1f, 0.2f));
    }
  }
};
COMPONENT_OF(敌人_骨头鲲, 飞行敌人);

}  // namespace ink
