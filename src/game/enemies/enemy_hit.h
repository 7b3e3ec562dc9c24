// One hit on an enemy, as 敌人_基础属性::敌人受伤 takes it. Name only what the hit has:
//
//   enemy->敌人受伤({.传入攻击力 = 12, .传入是否角色攻击 = true, .传入效果 = {.是否有灼烧效果 = true}});
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/hit_effects.h"

namespace ink {

class 角色_基础属性;
class 角色_祝福;
class 角色_技能;
class 坐骑_控制;

/// The ways to launch an enemy: straight up, or up and away from the hero.
namespace 击飞方式 {
inline constexpr char 垂直[] = "垂直击飞";
inline constexpr char 方向[] = "方向击飞";
}  // namespace 击飞方式

struct 敌人受伤参数 {
  /// Those left empty are taken from the hero in the scene.
  Handle<角色_基础属性> 传入角色基础属性 = {};
  Handle<角色_祝福> 传入角色祝福 = {};
  Handle<角色_技能> 传入角色技能 = {};

  /// Before bonuses and armour.
  int 传入攻击力 = 0;
  /// By the hero's own hit box or projectile.
  bool 传入是否角色攻击 = false;
  /// "剑击中刀光", "拳击中" or "红色法术球爆炸效果"; anything else shows nothing.
  std::string 传入击中特效类型 = {};
  bool 传入是否可以被击飞 = false;
  std::string 传入被击飞方式 = {};
  float 传入击飞力度 = 0;
  Vec2 传入攻击物体位置 = {};
  /// A tick of burn or poison, which neither pushes nor interrupts.
  bool 传入是否负面效果伤害 = false;
  int 传入护甲穿透 = 0;
  bool 传入是否火刃掌标记 = false;
  bool 传入是否攻击敌人弱点 = false;
  Vec2 传入敌人弱点位置 = {};
  /// What is immune to fire ignores it.
  bool 传入是否火焰攻击 = false;

  // A mount's hit.
  bool 传入是否骑宠攻击 = false;
  std::string 传入骑宠名称 = {};
  Handle<坐骑_控制> 坐骑控制脚本 = {};

  /// What it does besides the damage. With 是否附魔灼烧, a burn ticks for a share of the enemy's maximum HP instead of
  /// 灼烧伤害; the other enchantments take their times from the status effects.
  命中效果 传入效果 = {};
  /// A critical hit, whose number stands out.
  bool 传入是否暴击 = false;
};

}  // namespace ink
