/*
 * Each frame it finds the nearest enemy in its fan and flies towards it, or attacks once it is in
 * range. During an attack it neither moves nor starts another, until the skeleton's attack_over
 * event releases it; the end of the animation only brings back the idle loop.
 */
#include "game/summons/spirit_beast.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "game/summons/fan_detection.h"

namespace ink {
namespace {

constexpr float kFlightSpeed = 5;
constexpr float kAttackInterval = 1;
constexpr float kVariation = 0.5f;

}  // namespace

void 虚幻灵兽::on_create() {
  skeletonAnimation = get<Skeleton>();
  skeletonAnimation->events.subscribe(this, &虚幻灵兽::HandleAnimationEvent);
  记录尺寸 = object().local_scale().x;
}

void 虚幻灵兽::on_enable() {
  set_active(火焰攻击, false);
  是否攻击状态 = false;
  攻击范围 = 默认攻击范围 + dice().fraction(-kVariation, kVariation);
  // Between 0.5 and 1.5 seconds; the range above varies by the same half, from 1.5 to 2.5 by
  // default.
  攻击冷却时间 = kAttackInterval + dice().fraction(-kVariation, kVariation);
}

void 虚幻灵兽::on_frame() {
  const Handle<Object> 最近的敌人 = 找到最近的敌人();
  if (最近的敌人 && !是否攻击状态) {
    if (distance(position(), 最近的敌人->position()) <= 攻击范围) {
      攻击敌人(*最近的敌人);
    } else {
      移动到敌人面前(*最近的敌人);
    }
  }
  攻击冷却计时器.tick();
}

Handle<Object> 虚幻灵兽::找到最近的敌人() const {
  const auto 敌人列表 =
      扇形检测{position(), facing_of(object()), 近距离扇形角度, 近距离扇形半径, 射线数量, 敌人}.所有敌人();
  // The minimum of an empty range is undefined, so this test has to come first.
  if (敌人列表.empty()) return {};
  return std::ranges::min(敌人列表, {},
                          [this](Handle<Object> enemy) { return distance(position(), enemy->position()); });
}

void 虚幻灵兽::攻击敌人(const Object& 目标) {
  // In range but still cooling down, it waits in place.
  if (攻击冷却计时器.running()) return;
  是否攻击状态 = true;
  set_active(火焰攻击, true);
  skeletonAnimation->play("attack", this, &虚幻灵兽::结束动画切换到闲置);
  攻击冷却计时器.start(攻击冷却时间);
  翻转(目标.position());
}

void 虚幻灵兽::移动到敌人面前(const Object& 目标) {
  set_position(move_towards(position(), 目标.position(), kFlightSpeed * frame_time()));
  翻转(目标.position());
}

void 虚幻灵兽::翻转(Vec2 传入位置) {
  // An enemy straight above or below counts as being on the left.
  object().set_local_scale({传入位置.x > position().x ? 记录尺寸 : -记录尺寸, 记录尺寸});
}

void 虚幻灵兽::HandleAnimationEvent(const std::string& 事件) {
  if (事件 == "attack_over") 是否攻击状态 = false;
}

void 虚幻灵兽::结束动画切换到闲置() { skeletonAnimation->loop("idle"); }

COMPONENT(虚幻灵兽, 火焰攻击, 近距离扇形角度, 射线数量, 近距离扇形半径, 敌人, 默认攻击范围);

}  // namespace ink
