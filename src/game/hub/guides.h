// The guides who show a newcomer the way.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 新手引导_黄老六 : public Component {
 public:
  int 引导序号 = 0;  // TODO(unbuilt)
  bool 是否首次触碰强制对话 = false;
};

class 主城引导 : public Component {
 public:
  void 刷新引导() {}  // TODO(unbuilt)
};

}  // namespace ink
