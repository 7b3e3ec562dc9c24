// The devourer: a creature that drifts along behind the hero while its blessing turns hurts into attack.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 盗吞兽 : public Component {
 public:
  /// The hero.
  Handle<Object> 获取位置;
  float 向后的距离 = 3;
  float 高度 = 2;

 private:
  void on_create() override { 记录尺寸 = object().local_scale().y; }
  void on_late_frame() override;

  float 记录尺寸 = 1;
};

}  // namespace ink
