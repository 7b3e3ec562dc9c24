// What a weapon can become, as the upgrade pages offer it, and what that costs.
#pragma once

#include <string>
#include <vector>

namespace ink {

struct 枪;

/// No more upgrades than this are offered at once.
inline constexpr int kOfferedUpgrades = 3;

/// All of its evolutions in list order when there are at most three; otherwise three of them drawn at random, each as
/// likely as another.
std::vector<枪*> 抽取升级选项(const 枪& 武器);
/// Parts owned against the parts an upgrade needs, the owned count in red while it falls short.
std::string 零件数量文本(int 拥有, int 需要);

}  // namespace ink
