#include "game/run/scene_pictures.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/preload.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/world/enemy_tables.h"
#include "game/world/wave_spawner.h"

namespace ink {
namespace {

/// The HUD's template, made once and kept from scene to scene.
constexpr char kHud[] = "常规功能";

/// What only a beast or a skill's vehicle throws.
constexpr 池 kMountKinds[] = {池::飞剑,     池::小飞机子弹,   池::鲲攻击气泡, 池::技能爆炸攻击, 池::箭特效,
                              池::天界之光, 池::星光攻击,     池::虚空咬击,   池::雷霆战鸡雷电, 池::钢铁之翼,
                              池::鹿神光箭, 池::麒麟印记,     池::混沌雷球,   池::骑宠龙卷风,   池::骑宠火焰,
                              池::骑宠流星, 池::天劫游龙雷霆, 池::神兽雷击};

/// A beast fights in the scene if it stands there, or if the hero carries the charm that calls one up.
bool a_beast_can_fight(const 技能* charm) {
  return charm || std::ranges::any_of(root_objects(), [](Object* root) {
           return static_cast<bool>(root->get_in_children<坐骑_控制>());
         });
}

/// Pooled copies are made from the template of their kind's name, wherever they are taken.
void add_pool_kinds(std::vector<std::string>& templates, bool beasts) {
  for (const 池 kind : all_pool_kinds()) {
    if (beasts || std::ranges::find(kMountKinds, kind) == std::end(kMountKinds)) templates.emplace_back(name_of(kind));
  }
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
  const 技能* charm = 存储控制器::已携带召唤符();
  // The charm's beast is drawn from its own template.
  if (charm) templates.push_back("坐骑_" + replaced(charm->技能名称, "召唤符-", ""));
  add_pool_kinds(templates, a_beast_can_fight(charm));
  // The HUD stands over every scene but the home page's.
  if (场景 != 场景::首页) templates.emplace_back(kHud);
  const std::string scene(场景);
  expect_textures(textures_named_by(std::span(&scene, 1), templates));
}

}  // namespace ink
