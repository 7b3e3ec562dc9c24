// The twelve titles that a sect earns by reputation.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ink {

struct SectTitle {
  /// Its term is "门派称号_" and this.
  std::string_view name;
  /// The reputation at which the next title begins; null for the highest.
  const int* ends_at;
  /// How many hatch slots can be bought.
  int hatch_slots;
  /// Whether this save slot has ever reached it; null for the lowest.
  bool* reached;
};

/// Lowest first.
std::span<const SectTitle> 门派称号列表();
const SectTitle& 声望对应称号(int 声望);
/// That title as the player reads it.
std::string 声望称号文本(int 声望);

}  // namespace ink
