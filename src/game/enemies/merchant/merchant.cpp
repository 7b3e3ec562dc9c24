/*
 * Runs the merchant's fight on two countdowns, one for salvos and one for moves, both armed by the
 * event that ends his entrance. When the first runs out it starts a salvo routine, which re-arms
 * it on finishing its work, so the pause counts from there; the move countdown is re-armed on
 * arrival. The bomb salvo takes flames and then bombs from the object pool and gives each bomb his
 * stats, from which its blast is made. Bombs and flames go back to the pool when done, so they
 * reset their state each time they are enabled.
 */
#include "game/enemies/merchant/merchant.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/merchant_state.h"
#include "game/run/scene_controller.h"
#include "game/summons/lock_on.h"
#include "game/world/merchant_zone.h"

namespace ink {
namespace {

constexpr char kZone[] = "商人战斗区域";
/// The end of his entrance, from which he moves and fires.
constexpr char kEntranceOver[] = "generate_over";
constexpr float kFirstSalvo = 1.5f;
constexpr int kLongestExtraPause = 3;
/// Near enough to the point of a move to end it, in x and in y.
constexpr float kArrived = 0.1f;

/// The top pair of cannons, fired together three times.
constexpr const char* kTopPair[] = {"火炮1_1", "火炮1_2"};
constexpr int kVolleys = 3;
/// One cannon after another down his near flank, then down the far one.
struct Shot {
  const char* bone;
  // Seconds until the next shot; 0 on the last lets the cooldown start at once.
  float wait_after;
};
constexpr Shot kRipple[] = {{"火炮1_1", 0.15f}, {"火炮2_1", 0.15f}, {"火炮3_1", 0.6f},
                            {"火炮1_2", 0.15f}, {"火炮2_2", 0.15f}, {"火炮3_2", 0}};

/// The bombs: how many, where they leave him and where they come down, a fixed stretch of the shop's arena.
constexpr int kFewestBombs = 4, kMostBombs = 6;
constexpr float kLaunchSpread = 1, kLaunchHeight = 1;
constexpr float kDropLeft = 6, kDropRight = 20, kDropHeight = 8;
constexpr float kBombGap = 0.15f, kLongestBombGap = 0.2f;
constexpr float kBeforeReArming = 0.5f, kBeforeTheDrop = 1;
constexpr float kBlastShake = 0.5f, kBlastShakeStrength = 0.3f;

float gap(float shortest, float longest) { return dice().fraction(shortest, longest); }

}  // namespace

void 敌人_商人::on_create() {
  skeletonAnimation = get<Skeleton>();
  if (skeletonAnimation) skeletonAnimation->events.subscribe(this, &敌人_商人::HandleAnimationEvent);
  敌人基础属性 = get<敌人_基础属性>();
}

void 敌人_商人::on_start() {
  if (const auto hero = find_tagged<角色_基础属性>(标签::角色); hero && hero->角色通用脚本) {
    角色中点位置 = hero->角色通用脚本->中点位置;
  }
  商人战斗区域脚本 = find_object<商人战斗区域>(kZone);
  // Without the zone the corners stay zero, and his moves would head for the origin.
  if (!商人战斗区域脚本) return log_warning("missing reference: 敌人_商人 needs a {}", kZone);
  const auto corner = [](const Handle<Object>& at) { return at ? at->position() : Vec2{}; };
  位置左下 = corner(商人战斗区域脚本->位置左下);
  位置左上 = corner(商人战斗区域脚本->位置左上);
  位置右下 = corner(商人战斗区域脚本->位置右下);
}

void 敌人_商人::on_frame() {
  // While any of these holds, both countdowns and the move under way stand still, and go on from
  // there afterwards.
  if (!商人往来::是否商人战斗 || !敌人基础属性 || 敌人基础属性->held() || 敌人基础属性->是否死亡()) return;
  if (攻击计时器.tick()) 攻击();
  if (移动计时器.tick()) {
    // Three corners are enough for an upright rectangle: x runs from lower left to lower right, y
    // from lower left to upper left.
    记录移动位置 = {dice().fraction(位置左下.x, 位置右下.x), dice().fraction(位置左下.y, 位置左上.y)};
    是否移动 = true;
  }
  if (是否移动) 移动();
}

void 敌人_商人::移动() {
  const Vec2 to_go = 记录移动位置 - position();
  if (std::abs(to_go.x) > kArrived || std::abs(to_go.y) > kArrived) {
    const float step = 移动速度 * frame_time();
    // A step that would reach or pass the point lands on it instead, so he does not swing to and
    // fro around it. The test above also keeps a zero vector from being normalized. Arrival is
    // noticed on the next frame.
    object().set_position(length(to_go) <= step ? 记录移动位置 : position() + normalized(to_go) * step);
    return;
  }
  是否移动 = false;
  // The upper bound is left out, so 0 to 3 whole seconds are added: with a cooldown of 1 he rests
  // 1 to 4 s.
  移动计时器.start(移动冷却时间 + static_cast<float>(dice().whole(0, kLongestExtraPause + 1)));
}

void 敌人_商人::攻击() {
  攻击序号 = 4;
  // The record starts at 0, which is never drawn, so the first salvo can be any of the three.
  int drawn = 记录攻击顺序;
  while (drawn == 记录攻击顺序) drawn = dice().whole(1, 攻击序号);
  记录攻击顺序 = drawn;
  switch (drawn) {
    case 1: start(协程攻击1()); break;
    case 2: start(协程攻击2()); break;
    default: start(协程攻击3()); break;
  }
}

// The gap also follows the last volley, so the cooldown starts 0.3 to 0.5 s after the final pair.
Routine 敌人_商人::协程攻击1() {
  for (int volley = 0; volley < kVolleys; ++volley) {
    for (const char* bone : kTopPair) 生成追踪炮弹(bone);
    co_await seconds(gap(0.3f, 0.5f));
  }
  攻击计时器.start(攻击冷却时间);
}

Routine 敌人_商人::协程攻击2() {
  for (const Shot& shot : kRipple) {
    生成追踪炮弹(shot.bone);
    if (shot.wait_after > 0) co_await seconds(shot.wait_after);
  }
  攻击计时器.start(攻击冷却时间);
}

// Sends up 4 to 6 launch flames around him, then drops as many bombs. The drop points are world
// positions and do not depend on where he is by then.
Routine 敌人_商人::协程攻击3() {
  const int bombs = dice().whole(kFewestBombs, kMostBombs + 1);
  for (int i = 0; i < bombs; ++i) {
    对象池::获得(池::原子弹发射, position() + Vec2(dice().fraction(-kLaunchSpread, kLaunchSpread), kLaunchHeight));
    co_await seconds(gap(kBombGap, kLongestBombGap));
  }
  co_await seconds(kBeforeReArming);
  // The next salvo may begin while these bombs are still coming down.
  攻击计时器.start(攻击冷却时间);
  co_await seconds(kBeforeTheDrop);
  for (int i = 0; i < bombs; ++i) {
    const Handle<Object> bomb =
        对象池::获得(池::敌人攻击_原子弹, {dice().fraction(kDropLeft, kDropRight), kDropHeight});
    // The bomb needs his stats before it goes off, for its blast is made as his attack.
    if (const auto falling = bomb ? bomb->get<原子弹>() : Handle<原子弹>()) falling->传入敌人基础属性 = 敌人基础属性;
    co_await seconds(gap(kBombGap, kLongestBombGap));
  }
}

void 敌人_商人::生成追踪炮弹(std::string_view 骨骼) {
  if (!角色中点位置 || !敌人基础属性) return;
  // Read once, so that the sign and the missile's target are the same point even if the hero moves
  // on.
  const Vec2 target = 角色中点位置->position();
  对象池::获得(池::提醒信号, target);
  const Handle<Object> missile = take_enemy_attack(*敌人基础属性, 池::敌人攻击_导弹, 获取位置(骨骼));
  if (const auto mover = missile ? missile->get<追踪锁定移动>() : Handle<追踪锁定移动>()) mover->传入目标位置 = target;
}

Vec2 敌人_商人::获取位置(std::string_view 骨骼) const {
  return skeletonAnimation ? skeletonAnimation->bone_position(骨骼) : Vec2{};
}

void 敌人_商人::HandleAnimationEvent(const std::string& event) {
  if (event != kEntranceOver) return;
  // Until this event both countdowns are idle, so he neither fires nor moves.
  攻击计时器.start(kFirstSalvo);
  移动计时器.start(移动冷却时间);
}

COMPONENT(敌人_商人, (攻击冷却时间, between(0.1, 60)), (移动冷却时间, between(0, 60)), (移动速度, between(0, 100)));

// The bomb.

void 原子弹::on_create() {
  刚体 = get<Body>();
  // Kept from creation because landing sets the body's scale to 0, and a bomb used again must fall
  // as the first time.
  if (刚体) gravity_scale_ = 刚体->gravity_scale;
}

void 原子弹::on_enable() {
  if (刚体) {
    刚体->gravity_scale = gravity_scale_;
    刚体->velocity = {0, -移动速度 * kStepLength};
  }
  是否在空中时 = true;
  // A countdown left from an earlier use would otherwise set the bomb off in the air.
  返回对象池计时器.stop();
}

void 原子弹::on_trigger_enter(Object& other) {
  if (other.has_tag(标签::地面)) {
    // Only the first touch of ground counts; a second would start the countdown again and put off
    // the blast.
    if (!是否在空中时) return;
    if (刚体) {
      刚体->velocity = {};
      刚体->gravity_scale = 0;
    }
    是否在空中时 = false;
    返回对象池计时器.start(返回对象池时间);
  } else if (other.has_tag(标签::角色攻击碰撞) && 是否在空中时) {
    // The place is read before the bomb goes back to the pool, since the effect has to appear
    // where it was hit. A bomb that has landed can no longer be defused.
    const Vec2 at = position();
    对象池::返回(池::敌人攻击_原子弹, &object());
    对象池::获得(池::红色法术球爆炸效果, at);
  }
}

void 原子弹::on_frame() {
  if (!返回对象池计时器.tick()) return;
  const Vec2 at = position();
  对象池::返回(池::敌人攻击_原子弹, &object());
  if (传入敌人基础属性) {
    take_enemy_attack(*传入敌人基础属性, 池::原子弹爆炸, at);
  } else {
    // Its merchant is gone: the blast goes off, and hurts nobody.
    const Handle<Object> blast = 对象池::获得(池::原子弹爆炸, at);
    // A blast from the pool may still carry the owner of an earlier use, so every hit box is
    // cleared. If the pool gives none, the loop runs over an empty list.
    for (敌人攻击碰撞* box : blast ? blast->all_in_children<敌人攻击碰撞>() : std::vector<敌人攻击碰撞*>{}) {
      box->set_owner(nullptr);
    }
  }
  场景控制器::相机抖动(kBlastShake, kBlastShakeStrength);
}

COMPONENT(原子弹, (移动速度, between(0, 5000)), (返回对象池时间, between(0, 60)));

// Its launch.

void 原子弹发射::on_create() { 刚体 = get<Body>(); }

// Set on each enabling, not at creation, because the same flame is used again and needs its speed
// and its full time every launch.
void 原子弹发射::on_enable() {
  if (刚体) 刚体->velocity = {0, 移动速度 * kStepLength};
  返回对象池计时器.start(返回对象池时间);
}

void 原子弹发射::on_frame() {
  if (返回对象池计时器.tick()) 对象池::返回(池::原子弹发射, &object());
}

COMPONENT(原子弹发射, (移动速度, between(0, 5000)), (返回对象池时间, between(0.1, 60)));

}  // namespace ink
