// The archers, of fire and of the fox: they stop when they see the hero, draw, and then shoot, swing the bow, or roll
// towards her or away and then swing or shoot. The fire archer counts down to its next draw even while it is hurt.
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/ground/ground_enemy.h"
#include "game/names.h"

namespace ink {

class 弓箭手 : public 地面敌人 {
 public:
  /// The roll's impulse: units a second for each unit of its body's mass.
  float 翻滚速度 = 300;

 protected:
  struct Kind {
    /// The event of its shot, and what it looses.
    const char* arrow_event;
    池 arrow;
    /// It counts down only in the step, while it is free to act.
    bool counts_while_free;
  };
  explicit 弓箭手(Kind kind) : 地面敌人({.trusts_old_sighting = true, .walking_clip = "run"}), kind_(kind) {}

 private:
  static constexpr float kCountdownSlack = 0.01f;
  /// The longest that a draw may leave it preparing, if nothing ends it.
  static constexpr float kDrawGuard = 1.5f;
  static constexpr float kStrikeChance = 0.4f;
  /// Her chest: an arrow flies straight, and aimed higher it would pass over a hero who stands still.
  static constexpr Vec2 kAimAboveFeet{0, 1};

  void on_frame() override {
    if (敌人基础属性->held()) return;
    choose_target();
    if (!kind_.counts_while_free) 攻击倒计时();
  }

  void on_step() override {
    const 敌人_基础属性& enemy = *敌人基础属性;
    if (enemy.held() || enemy.状态() != 敌人状态::闲置 || enemy.是否停止敌人移动()) return;
    移动();
    if (kind_.counts_while_free) 攻击倒计时();
  }

  void 移动() override {
    敌人_基础属性& enemy = *敌人基础属性;
    if (!是否发现角色) {
      patrol();
    } else if (!enemy.是否攻击状态() && !enemy.是否准备攻击状态() && 攻击计时器.idle()) {
      // It stands, and draws at the next count.
      halt();
      攻击计时器.start(frame_time() + kCountdownSlack);
    }
    if (enemy.是否播放移动动画 && enemy.刚体->velocity.x == 0) {
      enemy.是否播放移动动画 = false;
      enemy.skeletonAnimation->clear();
      enemy.skeletonAnimation->loop("idle");
    }
  }

  void 攻击倒计时() {
    if (攻击计时器.idle()) return;
    攻击计时器.tick();
    if (攻击计时器.left() >= kCountdownSlack) return;
    攻击计时器.stop();
    if (!是否发现角色) return;
    敌人基础属性->翻转();
    start(协程切换准备攻击状态());
    敌人基础属性->skeletonAnimation->clear();
    敌人基础属性->skeletonAnimation->play("attack_ready", this, &弓箭手::结束动画切换到攻击);
  }

  void 攻击() override { 攻击1(); }

  Routine 协程切换准备攻击状态() {
    敌人基础属性->开始准备攻击();
    co_await seconds(kDrawGuard);
    敌人基础属性->结束准备攻击();
  }

  void 结束动画切换到攻击() {
    敌人_基础属性& enemy = *敌人基础属性;
    enemy.结束准备攻击();
    if (enemy.是否到达中程攻击位置 && !enemy.是否到达近战攻击位置) {
      enemy.翻转();
      翻滚攻击(dice().value() < kStrikeChance || enemy.是否后方有墙壁);
    } else if (enemy.是否到达中程攻击位置) {
      if (dice().value() < kStrikeChance) return 攻击2();
      翻滚攻击(false);
    } else if (检测角色位置) {
      攻击1();
    } else {
      攻击2();
    }
  }

  void 攻击1() {
    if (!检测角色位置) return;
    if (是否发现角色) 攻击计时器.start(攻击冷却时间 + dice().fraction(-2, 0) + frame_time());
    敌人基础属性->翻转();
    目标位置 = 检测角色位置->position() + kAimAboveFeet;
    play_attack("attack_1");
  }

  void 攻击2() {
    if (是否发现角色) 攻击计时器.start(攻击冷却时间 + dice().fraction(-1, 1) + frame_time());
    敌人基础属性->翻转();
    play_attack("attack_2");
  }

  /// Towards the hero to strike her after it, away from her to shoot. The roll is no attack.
  void 翻滚攻击(bool 是否近战攻击) {
    是否翻滚后近战攻击 = 是否近战攻击;
    const float facing = 敌人基础属性->faces_right() ? 1.0f : -1.0f;
    敌人基础属性->刚体->add_impulse({(是否近战攻击 ? facing : -facing) * 翻滚速度, 0});
    敌人基础属性->skeletonAnimation->play("sprint");
    if (是否发现角色) 攻击计时器.start(攻击冷却时间 + dice().fraction(-2, 0) + frame_time());
  }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "attack_over") choose_way();
    if (event == kind_.arrow_event) loose();
    if (event == "sprint_over") {
      敌人基础属性->刚体->velocity = {};
      是否翻滚后近战攻击 ? 攻击2() : 攻击1();
    }
  }

  /// After each attack it sets off towards the hero, or, with her out of sight, either way.
  void choose_way() {
    if (是否发现角色) {
      是否向左移动 = !检测角色位置 || 检测角色位置->position().x <= position().x;
    } else {
      是否向左移动 = dice().chance(0.5f);
    }
  }

  void loose() {
    const Vec2 from = 敌人基础属性->敌人通用脚本->远程攻击生成位置->position();
    take_enemy_attack(*敌人基础属性, kind_.arrow, from, {.移动角度 = 计算移动角度(from, 目标位置)});
  }

  static float 计算移动角度(Vec2 from, Vec2 to) { return angle_of(to - from); }

  Kind kind_;
  Vec2 目标位置{};
  bool 是否翻滚后近战攻击 = false;
};
COMPONENT_OF(弓箭手, 地面敌人, (翻滚速度, between(0, 400)));

class 敌人_火焰弓箭手 : public 弓箭手 {
 public:
  敌人_火焰弓箭手() : 弓箭手({.arrow_event = "火箭", .arrow = 池::敌人攻击_火箭, .counts_while_free = false}) {}
};
COMPONENT_OF(敌人_火焰弓箭手, 弓箭手);

class 敌人_狐狸弓箭手 : public 弓箭手 {
 public:
  敌人_狐狸弓箭手() : 弓箭手({.arrow_event = "yuanCheng", .arrow = 池::敌人攻击_箭, .counts_while_free = true}) {}
};
COMPONENT_OF(敌人_狐狸弓箭手, 弓箭手);

}  // namespace ink
