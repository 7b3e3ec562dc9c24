// Paying for things. With too little, each of these takes nothing, says so, and returns false.
#pragma once

#include "game/pages/page_common.h"
#include "game/run/resources.h"

namespace ink {

inline bool 支付灵性(int 价格) {
  if (资源状态::资源_灵性 < 价格) {
    UI界面通用::UI提示_灵性不足();
    return false;
  }
  资源状态::刷新灵性文本(-价格);
  return true;
}

/// Only asks.
inline bool 银子是否足够(int 价格) {
  if (资源状态::资源_银子 < 价格) UI界面通用::UI提示_银子不足();
  return 资源状态::资源_银子 >= 价格;
}

inline bool 支付银子(int 价格) {
  if (!银子是否足够(价格)) return false;
  资源状态::刷新银子文本(-价格);
  return true;
}

}  // namespace ink
