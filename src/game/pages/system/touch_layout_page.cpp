// The layout page of the mobile build: a handle for each of the HUD's seven touch controls, which the player drags to
// its place, and the choice between a fixed joystick and one that follows the thumb.
#include <array>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/save/cross_platform_save.h"
#include "game/save/save_controller.h"

namespace ink {

class 按键设置页面 : public Page {
 public:
  /// In the order of the HUD's controls, whose names they bear.
  Handle<Object> 摇杆位置, 攻击位置, 跳跃位置, 冲刺位置, 技能位置, 回复位置, 召唤骑宠位置;
  Handle<Image> 固定摇杆按键, 跟随摇杆按键;

  void 点击保存设置() {
    常规功能& hud = *常规功能脚本;
    std::array<Vec2, 常规功能::kTouchControls> places;
    for (int i = 0; i < 常规功能::kTouchControls; ++i) {
      places[i] = hud.屏幕内位置(i, handle(i).position());
      handle(i).set_position(places[i]);
      按键位置字典[std::string(常规功能::手游按键名称(i))] = places[i];
    }
    CrossPlatformSave::Save(常规功能::kLayoutKey, 按键位置字典, 存储控制器::存档所属位置);
    hud.手游按键位置刷新(places);
    UI界面::UI提示(translate("UI提示_保存成功"));
  }

  void 点击恢复默认位置() {
    常规功能& hud = *常规功能脚本;
    hud.手游按键恢复默认位置();
    for (int i = 0; i < 常规功能::kTouchControls; ++i) {
      按键位置字典[std::string(常规功能::手游按键名称(i))] = hud.手游按键位置(i);
    }
    CrossPlatformSave::Save(常规功能::kLayoutKey, 按键位置字典, 存储控制器::存档所属位置);
    after(next_frame(), [this] { 跟随HUD(); });
    UI界面::UI提示(translate("UI提示_恢复默认"));
  }

  void 点击固定摇杆() { 切换摇杆(false); }
  void 点击跟随摇杆() { 切换摇杆(true); }

  /// The mode in force is the brighter one.
  void 刷新按键颜色() {
    constexpr float kDimmed = 0.5f;
    const bool following = 常规功能脚本->是否跟随摇杆;
    固定摇杆按键->color = kWhite.with_alpha(following ? kDimmed : 1);
    跟随摇杆按键->color = kWhite.with_alpha(following ? 1 : kDimmed);
  }

  void 点击关闭按键设置页面() { UI界面::按键设置页面隐藏(); }

 private:
  void on_create() override { 常规功能脚本 = find_hud(); }
  void on_show() override {
    after(next_frame(), [this] { 跟随HUD(); });
  }

  Object& handle(int 序号) const {
    const std::array<const Handle<Object>*, 常规功能::kTouchControls> handles{
        &摇杆位置, &攻击位置, &跳跃位置, &冲刺位置, &技能位置, &回复位置, &召唤骑宠位置};
    return **handles.at(序号);
  }

  /// Each handle takes its control's place and size.
  void 跟随HUD() {
    const 常规功能& hud = *常规功能脚本;
    for (int i = 0; i < 常规功能::kTouchControls; ++i) {
      handle(i).set_position(hud.手游按键位置(i));
    }
    刷新按键颜色();
  }

  void 切换摇杆(bool 是否跟随) {
    常规功能脚本->是否跟随摇杆 = 是否跟随;
    CrossPlatformSave::Save(常规功能::kFollowingStickKey, 是否跟随, 存储控制器::存档所属位置);
    常规功能脚本->刷新摇杆(true);
    刷新按键颜色();
  }

  Handle<常规功能> 常规功能脚本;
  Dictionary<Vec2> 按键位置字典;
};
COMPONENT_OF(按键设置页面, Page, 摇杆位置, 攻击位置, 跳跃位置, 冲刺位置, 技能位置, 回复位置, 召唤骑宠位置, 固定摇杆按键,
             跟随摇杆按键, 点击保存设置, 点击恢复默认位置, 点击固定摇杆, 点击跟随摇杆, 刷新按键颜色,
             点击关闭按键设置页面);

}  // namespace ink
