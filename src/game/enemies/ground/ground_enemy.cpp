/*
 * Drives a ground enemy in two halves: each frame picks a target and runs the attack countdown,
 * and each step patrols, chases, waits or attacks on what the frame left behind. An attack can
 * begin in either half, when the countdown ends with the hero in reach, or on a later step if it
 * ran out while she was too far off. Neither half here runs while the enemy is busy, so target and
 * countdown then keep their last state. Events in the clips work the hit box and end the attack.
 */
#include "game/enemies/ground/ground_enemy.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/mover.h"
#include "game/enemies/spacing.h"
#include "game/run/run_state.h"

namespace ink {
namespace {

constexpr int kChaseFactor = 2;
/// The attack countdown is over with less than this left.
constexpr float kCountdownSlack = 0.01f;
/// Rooms above this difficulty factor bring out the third attack.
constexpr int kOrdinaryDifficulty = 3;
constexpr int kShotsInSpit = 3;
constexpr float kVenomSpeed = 5;
/// The moment in a clip that breathes a poison fog, whichever kind's clip it is.
constexpr std::string_view kFogEvent = "毒雾";

}  // namespace

void 地面敌人::on_create() {
  敌人基础属性 = get<敌人_基础属性>();
  get<Skeleton>()->events.subscribe(this, &地面敌人::HandleAnimationEvent);
}

void 地面敌人::on_frame() {
  if (敌人基础属性->busy()) return;
  choose_target();
  攻击倒计时();
}

void 地面敌人::on_step() {
  if (!敌人基础属性->busy()) 移动();
}

// The hero ahead wins over the hero behind, unless a wall stands ahead and there is a sighting
// behind to turn to. With no sighting on either side the target is null.
void 地面敌人::choose_target() {
  const 敌人_基础属性& enemy = *敌人基础属性;
  是否发现角色 = enemy.是否前方有角色 || enemy.是否后方有角色;
  if (enemy.是否前方有角色) {
    const bool behind = habits_.trusts_old_sighting ? enemy.检测角色在后方位置 != nullptr : enemy.是否后方有角色;
    检测角色位置 = enemy.是否前方有墙壁 && behind ? enemy.检测角色在后方位置 : enemy.检测角色位置;
  } else {
    检测角色位置 = enemy.是否后方有角色 ? enemy.检测角色在后方位置 : nullptr;
  }
}

void 地面敌人::攻击倒计时() {
  if (攻击计时器.idle()) return;
  攻击计时器.tick();
  if (攻击计时器.left() >= kCountdownSlack) return;
  攻击计时器.stop();
  // Out of reach, the countdown is left idle, and 移动 attacks on the first step that finds her in
  // reach.
  if (是否发现角色 && 敌人基础属性->是否到达近战攻击位置) 攻击();
}

void 地面敌人::移动() {
  敌人_基础属性& enemy = *敌人基础属性;
  if (habits_.respects_block && enemy.是否格挡) return;
  if (!是否发现角色) return patrol();
  if (enemy.是否攻击状态()) return;

  if (!enemy.是否到达近战攻击位置 && 检测角色位置) return chase();
  if (habits_.stops_while_waiting && enemy.是否播放移动动画) {
    halt();
    enemy.skeletonAnimation->loop("idle");
  }
  if (enemy.是否到达近战攻击位置 && 攻击计时器.idle()) stop_and_attack();
}

void 地面敌人::patrol() {
  const 敌人_基础属性& enemy = *敌人基础属性;
  const bool ground_ahead = 是否向左移动 ? enemy.是否左脚在可跳穿平台上 : enemy.是否右脚在可跳穿平台上;
  const bool ground_behind = 是否向左移动 ? enemy.是否右脚在可跳穿平台上 : enemy.是否左脚在可跳穿平台上;
  // Only a rear foot on ground with the front foot off it counts as a ledge. With neither on
  // ground, as in the air, it keeps its direction.
  if (enemy.是否前方有墙壁 || (ground_behind && !ground_ahead)) 是否向左移动 = !是否向左移动;
  // Another of the crowd ahead is turned from as a wall is, so that two on one ledge do not walk through each other
  // at its ends; one hemmed in on both sides waits.
  if (const auto spacing = get<敌人_保持间距>(); spacing && spacing->is_blocked(是否向左移动 ? -1 : 1)) {
    if (spacing->is_blocked(是否向左移动 ? 1 : -1)) {
      halt();
      enemy.skeletonAnimation->loop("idle");
      return;
    }
    是否向左移动 = !是否向左移动;
  }
  advance(static_cast<float>(enemy.属性_移动速度), false);
}

void 地面敌人::chase() {
  // A hero at exactly the same x counts as being on the left.
  是否向左移动 = 检测角色位置->position().x <= position().x;
  // One that another already stands in front of waits its turn instead of piling onto the hero.
  if (const auto spacing = get<敌人_保持间距>(); spacing && spacing->is_blocked(是否向左移动 ? -1 : 1)) {
    敌人基础属性->face(!是否向左移动);
    halt();
    敌人基础属性->skeletonAnimation->loop("idle");
    return;
  }
  advance(static_cast<float>(敌人基础属性->属性_移动速度 * kChaseFactor), true);
}

void 地面敌人::advance(float speed, bool chasing) {
  开始移动(speed);
  if (!chasing || habits_.strides_in_chase) 播放移动动画();
}

void 地面敌人::开始移动(float 传入移动速度) {
  // A speed of 100 with a step of 0.02 s gives a velocity of 2.
  敌人基础属性->刚体->velocity.x = (是否向左移动 ? -传入移动速度 : 传入移动速度) * frame_time();
  敌人基础属性->face(!是否向左移动);
}

void 地面敌人::播放移动动画() {
  敌人_基础属性& enemy = *敌人基础属性;
  // Other code may have put it in idle without clearing the flag; left set, the flag would keep
  // the walking clip from starting again.
  if (enemy.skeletonAnimation->current() == "idle") enemy.是否播放移动动画 = false;
  if (enemy.是否播放移动动画 || enemy.是否格挡) return;
  enemy.是否播放移动动画 = true;
  enemy.skeletonAnimation->loop(habits_.walking_clip);
}

void 地面敌人::halt() {
  敌人基础属性->刚体->velocity = {};
  敌人基础属性->是否播放移动动画 = false;
}

void 地面敌人::stop_and_attack() {
  halt();
  攻击();
}

// Draws until the index differs from the last, so 攻击序号 must be at least 2 or the loop could not
// end. The upper bound is left out: 3 gives 0, 1 or 2.
int 地面敌人::choose_attack(int 攻击序号) {
  int index = 记录攻击顺序;
  while (index == 记录攻击顺序) index = dice().whole(0, 攻击序号);
  记录攻击顺序 = index;
  return index;
}

int 地面敌人::attacks_in_this_room() { return 局内状态::难度系数 > kOrdinaryDifficulty ? 3 : 2; }

void 地面敌人::play_attack(std::string_view clip) {
  敌人基础属性->开始攻击();
  敌人基础属性->play_action(clip);
}

void 地面敌人::play_attack_and_cool_down(std::string_view clip) {
  play_attack(clip);
  攻击计时器.start(攻击冷却时间);
}

void 地面敌人::HandleAnimationEvent(const std::string& event) {
  敌人_基础属性& enemy = *敌人基础属性;
  if (event == "collider") set_active(enemy.敌人通用脚本->敌人攻击碰撞, true);
  if (event == "collider_over") set_active(enemy.敌人通用脚本->敌人攻击碰撞, false);
  if (event == "attack_over") enemy.结束攻击();
  if (event == "格挡结束" && habits_.halts_after_block) enemy.刚体->velocity = {};
  if (event == kFogEvent) release_fog();
}

void 地面敌人::release_fog() {
  take_enemy_attack(*敌人基础属性, 池::巨蛇毒雾, position() + kRight * dice().fraction(-1, 1));
}

void 地面敌人::spit(池 kind, std::optional<float> speed) {
  const Vec2 mouth = 敌人基础属性->敌人通用脚本->远程攻击生成位置->position();
  for (int i = 0; i < kShotsInSpit; ++i) {
    // Each shot draws its own whole angle, 30 to 59 facing right or 120 to 149 facing left.
    const int angle = 敌人基础属性->faces_right() ? dice().whole(30, 60) : dice().whole(120, 150);
    const Handle<Object> shot = take_enemy_attack(*敌人基础属性, kind, mouth, {.移动角度 = static_cast<float>(angle)});
    if (shot && speed) shot->get<自动移动>()->速度 = *speed;
  }
}

void 地面敌人::spit_venom(池 kind) { spit(kind, kVenomSpeed); }

void 地面敌人::lob(池 kind, Vec2 from) {
  const auto angle = static_cast<float>(dice().whole(45, 90));
  // Facing left mirrors the angle: 60 becomes 120.
  take_enemy_attack(*敌人基础属性, kind, from, {.移动角度 = 敌人基础属性->faces_right() ? angle : 180 - angle});
}

COMPONENT(地面敌人, (攻击冷却时间, positive));

}  // namespace ink
