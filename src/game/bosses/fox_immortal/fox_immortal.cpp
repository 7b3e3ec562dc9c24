#include "game/bosses/fox_immortal/fox_immortal.h"

#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

// Her three sets, each a range of the draw: an index is never drawn twice running, but the sets do not overlap.
constexpr const char* kClips[] = {"attack_1", "attack_4", "attack_5", "attack_2",
                                  "attack_5", "attack_6", "attack_7", "attack_8"};
constexpr int kClose = 0, kSeen = 3, kUnseen = 6, kEnd = 8;

// Her blade's hit box for the cuts, and for the cleave straight down out of the smoke.
constexpr Vec2 kCutOffset{1.6f, 0.7f}, kCutSize{2.6f, 1.3f};
constexpr Vec2 kCleaveOffset{0.8f, 1.6f}, kCleaveSize{1.66f, 2.86f};

// Her breath is the fire jiao's, grown to her size and turned down from her jaws; her sword qi sweeps along the floor.
constexpr float kBreathScale = 2, kBreathSlant = 50;
/// The middle of the wave of sword qi over the floor, whatever its height.
constexpr float kQiHeight = 1.2f;

constexpr int kGroundSwords = 16;
constexpr float kGroundSwordGap = 0.1f;
constexpr float kWalkTheOtherWay = 0.4f;

}  // namespace

void boss_狐剑仙::on_create() {
  Boss::on_create();
  记录尺寸 = std::abs(object().local_scale().x);
}

void boss_狐剑仙::on_start() { 敌人基础属性->face(false); }

void boss_狐剑仙::on_frame() {
  if (held()) return;
  瞄准();
  倒计时出招();
}

void boss_狐剑仙::on_step() {
  const 敌人_基础属性& self = *敌人基础属性;
  // Frozen or bound in her walk, she stands where she was caught.
  if (held() && 是否开始移动_) 刚体->velocity.x = 0;
  if (held() || self.是否被击飞中() || self.是否播放受伤动画() || self.是否播放出场动画() || self.是否停止敌人移动()) {
    return;
  }
  // The lunge is her attack's own, so it runs while she attacks; the walk never does.
  if (是否冲刺中_) 刚体->velocity.x = object().local_scale().x * 冲刺位移速度 * kStepLength;
  if (!是否开始移动_ || self.是否准备攻击状态() || self.是否攻击状态()) return;
  敌人基础属性->翻转();
  刚体->velocity.x = self.属性_移动速度 * kStepLength * (是否向左移动_ ? -1.0f : 1.0f);
  if (!std::exchange(敌人基础属性->是否播放移动动画, true)) skeletonAnimation->loop("move");
}

Routine boss_狐剑仙::出招() {
  是否开始移动_ = false;
  敌人基础属性->是否播放移动动画 = false;
  const char* clip = 敌人基础属性->是否到达近战攻击位置 ? 近战攻击() : 是否发现角色 ? 攻击() : 远程攻击();
  敌人基础属性->play_action(clip);
  co_return;
}

const char* boss_狐剑仙::近战攻击() { return kClips[抽取攻击(kClose, kSeen)]; }
const char* boss_狐剑仙::攻击() { return kClips[抽取攻击(kSeen, kUnseen)]; }
const char* boss_狐剑仙::远程攻击() { return kClips[抽取攻击(kUnseen, kEnd)]; }

Routine boss_狐剑仙::地上的剑() {
  const Vec2 base = position();
  for (int sword = 0; sword < kGroundSwords; ++sword) {
    const float reach = static_cast<float>(sword);
    take_enemy_attack(*敌人基础属性, 池::敌人攻击_地上的剑, {base.x + reach, base.y});
    take_enemy_attack(*敌人基础属性, 池::敌人攻击_地上的剑, {base.x - reach, base.y});
    co_await seconds(kGroundSwordGap);
  }
}

Routine boss_狐剑仙::攻击后移动() {
  co_await next_frame();
  敌人基础属性->翻转();
  const bool facing_left = object().local_scale().x <= 0;
  if (敌人基础属性->是否到达近战攻击位置) {
    是否向左移动_ = !facing_left;
  } else {
    是否向左移动_ = facing_left != dice().chance(kWalkTheOtherWay);
  }
  是否开始移动_ = true;
}

void boss_狐剑仙::回应事件(const std::string& event) {
  敌人通用& common = *敌人基础属性->敌人通用脚本;
  const float angle = 敌人基础属性->faces_right() ? 0.0f : 180.0f;
  if (event == "collider_over") {
    common.刷新攻击碰撞体大小(kCutOffset, kCutSize);
  } else if (event == "collider_size_2") {
    common.刷新攻击碰撞体大小(kCleaveOffset, kCleaveSize);
  } else if (event == "attack_2") {
    if (const Handle<Object> breath = take_enemy_attack(*敌人基础属性, 池::敌人攻击_喷火, from(远程攻击生成位置))) {
      // From her jaws, high above a hero's head, the stream slants down to the floor before her.
      breath->set_local_scale({朝向() * kBreathScale, kBreathScale});
      breath->set_rotation(-朝向() * kBreathSlant);
    }
  } else if (event == "attack_3_start") {
    是否冲刺中_ = true;
  } else if (event == "attack_3_over") {
    if (std::exchange(是否冲刺中_, false)) 刚体->velocity = {};
  } else if (event == "attack_4_yidong") {
    // Out of the smoke over the hero; with no hero in sight she comes back where she went.
    if (检测角色位置) set_position({检测角色位置->position().x, position().y});
  } else if (event == "attack_5") {
    start(地上的剑());
  } else if (event == "attack_6") {
    const int lob = 敌人基础属性->faces_right() ? dice().whole(45, 90) : dice().whole(91, 136);
    take_enemy_attack(*敌人基础属性, 池::敌人攻击_喷出火球, from(远程火球位置), {.移动角度 = static_cast<float>(lob)});
  } else if (event == "attack_7") {
    if (const Handle<Object> qi =
            take_enemy_attack(*敌人基础属性, 池::敌人攻击_剑气, {from(远程攻击生成位置).x, position().y + kQiHeight},
                              {.移动角度 = angle})) {
      qi->set_local_scale({1, dice().fraction(0.4f, 1)});
    }
  } else if (event == "attack_8") {
    take_enemy_attack(*敌人基础属性, 池::敌人攻击_龙卷风平移, position(), {.移动角度 = angle});
  } else if (event == "attack_jump") {
    刚体->velocity = {0, 攻击位移速度};
  } else if (event == "attack_over") {
    if (std::exchange(是否冲刺中_, false)) 刚体->velocity = {};
    start(攻击后移动());
  } else if (event == "yang_chuxian") {
    对象池::获得(池::烟雾出现, position());
  } else if (event == "yang_xiaoshi") {
    对象池::获得(池::烟雾消失, position());
  } else if (event == "music_dao") {
    音效控制器::播放大剑_攻击重击();
  } else if (event == "music_longjuanfeng") {
    音效控制器::播放风();
  } else if (event == "music_penghuo") {
    音效控制器::播放施放火焰(1);
  } else if (event == "music_huo") {
    音效控制器::播放喷火(1);
  }
}

COMPONENT_OF(boss_狐剑仙, Boss, 冲刺位移速度, 攻击位移速度, 远程攻击生成位置, 远程火球位置);

}  // namespace ink
