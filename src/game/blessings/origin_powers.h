// Origin powers: the ten tags that blessings bear, and what carrying several of one tag grants.
#pragma once

#include <array>
#include <string_view>

namespace ink {

enum class 本源 { 雷霆, 剑灵, 烈焰, 狂战, 神农, 玄冰, 造物, 体质, 裁决, 神速 };

/// One tag, and how far the hero has come with it.
struct 本源之力 {
  std::string_view 名称;
  /// How many blessings with the tag make the first power, and how many more each further one.
  int 首级需求 = 0;
  int 每级需求 = 0;
  int 每级强化 = 0;
  /// How many carried blessings bear the tag.
  int 标签数量 = 0;

  constexpr int 本源之力数量() const { return (标签数量 + 每级需求 - 首级需求) / 每级需求; }
  constexpr int 强化() const { return 本源之力数量() * 每级强化; }
  constexpr int 下一级强化() const { return 强化() + 每级强化; }
};

/// In the order of `本源`, which is also the order on the HUD.
inline constexpr std::array<本源之力, 10> kOriginPowers{{
    {"雷霆", 3, 3, 1},   // strikes of the lightning chain
    {"剑灵", 2, 2, 5},   // % off cooldowns
    {"烈焰", 3, 3, 10},  // % of the base attack
    {"狂战", 3, 3, 3},   // % life steal
    {"神农", 1, 2, 10},  // % on regeneration and potions
    {"玄冰", 2, 2, 20},  // white shield
    {"造物", 2, 2, 1},   // one more of whatever is conjured
    {"体质", 1, 2, 30},  // maximum HP
    {"裁决", 2, 2, 15},  // critical rate
    {"神速", 2, 2, 10},  // % of the base speed
}};

}  // namespace ink
