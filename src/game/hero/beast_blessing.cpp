#include "game/hero/beast_blessing.h"

#include "engine/content/describe.h"
#include "game/hero/hero_stats.h"

namespace ink {

/// What the beast close by adds to the hero's stats.
void 角色_神兽祝福::on_assembled() {
  const auto stats = get<角色_基础属性>();
  if (!stats) return;
  ADD_BONUS(stats->加成(角色属性::攻击力), *this, 神兽之力攻击力加成);
  ADD_BONUS(stats->加成(角色属性::暴击率), *this, 神兽之怒暴击率加成);
  ADD_BONUS(stats->加成(角色属性::生命偷取), *this, 神兽之战生命偷取加成);
  ADD_BONUS(stats->加成(角色属性::免伤), *this, 神兽之盾免伤加成);
}

void 角色_神兽祝福::on_destroy() {
  if (const auto stats = get<角色_基础属性>()) stats->移除加成(*this);
}

COMPONENT(角色_神兽祝福, 神兽之炎免疫火焰伤害百分比);

}  // namespace ink
