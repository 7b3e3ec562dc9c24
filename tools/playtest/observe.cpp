/*
 * Reads the running game's state for the playtest tools. describe_state() puts its JSON together
 * by hand, so text from the game goes through json_string() first.
 */
#include "playtest/observe.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_stats.h"
#include "game/pages/page_common.h"

namespace ink {

// An empty name is refused, or it would match when no page is named on top.
bool is_top_page(std::string_view name) { return !name.empty() && trimmed(UI界面通用::打开UI页面) == name; }

std::string describe_state() {
  std::string pages;
  for (const std::string& page : UI界面通用::打开UI页面列表) pages += (pages.empty() ? "" : ", ") + json_string(page);
  std::string hero = "null";
  if (const auto stats = find_hero()) {
    hero = fmt::format(R"({{"x": {}, "y": {}, "hp": {}}})", to_text(stats->position().x), to_text(stats->position().y),
                       to_text(stats->属性_当前生命值));
  }
  return fmt::format(
      R"({{"scene": {}, "objects": {}, "warnings": {}, "errors": {}, "pages": [{}], "hero": {}, "enemies": {}}})",
      json_string(scene_name()), object_count(), complaints().warning_count, complaints().error_count, pages, hero,
      find_all<敌人_基础属性>().size());
}

std::string json_string(std::string_view text) {
  // Backslashes go first: in the other order, the one put before a quote would itself be doubled,
  // and the quote would end the string.
  return '"' + replaced(replaced(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

}  // namespace ink
