// The brutes, the giant crocodile and the elite giant lizard: they hit hard up close, strike at mid range, and wind up
// and charge at a hero farther off. The lizard can also coat its blade in poison and spit venom.
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/ground/ground_enemy.h"
#include "game/names.h"
#include "game/sound/sound_controller.h"

namespace ink {

class 重甲敌人 : public 地面敌人 {
 public:
  float 攻击3冲刺时间 = 2;
  /// Times the walking speed.
  float 冲刺移动速率 = 5;

 protected:
  struct Clips {
    const char* mid_range;
    const char* charge_end;
  };
  重甲敌人(Habits habits, Clips clips) : 地面敌人(habits), clips_(clips) {}

  /// The blow that it strikes from farther off than mid range.
  virtual void strike_from_afar() { wind_up(); }
  virtual void end_charge() {}

  void on_frame() override {
    choose_target();
    const 敌人_基础属性& enemy = *敌人基础属性;
    if (!enemy.held() && !enemy.是否被击飞中() && !enemy.是否准备攻击状态() && !enemy.是否攻击状态()) 攻击倒计时();
  }

  void on_step() override {
    敌人_基础属性& enemy = *敌人基础属性;
    if (enemy.held()) return;
    if (攻击3冲刺计时器.running()) charge();
    if (!enemy.busy()) 移动();
  }

  void 攻击倒计时() {
    if (攻击计时器.idle()) return;
    攻击计时器.tick();
    if (攻击计时器.left() >= kCountdownSlack) return;
    攻击计时器.stop();
    if (!是否发现角色) return lose_sight();
    notice_hero();
    攻击();
  }

  /// The countdown ran out with the hero nowhere in sight.
  virtual void lose_sight() { 攻击计时器.start(攻击冷却时间); }
  virtual void notice_hero() {}

  void 攻击() override {
    敌人_基础属性& enemy = *敌人基础属性;
    enemy.翻转();
    enemy.开始攻击();
    enemy.skeletonAnimation->clear();
    if (enemy.是否到达近战攻击位置) {
      攻击序号 = kCloseBlow;
      enemy.play_action(dice().value() < kFirstBlowChance ? "攻击_1" : "攻击_2");
    } else if (!enemy.是否到达中程攻击位置) {
      攻击序号 = kCharge;
      strike_from_afar();
    } else {
      // The mid-range blow keeps the hit box of the blow before it.
      enemy.play_action(clips_.mid_range);
    }
  }

  void wind_up() { 敌人基础属性->skeletonAnimation->play("攻击_3准备", this, &重甲敌人::结束动画切换到攻击3冲刺); }

  void 结束动画切换到攻击3冲刺() {
    敌人基础属性->skeletonAnimation->loop("攻击_3冲刺");
    攻击3冲刺计时器.start(攻击3冲刺时间);
    Handle<Object> target = 检测角色位置 ? 检测角色位置 : find_tagged(标签::角色);
    是否向左移动 = !target || target->position().x <= position().x;
  }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    敌人_基础属性& enemy = *敌人基础属性;
    if (event == "collider") resize_hit_box();
    if (event == "attack_over") 攻击计时器.start(攻击冷却时间);
    if (event == "受伤结束" && 攻击计时器.idle() && !enemy.是否攻击状态()) 攻击计时器.start(kAfterHurt);
    if (event == "大刀") 音效控制器::播放大剑_攻击重击();
  }

  static constexpr float kAfterHurt = 0.5f;
  static constexpr float kCountdownSlack = 0.01f;
  Countdown 攻击3冲刺计时器;

 private:
  static constexpr int kCloseBlow = 1;
  static constexpr int kCharge = 3;
  static constexpr float kFirstBlowChance = 0.6f;

  void charge() {
    // A parry, a launch or a stun ends the charge with the attack, or it would run on through the hero.
    if (!敌人基础属性->是否攻击状态()) return 攻击3冲刺计时器.stop();
    开始移动(冲刺移动速率 * static_cast<float>(敌人基础属性->属性_移动速度));
    if (!攻击3冲刺计时器.tick()) return;
    敌人基础属性->刚体->velocity = {};
    敌人基础属性->skeletonAnimation->clear();
    敌人基础属性->play_action(clips_.charge_end);
    end_charge();
  }

  void resize_hit_box() {
    敌人攻击碰撞& box = *敌人基础属性->敌人通用脚本->敌人攻击碰撞脚本;
    if (攻击序号 == kCloseBlow) box.刷新攻击碰撞体大小({0.95f, 0.5f}, {2, 1});
    if (攻击序号 == kCharge) box.刷新攻击碰撞体大小({0.43f, 0.5f}, {0.96f, 1});
  }

  Clips clips_;
  /// Which blow began last: it decides the hit box.
  int 攻击序号 = 0;
};
COMPONENT_OF(重甲敌人, 地面敌人, (攻击3冲刺时间, positive), (冲刺移动速率, between(0, 20)));

class 敌人_巨鳄 : public 重甲敌人 {
 public:
  敌人_巨鳄() : 重甲敌人({.trusts_old_sighting = true}, {.mid_range = "攻击_4", .charge_end = "攻击_3冲刺结束"}) {}

  /// The leap at mid range, in units a second up, and down from its top.
  float 攻击跳跃速度 = 50;
  float 攻击下坠速度 = 200;
  float 开始巡逻时间 = 0.5f;
  Countdown 开始巡逻计时器;
  bool 是否开始巡逻 = false;

 private:
  static constexpr float kLeapReach = 0.3f;

  void on_step() override {
    重甲敌人::on_step();
    if (敌人基础属性->busy()) return;
    if (开始巡逻计时器.tick()) 是否开始巡逻 = true;
  }

  void lose_sight() override {
    重甲敌人::lose_sight();
    开始巡逻计时器.start(开始巡逻时间);
  }

  void notice_hero() override {
    是否开始巡逻 = false;
    开始巡逻计时器.stop();
  }

  // It stands and looks on between attacks, and goes back on its rounds a moment after it last lost her.
  void 移动() override {
    if (敌人基础属性->是否格挡 || !是否开始巡逻) return;
    if (!是否发现角色) return patrol();
    敌人基础属性->skeletonAnimation->clear();
    敌人基础属性->skeletonAnimation->loop("idle");
  }

  void HandleAnimationEvent(const std::string& event) override {
    重甲敌人::HandleAnimationEvent(event);
    Body& body = *敌人基础属性->刚体;
    const float forward = 攻击跳跃速度 * kLeapReach * object().local_scale().x;
    if (event == "出场结束") 攻击计时器.start(kAfterHurt);
    if (event == "attack_over") 开始巡逻计时器.start(开始巡逻时间);
    if (event == "攻击跳跃") body.velocity = {forward, 攻击跳跃速度};
    if (event == "攻击下坠") body.velocity = {forward, -攻击下坠速度};
    if (event == "停止移动") body.velocity = {};
  }
};
COMPONENT_OF(敌人_巨鳄, 重甲敌人, (攻击跳跃速度, between(0, 200)), (攻击下坠速度, between(0, 400)),
             (开始巡逻时间, at_least(0)));

class 敌人精英_巨蜥 : public 重甲敌人 {
 public:
  敌人精英_巨蜥() : 重甲敌人({}, {.mid_range = "攻击_3", .charge_end = "攻击_3结束"}) {}

  /// Its lunge at mid range, times the step's length.
  float 冲刺位移速度 = 100;
  float 淬毒持续时间 = 20;
  Countdown 淬毒持续计时器;

  /// Shows that picture of its rig in that slot of its skeleton.
  void 切换武器插槽图片(std::string_view 插槽, std::string_view 图片) {
    敌人基础属性->skeletonAnimation->set_attachment(插槽, 图片);
  }

 private:
  static constexpr float kVenomSpeed = 7;
  static constexpr float kCoatChance = 0.5f;

  void on_enable() override { 攻击计时器.start(攻击冷却时间); }

  void on_frame() override {
    if (淬毒持续计时器.tick()) clean_the_blade();
    重甲敌人::on_frame();
  }

  // It holds its ground once it has seen her, and keeps whatever stride it had.
  void 移动() override {
    if (敌人基础属性->是否格挡 || 是否发现角色) return;
    patrol();
  }

  void strike_from_afar() override {
    if (dice().value() > kCoatChance && 淬毒持续计时器.idle()) return 敌人基础属性->play_action("淬毒");
    wind_up();
  }

  void end_charge() override { 敌人基础属性->翻转(); }

  void HandleAnimationEvent(const std::string& event) override {
    重甲敌人::HandleAnimationEvent(event);
    敌人_基础属性& enemy = *敌人基础属性;
    if (event == "冲刺") {
      enemy.冲刺中速度 = 冲刺位移速度;
      enemy.start_dash();
    }
    if (event == "冲刺结束") {
      enemy.停止冲刺();
      enemy.刚体->velocity = {};
    }
    if (event == "attack_over") 攻击3冲刺计时器.stop();
    if (event == "淬毒") coat_the_blade();
    if (event == "吐毒") spit(池::毒液, kVenomSpeed);
  }

  /// Its blows and its venom poison the hero until the coat wears off.
  void coat_the_blade() {
    切换武器插槽图片("武器", "武器_淬毒");
    淬毒持续计时器.start(淬毒持续时间);
    敌人基础属性->是否有负面效果 = true;
    敌人基础属性->负面效果名称 = "毒素";
  }

  void clean_the_blade() {
    切换武器插槽图片("武器", "武器_普通");
    敌人基础属性->是否有负面效果 = false;
    敌人基础属性->负面效果名称.clear();
  }
};
COMPONENT_OF(敌人精英_巨蜥, 重甲敌人, (冲刺位移速度, between(0, 5000)), (淬毒持续时间, positive));

}  // namespace ink
