// An origin power's icon on the HUD, with the number of carried blessings that bear its tag.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

class 本源之力显示 : public Component {
 public:
  std::string 传入本源之力名称;  // TODO(unbuilt)
  int 传入本源之力数量 = 0;
};

}  // namespace ink
