// 角色专属操作: what one hero does that the others do not. Each hero's template carries one such script beside
// `角色_通用操作`, which hands it the moments where heroes differ; the script keeps the resources its attacks spend.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/hero/hit_shapes.h"

namespace ink {

struct 枪;
struct 击败信息;
class 角色_基础属性;
class 角色_祝福;
class 角色_通用操作;

/// Why the stats were summed again: a number behind them changed, or what the hero carries (the run's state, the
/// weapon in hand, the blessings) was taken up anew, so that whatever this hero builds from it is made again.
enum class 刷新原因 { 数值变化, 重新装配 };

/// The defaults are those of a hero who fights with the melee combo and charges (hero_attacks.cpp).
class 角色专属操作 : public Component {
 public:
  /// A press of attack, after what every press does, when no dash leads into it.
  virtual void 攻击();
  /// A press during a dash or just after it; `向前` while the stick pushes to the side.
  virtual void 冲刺后攻击(bool 向前);
  /// The hit box of a step of the ground combo (`是否空中` false) or of the air combo.
  virtual HitShape 连击攻击形状(int 序号, bool 是否空中) const = 0;
  /// Of the dash attack, if it has a shape of its own.
  virtual std::optional<HitShape> 冲刺攻击形状(bool /*向前*/) const { return std::nullopt; }

  /// Holding attack for long enough charges, unless this says no.
  virtual bool 是否可以蓄力() const { return true; }
  /// After the charge's clip, sound and effect.
  virtual void 开始蓄力() {}
  /// Each frame of a full charge.
  virtual void 蓄力中() {}
  /// Attack let go of after a full charge.
  virtual void 释放蓄力() = 0;
  /// Attack let go of with a gun that fires while it is held. True if that ended a hold-fire.
  virtual bool 松开连发() { return false; }

  /// In each physics step, where the controller drives its own attacks' motions.
  virtual void 攻击移动() {}
  virtual void 开始冲刺() {}
  /// A dive has reached the ground.
  virtual void 俯冲落地() {}
  /// Ends whatever this hero's moves were doing, without waiting for their clips.
  virtual void 中止() {}

  // What happened elsewhere, told by the shared code that saw it. The script answers in its own file.
  /// A hit of the hero's own blade or shot (`角色攻击碰撞::是否角色自身攻击`) landed on an enemy.
  virtual void 击中敌人() {}
  /// A hit was critical.
  virtual void 暴击敌人() {}
  /// An enemy fell to the hero, in its place among what the blessings do then (on_kill.cpp).
  virtual void 击败敌人(const 击败信息& /*敌人*/) {}
  /// After the weapon in hand changes: what this hero's resources take from it.
  virtual void 换上武器(const 枪& /*武器*/) {}
  /// At the end of each refresh of the stats.
  virtual void 状态已刷新(刷新原因 /*原因*/) {}
  /// A figure in the hub has another hero take this one's place.
  virtual void 被换下() {}

 protected:
  /// Finds the rest of the hero.
  void on_assembled() override;

  /// The ground combo and the air combo, as every melee hero has them.
  void 地面攻击();
  void 空中攻击();

  Handle<角色_通用操作> 角色通用操作;
  Handle<角色_基础属性> 角色基础属性;
  Handle<角色_祝福> 角色祝福;
};

}  // namespace ink
