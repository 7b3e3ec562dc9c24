// The hero's talents, as the bonuses that they add up to.
#pragma once

#include "engine/scene/component.h"

namespace ink {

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

  void 天赋加成() {}              // TODO(unbuilt)
  void 受伤重置自动回复时间() {}  // TODO(unbuilt)

 private:
  void on_assembled() override;
  void on_destroy() override;
};

}  // namespace ink
