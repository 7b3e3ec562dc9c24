#include "game/hero/talents.h"

#include "engine/content/describe.h"
#include "game/hero/hero_stats.h"
#include "game/stat_bonuses.h"

namespace ink {

/// What the talents add to the hero's stats.
void 角色_天赋::on_assembled() {
  const auto stats = get<角色_基础属性>();
  if (!stats) return;
#define BONUS(stat, field) ADD_BONUS(stats->加成(角色属性::stat), *this, field)
  BONUS(生命值, 天赋生命值加成);
  BONUS(攻击力, 天赋攻击力加成);
  BONUS(移动速度, 天赋移动速度加成);
  BONUS(暴击率, 天赋暴击率加成);
  BONUS(护甲穿透, 天赋护甲穿透加成);
  BONUS(护甲, 天赋护甲加成);
  BONUS(生命偷取, 天赋生命偷取加成);
  BONUS(闪避, 天赋闪避加成);
  BONUS(白盾, 天赋白盾加成);
  BONUS(生命回复, 天赋生命回复加成);
  BONUS(免伤, 天赋免伤加成);
  BONUS(血瓶, 天赋血瓶加成);
#undef BONUS
}

void 角色_天赋::on_destroy() {
  if (const auto stats = get<角色_基础属性>()) stats->移除加成(*this);
}

COMPONENT(角色_天赋);

}  // namespace ink
