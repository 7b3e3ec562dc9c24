#include "game/game.h"

#include "engine/content/asset.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/names.h"
#include "game/pages/page_routes.h"
#include "game/settings.h"

namespace ink {

void start_game() {
  settings();
  load_assets();
  // Without its first scene the game would be a black window, so that is found out here.
  examine_scene(场景::加载);
  check_page_routes();
  load_scene(场景::加载);
}

}  // namespace ink
