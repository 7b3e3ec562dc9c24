// The desktop-pet scene: `桌面骑宠场景功能` lifts the loading cover, `桌面骑宠窗口管理` floats the window over the
// desktop and gives it back, and `桌面骑宠` lets a beast stroll there.
#pragma once

#include <memory>
#include <string>

#include "engine/input/actions.h"
#include "engine/render/overlay.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class Text;
class UI界面;

/// No hero comes to lift the loading cover here, so the scene does; and the HUD, with no hero to show, waits until
/// the scene is left.
class 桌面骑宠场景功能 : public Component {
 public:
  Handle<UI界面> UI界面脚本;

 private:
  void on_start() override;
  void on_disable() override;

  Handle<Object> 隐藏的HUD;
};

/// At the scene's first frame the window becomes an overlay, and what the camera does not draw is the desktop. The
/// recall key leaves for the town from anywhere on the desktop; the ordinary window comes back as the scene goes.
class 桌面骑宠窗口管理 : public Component {
 public:
  std::string 收回窗口按键 = "F12";
  /// The key to press, and the one line that says what the desktop could not give.
  Handle<Text> 按键提示, 不足提示;

  /// Empty when the desktop gave the whole overlay, or when there is no window to give it to.
  static std::string 不足说明(const OverlayState& 状态, std::string_view 按键);

 private:
  void on_start() override;
  void on_disable() override;
  void 收回窗口();

  std::unique_ptr<ActionSet> 按键;
};

/// The beast that the hero carries, or `默认神兽` for one who carries none, strolling and resting as beasts do in town.
class 桌面骑宠 : public Component {
 public:
  Template 默认神兽;

 private:
  void on_start() override;
};

}  // namespace ink
