#include "game/run/scene_pictures.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/preload.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/assets/assets.h"
#include "game/enemies/enemy.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/world/enemy_tables.h"
#include "game/world/merchant_zone.h"
#include "game/world/wave_spawner.h"

namespace ink {
namespace {

/// The HUD's template, made once and kept from scene to scene.
constexpr char kHud[] = "常规功能";
/// The page manager's, over every scene: its key hints and the loading cover, which the next load shows at once.
constexpr char kPageManager[] = "UI界面";

/// What only a beast or a skill's vehicle throws.
constexpr 池 kMountKinds[] = {池::飞剑,     池::小飞机子弹,   池::鲲攻击气泡, 池::技能爆炸攻击, 池::箭特效,
                              池::天界之光, 池::星光攻击,     池::虚空咬击,   池::雷霆战鸡雷电, 池::钢铁之翼,
                              池::鹿神光箭, 池::麒麟印记,     池::混沌雷球,   池::骑宠龙卷风,   池::骑宠火焰,
                              池::骑宠流星, 池::天劫游龙雷霆, 池::神兽雷击};

/// What only enemies and bosses throw, and what bursts where it strikes.
constexpr 池 kEnemyKinds[] = {池::雷霆,
                              池::额外斩击,
                              池::环,
                              池::预警,
                              池::熔岩飞溅,
                              池::拳击中,
                              池::死亡效果,
                              池::烟雾消失,
                              池::附魔闪电,
                              池::提醒信号,
                              池::原子弹发射,
                              池::黄色毒液击中爆开,
                              池::手榴弹爆炸,
                              池::刑天平台碎片,
                              池::白闪,
                              池::吼叫,
                              池::敌人攻击_火箭,
                              池::敌人攻击_箭,
                              池::敌人攻击_喷火,
                              池::敌人攻击_喷出火球,
                              池::敌人攻击_龙卷风,
                              池::敌人攻击_剑气,
                              池::敌人攻击_龙卷风平移,
                              池::敌人攻击_导弹,
                              池::敌人攻击_原子弹,
                              池::原子弹爆炸,
                              池::巨蛇毒雾,
                              池::毒液,
                              池::沙虫毒液,
                              池::敌人攻击_地上的剑,
                              池::火焰弹,
                              池::音符攻击,
                              池::音符爆开,
                              池::天王魔礼海雷电,
                              池::天王魔礼海石柱,
                              池::肿瘤怪的肿瘤,
                              池::感电特效,
                              池::肿瘤激光,
                              池::紫色毒雾,
                              池::刑天白色地面爆发,
                              池::肿瘤旋转激光,
                              池::刑天状态2紫色地面爆发,
                              池::岩浆火焰,
                              池::气泡弹,
                              池::气泡弹爆开,
                              池::蝎子岩浆,
                              池::骨头鼠爆炸,
                              池::岩浆,
                              池::炎龙_平台,
                              池::熔岩柱,
                              池::掉落石头,
                              池::毒液击中爆开};

bool is_one_of(池 kind, std::span<const 池> kinds) { return std::ranges::find(kinds, kind) != kinds.end(); }

/// A beast fights in the scene if it stands there, or if the hero carries the charm that calls one up.
bool a_beast_can_fight(const 技能* charm) {
  return charm || std::ranges::any_of(root_objects(), [](Object* root) {
           return static_cast<bool>(root->get_in_children<坐骑_控制>());
         });
}

/// Whether the scene as loaded sends the level's enemies: a town, a shop or a rest room does not.
bool sends_the_levels_enemies() {
  return std::ranges::any_of(root_objects(),
                             [](Object* root) { return static_cast<bool>(root->get_in_children<WaveSpawner>()); });
}

/// Whether an enemy can fight in the scene as loaded: one is sent or stands there, or a merchant can turn into one.
bool an_enemy_can_fight() {
  return sends_the_levels_enemies() || std::ranges::any_of(root_objects(), [](Object* root) {
           const 商人战斗区域* debt_collection = root->get_in_children<商人战斗区域>();
           return root->get_in_children<敌人_基础属性>() || (debt_collection && debt_collection->敌人_商店商人);
         });
}

/// Pooled copies are made from the template of their kind's name, wherever they are taken.
void add_pool_kinds(std::vector<std::string>& templates, bool beasts, bool enemies) {
  for (const 池 kind : all_pool_kinds()) {
    if (!beasts && is_one_of(kind, kMountKinds)) continue;
    if (!enemies && is_one_of(kind, kEnemyKinds)) continue;
    templates.emplace_back(name_of(kind));
  }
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
  add_pool_kinds(templates, a_beast_can_fight(charm), an_enemy_can_fight());
  // The HUD stands over every scene but the home page's.
  if (场景 != 场景::首页) templates.emplace_back(kHud);
  templates.emplace_back(kPageManager);
  const std::string scene(场景);
  expect_textures(textures_named_by(std::span(&scene, 1), templates));
}

}  // namespace ink
