/*
 * Runs the desktop-pet scene from three components that share no state of their own. As the scene
 * starts, one fades the page in and hides the HUD, one asks for the overlay and words whatever the
 * returned state lacks, and one spawns the beast. Leaving undoes the first two through on_disable.
 * A recall therefore calls leave_overlay twice, once at the key press and once as the component is
 * disabled, so that call must bear repeating.
 */
#include "game/world/desktop_pet.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_state.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

constexpr Color kDesktop{0, 0, 0, 0};
constexpr char kHud[] = "常规功能";

// Finds the mount whose skill is the carried charm, compared by identity and not by name. No
// charm, or a charm that no mount in the bag matches, gives an empty template, which sends the
// caller to 默认神兽.
Template carried_beast() {
  const 技能* charm = 存储控制器::已携带召唤符();
  if (!charm) return {};
  for (const 坐骑* mount : 背包::坐骑背包()) {
    if (mount->坐骑对应技能 == charm) return mount->坐骑对应物体;
  }
  return {};
}

}  // namespace

void 桌面骑宠场景功能::on_start() {
  UI界面脚本 = find_tagged<UI界面>(标签::UI界面);
  if (UI界面脚本) UI界面::切场页面淡入();
  // The handle is kept so that on_disable shows the same object again; if none was found, nothing
  // is restored.
  if ((隐藏的HUD = find_object(kHud))) 隐藏的HUD->set_active(false);
}

void 桌面骑宠场景功能::on_disable() {
  if (隐藏的HUD) 隐藏的HUD->set_active(true);
}
COMPONENT(桌面骑宠场景功能);

std::string 桌面骑宠窗口管理::不足说明(const OverlayState& 状态, std::string_view 按键) {
  switch (状态.shortfall) {
    case OverlayShortfall::none:
    case OverlayShortfall::no_window: return {};
    case OverlayShortfall::unsupported_desktop: return translate("桌面骑宠_无法浮于桌面");
    case OverlayShortfall::no_shape_extension: return translate("桌面骑宠_无法裁剪窗口");
    case OverlayShortfall::recall_key_taken: return fmt::format(fmt::runtime(translate("桌面骑宠_按键被占用")), 按键);
    case OverlayShortfall::cannot_keep_above: return translate("桌面骑宠_无法置顶");
  }
  return {};
}

void 桌面骑宠窗口管理::on_start() {
  const OverlayState& 状态 = enter_overlay(收回窗口按键);
  if (const auto camera = main_camera()) camera->clear_color = kDesktop;
  if (按键提示) 按键提示->set_text(fmt::format(fmt::runtime(translate("桌面骑宠_收回窗口提示")), 收回窗口按键));
  const std::string 说明 = 不足说明(状态, 收回窗口按键);
  if (!说明.empty()) log_warning("{}", 说明);
  // Set even when empty, so that text left in the label by the content does not show.
  if (不足提示) 不足提示->set_text(说明);
  // The key also works in the game's own window, where the desktop could not lend it.
  按键 = std::make_unique<ActionSet>("桌面骑宠按键");
  按键->enable();
  (*按键->find("收回窗口")).started.subscribe(this, [this] { 收回窗口(); });
}

void 桌面骑宠窗口管理::on_disable() {
  按键.reset();
  leave_overlay();
}

void 桌面骑宠窗口管理::收回窗口() {
  // A press during a scene change is dropped, or it would ask for a second one.
  if (UI界面::是否正在切换场景) return;
  leave_overlay();
  UI界面::切换场景(场景::主城);
  角色状态::前往主城角色生成位置 = "桌面骑宠场景入口";
}
COMPONENT(桌面骑宠窗口管理, 收回窗口按键, 按键提示, 不足提示);

void 桌面骑宠::on_start() {
  Template beast = carried_beast();
  if (!beast) beast = 默认神兽;
  if (!beast) return log_warning("桌面骑宠场景没有神兽");
  const Handle<Object> spawned = spawn(beast, {.position = position(), .rotation = 0});
  if (const auto mount = spawned->get<坐骑_控制>()) mount->是否在主城自动移动 = true;
}
COMPONENT(桌面骑宠, 默认神兽);

}  // namespace ink
