#include "game/pages/hud/hud_seal.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"

namespace ink {

Picture hud_seal(std::string_view sheet, const Picture& large) {
  if (!large) return large;
  const std::string& name = large.name();
  const Picture small = Picture::find(fmt::format("{}{}", sheet, name.substr(name.rfind('/'))));
  // One missing from the small sheet is shown shrunk from the large, but is a fault of the content.
  if (!small) log_error("HUD: {} 不在 {} 上", name, sheet);
  return small ? small : large;
}

}  // namespace ink
