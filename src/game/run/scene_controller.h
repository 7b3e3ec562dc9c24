// The scene controller: the way from scene to scene, and small services that any scene may ask of it.
// There is one, so all of it is static: `场景控制器::子弹时间(0.05f, 0.1f, true)`.
// The state that it carries from scene to scene is split by topic, each in a header of its own: run_state.h,
// hero_state.h, merchant_state.h, run_record.h, bonuses.h, resources.h, sect_state.h and mount_state.h; rewards.h
// places rewards. Content sees all their fields as the controller's. Bags are in assets/bags.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ink {

class 相机控制;

class 场景控制器 : public Component {
 public:
  static inline Handle<场景控制器> 场景控制器静态实例;
  static inline Handle<相机控制> 相机控制脚本;

  // Small services: scene_controller.cpp.
  /// Slows time for `时长` seconds of game time. One that is running is replaced only when forced.
  static void 子弹时间(float 时长, float 时间缩放, bool 是否强制 = false);
  static inline Countdown 子弹时间计时器;
  static void 相机抖动(float 时长, float 力度);
  static void 传入相机控制脚本(相机控制& 相机);
  static void 播放弹反特效和音效(Vec2 位置);
  /// Makes the hero's weapon bags the current ones, and fills them from the slot.
  static void 刷新当前武器背包(std::string_view 角色名称);
  /// Puts together what blessing offers draw from.
  static void 刷新当前祝福背包(std::string_view 角色名称, bool 是否携带坐骑);
  /// 0.1 s from now, takes back the pooled copies that are still out.
  static void 隐藏所有对象池里面物品();
  /// No service stands behind the achievements.
  static void 解锁steam成就(std::string_view /*成就*/) {}
  static void 锁定steam成就(std::string_view /*成就*/) {}
  static void 一键锁上全部steam成就();

  // From scene to scene: run_flow.cpp.
  /// Starts a run.
  static void 主城前往战斗场景();
  /// Goes up a floor, into a room of that kind.
  static void 战斗场景切换(std::string 房间类型);
  /// Chooses the maps and the number of floors.
  static void 刷新当前地图列表(int 关卡, int 层数);
  /// Ends the run, however it went.
  static void 前往主城();
  /// At once, for a slot that is being entered: a run that was left through the home page may have been another's.
  static void 清除上一局();
  static void 前往新手引导();
  static void 前往新手引导_2();
  static void 结束新手引导_1();
  static void 完成引导前往主城();
  static void 测试_前往测试场景();
  /// The last boss has fallen: sect_progress.cpp.
  static void 通关();

 private:
  void on_create() override;
  void on_frame() override;
  void on_scene_loaded(const std::string& scene);
};

}  // namespace ink
