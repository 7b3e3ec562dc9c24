// What the kinds on the ground share: they patrol, chase the hero once they see her, and attack on a countdown when she
// is in reach. A kind chooses its attacks and answers the events of their clips that are its own; those that any kind's
// clips may hold (its hit box, the end of an attack, a poison fog) are answered here. One with a gait of its own
// (hopping, say) overrides `advance` and keeps the rest.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/enemies/enemy.h"
#include "game/pool/kinds.h"

namespace ink {

class 地面敌人 : public Component {
 public:
  /// The pause between attacks. It only runs while the enemy is free to act.
  float 攻击冷却时间 = 3;

 protected:
  /// The small ways in which the kinds' walking differs.
  struct Habits {
    /// Seeing the hero with a wall ahead, it makes for where it last saw her behind it, even if she is there no longer.
    bool trusts_old_sighting = false;
    /// It takes no step while its block is up.
    bool respects_block = true;
    /// It chases with its walking clip.
    bool strides_in_chase = true;
    /// It stands and idles between attacks.
    bool stops_while_waiting = true;
    /// The event 格挡结束 brings it to a halt.
    bool halts_after_block = true;
    /// The clip that its walking loops.
    const char* walking_clip = "move";
  };
  explicit 地面敌人(Habits habits) : habits_(habits) {}

  /// Starts an attack: the hero is in reach and the countdown is over.
  virtual void 攻击() = 0;
  /// The same for one that has just walked up to her.
  virtual void stop_and_attack();
  /// A kind that overrides this passes on the events that are not its own.
  virtual void HandleAnimationEvent(const std::string& event);

  void on_create() override;
  void on_frame() override;
  void on_step() override;

  void choose_target();
  void 攻击倒计时();
  /// The walking step: patrol, chase, stand and wait, or attack. A kind that stands its ground in its own way
  /// overrides it.
  virtual void 移动();
  /// Turns at a wall or a ledge, and goes on at its speed.
  void patrol();
  /// Turns to the target, and goes after it at twice its speed.
  void chase();
  /// Covers ground the way of `是否向左移动`, once the patrol or the chase has chosen it. The walker walks, with its
  /// walking clip unless it chases without one.
  virtual void advance(float speed, bool chasing);
  /// Walks, and faces, the way of `是否向左移动`. The speed is multiplied by the step's length.
  void 开始移动(float 传入移动速度);
  void 播放移动动画();
  void halt();

  /// One of `攻击序号` indices, never the last one again. The first is never 0.
  int choose_attack(int 攻击序号);
  /// The hardest rooms give some kinds a third attack.
  static int attacks_in_this_room();
  void play_attack(std::string_view clip);
  void play_attack_and_cool_down(std::string_view clip);

  /// Three shots in a fan, up and forward, at their own speed unless one is given.
  void spit(池 kind, std::optional<float> speed = {});
  void spit_venom(池 kind);
  /// One shot in a high arc.
  void lob(池 kind, Vec2 from);

  Handle<敌人_基础属性> 敌人基础属性;
  Countdown 攻击计时器;
  bool 是否向左移动 = false;
  bool 是否发现角色 = false;
  /// The target, while the hero is seen.
  Handle<Object> 检测角色位置;

 private:
  void release_fog();

  Habits habits_;
  int 记录攻击顺序 = 0;
};

}  // namespace ink
