// The scripts of the heroes other than the Heroine, and the figures in the hub that switch between them.
#pragma once

#include "engine/scene/component.h"

namespace ink {

/// The Mechanic's guns.
class 操作_机械师 : public Component {
 public:
  void 扣除子弹() {}      // TODO(unbuilt)
  void 恢复全部子弹() {}  // TODO(unbuilt)
};

/// Sword Thirteen's sword spirits.
class 操作_剑十三 : public Component {
 public:
  void 剑灵攻击() {}      // TODO(unbuilt)
  void 重新生成剑灵() {}  // TODO(unbuilt)
  void 销毁全部剑灵() {}  // TODO(unbuilt)
};

/// A hero's figure in the hub.
class 角色选择 : public Component {
 public:
  void 切换角色(Vec2 /*位置*/, Object& /*当前角色*/) {}  // TODO(unbuilt)
};

}  // namespace ink
