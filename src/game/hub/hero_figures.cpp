#include "game/hub/hero_figures.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/save/save_controller.h"
#include "game/skills/skill_offer.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

constexpr Color kChosen{0, 0, 0, 1};
constexpr Color kOffered{1, 1, 1, 1};

}  // namespace

void 角色选择::on_create() {
  skeletonAnimation = get<Sprite>();
  碰撞体 = get<Collider>();
  const Template hero = 角色模板(角色选择序号);
  const 角色定义* definition = 模板的角色定义(hero);
  if (!hero || !definition || !是否已加入(*definition)) return object().set_active(false);
  if (!definition->主城人像) log_warning("{} has no figure for the hub", definition->name());
  if (skeletonAnimation) skeletonAnimation->picture = definition->主城人像;
}

void 角色选择::切换角色(Vec2 位置, Object& 当前角色) {
  const Template hero = 角色模板(角色选择序号);
  if (!hero) return;
  const Handle<Object> chosen = spawn(hero, {.position = 位置, .rotation = 0});
  chosen->set_position(位置);
  // Once the hero left is gone, the camera's anchor found by name is the new hero's.
  after(next_frame(), [chosen] {
    const auto camera = find_camera_follow();
    if (chosen && camera) camera->切换角色后重置相机(chosen, find_object("相机跟随位置"));
  });
  选定角色(角色选择序号);
  // The newcomer learns only skills of its own: the stele's seal is drawn again from its bag, and a fixed skill that
  // the one before learned for the next run is forgotten.
  if (const 角色定义* definition = 模板的角色定义(hero); definition && definition->技包) {
    for (新技能* pickup : find_all<新技能>()) pickup->为新角色重新抽取();
    存储控制器::忘记技包以外的技能(*definition->技包);
  }
  if (const auto list = find_object<角色选择列表>("角色选择列表")) list->角色切换时隐藏已选择角色在场景中选择人物();
  当前角色.destroy();
}

void 角色选择::选中当前角色后切换为黑色并且关闭碰撞体() {
  if (碰撞体) 碰撞体->set_enabled(false);
  if (skeletonAnimation) skeletonAnimation->color = kChosen;
}

void 角色选择::未选中当前角色后切换为白色并且开启碰撞体() {
  if (碰撞体) 碰撞体->set_enabled(true);
  if (skeletonAnimation) skeletonAnimation->color = kOffered;
}

COMPONENT(角色选择, 角色选择序号, skeletonAnimation, 碰撞体);

void 角色选择列表::角色切换时隐藏已选择角色在场景中选择人物() {
  for (int i = 0; i < std::ssize(角色在场景中选择列表); ++i) {
    const Handle<Object>& each = 角色在场景中选择列表[i];
    const auto figure = each && each->active() ? each->get<角色选择>() : nullptr;
    if (!figure) continue;
    figure->未选中当前角色后切换为白色并且开启碰撞体();
    if (i == 角色状态::角色生成当前序号) figure->选中当前角色后切换为黑色并且关闭碰撞体();
  }
}

COMPONENT(角色选择列表, 角色在场景中选择列表, 角色切换时隐藏已选择角色在场景中选择人物);

void 选定角色(int 序号) {
  角色状态::角色生成当前序号 = 序号;
  存储控制器::保存角色生成当前序号();
}

}  // namespace ink
