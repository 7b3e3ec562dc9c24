// What a scene can show: its own pictures, and those of the level's enemies and of every pooled effect and pickup.
#pragma once

#include <string_view>

namespace ink {

/// Tells the painter, as a scene is loaded, to decode all of it behind the loading cover.
void 预载场景图片(std::string_view 场景);

}  // namespace ink
