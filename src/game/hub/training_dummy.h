// The straw dummy on the practice ground.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace ink {

/// Answers the hero's blows: it sways away from each, and shows the number that the blow would have dealt, critical
/// hits and all. It takes no harm, and gives nothing.
class 训练木人 : public Component {
 public:
  /// The picture that sways, about its foot.
  Handle<Object> 木人;
  /// Where the numbers and sparks come out.
  Handle<Object> 击中位置;
  /// In degrees, and seconds.
  float 摇晃角度 = 12;
  float 摇晃时间 = 0.6f;

 private:
  void on_trigger_enter(Object& other) override;
  Routine 协程摇晃(float 方向);

  RoutineHandle sway_;
};

}  // namespace ink
