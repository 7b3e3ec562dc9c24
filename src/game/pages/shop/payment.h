// Paying in spirit.
#pragma once

#include "game/pages/page_manager.h"
#include "game/run/scene_controller.h"

namespace ink {

/// With too little it takes nothing, says so, and returns false.
inline bool 支付灵性(int 价格) {
  if (场景控制器::资源_灵性 < 价格) {
    UI界面::UI提示_灵性不足();
    return false;
  }
  场景控制器::资源_灵性 -= 价格;
  场景控制器::刷新灵性文本(0);
  return true;
}

}  // namespace ink
