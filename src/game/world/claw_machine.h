// The treasure hunter's claw machine.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 角色_通用操作;

class 宝藏猎人机器 : public Component {
 public:
  /// Where the hero sits.
  Handle<Object> 角色绑定位置;
  Handle<角色_通用操作> 角色通用操作;
  bool 是否已损坏 = false;

  void 开始宝藏猎人游戏() {}  // TODO(unbuilt)
  void 正式开始游戏() {}      // TODO(unbuilt)
  void 发射钩锁爪子() {}      // TODO(unbuilt)
  void 结束宝藏猎人游戏() {}  // TODO(unbuilt)
};

}  // namespace ink
