// The treasure hunter's claw machine.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 宝藏猎人机器 : public Component {
 public:
  void 正式开始游戏() {}  // TODO(unbuilt)
  void 发射钩锁爪子() {}  // TODO(unbuilt)
};

}  // namespace ink
