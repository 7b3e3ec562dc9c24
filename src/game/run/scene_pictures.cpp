#include "game/run/scene_pictures.h"

#include <algorithm>

#include "engine/render/preload.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/world/enemy_tables.h"
#include "game/world/wave_spawner.h"

namespace ink {
namespace {

/// The HUD's template, made once and kept from scene to scene.
constexpr char kHud[] = "常规功能";

/// Pooled copies are made from the template of their kind's name, wherever they are taken.
void add_pool_kinds(std::vector<std::string>& templates) {
  for (const 池 kind : all_pool_kinds()) templates.emplace_back(name_of(kind));
}

/// Whether the scene as loaded sends the level's enemies: a town, a shop or a rest room does not.
bool sends_the_levels_enemies() {
  return std::ranges::any_of(root_objects(),
                             [](Object* root) { return static_cast<bool>(root->get_in_children<WaveSpawner>()); });
}

}  // namespace

void 预载场景图片(std::string_view 场景) {
  std::vector<std::string> templates;
  if (sends_the_levels_enemies()) {
    for (const Template& enemy : 场景_敌人::关卡全部敌人(局内状态::关卡_当前)) templates.push_back(enemy.name());
  }
  add_pool_kinds(templates);
  // The HUD stands over every scene but the home page's.
  if (场景 != 场景::首页) templates.emplace_back(kHud);
  const std::string scene(场景);
  expect_textures(textures_named_by(std::span(&scene, 1), templates));
}

}  // namespace ink
