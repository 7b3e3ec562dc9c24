/*
 * Keeps the table that `SKILL_MOVE` objects fill during static initialization and casts search by
 * name.
 */
#include "game/skills/skill_moves.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ink {
namespace {

// Built on first use, so registration works in whatever order the files initialize.
StringMap<技能行为>& rows() {
  static StringMap<技能行为> table;
  return table;
}

}  // namespace

const 技能行为* 查找技能行为(std::string_view 技能名称) {
  const auto row = rows().find(技能名称);
  return row == rows().end() ? nullptr : &row->second;
}

detail::技能行为登记::技能行为登记(std::string_view 技能名称, 技能行为 行为) {
  if (!rows().emplace(std::string(技能名称), 行为).second) log_error("技能行为重复: {}", 技能名称);
}

}  // namespace ink
