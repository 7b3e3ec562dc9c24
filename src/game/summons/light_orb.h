// An orb of light that flies to its target.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 光球 : public Component {
 public:
  Handle<Object> 传入目标位置;  // TODO(unbuilt)
};

}  // namespace ink
