// The objects that Sword Thirteen's skills leave: the sword array and its zones, the soul-lock sword, the rings of
// the sword wheel and the moon wheel, the eleven chasing swords and the phantom swords. Each is told the skill slot it
// counts for, so that its hits carry that slot's enchantments.
// TODO(unbuilt): what each of them does once it is out; until then they are only set up.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

class 角色_基础属性;
class 角色_祝福;

/// A formation of four swords around him; the zone that it shows is chosen as it is cast.
class 剑阵 : public Component {
 public:
  /// "凌风阵", "回春阵", "摄魂阵", "破锋阵" or "铁壁阵".
  std::string 激活阵法;
};

class 锁魂剑 : public Component {
 public:
  int 技能序号 = 0;
};

/// A ring of swords that turns about the hero; its origin powers of creation add swords.
class 月轮 : public Component {
 public:
  Handle<角色_祝福> 角色祝福;
  int 技能序号 = 0;
};

/// A ring of swords over an enemy, which strike down on it.
class 剑轮 : public Component {
 public:
  Handle<角色_祝福> 角色祝福;
  int 技能序号 = 0;
};

/// Follows the hero and looses its swords, one after another, at the enemies around him.
class 十一剑逐影生成点 : public Component {
 public:
  Handle<角色_祝福> 角色祝福;
  Handle<角色_基础属性> 角色基础属性;
  int 技能序号 = 0;
};

/// Flies out along its own axis, then back to where it was sent from.
class 幻影剑 : public Component {
 public:
  void 有角度的移动(Handle<Object> /*返回位置*/) {}  // TODO(unbuilt)
};

}  // namespace ink
