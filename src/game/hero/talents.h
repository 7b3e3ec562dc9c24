// The hero's talents, as the bonuses that they add up to.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 角色_基础属性;

/// Each unlocked talent, by the name it stands under in content, adds its value at its present level to one of these
/// bonuses, to what mounts, skills, shops and drops take from the hero (bonuses.h), or grants something once a run.
class 角色_天赋 : public Component {
 public:
  int 天赋生命值加成 = 0, 天赋移动速度加成 = 0, 天赋暴击率加成 = 0, 天赋攻击力加成 = 0, 天赋护甲加成 = 0,
      天赋护甲穿透加成 = 0, 天赋血瓶加成 = 0, 天赋闪避加成 = 0;
  float 天赋生命回复加成 = 0, 天赋白盾加成 = 0, 天赋免伤加成 = 0, 天赋生命偷取加成 = 0;
  /// Percentages.
  float 天赋远程伤害加成 = 0, 天赋受到远程伤害减少百分比 = 0, 天赋增加能量回复百分比 = 0;
  /// The shop gives credit.
  bool 是否天赋解锁赊账 = false;
  /// Up to so much spirit is kept through a defeat.
  bool 是否天赋解锁紫金葫 = false;
  float 紫金葫保留最大灵性 = 0;
  /// Out of a fight for so long, the hero heals 1 a tick until her HP is full.
  bool 是否天赋解锁灵战再生 = false;
  float 天赋脱战回复生命值时间 = 0;
  float 持续回复血量时间 = 1;

  /// Works every bonus out again from the unlocked talents, and refreshes the stats.
  void 天赋加成();
  /// Each hit that reaches her puts the healing off again.
  void 受伤重置自动回复时间();

 private:
  void on_assembled() override;
  void on_start() override;
  void on_frame() override;
  void on_destroy() override;

  Handle<角色_基础属性> 角色基础属性;
  Countdown 自动回复血量计时器, 持续回复血量计时器;
};

}  // namespace ink
