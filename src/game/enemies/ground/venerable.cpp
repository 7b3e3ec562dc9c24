// The bloated venerable: keeps to mid range, jabs with his staff and breathes a purple poison fog along the ground,
// calls tumour growths that fire at the hero or lay a row of beams straight down ahead of him, and after an attack may
// waddle back a little, facing the hero.
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "game/enemies/aiming.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/ground/ground_enemy.h"
#include "game/enemies/tumour_laser.h"
#include "game/pool/object_pool.h"

namespace ink {

class 敌人_肥溃尊者 : public 地面敌人 {
 public:
  敌人_肥溃尊者() : 地面敌人({}) {}

  bool 攻击后后退 = false;
  float 攻击后退时间 = 0.5f;
  Countdown 攻击后退计时器;
  /// Where his latest growths aim.
  Vec2 角色中点位置{};

  /// Rows of growths that each fire one beam straight down: six 2 apart a little slower than he can be outrun, or
  /// eight 1.5 apart at once. Both start 5 above him and run the way he faces as they begin.
  void 横排肿瘤激光() { start(lay_row(6, 2, seconds(kSlowRowPause))); }
  void 横排固定肿瘤激光() { start(lay_row(8, 1.5f, next_frame())); }

 private:
  static constexpr float kCountdownSlack = 0.01f;
  static constexpr float kRetreatChance = 0.5f;
  static constexpr float kCloseInFactor = 1.5f;
  static constexpr const char* kAttacks[] = {"attack_1", "attack_2", "attack_3"};
  static constexpr float kRowHeight = 5;
  static constexpr float kSlowRowPause = 0.3f;
  static constexpr float kDownwards = 270;

  void on_frame() override {
    if (敌人基础属性->busy()) return;
    choose_target();
    攻击倒计时();
    if (攻击后退计时器.tick()) 攻击后后退 = false;
  }

  void on_step() override {
    if (敌人基础属性->busy()) return;
    if (攻击后后退 && 检测角色位置) back_away();
    移动();
  }

  /// The end of the countdown also ends a retreat.
  void 攻击倒计时() {
    if (攻击计时器.idle()) return;
    攻击计时器.tick();
    if (攻击计时器.left() >= kCountdownSlack) return;
    攻击计时器.stop();
    攻击后后退 = false;
    if (是否发现角色 && 敌人基础属性->是否到达中程攻击位置) 攻击();
  }

  void back_away() {
    const bool hero_to_the_right = 检测角色位置->position().x > position().x;
    敌人基础属性->刚体->velocity.x = (hero_to_the_right ? -1.0f : 1.0f) * 敌人基础属性->属性_移动速度 * frame_time();
    敌人基础属性->face(hero_to_the_right);
    播放移动动画();
  }

  void 移动() override {
    敌人_基础属性& enemy = *敌人基础属性;
    if (enemy.是否格挡 || 攻击后后退) return;
    if (!是否发现角色) return patrol();
    if (enemy.是否攻击状态()) return;
    if (!enemy.是否到达中程攻击位置 && 检测角色位置) {
      是否向左移动 = 检测角色位置->position().x <= position().x;
      return advance(static_cast<float>(enemy.属性_移动速度) * kCloseInFactor, true);
    }
    if (enemy.是否播放移动动画) {
      halt();
      enemy.skeletonAnimation->loop("idle");
    }
    if (enemy.是否到达中程攻击位置 && 攻击计时器.idle()) stop_and_attack();
  }

  // Any of the three, the same one again as likely as another.
  void 攻击() override {
    play_attack(kAttacks[dice().whole(0, std::size(kAttacks))]);
    攻击后后退 = false;
  }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "attack_over") {
      攻击计时器.start(攻击冷却时间);
      if (dice().value() < kRetreatChance) {
        攻击后后退 = true;
        攻击后退计时器.start(攻击后退时间);
      }
    }
    if (event == "肿瘤激光") {
      if (!aim()) return;
      const Vec2 muzzle = 敌人基础属性->敌人通用脚本->远程攻击生成位置->position();
      if (const Handle<Object> growth = 对象池::获得(池::肿瘤激光, muzzle)) {
        growth->get<肿瘤激光>()->传入激活(敌人基础属性->属性_攻击力, 敌人基础属性->属性_护甲穿透, 角色中点位置, true,
                                          false, 0);
      }
    }
    if (event == "肿瘤激光_横排") {
      if (dice().value() < 0.5f) {
        横排肿瘤激光();
      } else {
        横排固定肿瘤激光();
      }
    }
    if (event == "紫色毒雾") {
      take_enemy_attack(*敌人基础属性, 池::紫色毒雾, 敌人基础属性->center(),
                        {.移动角度 = 敌人基础属性->faces_right() ? 0.0f : 180.0f});
    }
  }

  /// A little above the feet of the hero he has seen, or at the middle of the hero when he has seen none.
  bool aim() {
    const std::optional<Vec2> point = aim_point(*敌人基础属性, dice().fraction(0.2f, 0.7f));
    if (point) 角色中点位置 = *point;
    return point.has_value();
  }

  // From where he stands in the world, whatever holds him.
  Routine lay_row(int count, float spacing, Wait pause) {
    aim();
    const float step = 敌人基础属性->faces_right() ? spacing : -spacing;
    Vec2 place = position() + kUp * kRowHeight;
    for (int i = 0; i < count; ++i) {
      if (const Handle<Object> growth = 对象池::获得(池::肿瘤激光, place)) {
        growth->get<肿瘤激光>()->传入激活(敌人基础属性->属性_攻击力, 敌人基础属性->属性_护甲穿透, 角色中点位置, false,
                                          true, kDownwards);
      }
      place.x += step;
      co_await pause;
    }
  }
};
COMPONENT_OF(敌人_肥溃尊者, 地面敌人, (攻击后退时间, at_least(0)));

}  // namespace ink
