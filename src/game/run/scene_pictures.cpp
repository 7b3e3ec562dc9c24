#include "game/run/scene_pictures.h"

#include "engine/render/preload.h"
#include "engine/scene/template.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/world/enemy_tables.h"

namespace ink {
namespace {

/// Pooled copies are made from the template of their kind's name, wherever they are taken.
void add_pool_kinds(std::vector<std::string>& templates) {
  for (const 池 kind : all_pool_kinds()) templates.emplace_back(name_of(kind));
}

}  // namespace

void 预载场景图片(std::string_view 场景) {
  std::vector<std::string> templates;
  for (const Template& enemy : 场景_敌人::关卡全部敌人(局内状态::关卡_当前)) templates.push_back(enemy.name());
  add_pool_kinds(templates);
  const std::string scene(场景);
  expect_textures(textures_named_by(std::span(&scene, 1), templates));
}

}  // namespace ink
