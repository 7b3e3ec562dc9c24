// What a hit does besides its damage, declared once for the three that carry it: a weapon (`枪`), the hero's hit box
// (`角色攻击碰撞`, which gathers it from the weapon, the blessings and the enchantments) and the hit that
// `敌人_基础属性::敌人受伤` takes. Each effect is a row of hit_effects.inc.
#pragma once

#include <string>
#include <string_view>

namespace ink {

struct 命中效果 {
#define LASTING(flag, time, base, seconds, operation, kind) \
  bool flag = false;                                        \
  float time = seconds;
#define TICKING(flag, time, base, seconds, damage, base_damage, amount, kind) \
  LASTING(flag, time, base, seconds, , kind)                                  \
  int damage = amount;
#define FLAG(field, kind) bool field = false;
#include "game/hit_effects.inc"

  float 对背后敌人额外伤害倍数 = 0;
  float 对单体敌人增加伤害倍数 = 0;

  // Hits build rings on an enemy, and a full set goes off.
  bool 是否有四环效果 = false;
  std::string 环效果类型;
  int 环效果最大数量 = 4;
  bool 是否有环特效在敌人身上出现 = false;
  bool 是否环效果有冷却 = false;

  // An effect every so many hits, and a combo that stacks a multiplier.
  bool 是否有累计击中效果 = false;
  bool 是否有连击效果 = false;
  std::string 连击效果类型;

  // What the casting skill's enchantments have added.
#define ENCHANTMENT(enchantment, flag, raises) bool flag = false;
#include "game/hit_effects.inc"

  /// Sets each status effect and flag that the other has.
  void 加上(const 命中效果& 其他);
  /// Sets the effect that a ring, a counted hit or a combo buff of that kind gives. False if the kind gives none.
  bool 触发(std::string_view 类型);
};

}  // namespace ink
