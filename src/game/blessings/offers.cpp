#include "game/blessings/offers.h"

#include <limits>
#include <optional>

#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "game/assets/assets.h"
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

/// Offers draw from dice of their own, so that the blessing page's pictures are made ready for what the next one holds.
struct OfferDraws;
Random& offer_dice() { return foreseen_dice<OfferDraws>(); }

}  // namespace

std::vector<祝福*> 抽取祝福(int 数量) { return draw(数量, offer_dice()); }

std::vector<祝福*> 预见抽取祝福(int 数量) {
  Random copy = offer_dice();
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
