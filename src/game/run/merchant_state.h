// The run's dealings with the merchants: credit, the debt collector, the merchant's fight, and exchanges.
// All of it is static: `商人往来::赊账次数`.
#pragma once

namespace ink {

struct 商人往来 {
  /// Purchases on credit, the spirit owed for them, and their count when the last room was chosen.
  static inline int 赊账次数 = 0;
  static inline int 赊账灵性金额 = 0;
  static inline int 记录当前赊账次数 = 0;
  static bool 是否在本房间赊账() { return 记录当前赊账次数 < 赊账次数; }
  static void 清除赊账() { 赊账次数 = 赊账灵性金额 = 记录当前赊账次数 = 0; }
  /// The debt is due, and the portal stays shut.
  static inline bool 是否开启收账 = false;
  static inline bool 是否商人战斗 = false;
  static inline int 挑战商人失败次数 = 0;
  static inline int 商店兑换银子次数 = 0;
  static inline int 黑市兑换银子次数 = 0;
};

}  // namespace ink
