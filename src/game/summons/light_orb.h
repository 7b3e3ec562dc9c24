// An orb of light that bursts out of a point and curves home to its target, to show where a gain came from.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 光球 : public Component {
 public:
  Handle<Object> 传入目标位置;
  float 移动速度 = 5;
  /// How long it flies off before it turns home.
  float 计时器时间 = 0.05f;

 private:
  void on_enable() override;
  void on_frame() override;

  Countdown 计时器;
};

}  // namespace ink
