// Every display area full, as a player who has bought all their places has them.
#pragma once

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/mounts/hatching.h"

namespace ink {

/// Each quality's every place taken, its beasts in turn, the serpents among them, and every god-beast besides, which
/// take none. The figures come with the next load of the garden.
inline void fill_every_display() {
  std::vector<坐骑*> placed;
  for (坐骑* mount : 背包::坐骑背包()) {
    if (mount->坐骑品质 == "神") placed.push_back(mount);
  }
  for (const auto& [quality, places] : {std::pair<std::string_view, int>{"普通", 孵蛋系统::最大普通展区位置},
                                        {"稀有", 孵蛋系统::最大稀有展区位置},
                                        {"传说", 孵蛋系统::最大传说展区位置}}) {
    std::vector<坐骑*> kind;
    for (坐骑* mount : 背包::坐骑背包()) {
      if (mount->坐骑品质 == quality) kind.push_back(mount);
    }
    for (int i = 0; i < places; ++i) placed.push_back(kind[static_cast<size_t>(i) % kind.size()]);
  }
  背包::坐骑背包_放置().物品列表 = placed;
  for (坐骑* mount : placed) 孵蛋系统::放置坐骑(*mount);
}

/// The wards of the display garden from west to east: the common pen lies between the first two, the rare between the
/// next, where the god-beasts walk too, and the legendary between the last two.
inline std::vector<float> garden_wards() {
  std::vector<float> wards;
  for (const Object* ward : find_object("展区围栏")->children()) wards.push_back(ward->position().x);
  std::ranges::sort(wards);
  return wards;
}

}  // namespace ink
