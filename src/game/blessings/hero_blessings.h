// The blessings and bonds that the hero carries.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 角色_祝福 : public Component {
 public:
  int 龙灵生息叠加层数 = 0;
  int 灵魂残响获得灵魂碎片 = 0;
  int 飞贼层数 = 0;

  float 贪婪之壶效果(int /*传入数值*/) const { return 0; }  // TODO(unbuilt)
};

}  // namespace ink
