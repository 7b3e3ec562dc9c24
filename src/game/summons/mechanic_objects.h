// The objects that the Mechanic's skills leave: a follower robot and micro robots that trail him, turrets, homing
// cannons and magnetic traps. Each is told the skill slot it counts for, so that its hits carry that slot's
// enchantments.
// TODO(unbuilt): what each of them does once it is out; until then they are only set up.
#pragma once

#include "engine/scene/component.h"

namespace ink {

/// Flies behind him and shoots what it sees.
class 跟随机器人 : public Component {
 public:
  /// Whom it follows.
  Handle<Object> 获取位置;
  int 技能序号 = 0;
};

/// A small robot of a swarm that trails him.
class 微型机器人 : public Component {
 public:
  Handle<Object> 获取位置;
  int 技能序号 = 0;
};

/// Stands where it is put and fires a laser at what comes near.
class 固定炮台 : public Component {
 public:
  int 技能序号 = 0;
};

/// Stands where it is put and fires homing shells.
class 追踪炮 : public Component {
 public:
  int 技能序号 = 0;
};

/// Lies where it is put and strikes what comes near with lightning.
class 磁力陷阱 : public Component {
 public:
  int 技能序号 = 0;
};

}  // namespace ink
