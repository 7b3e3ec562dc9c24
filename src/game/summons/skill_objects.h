// The objects that the Heroine's skills leave: the sword-shadow sword, which homes on her when its time ends.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 剑影的剑 : public Component {
 public:
  /// The hero's middle: where it is tethered, and where it homes.
  Handle<Object> 前往位置;

  void 开启追踪() {}  // TODO(unbuilt)
};

}  // namespace ink
