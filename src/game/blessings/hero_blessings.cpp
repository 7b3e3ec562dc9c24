#include "game/blessings/hero_blessings.h"

#include "engine/content/describe.h"

namespace ink {

void 角色_祝福::on_create() {}
void 角色_祝福::on_start() {}
void 角色_祝福::on_frame() {}

float 角色_祝福::贪婪之壶效果(int 传入数值) const {
  if (!是否装备羁绊_贪婪之壶) return 0;
  return static_cast<float>(std::max(to_int(贪婪之壶增加资源百分比加成 * static_cast<float>(传入数值) * 0.01f), 1));
}

COMPONENT(角色_祝福, 龙灵生息叠加层数, 灵魂残响获得灵魂碎片, 飞贼层数, 祝福加成刷新);

}  // namespace ink
