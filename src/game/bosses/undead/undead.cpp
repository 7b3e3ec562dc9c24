#include "game/bosses/undead/undead.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/bosses/fight_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"
#include "game/world/room_spawner.h"

namespace ink {
namespace {

enum Attack { kFan = 1, kSlam, kSandworm, kDash, kJump, kAttacks = kJump };

constexpr float kMultiJumpChance = 0.5f;
/// Below the arena's floor by more than this, he has been knocked off it.
constexpr float kOffFloor = 1;
/// The sign shows this far above the floor where the worm or his landing will come.
constexpr float kSignHeight = 1;
constexpr float kSandwormWarning = 0.5f;
constexpr float kLandingWarning = 1;

}  // namespace

void boss_亡灵::on_create() {
  Boss::on_create();
  记录尺寸 = std::abs(object().local_scale().x);
}

void boss_亡灵::on_start() {
  敌人基础属性->face(false);
  音效控制器::播放亡灵出场();
}

void boss_亡灵::进入战场(boss战斗触发& 触发) {
  Boss::进入战场(触发);
  左边位置 = 触发.场地物体("左边位置");
  右边位置 = 触发.场地物体("右边位置");
  if (!左边位置 || !右边位置) log_warning("{}: 场地缺少左边位置或右边位置", name());
}

void boss_亡灵::on_frame() {
  if (held()) return;
  瞄准();
  倒计时出招();
}

// His dash and his time aloft run on through a freeze or a stun, as the rules have them.
void boss_亡灵::on_step() {
  if (是否冲刺中_) {
    刚体->velocity.x = object().local_scale().x * 冲刺位移速度 * kStepLength;
    if (冲刺中计时器.tick()) 冲刺结束_.ring();
  }
  if (跳跃中计时器.tick()) 跳跃结束_.ring();
}

Routine boss_亡灵::出招() {
  const int attack = 抽取攻击(kFan, kAttacks + 1);
  回到场地();
  switch (attack) {
    case kFan:
    case kSlam:
    case kSandworm: 敌人基础属性->play_action(fmt::format("攻击_{}", attack)); break;
    case kDash: co_await 冲刺(); break;
    default: co_await 跳跃攻击();
  }
}

void boss_亡灵::回到场地() {
  if (!左边位置 || !右边位置) return;
  const Vec2 left = 左边位置->position(), right = 右边位置->position();
  Vec2 place = position();
  if (place.y >= left.y - kOffFloor) return;
  place.x = std::clamp(place.x, left.x, right.x);
  set_position({place.x, left.y});
}

float boss_亡灵::场地内位置(float x) const {
  if (!左边位置 || !右边位置) return x;
  return std::clamp(x, 左边位置->position().x, 右边位置->position().x);
}

Routine boss_亡灵::冲刺() {
  音效控制器::播放亡灵低吼();
  co_await play_through(skeletonAnimation, "攻击_4准备冲刺");
  结束动画切换攻击_4冲刺中();
  co_await 冲刺结束_;
  停止冲刺和跳跃();
  刚体->velocity = {};
  敌人基础属性->play_action("攻击_4冲刺结束");
}

Routine boss_亡灵::跳跃攻击() {
  跳跃次数_ = 0;
  是否多段跳跃 = dice().value() > kMultiJumpChance;
  for (;;) {
    co_await 结束动画切换攻击_5准备跳跃();
    结束动画切换攻击_5跳跃中();
    co_await 跳跃结束_;

    // He comes down where the hero stands as he drops, and the sign shows it first.
    if (const Handle<Object> hero = 目标()) {
      const float x = 场地内位置(hero->position().x);
      set_position({x, position().y});
      对象池::获得(池::提醒信号, {x, position().y + kSignHeight});
    }
    co_await seconds(kLandingWarning);
    if (!是否多段跳跃 || 跳跃次数_ > 最大跳跃次数) break;
    ++跳跃次数_;
    co_await play_through(skeletonAnimation, "攻击_5跳跃落地未结束");
  }
  敌人基础属性->play_action("攻击_5跳跃落地");
}

void boss_亡灵::结束动画切换攻击_4冲刺中() {
  skeletonAnimation->loop("攻击_4冲刺中");
  if (!std::exchange(是否冲刺中_, true)) 冲刺中计时器.start(冲刺中时间 + dice().fraction(-0.7f, 0.5f));
}

Routine boss_亡灵::结束动画切换攻击_5准备跳跃() { return play_through(skeletonAnimation, "攻击_5准备跳跃"); }

void boss_亡灵::结束动画切换攻击_5跳跃中() {
  skeletonAnimation->loop("攻击_5跳跃中");
  if (跳跃中计时器.idle()) 跳跃中计时器.start(跳跃中时间);
}

Routine boss_亡灵::龙卷风柱() {
  // The bound is drawn anew for each whirlwind, which favours short columns.
  for (int raised = 0; raised < dice().whole(3, 6); ++raised) {
    take_enemy_attack(*敌人基础属性, 池::敌人攻击_龙卷风, position());
    co_await seconds(dice().fraction(0.1f, 0.3f));
  }
}

Routine boss_亡灵::召唤沙虫() {
  const Handle<Object> hero = 目标();
  if (!hero) co_return;
  const Vec2 place{场地内位置(hero->position().x), position().y};
  对象池::获得(池::提醒信号, place + Vec2(0, kSignHeight));
  co_await seconds(kSandwormWarning);
  if (const auto spawner = find_room_spawner()) spawner->生成特定地面敌人特定位置(1, 1, 敌人_沙虫, place);
}

void boss_亡灵::停止冲刺和跳跃() {
  是否冲刺中_ = false;
  冲刺中计时器.stop();
  跳跃中计时器.stop();
}

void boss_亡灵::回应事件(const std::string& event) {
  if (event == "music_longjuanfeng") {
    音效控制器::播放风();
  } else if (event == "砸地音效") {
    音效控制器::播放砸地(1);
  } else if (event == "攻击_1") {
    take_enemy_attack(*敌人基础属性, 池::敌人攻击_龙卷风平移, position(),
                      {.移动角度 = 敌人基础属性->faces_right() ? 0.0f : 180.0f});
    音效控制器::播放亡灵扇扇子();
  } else if (event == "攻击_2") {
    start(龙卷风柱());
    音效控制器::播放砸地(0.5f);
  } else if (event == "攻击_3") {
    start(召唤沙虫());
  } else if (event == "冲刺位移结束" || event == "attack_over") {
    // A parry cuts the dash or the leap short, and nothing must carry him on.
    if (std::exchange(是否冲刺中_, false)) 刚体->velocity = {};
    停止冲刺和跳跃();
  }
}

COMPONENT_OF(boss_亡灵, Boss, 冲刺位移速度, 冲刺中时间, 跳跃中时间, 最大跳跃次数, 敌人_沙虫);

}  // namespace ink
