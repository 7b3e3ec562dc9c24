/*
 * Switches all of an area's air walls on or off together.
 */
#include "game/world/walled_area.h"

#include "engine/content/describe.h"

namespace ink {

void WalledArea::set_walls(bool shut) {
  for (Object* wall : 区域敌人空气墙) set_active(wall, shut);
}

COMPONENT(WalledArea, 区域敌人空气墙, 显示区域敌人空气墙, 隐藏区域敌人空气墙);

}  // namespace ink
