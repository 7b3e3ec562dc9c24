#include "game/pages/hud/hud_seal.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"

namespace ink {
namespace {

Picture small_seal(std::string_view sheet, const Picture& large) {
  const std::string& name = large.name();
  return Picture::find(fmt::format("{}{}", sheet, name.substr(name.rfind('/'))));
}

}  // namespace

Picture hud_seal(std::string_view own, std::string_view shared, const Picture& large) {
  if (!large || own.empty()) return hud_seal(shared, large);
  const Picture small = small_seal(own, large);
  return small ? small : hud_seal(shared, large);
}

Picture hud_seal(std::string_view sheet, const Picture& large) {
  if (!large) return large;
  const Picture small = small_seal(sheet, large);
  // One missing from the small sheet is shown shrunk from the large, but is a fault of the content.
  if (!small) log_error("HUD: {} 不在 {} 上", large.name(), sheet);
  return small ? small : large;
}

}  // namespace ink
