// The desert general: stands his ground and never turns, cuts at the hero in front of him, and from farther off
// strikes the sand to call up small sandworms into the fight he belongs to.
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/enemies/ground/ground_enemy.h"
#include "game/world/trigger_region.h"

namespace ink {

class 敌人_荒漠末将 : public 地面敌人 {
 public:
  敌人_荒漠末将() : 地面敌人({}) {}

  /// What he calls up: the small sandworm.
  Template 小沙虫;

 private:
  static constexpr float kCountdownSlack = 0.01f;

  void on_enable() override { 攻击计时器.start(攻击冷却时间); }
  void on_frame() override {}
  void on_step() override {
    if (!敌人基础属性->busy()) 攻击倒计时();
  }

  /// The cycle never stops: the countdown is armed anew whether or not the hero stood in front of him.
  void 攻击倒计时() {
    if (攻击计时器.idle()) return;
    攻击计时器.tick();
    if (攻击计时器.left() >= kCountdownSlack) return;
    攻击计时器.start(攻击冷却时间 + static_cast<float>(dice().whole(0, 2)) + frame_time());
    if (敌人基础属性->是否前方有角色) 攻击();
  }

  void 攻击() override {
    敌人基础属性->skeletonAnimation->clear();
    play_attack(敌人基础属性->是否到达近战攻击位置 ? "攻击1" : "攻击2");
  }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    // Outside a fight's region there is no wave for them to join, and none come.
    if (event == "召唤小沙虫" && 敌人基础属性->区域触发敌人脚本) {
      敌人基础属性->区域触发敌人脚本->生成特定地面敌人特定位置(1, 3, 小沙虫, object());
    }
  }
};
COMPONENT_OF(敌人_荒漠末将, 地面敌人, 小沙虫);

}  // namespace ink
