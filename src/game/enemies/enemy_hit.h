// One hit on an enemy, as 敌人_基础属性::敌人受伤 takes it. Name only what the hit has:
//
//   enemy->敌人受伤({.传入攻击力 = 12, .传入是否角色攻击 = true, .传入攻击物体位置 = position()});
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"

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
  bool 传入是否有灼烧效果 = false;
  float 传入灼烧时间 = 0;
  int 传入护甲穿透 = 0;
  /// Ignores armour.
  bool 传入是否真实伤害 = false;

  // Enchantments. They take their durations from the status effects below.
  /// The burn ticks for a share of the enemy's maximum HP, in place of `传入灼烧伤害`.
  bool 传入是否附魔灼烧 = false;
  int 传入灼烧伤害 = 0;
  bool 传入是否附魔吸血 = false;
  bool 传入是否附魔冰霜 = false;
  bool 传入是否附魔破甲 = false;
  bool 传入是否附魔虚弱 = false;
  bool 传入是否附魔重伤 = false;
  bool 传入是否附魔感电 = false;
  bool 传入是否附魔毒素 = false;

  // Status effects.
  int 传入中毒伤害 = 0;
  bool 传入是否中毒效果 = false;
  float 传入中毒时间 = 0;
  bool 传入是否冰霜减速效果 = false;
  float 传入冰霜减速时间 = 0;
  bool 传入是否虚弱效果 = false;
  float 传入虚弱时间 = 0;
  bool 传入是否冰霜冻结效果 = false;
  float 传入冰霜冻结时间 = 0;
  bool 传入是否重伤效果 = false;
  float 传入重伤时间 = 0;
  bool 传入是否破甲效果 = false;
  float 传入破甲时间 = 0;

  // Bonuses and marks.
  bool 传入是否对背后敌人造成额外伤害 = false;
  float 传入对背后敌人造成额外伤害倍数 = 0;
  /// Finishes off an enemy that is nearly dead.
  bool 传入是否有处决效果 = false;
  bool 传入是否对单体敌人增加伤害 = false;
  float 传入是否对单体敌人增加伤害倍数 = 0;
  bool 传入是否火刃掌标记 = false;
  bool 传入是否有感电效果 = false;
  float 传入感电时间 = 0;
  /// Goes through a block.
  bool 传入是否有破除防御效果 = false;
  bool 传入是否有光明印记效果 = false;
  float 传入光明印记时间 = 0;
  bool 传入是否攻击敌人弱点 = false;
  Vec2 传入敌人弱点位置 = {};
  bool 传入是否火焰攻击 = false;

  // Effects that build up over several hits.
  bool 传入是否有四环效果 = false;
  std::string 传入环效果类型 = {};
  int 传入环效果最大数量 = 0;
  bool 传入是否有环特效在敌人身上出现 = false;
  bool 传入是否环效果有冷却 = false;
  bool 传入是否有累计击中效果 = false;
  bool 传入是否有连击效果 = false;
  std::string 传入连击效果类型 = {};

  // A mount's hit.
  bool 传入是否骑宠攻击 = false;
  std::string 传入骑宠名称 = {};
  Handle<坐骑_控制> 坐骑控制脚本 = {};

  /// A critical hit, whose number stands out.
  bool 传入是否暴击 = false;
};

}  // namespace ink
