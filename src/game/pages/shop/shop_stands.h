// The stands on which the shop lays out its blessings.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 商店祝福生成位置 : public Component {
 public:
  void 刷新祝福() {}  // TODO(unbuilt)
};

}  // namespace ink
