// Moves a pooled projectile in a straight line.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 自动移动 : public Component {
 public:
  void 设置移动角度(float /*移动角度*/) {}  // TODO(unbuilt)
};

}  // namespace ink
