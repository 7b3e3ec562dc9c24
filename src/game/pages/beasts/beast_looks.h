// What the beast pages show of a beast alike: its description.
#pragma once

#include <string>

namespace ink {

struct 坐骑属性数据;

/// What a beast earns on display is told only once beasts can be put on display.
const std::string& shown_description(const 坐骑属性数据& record);

}  // namespace ink
