// The base of every boss: the countdown to its next attack, the draw that never repeats the last attack, its aim, its
// phases, and the fight that its trigger opened. A kind adds its attacks, each a routine. See docs/bosses.md.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace ink {

class Body;
class Skeleton;
class 敌人_基础属性;
class boss战斗触发;

class Boss : public Component {
 public:
  /// The pause after an attack, less a random share of up to `攻击冷却随机`.
  float 攻击冷却时间 = 1;
  float 攻击冷却随机 = 0.5f;
  /// It has this many phases, and the next is due once its HP is down to this share.
  int 阶段数 = 1;
  float 换阶段血量比例 = 0.6f;

  /// The trigger that brought it in, and whose fight ends with its death.
  Handle<boss战斗触发> 战斗触发;

  /// The trigger calls this right after spawning it. A kind takes from the arena what it uses.
  virtual void 进入战场(boss战斗触发& 触发);
  /// Its death, which the enemy component reports: the trigger opens the arena, and the camera frames the fall.
  virtual void 被击败();

  /// It waits after its entrance, invincible, for a dialogue to open its fight: its trigger then spawns it without
  /// closing the arena, which the dialogue does.
  virtual bool 等对话开战() const { return false; }
  /// The dialogue before its fight has ended, or the one before its next phase.
  virtual void 对话开战() {}
  virtual void 对话换阶段() {}

  /// The fire dragon's kind answers yes: a blow does not shake him, for he is half under the lava.
  virtual bool 是否炎龙() const { return false; }
  /// Whether he can be seen: not while the fire dragon lies under the lava between a dive and his coming up again.
  virtual bool 露面() const { return true; }
  /// While he is out of sight, the x where he will show himself next, once he has chosen it.
  virtual std::optional<float> 将露面x() const { return std::nullopt; }

  int 阶段() const { return 阶段_; }
  /// Its HP has fallen to the next phase's share, and it has a next phase.
  bool 该换阶段() const;
  void 进入下一阶段() { ++阶段_; }

 protected:
  void on_create() override;

  // What each frame holds, in the order that the kind calls them from its on_frame.
  /// Frozen, stunned or bound, which stops most bosses' frames.
  bool held() const;
  /// Follows the hero whom the enemy component sees, ahead or behind; across a wall ahead, the one behind.
  void 瞄准();
  /// Runs the countdowns of `行动秒数`.
  void 行动计时();
  /// While it is free to, counts down to the next attack, and starts `出招` once less than `攻击提前时间` is left.
  void 倒计时出招();

  /// The attack that the countdown starts, after it has stopped and turned to the hero. An attack ends with the event
  /// "attack_over", which any clip may carry, and which stops whatever of the routine is left.
  virtual Routine 出招() = 0;
  /// Not launched, attacking or stopped.
  virtual bool 可以出招() const;
  /// Its clips' events, after the ones that every boss answers.
  virtual void 回应事件(const std::string& /*event*/) {}
  /// At the entrance's end, when its first attack is counted down.
  virtual void 出场结束() {}

  /// A whole number from `from` up to, but not including, `to`, drawn again while it is the last one drawn.
  int 抽取攻击(int from, int to);
  /// The hero it aims at, or else the one found by tag.
  Handle<Object> 目标();
  /// Waits this many game seconds of the frames in which it is not held; none at all for 0.
  Routine 行动秒数(float seconds);
  /// Ends the attack under way, and goes on with this one in its place.
  void 改招(Routine attack);

  Handle<敌人_基础属性> 敌人基础属性;
  Handle<Skeleton> skeletonAnimation;
  Handle<Body> 刚体;
  /// The hero whom it sees, and at whom it aims; empty while it sees none.
  bool 是否发现角色 = false;
  Handle<Object> 检测角色位置;
  Countdown 攻击计时器;
  float 攻击提前时间 = 0.01f;
  int 记录攻击顺序 = 0;

 private:
  void HandleAnimationEvent(const std::string& event);
  void end_attack();

  RoutineHandle attack_;
  Countdown acting_wait_;
  Alarm acting_wait_over_;
  int 阶段_ = 1;
};

}  // namespace ink
