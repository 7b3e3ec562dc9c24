// A damage number, or any short text, that floats up and fades.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

class 伤害文本 : public Component {
 public:
  std::string 文本;  // TODO(unbuilt)
};

}  // namespace ink
