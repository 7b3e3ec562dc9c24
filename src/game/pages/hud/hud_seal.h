// The HUD's small seals: its icons are baked onto small sheets of their own at the size that it paints them, each
// named as the large seal that the pages show.
#pragma once

#include <string_view>

#include "engine/render/picture.h"

namespace ink {

/// The seal of the HUD's own sheet that bears the name of that large one, as the pages show it.
Picture hud_seal(std::string_view sheet, const Picture& large);

}  // namespace ink
