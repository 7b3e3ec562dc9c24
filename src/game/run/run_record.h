// The run's record: its clock, the damage dealt and taken, and what a clear is judged by. All of it is static:
// `局内记录::当前游戏时间`.
#pragma once

#include "engine/core/time.h"

namespace ink {

struct 局内记录 {
  static inline bool 是否计时游戏时间 = false;
  /// In whole seconds.
  static inline int 当前游戏时间 = 0;
  static inline float 游戏时间冷却时间 = 1;
  static inline Countdown 游戏时间计时器;
  static inline float 当前游戏承受伤害 = 0;
  static inline float 当前游戏输出伤害 = 0;
  static inline bool 是否无伤 = false;
  static inline bool 是否在boss关卡受伤 = false;
  static inline bool 是否使用血瓶 = false;
};

}  // namespace ink
