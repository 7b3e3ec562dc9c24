// The HUD's small seals: its icons are baked onto small sheets of their own at the size that it paints them, each
// named as the large seal that the pages show.
#pragma once

#include <string_view>

#include "engine/render/picture.h"

namespace ink {

/// The seal of the HUD's own sheet that bears the name of that large one, as the pages show it.
Picture hud_seal(std::string_view sheet, const Picture& large);
/// The same from the hero's own sheet where it is there, else from the sheet that every hero shares.
Picture hud_seal(std::string_view own, std::string_view shared, const Picture& large);

}  // namespace ink
