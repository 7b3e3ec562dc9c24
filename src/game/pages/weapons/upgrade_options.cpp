/*
 * Draws the evolutions offered for a weapon, and words its cost in parts.
 */
#include "game/pages/weapons/upgrade_options.h"

#include <utility>

#include "engine/core/random.h"
#include "game/assets/weapon.h"

namespace ink {

std::vector<枪*> 抽取升级选项(const 枪& 武器) {
  std::vector<枪*> options = 武器.枪进化类型;
  std::erase(options, nullptr);
  const int n = static_cast<int>(options.size());
  if (n <= kOfferedUpgrades) return options;
  // Each slot swaps with itself or a later one, so the first three are a fair draw.
  for (int i = 0; i < n; ++i) std::swap(options[i], options[dice().whole(i, n)]);
  options.resize(kOfferedUpgrades);
  return options;
}

std::string 零件数量文本(int 拥有, int 需要) {
  return 拥有 >= 需要 ? fmt::format("{}/{}", 拥有, 需要) : fmt::format("<color=red>{}</color>/{}", 拥有, 需要);
}

}  // namespace ink
