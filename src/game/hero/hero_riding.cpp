// The times when the hero's keys work something else: a mount, the treasure machine or a shop's stand.
#include "engine/animation/skeleton.h"
#include "engine/content/terms.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_common.h"
#include "game/pages/shop/shop_blessing_page.h"
#include "game/run/scene_controller.h"
#include "game/skills/hero_skills.h"
#include "game/world/camera_control.h"
#include "game/world/camera_follow.h"
#include "game/world/claw_machine.h"

namespace ink {

namespace {
/// A hero mounts by dropping onto the beast, not by walking past it.
constexpr float kSlowestDropToMount = 1;
constexpr float kMachineViewSize = 5;
constexpr float kPurchasePause = 0.3f;

}  // namespace

void 角色_通用操作::切换坐骑控制(Object& 传入触碰物体) {
  // The timer is started by get_off, so for that long after leaving a seat the hero cannot be put
  // straight back on it by the same contact.
  if (是否攻击状态 || 当前控制 != 控制对象::角色 || 切换回角色计时器.running()) return;
  // Up is positive: a fall at -0.5 is turned away here, and one at -3 goes on to mount.
  if (刚体->velocity.y > -kSlowestDropToMount) return;

  Object* beast = 传入触碰物体.parent();
  const Handle<坐骑_控制> mount = beast ? beast->get<坐骑_控制>() : nullptr;
  if (!mount) return log_warning("这个坐骑触发器不在坐骑上");
  记录当前骑宠 = beast;
  if (auto hud = find_hud()) hud->坐骑控制 = mount;
  if (mount->是否无法骑行) return;
  const Handle<角色_神兽祝福> beast_blessing = get<角色_神兽祝福>();
  if (!mount->角色绑定位置 || !角色祝福 || !beast_blessing) {
    return log_warning("{} 无法骑乘 {}：缺少鞍位或角色祝福", 角色名称, beast->name());
  }

  sit_on(*mount->角色绑定位置, "坐骑/" + mount->角色做出动画名称);
  mount->切换到坐骑控制(*角色基础属性, *角色技能, *this, *角色祝福, *beast_blessing);
  object().set_layer(图层::角色_不与跳穿平台触碰);
  是否停止角色控制 = true;
  当前控制 = 控制对象::坐骑;
  skeletonAnimation->sorting_layer = mount->记录层级名称;
  // Both now share the beast's sorting layer, so one step of order decides who covers whom. With
  // the beast at 5, the hero is drawn at 6 or at 4.
  skeletonAnimation->order = mount->当前层级数量 + (mount->是否在角色后面() ? 1 : -1);
  角色技能->剑诀取消效果();
}

void 角色_通用操作::切换角色控制(Vec2 传入坐骑位置, bool 传入头顶是否有墙) {
  if (当前控制 != 控制对象::坐骑) return;
  if (auto hud = find_hud()) hud->坐骑控制 = nullptr;
  当前控制 = 控制对象::角色;
  get_off();
  // With a wall overhead there is no room to hop off, so the hero is put at the position passed
  // in. Either way get_off has to come first, as it frees the body from the seat and makes it
  // dynamic again.
  if (传入头顶是否有墙) {
    set_position(传入坐骑位置);
    log_debug("头顶有墙");
  } else {
    击中跳跃(1);
    log_debug("头顶没墙");
  }
  object().set_layer(图层::角色);
  skeletonAnimation->sorting_layer = 记录层级名称;
  skeletonAnimation->order = 记录层级数量;
  记录当前骑宠 = nullptr;
  角色通用脚本->隐藏神兽之盾();
}

void 角色_通用操作::切换宝藏猎人机器控制(Object& 传入触碰物体) {
  if (是否攻击状态 || 切换回角色计时器.running() || 当前控制 != 控制对象::角色) return;
  const Handle<宝藏猎人机器> machine = 传入触碰物体.get<宝藏猎人机器>();
  // Nothing has been changed yet, so a broken machine costs the hero no more than a message.
  if (machine->是否已损坏) return UI界面通用::UI提示(translate("UI提示_机器已损坏"));

  sit_on(*machine->角色绑定位置, "坐骑/坐下");
  当前控制 = 控制对象::宝藏猎人机器;
  宝藏猎人机器脚本 = machine;
  machine->开始宝藏猎人游戏();
  if (auto follow = find_camera_follow()) {
    // The camera's second position and the view size set below stay in force until 宝藏猎人机器切换到角色控制
    // undoes both.
    follow->是否切换到第二镜头位置 = true;
    follow->切换镜头到指定对象(find_object("宝藏猎人控制器"), 0);
  }
  if (auto camera = 场景控制器::相机控制脚本) {
    camera->相机原大小改变(kMachineViewSize);
    camera->相机镜头拉远后手动恢复();
  }
  if (auto hud = find_hud()) hud->手游按键位置向下();
}

void 角色_通用操作::宝藏猎人机器切换到角色控制() {
  if (当前控制 != 控制对象::宝藏猎人机器) return;
  宝藏猎人机器脚本->结束宝藏猎人游戏();
  宝藏猎人机器脚本 = nullptr;
  当前控制 = 控制对象::角色;
  get_off();
  击中跳跃(1);
  if (auto follow = find_camera_follow()) {
    follow->是否切换到第二镜头位置 = false;
    follow->切换镜头到角色();
  }
  if (auto camera = 场景控制器::相机控制脚本) camera->相机原大小恢复默认();
}

// The result says whether the hero is at the machine, not whether a claw was fired: it is true
// even when the handle is empty.
bool 角色_通用操作::work_claw() {
  if (当前控制 != 控制对象::宝藏猎人机器) return false;
  if (宝藏猎人机器脚本) 宝藏猎人机器脚本->发射钩锁爪子();
  return true;
}

void 角色_通用操作::sit_on(Object& seat, std::string_view clip) {
  // The seat's clip replaces whichever was to end a dash or a knock-up.
  中止当前动作();
  // A kinematic body without gravity stays where the seat carries it. Otherwise the physics step
  // would pull the hero off.
  刚体->gravity_scale = 0;
  刚体->type = BodyType::kinematic;
  object().set_parent(&seat);
  set_position(seat.position());
  翻转方向(true);
  play_looping(clip);
}

void 角色_通用操作::get_off() {
  give_control_back();
  刚体->type = BodyType::dynamic;
  重力恢复_速度判断();
  object().set_parent(nullptr);
  // A seat that was tilted would otherwise leave its angle on the hero once the parent is gone.
  object().set_local_rotation(0);
  翻转方向(是否面向右());
  切换回角色计时器.start(切换回角色冷却时间);
  角色通用脚本->相机恢复默认位置();
}

// An empty handle means that no shop page is active, and the two purchases below then do nothing.
// Otherwise the hero's controls stop for the pause before the page is returned.
Handle<商店祝福页面> 角色_通用操作::pause_for_purchase() {
  if (!UI界面通用::是否激活商店祝福页面) return {};
  角色基础属性->角色短暂停止操作(kPurchasePause);
  return find_object<商店祝福页面>("商店祝福页面");
}

void 角色_通用操作::灵性购买祝福() {
  if (auto page = pause_for_purchase()) page->点击灵性购买商店祝福();
}

void 角色_通用操作::赊账购买祝福() {
  if (auto page = pause_for_purchase()) page->点击赊账购买商店祝福();
}

}  // namespace ink
