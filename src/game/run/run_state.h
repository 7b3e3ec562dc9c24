// The run's state: where the run stands, and the room. All of it is static: `局内状态::关卡_当前`. The hero, the
// dealings with the merchants and the run's record have headers of their own: hero_state.h, merchant_state.h and
// run_record.h.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace ink {

class 区域触发敌人;

struct 局内状态 {
  // Where the run stands.
  /// From leaving the hub until the return.
  static inline bool 是否正在战斗中 = false;
  static inline bool 是否通关 = false;
  static constexpr int kHighestRealm = 3;
  /// The realm, 1 to 3; the term for its name; the highest one unlocked.
  static inline int 当前难度 = 1;
  static inline std::string 当前难度名称;
  static inline int 当前解锁难度 = 1;
  /// Levels count from 1, and floors from 0 in each level.
  static inline int 关卡_当前 = 0;
  static inline int 关卡_最高 = 3;
  static inline int 关卡层数_当前 = 0;
  static inline int 关卡层数_最高 = 7;
  static inline int 关卡层数_默认最高 = 7;
  static inline std::vector<std::string> 战斗地图1列表_前3层, 战斗地图1列表, 战斗地图2列表, 战斗地图3列表,
      战斗地图4列表;
  static inline std::vector<std::string> 当前地图列表;
  static inline std::string 当前地图;

  // The room.
  static inline std::string 当前房间类型;
  static inline int 难度系数 = 0;
  static inline bool 是否进入主城 = false;
  /// The run's first room.
  static inline bool 是否进入战斗准备房间 = false;
  static inline bool 是否boss战斗房间 = false;
  /// A hard room, whose pickups count double.
  static inline bool 是否难度高地图 = false;
  static inline bool 是否进入黑市 = false;
  /// The region whose fight is on.
  static inline Handle<区域触发敌人> 区域触发敌人脚本;
  static inline bool 是否区域战斗 = false;

  // For trying things out.
  /// Every level is one floor long.
  static inline bool 测试关卡 = false;
  static inline bool 测试加大量血量和攻击力 = false;
  static inline std::string 测试前往场景 = "boss_狐剑仙";
  static inline int 测试前往关卡 = 1;
};

}  // namespace ink
