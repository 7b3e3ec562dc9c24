// The page that points a newcomer at one thing on the screen.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ink {

class 引导指示页面 : public Component {
 public:
  void 引导提示显示(std::string_view /*提示*/) {}  // TODO(unbuilt)
};

}  // namespace ink
