// The blessing that the hero receives from a divine beast close by.
#pragma once

#include "engine/scene/component.h"

namespace ink {

struct 坐骑;

class 角色_神兽祝福 : public Component {
 public:
  float 神兽之盾免伤加成 = 0;
  int 神兽之力攻击力加成 = 0;
  int 神兽之怒暴击率加成 = 0;
  float 神兽之战生命偷取加成 = 0;
  /// While it is on, the hero takes only that percentage of fire damage.
  bool 是否触发神兽之炎效果 = false;
  float 神兽之炎免疫火焰伤害百分比 = 70;

  // TODO(unbuilt): the resonance.
  void 神兽祝福加成数值赋值() {}
  void 角色受伤停止神兽祝福效果() {}
  /// Whether this attack burns, and whether it freezes.
  bool 触发神兽之炎效果() { return false; }
  bool 触发神兽之瞳效果() { return false; }
  /// The beast that is with the hero now, whose blessing she receives.
  void 刷新当前神兽(坐骑* /*坐骑物品*/) {}  // TODO(unbuilt)

 private:
  void on_assembled() override;
  void on_destroy() override;
};

}  // namespace ink
