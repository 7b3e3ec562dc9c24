// The battle rat and the bone rat: in place of an attack they may raise the shield and back away behind it, never
// twice running. The bone rat also slams the ground and sends a line of blasts along it.
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/ground/ground_enemy.h"

namespace ink {

class 敌人_战斗鼠 : public 地面敌人 {
 public:
  敌人_战斗鼠() : 地面敌人({}) {}

  /// Backing away behind the shield.
  bool 是否格挡移动 = false;
  /// The last choice was a block, so the next is a blow.
  bool 是否已经播放格挡 = false;

 protected:
  /// Its blow, which the bone rat varies.
  virtual std::string_view blow() { return "attack_1"; }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "格挡结束") {
      是否格挡移动 = false;
      敌人基础属性->结束攻击();
    }
  }

 private:
  static constexpr float kBlockChance = 0.6f;

  // It keeps its eyes on the hero whatever it is doing, but counts down only while it is free.
  void on_frame() override {
    choose_target();
    drop_a_broken_guard();
    if (!敌人基础属性->busy()) 攻击倒计时();
  }

  void on_step() override {
    敌人_基础属性& enemy = *敌人基础属性;
    if (enemy.held()) return;
    // It counts as attacking behind the shield, and steps back all the same.
    if (是否格挡移动 && 检测角色位置) back_away();
    if (!enemy.busy()) 移动();
  }

  void 攻击() override {
    if (dice().value() > kBlockChance || 是否已经播放格挡) return 发动攻击();
    敌人_基础属性& enemy = *敌人基础属性;
    攻击计时器.start(攻击冷却时间 + frame_time());
    enemy.是否格挡 = true;
    enemy.skeletonAnimation->clear();
    enemy.play_action("格挡");
    是否格挡移动 = 是否已经播放格挡 = true;
    enemy.开始攻击();
  }

  void 发动攻击() {
    是否已经播放格挡 = false;
    敌人基础属性->skeletonAnimation->clear();
    play_attack(blow());
    攻击计时器.start(攻击冷却时间 - 1 + frame_time());
  }

  void back_away() {
    const bool hero_to_the_right = 检测角色位置->position().x > position().x;
    敌人基础属性->刚体->velocity.x = (hero_to_the_right ? -1.0f : 1.0f) * 敌人基础属性->属性_移动速度 * frame_time();
    敌人基础属性->face(hero_to_the_right);
  }

  /// A launch, a parry or a stun cuts the block short, and with it the retreat: otherwise the rat would go on backing
  /// away in the air and through its later attacks.
  void drop_a_broken_guard() {
    if (!是否格挡移动 || 敌人基础属性->skeletonAnimation->current() == "格挡") return;
    是否格挡移动 = false;
    敌人基础属性->是否格挡 = false;
  }
};
COMPONENT_OF(敌人_战斗鼠, 地面敌人);

class 敌人_骨头鼠 : public 敌人_战斗鼠 {
 private:
  static constexpr int kBlasts = 3;
  static constexpr float kBlastSpacing = 1.5f;
  static constexpr float kBlastInterval = 0.1f;
  static constexpr float kSlamChance = 0.4f;

  std::string_view blow() override { return dice().value() > kSlamChance ? "attack_1" : "attack_2"; }

  void HandleAnimationEvent(const std::string& event) override {
    敌人_战斗鼠::HandleAnimationEvent(event);
    if (event == "骨头鼠爆炸") start(协程生成骨头鼠爆炸());
  }

  Routine 协程生成骨头鼠爆炸() {
    Vec2 at = 敌人基础属性->敌人通用脚本->远程攻击生成位置->position();
    for (int i = 0; i < kBlasts; ++i) {
      take_enemy_attack(*敌人基础属性, 池::骨头鼠爆炸, at);
      // It follows the way the rat faces now, not when it slammed.
      at.x += 敌人基础属性->faces_right() ? kBlastSpacing : -kBlastSpacing;
      co_await seconds(kBlastInterval);
    }
  }
};
COMPONENT_OF(敌人_骨头鼠, 敌人_战斗鼠);

}  // namespace ink
