/*
 * Writes the run's resources, boss bars and origin powers into the HUD. The refresh methods read
 * the shared resource and merchant state at the moment of the call, so they must be called after
 * each change. `on_create` fits the layout to the build, and the resources move up for the boss
 * bars and back once the boss is beaten.
 */
#include "game/pages/hud/run_hud.h"

#include "engine/content/describe.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/blessings/hero_blessings.h"
#include "game/names.h"
#include "game/pages/hud/origin_badge.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/settings.h"

namespace ink {
namespace {

constexpr float kMobileResourceScale = 1.5f;
constexpr float kMobileStatusScale = 1.3f;
constexpr int kMobileBlessingColumns = 4;
constexpr float kMobileResourceHeight = -70;
constexpr float kRaisedResourceHeight = 223;

}  // namespace

COMPONENT(常规功能, 资源, 战斗中资源, 零件显示, 银子数量文本, 灵性文本, 血瓶碎片文本, 零件数量文本, 游戏时间,
          boss血量列表, boss血量列表_PC, 祝福列表, 角色状态显示, 本源之力列表, 本源之力显示, 手游按键, 记录手游按键,
          摇杆位置, 攻击位置, 跳跃位置, 冲刺位置, 技能位置, 回复位置, 召唤骑宠位置, 摇杆_固定, 摇杆_跟随, 是否跟随摇杆,
          角色攻击按键, 角色攻击抬手按键, 角色跳跃按键, 角色冲刺按键, 角色回复按键, 角色技能按键, 角色召唤骑宠按键,
          角色技能1按键, 角色技能2按键, 角色详情按键, 角色退出按键);

void 常规功能::on_create() {
  // Runs on PC too, before the return below, since it also hides what only mobile shows.
  set_up_touch_controls();
  战斗中资源位置归零();
  if (!settings().是否手游) return;
  资源->object().set_local_scale(Vec2(kMobileResourceScale));
  角色状态显示->set_local_scale(Vec2(kMobileStatusScale));
  if (祝福列表) 祝福列表->columns = kMobileBlessingColumns;
}

void 常规功能::战斗中资源显示() {
  战斗中资源->set_active(true);
  // Comes before the refreshes, because `刷新零件数量文本` does nothing while this is switched off.
  零件显示->set_active(角色状态::当前角色 == 英雄::机械师);
  刷新灵性文本();
  刷新血瓶碎片文本();
  刷新零件数量文本();
}

void 常规功能::战斗中资源隐藏() { 战斗中资源->set_active(false); }

void 常规功能::刷新银子文本() { 银子数量文本->set_text(to_text(资源状态::资源_银子)); }

void 常规功能::刷新灵性文本() {
  const int owed = 商人往来::赊账灵性金额;
  // With 30 owed and 120 held it reads "(-30)120"; with no debt, "120".
  灵性文本->set_text((owed > 0 ? fmt::format("(-{})", owed) : "") + to_text(资源状态::资源_灵性));
}

void 常规功能::刷新血瓶碎片文本() { 血瓶碎片文本->set_text(to_text(资源状态::资源_血瓶碎片)); }

void 常规功能::刷新零件数量文本() {
  if (零件显示->active_self()) 零件数量文本->set_text(to_text(资源状态::资源_零件));
}

void 常规功能::战斗中资源位置归零() { 资源->set_anchored_y(settings().是否手游 ? kMobileResourceHeight : 0); }

void 常规功能::战斗中资源位置向上() { 资源->set_anchored_y(kRaisedResourceHeight); }

Object& 常规功能::当前boss血量列表() const { return *(settings().是否手游 ? boss血量列表 : boss血量列表_PC); }

void 常规功能::销毁boss列表血量() { 当前boss血量列表().destroy_children(); }

void 常规功能::消灭boss时销毁血量和资源位置归零() {
  销毁boss列表血量();
  战斗中资源位置归零();
}

void 常规功能::刷新本源之力列表(const 角色_祝福& 角色祝福) {
  本源之力列表->destroy_children();
  for (const 本源之力& power : 角色祝福.本源之力列表) {
    if (power.标签数量 > 0) 生成本源之力显示(power.名称, power.标签数量);
  }
}

void 常规功能::生成本源之力显示(std::string_view 名称, int 数量) {
  // The template field hides the class of the same name, so the class needs `ink::`.
  spawn(本源之力显示, {.parent = 本源之力列表})->get<ink::本源之力显示>()->显示(名称, 数量);
}

}  // namespace ink
