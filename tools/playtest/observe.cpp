#include "playtest/observe.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "game/pages/page_manager.h"

namespace ink {

bool is_top_page(std::string_view name) { return !name.empty() && trimmed(UI界面::打开UI页面) == name; }

std::string describe_state() {
  std::string pages;
  for (const std::string& page : UI界面::打开UI页面列表) pages += (pages.empty() ? "" : ", ") + json_string(page);
  return fmt::format(R"({{"scene": {}, "objects": {}, "warnings": {}, "errors": {}, "pages": [{}]}})",
                     json_string(scene_name()), object_count(), complaints().warning_count, complaints().error_count, pages);
}

std::string json_string(std::string_view text) {
  return '"' + replaced(replaced(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

}  // namespace ink
