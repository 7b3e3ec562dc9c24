// What a weapon's hits set off by adding up, held by the weapon and copied to the hero who wields it.
#pragma once

#include <string>

namespace ink {

/// What a weapon's hits set off by adding up: every so many hits, after an unbroken row of attacks, and in a combo.
/// The weapon's content fills it, and the hero holds a copy of its weapon's. Whether a hit counts towards the first
/// and the combo is in 命中效果.
struct 武器连击设定 {
  // Every so many hits close together.
  std::string 累计击中效果类型;
  int 累计击中效果最大次数 = 4;
  bool 是否累计击中效果有冷却 = false;
  float 累计击中效果冷却时间 = 5;

  // An effect after so many attacks in a row.
  bool 是否连续攻击后有额外效果 = false;
  std::string 连续攻击效果类型;
  int 连续攻击达到次数 = 0;

  // A combo stacks a multiplier.
  int 连击效果达到次数 = 4;
  int 连击效果叠加最大层数 = 3;
  float 连击效果倍数 = 0.5f;

  // A combo gives the hero a buff.
  bool 是否有连击buff效果 = false;
  std::string 连击buff效果类型;
  int 连击buff效果达到次数 = 8;
  float 连击buff效果持续时间 = 5;
};

}  // namespace ink
