// Moves a mount, ridden or free.
#pragma once

#include "engine/scene/component.h"

namespace ink {

struct 坐骑;

class 坐骑_控制 : public Component {
 public:
  坐骑* 坐骑物品 = nullptr;  // TODO(unbuilt)
  bool 是否在主城自动移动 = false;
  bool 是否孵化出来停止移动 = false;

  // TODO(unbuilt): the rider's controls.
  void 攻击() {}
  void 攻击抬手() {}
  void 跳跃() {}
  void 冲刺() {}
  void 切换到角色控制() {}
};

}  // namespace ink
