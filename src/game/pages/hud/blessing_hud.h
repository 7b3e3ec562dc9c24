// The rows of blessing and bond icons on the HUD.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 羁绊祝福页面 : public Component {
 public:
  void 重置羁绊列表() {}  // TODO(unbuilt)
  void 隐藏羁绊() {}      // TODO(unbuilt)
};

}  // namespace ink
