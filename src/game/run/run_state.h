// The run's state: the hero, where the run stands, the room, the dealings with the merchants, and the run's record.
// All of it is static: `局内状态::关卡_当前`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"

namespace ink {

struct 技能;
struct 附魔;
class 区域触发敌人;

struct 局内状态 {
  // The hero.
  static inline std::string 当前角色;
  static inline Handle<Object> 当前角色中点位置;
  /// The heroes' templates, and which of them spawn points create.
  static inline std::vector<Template> 角色列表;
  static inline int 角色生成当前序号 = 0;
  static inline bool 是否角色死亡 = false;
  /// What the pickup that the hero touches holds.
  static inline 技能* 当前触碰技能 = nullptr;
  static inline 附魔* 当前触碰附魔 = nullptr;
  /// Which spawn point the hub uses next: "御兽阁入口", or empty.
  static inline std::string 前往主城角色生成位置;
  static inline bool 是否重新刷新药剂师按键 = false;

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

  // Dealings with the merchants.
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

  // The run's record.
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

  // For trying things out.
  /// Every level is one floor long.
  static inline bool 测试关卡 = false;
  static inline bool 测试加大量血量和攻击力 = false;
  static inline std::string 测试前往场景 = "boss_狐剑仙";
  static inline int 测试前往关卡 = 1;
};

}  // namespace ink
