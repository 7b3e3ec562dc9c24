// Moves a mount, ridden or free.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

struct 坐骑;
class 角色_基础属性;
class 角色_技能;
class 角色_神兽祝福;
class 角色_祝福;
class 角色_通用操作;
class 敌人_基础属性;

/// A mount's anchors and its speech bubble.
class 坐骑通用 : public Component {
 public:
  void 坐骑对话显示() {}  // TODO(unbuilt)
};

class 坐骑_控制 : public Component {
 public:
  坐骑* 坐骑物品 = nullptr;  // TODO(unbuilt)
  bool 是否在主城自动移动 = false;
  bool 是否孵化出来停止移动 = false;
  bool 是否开始驯化游戏 = false;
  Handle<坐骑通用> 坐骑通用脚本;
  /// The hero who summoned it, or who rides it.
  Handle<角色_基础属性> 角色基础属性;
  Handle<角色_神兽祝福> 角色神兽祝福;
  int 当前攻击力 = 0, 当前暴击率 = 0, 当前护甲穿透 = 0;
  /// A vehicle that a skill called up: the slot whose enchantments its hits carry.
  int 技能序号 = 0;

  void 击中敌人被动(敌人_基础属性&) {}  // TODO(unbuilt)
  void 停止骑宠移动() {}                // TODO(unbuilt)

  // How it carries a rider.
  bool 是否无法骑行 = false;
  Handle<Object> 角色绑定位置;
  std::string 角色做出动画名称 = "坐下";
  std::string 记录层级名称 = "Default";
  int 当前层级数量 = 0;

  // TODO(unbuilt): the rider's controls.
  void 切换到坐骑控制(角色_基础属性&, 角色_技能&, 角色_通用操作&, 角色_祝福&, 角色_神兽祝福&) {}
  void 攻击() {}
  void 攻击抬手() {}
  void 跳跃() {}
  void 冲刺() {}
  void 切换到角色控制() {}

  // TODO(unbuilt): its part in a fight.
  void 刷新神兽攻击力() {}
  void 被敌人攻击碰撞(int /*攻击力*/, int /*护甲穿透*/) {}

  // TODO(unbuilt): what blessings ask of a summoned beast.
  /// The heavenly dragon's blessing on a beast that a charm calls up.
  void 天劫游龙效果(角色_祝福&) {}
  void 生成神兽雷击(Vec2 /*位置*/) {}
  void 自毁时间增加(float /*秒数*/) {}
};

}  // namespace ink
