// The rewards that rooms and chests place. All of it is static: `房间奖励::生成祝福(位置, 3)`. room_rewards.cpp
// names their templates.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace ink {

struct 房间奖励 {
  /// Places what `局内状态::当前房间类型` promises.
  static void 关卡结束后生成房间奖励(Vec2 位置);
  /// One pickup, which offers that many blessings.
  static void 生成祝福(Vec2 位置, int 祝福数量);
  static void 生成技能选择(Vec2 位置, bool 是否生成3个);
  static void 生成灵性宝箱(Vec2 位置);
  static void 生成血瓶碎片(Vec2 位置);
  static void 生成银子宝箱(Vec2 位置);
  static void 生成附魔(Vec2 位置);
  static void 生成封印石(Vec2 位置, std::string_view 品质);
  static void 生成神兽蛋(std::string_view 品质, Vec2 位置, int 数量);
  static void 生成专属神兽蛋(std::string_view 名字, Vec2 位置);
  static void 生成武器(Vec2 位置, float 概率百分比);
  static void 生成机械师武器(Vec2 位置, std::string_view 枪名称);
  static void 生成机械师随机武器(Vec2 位置);
  static void 生成一封信(Vec2 位置);
  static void 生成古籍残页(Vec2 位置);
  static void 生成兽皮(Vec2 位置);
};

}  // namespace ink
