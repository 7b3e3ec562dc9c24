// The hero's skills, their enchantments and the summon charm.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ink {

struct 技能;
class PlayerInputSystem;
class 敌人_基础属性;

class 角色_技能 : public Component {
 public:
  技能* 技能1 = nullptr;
  技能* 技能2 = nullptr;
  技能* 当前召唤符 = nullptr;
  Handle<Object> 记录召唤神兽;
  /// One level for each socket of a skill slot.
  std::vector<int> 附魔背包0等级{1, 1, 1}, 附魔背包1等级{1, 1, 1}, 附魔背包2等级{1, 1, 1};

  // What running skills do to the hero.
  bool 是否冲刺 = false;
  bool 是否冥想抵挡伤害 = false;
  bool 是否触发战争怒吼 = false;
  Handle<敌人_基础属性> 记录火刃掌标记敌人;
  int 领悟剑意攻击力加成 = 0;
  float 领悟剑意免伤 = 0;
  float 剑诀移动速度加成 = 0, 剑诀生命偷取加成 = 0;
  int 鬼影步生命偷取加成 = 0;
  int 能量盾增加攻击力 = 0;
  int 法天象地攻击力加成 = 0, 法天象地移动速度加成 = 0, 法天象地暴击率加成 = 0, 法天象地暴击伤害加成 = 0,
      法天象地护甲加成 = 0, 法天象地护甲穿透加成 = 0, 法天象地生命偷取加成 = 0, 法天象地韧性加成 = 0;

  void 重置附魔等级();
  /// The level of an enchantment in a skill slot; 0 when the slot does not hold it.
  int 当前附魔等级(int 技能序号, std::string_view 附魔类型) const;

  // TODO(unbuilt): casting, summoning, and the hooks of running skills.
  void 输入操作(PlayerInputSystem&) {}
  void 施放技能() {}
  void 施放技能1() {}
  void 施放技能2() {}
  void 召唤骑宠() {}
  void 引导召唤虎蛟() {}
  void 刷新切换技能() {}
  void 刷新角色技能冷却时间(技能*, 技能*) {}
  void 受伤时生成效果(int /*伤害*/) {}
  void 击败敌人生成效果(Vec2 /*敌人中心位置*/) {}
  void 触碰区域战斗取消的效果() {}
  void 剑诀取消效果() {}

 private:
  void on_assembled() override;
  void on_start() override;
  void on_destroy() override;
};

}  // namespace ink
