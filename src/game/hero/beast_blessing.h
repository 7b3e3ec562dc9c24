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

  /// The beast whose blessing the hero has now, and how strongly: 1 beside it or riding it, 0 at the leash's end.
  坐骑* 当前神兽 = nullptr;
  float 神兽祝福百分比 = 0;

  void 刷新当前神兽(坐骑* 神兽) { 当前神兽 = 神兽; }
  // TODO(unbuilt): the resonance.
  void 触发神兽祝福效果() {}
  void 取消神兽祝福效果() {}
  void 神兽祝福加成数值赋值() {}
  void 角色受伤停止神兽祝福效果() {}
  /// Whether this attack burns, and whether it freezes.
  bool 触发神兽之炎效果() { return false; }
  bool 触发神兽之瞳效果() { return false; }

 private:
  void on_assembled() override;
  void on_destroy() override;
};

}  // namespace ink
