// The fat dragon: bites up close and, from any range, streams lava from its mouth or fires a rocket volley from the
// rack on its back, by turns. After an attack it may back off for a while, keeping its face to the hero.
#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/ground/ground_enemy.h"
#include "game/run/run_state.h"
#include "game/sound/sound_controller.h"

namespace ink {

class 敌人_肥龙 : public 地面敌人 {
 public:
  敌人_肥龙() : 地面敌人({}) {}

  float 喷出熔岩时间 = 0.03f;
  Countdown 喷出熔岩计时器;
  float 方向切换冷却时间 = 0.3f;
  Countdown 方向切换计时器;
  /// Nearer to the hero than this, it stands rather than turning about under her.
  float 最小翻转距离 = 0.3f;
  bool 是否后退移动 = false;
  /// The shortest retreat; each lasts up to two seconds more.
  float 后退移动时间 = 1;
  Countdown 后退移动计时器;

  /// The bone's angle in the world, from its parent (or the skeleton's origin) to it. The skeleton is mirrored when
  /// the dragon faces left, so this is already 180 less the angle within the skeleton; 0 for a bone it lacks.
  float 骨骼角度(std::string_view 传入骨骼名称) { return 敌人基础属性->skeletonAnimation->bone_angle(传入骨骼名称); }
  /// The origin for a bone it lacks.
  Vec2 获得骨骼位置(std::string_view 传入骨骼) { return 敌人基础属性->skeletonAnimation->bone_position(传入骨骼); }

 private:
  static constexpr float kCountdownSlack = 0.01f;
  static constexpr float kEasyCooldown = 3.5f;
  static constexpr float kHardCooldown = 2.5f;
  static constexpr int kRangedAttacks = 2;
  static constexpr float kRetreatChance = 0.5f;
  static constexpr float kLongestExtraRetreat = 2;
  static constexpr float kBlobSize = 0.5f;
  static constexpr float kSnoreVolume = 0.5f;
  static constexpr const char* kRangedClips[] = {"attack_1", "attack_2"};
  static constexpr const char* kStreamClip = "attack_1";

  void on_create() override {
    地面敌人::on_create();
    攻击冷却时间 = 局内状态::难度系数 <= 1 ? kEasyCooldown : kHardCooldown;
  }

  void on_frame() override {
    run_the_stream();
    if (后退移动计时器.tick()) 是否后退移动 = false;
    // Its hurt clip does not stop it choosing and counting.
    const 敌人_基础属性& enemy = *敌人基础属性;
    if (enemy.held() || enemy.是否被击飞中() || enemy.是否播放出场动画() || enemy.是否准备攻击状态() ||
        enemy.是否攻击状态() || enemy.是否停止敌人移动()) {
      return;
    }
    choose_target();
    攻击倒计时();
  }

  /// A blob every 喷出熔岩时间 from 喷出熔岩 to 喷出熔岩结束, frozen, hurt or launched alike; but a stream whose clip
  /// was cut short ends with it, or the dragon would go on spitting as it idles and walks.
  void run_the_stream() {
    if (喷出熔岩计时器.idle()) return;
    if (敌人基础属性->skeletonAnimation->current() != kStreamClip) return 喷出熔岩计时器.stop();
    if (!喷出熔岩计时器.tick()) return;
    喷出熔岩计时器.start(喷出熔岩时间);
    喷出熔岩();
  }

  bool in_any_range() const {
    const 敌人_基础属性& enemy = *敌人基础属性;
    return enemy.是否到达远程攻击位置 || enemy.是否到达近战攻击位置 || enemy.是否到达中程攻击位置;
  }

  void 攻击倒计时() {
    if (攻击计时器.idle()) return;
    攻击计时器.tick();
    if (攻击计时器.left() >= kCountdownSlack) return;
    攻击计时器.stop();
    if (是否发现角色 && in_any_range()) 攻击();
  }

  void on_step() override {
    敌人_基础属性& enemy = *敌人基础属性;
    if (是否后退移动 && enemy.是否播放受伤动画()) {
      是否后退移动 = false;
      enemy.刚体->velocity = {};
    }
    if (enemy.busy()) return;
    移动();
    方向切换计时器.tick();
    if (是否后退移动) back_off();
  }

  /// Backwards, keeping its face to the hero, until a wall stops it.
  void back_off() {
    敌人_基础属性& enemy = *敌人基础属性;
    if (enemy.是否后方有墙壁) {
      enemy.刚体->velocity = {};
      return;
    }
    const float speed = static_cast<float>(enemy.属性_移动速度) * frame_time();
    enemy.刚体->velocity.x = enemy.faces_right() ? -speed : speed;
  }

  void 移动() override {
    敌人_基础属性& enemy = *敌人基础属性;
    if (是否后退移动) return;
    if (!是否发现角色) return patrol();
    if (enemy.是否攻击状态()) return;
    if (enemy.是否到达远程攻击位置 && enemy.是否到达近战攻击位置 && enemy.是否到达中程攻击位置) {
      if (enemy.是否播放移动动画) {
        halt();
        enemy.skeletonAnimation->clear();
        enemy.skeletonAnimation->loop("idle");
      }
    } else if (检测角色位置) {
      close_in();
    }
    if (in_any_range() && 攻击计时器.idle()) {
      halt();
      enemy.skeletonAnimation->loop("idle");
      攻击();
    }
  }

  /// It turns at most every 方向切换冷却时间, so that a hero who jumps over it is not chased back and forth.
  void close_in() {
    const float dx = 检测角色位置->position().x - position().x;
    if (std::abs(dx) < 最小翻转距离) {
      敌人基础属性->刚体->velocity.x = 0;
    } else {
      if (方向切换计时器.idle()) {
        是否向左移动 = dx <= 0;
        方向切换计时器.start(方向切换冷却时间);
      }
      开始移动(static_cast<float>(敌人基础属性->属性_移动速度) * 2);
    }
    播放移动动画();
  }

  // The bite leaves the turn of the other two alone.
  void 攻击() override {
    敌人基础属性->刚体->velocity = {};
    if (敌人基础属性->是否到达近战攻击位置) return play_attack("attack_3");
    play_attack(kRangedClips[choose_attack(kRangedAttacks)]);
  }

  void HandleAnimationEvent(const std::string& event) override {
    地面敌人::HandleAnimationEvent(event);
    if (event == "attack_over") {
      攻击计时器.start(攻击冷却时间);
      if (dice().value() > kRetreatChance) {
        是否后退移动 = true;
        后退移动计时器.start(后退移动计时器.left() + 后退移动时间 + dice().fraction(0, kLongestExtraRetreat));
      }
    }
    if (event == "喷出熔岩") 喷出熔岩计时器.start(喷出熔岩时间);
    if (event == "喷出熔岩结束") 喷出熔岩计时器.stop();
    if (event == "音效_龙呼噜") 音效控制器::播放龙呼噜(kSnoreVolume);
    if (event == "音效_咬") 音效控制器::播放咬(kSnoreVolume);
    if (event == "弓箭") start(协程放出火箭());
  }

  void 喷出熔岩() {
    take_enemy_attack(*敌人基础属性, 池::岩浆, 获得骨骼位置("嘴巴中心"),
                      {.移动角度 = 骨骼角度("嘴巴中心"), .尺寸 = kBlobSize});
  }

  /// Two rockets, a third two times in three and a fourth two times in nine: the count is drawn anew before each.
  Routine 协程放出火箭() {
    for (int fired = 0; fired < dice().whole(2, 5); ++fired) {
      take_enemy_attack(*敌人基础属性, 池::敌人攻击_火箭, 获得骨骼位置("弓箭中心"), {.移动角度 = 骨骼角度("弓箭中心")});
      co_await seconds(dice().fraction(0.02f, 0.04f));
    }
  }
};
COMPONENT_OF(敌人_肥龙, 地面敌人, (喷出熔岩时间, positive), (方向切换冷却时间, at_least(0)),
             (最小翻转距离, at_least(0)), (后退移动时间, at_least(0)));

}  // namespace ink
