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

/// What a title opens in the hub, besides the heroes who join at it (their definitions say so) and the nests that it
/// lets the sect buy.
struct TitleOpening {
  std::string_view title;
  /// What the player reads it by.
  std::string_view term;
  /// The slot's key that remembers it, set once the title is reached; null for what asks the title itself.
  bool* opened = nullptr;
  /// Whether this build has it; null for always.
  bool (*in_game)() = nullptr;
};

/// Lowest first.
std::span<const SectTitle> 门派称号列表();
/// In the order of the titles.
std::span<const TitleOpening> 称号开放列表();
/// Sets the key of everything that the titles reached so far open.
void 开放已达称号的功能();
const SectTitle& 声望对应称号(int 声望);
/// That title as the player reads it.
std::string 声望称号文本(int 声望);

}  // namespace ink
