/*
 * Chooses an enemy list by level and by kind or difficulty. The static lists are reached through a
 * table of pointers, so it sees whatever the content puts in them. The last choice is remembered
 * per game and returned again when there is no level.
 */
#include "game/world/enemy_tables.h"

#include "engine/content/describe.h"
#include "game/run/run_state.h"

namespace ink {
namespace {

using List = 场景_敌人::敌人列表;
// The order must match the lists in LEVEL, since these values index its rows.
enum Column { kEasy, kMiddling, kHard, kAir, kElite, kColumns };

#define LEVEL(n)                                                                                                      \
  {                                                                                                                   \
    &场景_敌人::敌人列表_关卡##n##_难度1, &场景_敌人::敌人列表_关卡##n##_难度2, &场景_敌人::敌人列表_关卡##n##_难度3, \
        &场景_敌人::敌人列表_关卡##n##_空中怪, &场景_敌人::敌人列表_关卡##n##_精英怪                               \
  }
constexpr const List* kTables[][kColumns] = {LEVEL(1), LEVEL(2), LEVEL(3), LEVEL(4)};
#undef LEVEL

// The pointers start at this object's own empty list, so a copy would still point into the
// original.
struct Chosen {
  List none;
  const List* 当前敌人列表 = &none;
  const List* 当前空中敌人列表 = &none;
};

const List& choose(Column column) {
  // Flyers have their own memory; elites share one with the common enemies, so either choice
  // replaces the other.
  const List*& chosen = column == kAir ? per_game<Chosen>().当前空中敌人列表 : per_game<Chosen>().当前敌人列表;
  // Level 6 becomes 4 and reads the last row.
  const int level = std::min<int>(局内状态::关卡_当前, std::size(kTables));
  if (level > 0) {
    chosen = kTables[level - 1][column];
  } else {
    log_warning("关卡 {} 没有敌人列表", level);
  }
  return *chosen;
}

}  // namespace

const List& 场景_敌人::刷新当前敌人列表() {
  const int factor = 局内状态::难度系数;
  return choose(factor <= 1 ? kEasy : factor <= 3 ? kMiddling : kHard);
}

// Returns a copy, without empty templates; an enemy found in several lists appears several times.
List 场景_敌人::关卡全部敌人(int 关卡) {
  List all;
  if (关卡 <= 0) return all;
  for (const List* list : kTables[std::min<int>(关卡, std::size(kTables)) - 1]) {
    for (const Template& enemy : *list) {
      if (enemy) all.push_back(enemy);
    }
  }
  return all;
}

const List& 场景_敌人::刷新当前空中敌人列表() { return choose(kAir); }
const List& 场景_敌人::刷新当前精英敌人列表() { return choose(kElite); }

COMPONENT(场景_敌人, 敌人列表_关卡1_难度1, 敌人列表_关卡1_难度2, 敌人列表_关卡1_难度3, 敌人列表_关卡1_空中怪,
          敌人列表_关卡1_精英怪, 敌人列表_关卡2_难度1, 敌人列表_关卡2_难度2, 敌人列表_关卡2_难度3,
          敌人列表_关卡2_空中怪, 敌人列表_关卡2_精英怪, 敌人列表_关卡3_难度1, 敌人列表_关卡3_难度2,
          敌人列表_关卡3_难度3, 敌人列表_关卡3_空中怪, 敌人列表_关卡3_精英怪, 敌人列表_关卡4_难度1,
          敌人列表_关卡4_难度2, 敌人列表_关卡4_难度3, 敌人列表_关卡4_空中怪, 敌人列表_关卡4_精英怪);

}  // namespace ink
