// A label joined to its value, as each language punctuates it.
#pragma once

#include <string>
#include <string_view>

namespace ink {

/// What follows a label: English wants a blank after it, Chinese a full-width colon and none.
std::string colon();
/// "Label: value" in English, "标签：值" in Chinese. `label` is already translated.
std::string labelled(std::string_view label, std::string_view value);

}  // namespace ink
