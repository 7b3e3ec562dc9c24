// The page on which the hero looks over her weapons and changes them.
#pragma once

#include "game/pages/page.h"

namespace ink {

struct 枪;

class 武器详情页面 : public Page {
 public:
  枪* 当前武器 = nullptr;  // TODO(unbuilt)
};

}  // namespace ink
