// The hub's displays of what the sect has achieved.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 声望塔 : public Component {
 public:
  void 刷新声望塔显示() {}  // TODO(unbuilt)
};

class 神兽图鉴 : public Component {
 public:
  void 刷新坐骑数量() {}  // TODO(unbuilt)
};

}  // namespace ink
