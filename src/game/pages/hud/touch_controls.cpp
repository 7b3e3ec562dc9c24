// The HUD's touch controls: what they do, and where each save slot keeps them.
#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widget.h"
#include "game/hero/hero_controller.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_router.h"
#include "game/save/cross_platform_save.h"
#include "game/settings.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr char kDefaultLayoutKey[] = "默认按键位置字典";
/// Before each control's name in the default layout.
constexpr char kDefaultPrefix[] = "默认";

// Ties a control's name to the field that holds its object, so that one loop can serve them all.
struct TouchControl {
  const char* name;
  Handle<Object> 常规功能::*object;

  std::string key(std::string_view prefix) const { return std::string(prefix) + name; }
};

// The order is that of the indices and of the array that `手游按键位置刷新` takes. The names are keys in
// the saves: after a rename, a saved place is no longer found.
constexpr std::array<TouchControl, 常规功能::kTouchControls> kControls{{
    {"摇杆位置", &常规功能::摇杆位置},
    {"攻击位置", &常规功能::攻击位置},
    {"跳跃位置", &常规功能::跳跃位置},
    {"冲刺位置", &常规功能::冲刺位置},
    {"技能位置", &常规功能::技能位置},
    {"回复位置", &常规功能::回复位置},
    {"召唤骑宠位置", &常规功能::召唤骑宠位置},
}};

}  // namespace

void 常规功能::set_up_touch_controls() {
  // Must be noted before the next line moves the group, or `手游按键位置向下` would not know where to send
  // it.
  记录手游按键位置 = 手游按键->anchored_position();
  手游按键位置归零();
  for (int i = 0; i < kTouchControls; ++i) 初始按键位置字典[kControls[i].name] = 手游按键位置(i);
  初始是否跟随摇杆 = 是否跟随摇杆;
  刷新摇杆(false);
  for (Object* mobile_only : 记录手游按键) set_active(mobile_only, settings().是否手游);
}

void 常规功能::读取角色脚本(Handle<角色_通用操作> 操作, Handle<角色_技能> 技能脚本) {
  角色通用操作 = 操作;
  角色技能 = 技能脚本;
}

坐骑_控制* 常规功能::ridden_mount() {
  if (!角色通用操作 || 角色通用操作->当前控制 != 控制对象::坐骑) return nullptr;
  // Covers the time when the hero already controls a mount but this handle is unset. What is found
  // is kept for the next press.
  if (!坐骑控制 && 角色通用操作->记录当前骑宠) 坐骑控制 = 角色通用操作->记录当前骑宠->get<坐骑_控制>();
  return 坐骑控制;
}

// Without a mount to control the press goes to the hero, and without a hero it does nothing.
void 常规功能::act(void (坐骑_控制::*riding)(), void (角色_通用操作::*on_foot)()) {
  if (坐骑_控制* mount = ridden_mount()) {
    (mount->*riding)();
  } else if (角色_通用操作* hero = 角色通用操作) {
    (hero->*on_foot)();
  }
}

void 常规功能::角色攻击按键() { act(&坐骑_控制::攻击, &角色_通用操作::攻击); }
void 常规功能::角色攻击抬手按键() { act(&坐骑_控制::攻击抬手, &角色_通用操作::攻击抬手); }
void 常规功能::角色跳跃按键() { act(&坐骑_控制::跳跃, &角色_通用操作::跳跃); }
void 常规功能::角色冲刺按键() { act(&坐骑_控制::冲刺, &角色_通用操作::冲刺); }

void 常规功能::角色回复按键() {
  if (角色通用操作) 角色通用操作->使用血瓶();
}

// Not passed on while riding, unlike the two fixed skills and the potion.
void 常规功能::角色技能按键() {
  if (角色技能 && !ridden_mount()) 角色技能->施放技能();
}

// One button for both ways: it hands control back to the hero while riding, and summons otherwise.
void 常规功能::角色召唤骑宠按键() {
  if (坐骑_控制* mount = ridden_mount()) {
    mount->切换到角色控制();
  } else if (角色技能) {
    角色技能->召唤骑宠();
  }
}

void 常规功能::角色技能1按键() {
  if (角色技能) 角色技能->施放技能1();
}

void 常规功能::角色技能2按键() {
  if (角色技能) 角色技能->施放技能2();
}

void 常规功能::角色详情按键() {
  if (角色通用操作) UI界面点击控制::角色详情();
}

void 常规功能::角色退出按键() {
  if (角色通用操作) UI界面点击控制::角色退出();
}

void 常规功能::手游按键位置向下() {
  if (settings().是否手游) 手游按键->set_anchored_position(记录手游按键位置);
}

void 常规功能::手游按键位置归零() {
  if (settings().是否手游) 手游按键->set_anchored_position({0, 0});
}

void 常规功能::读取手游按键存档(const std::string& 存档) {
  if (!settings().是否手游) return;
  存档位置 = 存档;
  // The slot is read from the member when the call runs, so of two requests within one frame the
  // later slot is loaded both times.
  after(next_frame(), [this] { load_touch_layout(); });
}

// The defaults are applied first and the slot's own layout over them, so a control that its layout
// does not name stands at its default place.
void 常规功能::load_touch_layout() {
  load_default_touch_layout();
  if (!CrossPlatformSave::KeyExists(kFollowingStickKey, 存档位置)) {
    // From its first load on, the slot holds a choice of its own, which no longer follows the
    // content's.
    CrossPlatformSave::Save(kFollowingStickKey, 初始是否跟随摇杆, 存档位置);
  }
  是否跟随摇杆 = CrossPlatformSave::Load(kFollowingStickKey, 存档位置, 初始是否跟随摇杆);
  刷新摇杆(false);
  移动手游按键(默认按键位置字典, kDefaultPrefix, kDefaultLayoutKey);
  移动手游按键(CrossPlatformSave::Load(kLayoutKey, 存档位置, 初始按键位置字典), "", kLayoutKey);
}

// The first slot loaded after the game starts has its defaults renewed too, as none are known yet.
void 常规功能::load_default_touch_layout() {
  // Defaults still in memory may be another slot's, so a slot that has none must start from the
  // content's places.
  if (!CrossPlatformSave::KeyExists(kDefaultLayoutKey, 存档位置)) 默认按键位置字典.clear();
  for (const auto& control : kControls) {
    const std::string key = control.key(kDefaultPrefix);
    if (默认按键位置字典.contains(key)) continue;
    默认按键位置字典[key] = 初始按键位置字典[control.name];
    CrossPlatformSave::Save(kDefaultLayoutKey, 默认按键位置字典, 存档位置);
  }
  // Where the loop had nothing to add, memory may still hold the last slot's defaults; this puts
  // the slot's own in their place.
  默认按键位置字典 = CrossPlatformSave::Load(kDefaultLayoutKey, 存档位置, 默认按键位置字典);
}

// Only moves the controls. The layout saved under `kLayoutKey` is not written here.
void 常规功能::手游按键恢复默认位置() {
  默认按键位置字典 = CrossPlatformSave::Load(kDefaultLayoutKey, 存档位置, 默认按键位置字典);
  移动手游按键(默认按键位置字典, kDefaultPrefix, kDefaultLayoutKey);
}

void 常规功能::移动手游按键(const Dictionary<Vec2>& 布局, std::string_view 前缀, std::string_view 存档键) {
  for (int i = 0; i < kTouchControls; ++i) {
    const std::string key = kControls[i].key(前缀);
    const Vec2* place = 布局.find(key);
    if (!place) continue;
    // Only decides on the warning, as `放置手游按键` brings the place back by itself. A place within the
    // limits comes back unchanged, so the exact comparison holds.
    if (屏幕内位置(i, *place) != *place) {
      log_warning("the saved value \"{}\" puts \"{}\" at ({}, {}), off the screen, and it is brought back on", 存档键,
                  key, place->x, place->y);
    }
    放置手游按键(i, *place);
  }
}

void 常规功能::手游按键位置刷新(const std::array<Vec2, kTouchControls>& 位置) {
  for (int i = 0; i < kTouchControls; ++i) 放置手游按键(i, 位置[i]);
}

std::string_view 常规功能::手游按键名称(int 序号) { return kControls.at(序号).name; }

// The controls stand where a layout puts them once their group is back in play.
Vec2 常规功能::手游按键位置(int 序号) const {
  // Taking off the group's offset gives the same place in and out of play: a control at (200,
  // -400) in a group at (0, -500) is kept as (200, 100).
  return (this->*kControls.at(序号).object)->position() - 手游按键->anchored_position();
}

void 常规功能::放置手游按键(int 序号, Vec2 位置) {
  (this->*kControls.at(序号).object)->set_position(屏幕内位置(序号, 位置) + 手游按键->anchored_position());
}

Vec2 常规功能::屏幕内位置(int 序号, Vec2 位置) const {
  Object& control = *(this->*kControls.at(序号).object);
  const Rect rect = Widget::of(control).world_rect();
  // How far the control reaches to each side of its position, which need not be its centre. Both
  // are differences, so the group's offset does not matter.
  const Vec2 below = control.position() - rect.min, above = rect.max - control.position();
  // On a span from 0 to 1000, with 60 below and 40 above, the limits are 60 and 960, so 990
  // becomes 960. A control larger than the screen turns the limits around, which `std::clamp` does
  // not allow, and gets 0.
  const auto within = [](float at, float low, float high) { return low <= high ? std::clamp(at, low, high) : 0.0f; };
  return {within(位置.x, kScreenRect.min.x + below.x, kScreenRect.max.x - above.x),
          within(位置.y, kScreenRect.min.y + below.y, kScreenRect.max.y - above.y)};
}

// Exactly one of the two sticks is switched on. The hero is told only on request; setting up and
// loading a slot do not ask for it.
void 常规功能::刷新摇杆(bool 是否通知角色) {
  摇杆_跟随->object().set_active(是否跟随摇杆);
  摇杆_固定->object().set_active(!是否跟随摇杆);
  if (!是否通知角色) return;
  if (角色_通用操作* hero = find_hero_controller()) {
    hero->刷新摇杆();
  } else {
    log_warning("刷新摇杆: there is no hero to tell");
  }
}

}  // namespace ink
