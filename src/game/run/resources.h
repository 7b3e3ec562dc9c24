// The resources that the hero carries. Only silver outlasts the run. All of it is static: `资源状态::资源_灵性`.
#pragma once

namespace ink {

struct 资源状态 {
  static inline int 资源_银子 = 0;
  static inline int 资源_灵性 = 0;
  static inline int 资源_血瓶碎片 = 0;
  static inline int 资源_零件 = 0;

  /// Each adds an amount, negative to spend, and shows the sum, which stays from 0 to `kMostOfAnAmount` of counts.h.
  /// None saves: scene_controller.cpp.
  static void 刷新银子文本(int 数量);
  static void 刷新灵性文本(int 数量);
  static void 刷新血瓶碎片文本(int 数量);
  static void 刷新零件文本(int 数量);
};

}  // namespace ink
