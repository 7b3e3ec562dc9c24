#include "game/game.h"

#include "engine/content/asset.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/settings.h"

namespace ink {
namespace {
constexpr std::string_view kFirstScene = "加载";
}

void start_game() {
  settings();
  load_assets();
  // Without its first scene the game would be a black window, so that is found out here.
  examine_scene(kFirstScene);
  load_scene(kFirstScene);
}

}  // namespace ink
