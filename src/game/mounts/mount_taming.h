// The taming ground's wild beast: the tamer walker that makes it roam, and runs it faster once the game is on. The
// game itself is 坐骑通用's (mount_common.h, mount_taming.cpp).
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 坐骑_控制;

class 坐骑_驯兽师 : public Component {
 public:
  Handle<坐骑_控制> 坐骑控制;
  float 移动速度x = 0, 移动速度y = 0;
  /// 1 while it roams; the taming game makes it 3.
  float 移动速度倍数 = 1;

  static constexpr float kTamingPace = 3;

 private:
  void on_start() override;
  void on_step() override;
};

}  // namespace ink
