/*
 * Keeps a stat's parts in one list, unique by name, and reads each part's value afresh whenever a
 * total is asked for, so no total is cached here.
 */
#include "game/stat_bonuses.h"

#include <algorithm>

namespace ink {

void 加成列表::insert(std::string_view name, const Component& source, std::function<double()> value) {
  const auto same = std::ranges::find(parts_, name, &Part::name);
  if (same != parts_.end()) {
    *same = {name, &source, std::move(value)};
  } else {
    parts_.push_back({name, &source, std::move(value)});
  }
}

void 加成列表::移除(const Component& 来源) {
  std::erase_if(parts_, [&](const Part& part) { return part.source == &来源; });
}

int 加成列表::整数合计() const {
  int total = 0;
  // Parts of 1.6 and 1.6 give 2 here, where 合计 gives 3.2.
  for (const Part& part : parts_) total += static_cast<int>(part.value());
  return total;
}

float 加成列表::合计(float 起点) const {
  float total = 起点;
  for (const Part& part : parts_) total += static_cast<float>(part.value());
  return total;
}

}  // namespace ink
