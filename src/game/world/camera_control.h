// The zoom and the shake of the camera.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 相机控制 : public Component {
 public:
  void 相机抖动(float /*时长*/, float /*力度*/) {}  // TODO(unbuilt)
};

}  // namespace ink
