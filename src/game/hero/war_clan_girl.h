// 操作_战族少女: the War-Clan Girl's own attacks and her rage. She fights with her fists: a rising blow, dives from
// the air, and a charge that ends in a dash and a punch.
#pragma once

#include <string>

#include "game/hero/hero_moves.h"

namespace ink {

class 操作_战族少女 : public 角色专属操作 {
 public:
  /// By the step.
  float 攻击下冲速度 = 1200, 攻击斜下冲速度 = 800;
  /// The charge's dash; it lasts longer the longer attack was held, up to a limit.
  float 蓄力冲刺中时间 = 0.3f;

  // Rage, which her hits fill and which gives critical rate above half.
  float 属性_最大怒气值 = 100;
  float 属性_当前怒气值 = 0;
  float 怒气值增加暴击率 = 0;
  /// Rage starts to fall this long after the last gain, and falls a little at each interval.
  float 怒气值开始减少时间 = 10;
  float 怒气值减少时间 = 1;

  void 攻击() override;
  HitShape 连击攻击形状(int 序号, bool 是否空中) const override;
  std::optional<HitShape> 冲刺攻击形状(bool 向前) const override;
  void 开始蓄力() override { set_charge_guard(true); }
  void 释放蓄力() override;
  void 攻击移动() override;
  void 俯冲落地() override;
  void 中止() override;
  void 击中敌人() override;
  void 暴击敌人() override;

  void 怒气值增加显示(float 数值);

  // war_clan_skill_events.cpp: the events of her skills' clips.
  /// Where her kicked fireball leaves her.
  Handle<Object> 技能生成点;
  /// The giant form, 法天象地.
  float 法天象地持续时间 = 10;
  Countdown 法天象地持续计时器;
  bool 是否人物翻转() const { return object().local_scale().x < 0; }
  /// Turns a projectile her way.
  void 对象旋转角度(Object& 对象) const;

 private:
  /// Rage's critical rate is a bonus of her own.
  void on_assembled() override;
  void on_destroy() override;
  void on_create() override;
  void on_frame() override;
  void HandleAnimationEvent(const std::string& 事件);
  void 开始法天象地();
  void 结束法天象地();
  /// Sets the giant form's bonuses, zero to end it, and sums the stats they touch again.
  void 法天象地加成(bool 是否巨大化);
  bool try_special_in_air();
  void uppercut();
  void dive(bool& kind);
  void end_charge_dash();
  void set_charge_guard(bool on);
  void 更新怒气值();
  void 刷新怒气值暴击率();
  /// The flames about her on the slot 怒气: none while she is calm, 怒气_1 from a third, 怒气_2 from half, 怒气_3 full.
  void 刷新怒气火焰();

  Countdown 蓄力冲刺中计时器;
  Countdown 怒气值开始减少计时器, 怒气值减少计时器;
  int 怒气火焰等级 = 0;
};

}  // namespace ink
