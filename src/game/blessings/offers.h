// What the offer page and the shops need to know of blessings: a draw from the pool, and each one's partners.
#pragma once

#include <vector>

namespace ink {

struct 祝福;

/// That many different entries of `祝福背包_当前`, or all of them when it holds fewer.
std::vector<祝福*> 抽取祝福(int 数量);
/// Those that a draw of that many would offer now, leaving the dice as they are.
std::vector<祝福*> 预见抽取祝福(int 数量);

/// A blessing's partner, and the bond that the two form.
struct 连携 {
  祝福* 搭档 = nullptr;
  祝福* 羁绊 = nullptr;

  /// The partner is carried, and the bond not yet.
  bool 是否可以形成() const;
};

/// None, one or two, the first pair first.
std::vector<连携> 连携列表(const 祝福& 物品);

}  // namespace ink
