/*
 * Looks up a skill by name, adds a bare entry if none exists, and points its animation name at 通用.
 */
#include "game/hero/combat_test.h"

#include <fmt/format.h>

#include "game/assets/assets.h"

namespace ink {

技能& CombatTest::on_shared_clip(std::string_view name) {
  if (!find_asset<技能>(name)) add_assets(fmt::format("技能:\n  {0}: {{技能名称: {0}}}", name));
  技能& skill = asset<技能>(name);
  skill.技能在动画中名称 = "通用";
  return skill;
}

}  // namespace ink
