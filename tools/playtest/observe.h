// What the driver reads of the running game.
#pragma once

#include <string>
#include <string_view>

namespace ink {

/// Whether that page is on top of the stack.
bool is_top_page(std::string_view name);

/// One line of JSON.
std::string describe_state();

/// In quotes, as JSON has it.
std::string json_string(std::string_view text);

}  // namespace ink
