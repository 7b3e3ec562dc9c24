// A room's reward of one skill, or of three to choose from.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 随机技能选择 : public Component {
 public:
  bool 是否生成3个 = false;  // TODO(unbuilt)
};

}  // namespace ink
