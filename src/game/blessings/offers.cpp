#include "game/blessings/offers.h"

#include "engine/core/random.h"
#include "game/assets/bags.h"

namespace ink {

namespace {

std::vector<祝福*> draw(int 数量, Random& random) {
  const 祝福背包& pool = 背包::祝福背包_当前();
  std::vector<祝福*> drawn = pool.物品列表;
  random.shuffle(drawn);
  drawn.resize(std::clamp(数量, 0, pool.size()));
  return drawn;
}

}  // namespace

std::vector<祝福*> 抽取祝福(int 数量) { return draw(数量, dice()); }

std::vector<祝福*> 预见抽取祝福(int 数量) {
  Random copy = dice();
  return draw(数量, copy);
}

bool 连携::是否可以形成() const {
  return 背包::祝福背包_当前携带().contains(搭档) && !背包::羁绊背包_当前携带().contains(羁绊);
}

std::vector<连携> 连携列表(const 祝福& 物品) {
  std::vector<连携> pairs = {{物品.物品羁绊祝福, 物品.物品合成羁绊祝福},
                             {物品.物品第二羁绊祝福, 物品.物品第二合成羁绊祝福}};
  std::erase_if(pairs, [](const 连携& pair) { return !pair.搭档 || !pair.羁绊; });
  return pairs;
}

}  // namespace ink
