// The page input router: turns keys and buttons into calls on the open page, and the hero's interact key into what
// the thing beside her does. There is one, so what others use is static.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/controls/player_input_system.h"

namespace ink {

class UI界面点击控制 : public Component {
 public:
  /// The latest navigation step: -1, 0 or 1, with up and right positive.
  static inline int UI输入移动x = 0, UI输入移动y = 0;
  /// The inner panel that the open page shows without pushing it; empty for none.
  static inline std::string 记录打开子页面;
  /// What the hero's interaction trigger touches; empty for nothing.
  static inline std::string 角色触碰功能;

  // The hero's own "确认", "退出" and "详情".
  static void 角色选择();
  static void 角色退出();
  static void 角色详情();

  static void 切换到UI控制按键();
  /// Does nothing while a page holds the input.
  static void 切换到GamePlay控制按键();
  static void 键盘和手柄点击任意按键();
  /// What the back key does, without its delay: for the pages' close buttons.
  static void 返回();

  /// Ignores navigation, buttons and the interact key for so many real seconds.
  static void 点击冷却(float 传入冷却时间) { 点击冷却计时器.start(传入冷却时间); }
  static bool 是否点击冷却() { return 点击冷却计时器.running(); }
  static inline Countdown 点击冷却计时器;

 private:
  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  void on_disable() override;

  /// False while the delay runs; otherwise starts it.
  static bool accept_press();
  void 输入UI上下左右移动();

  PlayerInputSystem 输入;
};

}  // namespace ink
