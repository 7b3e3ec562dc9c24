#include "playtest/observe.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace ink {

bool is_top_page(std::string_view) { return false; }  // TODO(unbuilt)

std::string describe_state() {
  return fmt::format(R"({{"scene": {}, "objects": {}, "warnings": {}, "errors": {}}})", json_string(scene_name()),
                     object_count(), complaints().warning_count, complaints().error_count);
}

std::string json_string(std::string_view text) {
  return '"' + replaced(replaced(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

}  // namespace ink
