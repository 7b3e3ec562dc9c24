// The blessing that the hero receives from a divine beast close by.
//
// Every beast names one of eight blessings. While the beast's leash links it to the hero she resonates with it, and the
// blessing's value is scaled by how strongly the leash holds: full when she rides it, less the further it strays.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ink {

struct 坐骑;
class 角色_基础属性;
class 角色_祝福;

class 角色_神兽祝福 : public Component {
 public:
  Handle<角色_基础属性> 角色基础属性;
  Handle<角色_祝福> 角色祝福;

  /// The beast whose blessing she receives; none without one.
  坐骑* 当前神兽 = nullptr;
  /// "神兽之盾", "神兽之力", "神兽之怒", "神兽之战", "神兽之炎", "神兽之瞳", "神兽之光" or "神兽之影".
  std::string 神兽祝福名称;
  bool 是否触发神兽祝福效果 = false;
  /// How strongly the leash holds, 0 to 1.
  float 神兽祝福百分比 = 0;
  float 神兽祝福最大数值 = 0;
  int 神兽熟练度 = 0;
  /// The blessing at full strength.
  float 神兽祝福最终数值 = 0;

  float 神兽之盾免伤加成 = 0;
  int 神兽之力攻击力加成 = 0;
  int 神兽之怒暴击率加成 = 0;
  float 神兽之战生命偷取加成 = 0;
  /// Percent chances that an attack burns, and that it freezes.
  float 神兽之炎触发灼烧概率 = 0;
  float 神兽之瞳触发冰霜冻结概率 = 0;
  /// While it is on, the hero takes only that percentage of fire damage.
  bool 是否触发神兽之炎效果 = false;
  bool 是否触发神兽之瞳效果 = false;
  bool 是否触发神兽之光效果 = false;
  bool 是否触发神兽之影效果 = false;
  float 神兽之炎免疫火焰伤害百分比 = 70;

  /// The light heals, and the shadow restores energy, once a tick after a quiet spell without being hurt.
  float 触发神兽之光效果时间 = 3, 触发神兽之光效果计时器 = 0;
  float 神兽之光回复时间 = 1, 神兽之光回复计时器 = 0;
  float 触发神兽之影效果时间 = 2, 触发神兽之影效果计时器 = 0;
  float 神兽之影回复时间 = 1, 神兽之影回复计时器 = 0;

  /// The beast that is with the hero now, or none when it has gone.
  void 刷新当前神兽(坐骑* 坐骑物品);
  /// Works the blessing's full value out again, from the beast's proficiency and the hero's blessings.
  void 神兽祝福加成数值赋值();
  /// The leash holds: every frame the beast is near, and every frame she rides it.
  void 触发神兽祝福效果();
  /// The leash is broken: every frame the beast is too far.
  void 取消神兽祝福效果();
  /// She was hurt and lived: the light and the shadow wait their delay again.
  void 角色受伤停止神兽祝福效果();
  /// Whether this attack burns, and whether it freezes.
  bool 触发神兽之炎效果();
  bool 触发神兽之瞳效果();

 private:
  void on_assembled() override;
  void on_frame() override;
  void on_destroy() override;

  /// Over her head.
  void 浮现文本(std::string_view 术语) const;
};

}  // namespace ink
