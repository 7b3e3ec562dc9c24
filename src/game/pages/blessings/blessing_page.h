// The page that offers blessings.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 祝福页面 : public Component {
 public:
  bool 是否引导祝福 = false, 是否引导羁绊 = false;  // TODO(unbuilt)
};

}  // namespace ink
