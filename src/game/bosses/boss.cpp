/*
 * Runs the attack cycle that bosses share: a countdown leads to a move, the move runs as a
 * coroutine, and animation events switch its hitbox and end it. Ending a move starts the next
 * countdown, so an animation without "attack_over" would leave the boss idle. Aiming turns the
 * enemy component's sensors into one target that the moves ask for. Waits inside a move depend on
 * 行动计时 being called, and 改招 keeps a single move running at a time.
 */
#include "game/bosses/boss.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/bosses/fight_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/status_effects.h"
#include "game/names.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

constexpr float kFirstAttackDelay = 1;

}  // namespace

void Boss::on_create() {
  敌人基础属性 = get<敌人_基础属性>();
  skeletonAnimation = get<Skeleton>();
  skeletonAnimation->events.subscribe(this, &Boss::HandleAnimationEvent);
  刚体 = get<Body>();
}

void Boss::进入战场(boss战斗触发& 触发) { 战斗触发 = &触发; }

void Boss::被击败() {
  if (战斗触发) return 战斗触发->结束战斗();
  // One that a room's fight brought in (the fox sword immortal) has no trigger; the view still frames the fall.
  const auto follow = find_camera_follow();
  // The camera is touched only if it is framing this very boss.
  if (follow && follow->框入boss.get() == &object()) follow->框入落败(敌人基础属性->center(), nullptr);
}

bool Boss::该换阶段() const {
  const 敌人_基础属性& self = *敌人基础属性;
  // Stays true until the phase is raised or HP recovers. With a share of 0.5 and 1000 maximum HP
  // it begins at 500, and the last phase never changes.
  return 阶段_ < 阶段数 &&
         static_cast<float>(self.属性_生命值) <= 换阶段血量比例 * static_cast<float>(self.属性_最大生命值);
}

bool Boss::held() const { return 敌人基础属性->held(); }

void Boss::瞄准() {
  const 敌人_基础属性& self = *敌人基础属性;
  是否发现角色 = self.是否前方有角色 || self.是否后方有角色;
  if (self.是否前方有角色) {
    // A hero in front comes first, unless a wall stands there and the rear sensor has a target
    // too.
    检测角色位置 = self.是否前方有墙壁 && self.检测角色在后方位置 ? self.检测角色在后方位置 : self.检测角色位置;
  } else {
    检测角色位置 = self.是否后方有角色 ? self.检测角色在后方位置 : nullptr;
  }
}

Handle<Object> Boss::目标() {
  // When the sensors found nobody, the hero is looked up by tag and kept until the next 瞄准.
  if (!检测角色位置) 检测角色位置 = find_tagged(标签::角色);
  return 检测角色位置;
}

void Boss::行动计时() {
  if (acting_wait_.tick()) acting_wait_over_.ring();
}

Routine Boss::行动秒数(float seconds) {
  // A wait of 0 or less ends at once; starting the countdown with it could leave the move waiting
  // for a ring.
  if (seconds <= 0) co_return;
  acting_wait_.start(seconds);
  co_await acting_wait_over_;
}

bool Boss::可以出招() const {
  const 敌人_基础属性& self = *敌人基础属性;
  return !self.是否被击飞中() && !self.是否攻击状态() && !self.是否停止敌人移动();
}

void Boss::倒计时出招() {
  // While the boss cannot attack, the countdown pauses and keeps what is left.
  if (!可以出招() || 攻击计时器.idle()) return;
  攻击计时器.tick();
  // The move begins ahead of time: with a lead of 0.5, as soon as less than 0.5 seconds are left.
  if (攻击计时器.left() >= 攻击提前时间) return;

  攻击计时器.stop();
  刚体->velocity = {};
  敌人基础属性->开始攻击();
  敌人基础属性->翻转();
  改招(出招());
}

int Boss::抽取攻击(int from, int to) {
  // Draws until the number differs from the last one, so the range must hold at least two numbers
  // or this never ends.
  const int last = 记录攻击顺序;
  while (记录攻击顺序 == last) 记录攻击顺序 = dice().whole(from, to);
  return 记录攻击顺序;
}

void Boss::改招(Routine attack) {
  attack_.stop();
  // The old move's wait is dropped as well, so that it cannot ring for the new one.
  acting_wait_.stop();
  attack_ = start(std::move(attack));
}

// The enemy component answers "击飞" and its own half of "collider_over".
void Boss::HandleAnimationEvent(const std::string& event) {
  if (event == "collider" || event == "collider_over") {
    set_active(敌人基础属性->敌人通用脚本->敌人攻击碰撞, event == "collider");
  } else if (event == "attack_over") {
    end_attack();
  } else if (event == "出场结束") {
    if (!等对话开战()) 攻击计时器.start(kFirstAttackDelay);
    出场结束();
  }
  // Every event is passed on, including those handled above, and after their handling.
  回应事件(event);
}

void Boss::end_attack() {
  attack_.stop();
  acting_wait_.stop();
  敌人基础属性->结束攻击();
  // The random part only shortens: a cooldown of 3 with a spread of 1 gives between 2 and 3
  // seconds.
  攻击计时器.start(攻击冷却时间 + dice().fraction(-攻击冷却随机, 0));
}

COMPONENT(Boss, (攻击冷却时间, positive), 攻击冷却随机, 阶段数, 换阶段血量比例);

}  // namespace ink
