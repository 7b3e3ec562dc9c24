// The game's input actions, by name. Their bindings are in content/input/player.yaml.
#pragma once

#include "engine/input/actions.h"

namespace ink {

struct ActionMapView {
  ActionMap& map;

  void Enable() const { map.enable(); }
  void Disable() const { map.disable(); }
  bool enabled() const { return map.enabled(); }
};

struct GamePlayActions : ActionMapView {
  InputAction& 移动 = map["移动"];
  InputAction& 详情 = map["详情"];
  InputAction& 退出 = map["退出"];
  InputAction& Enter确认 = map["Enter确认"];
  InputAction& 确认 = map["确认"];
  InputAction& 对话继续 = map["对话继续"];
  InputAction& 使用血瓶 = map["使用血瓶"];
  InputAction& 鼠标位置 = map["鼠标位置"];
  InputAction& 鼠标左键 = map["鼠标左键"];
  InputAction& 位移 = map["位移"];
  InputAction& 技能1 = map["技能1"];
  InputAction& 技能2 = map["技能2"];
  InputAction& 攻击 = map["攻击"];
  InputAction& 跳跃 = map["跳跃"];
  InputAction& 移动镜头 = map["移动镜头"];
  InputAction& 购买_灵性 = map["购买_灵性"];
  InputAction& 购买_赊账 = map["购买_赊账"];
  /// The fixed skill slots.
  InputAction& 固定技能1 = map["固定技能1"];
  InputAction& 固定技能2 = map["固定技能2"];
};

struct UIActions : ActionMapView {
  InputAction& 退出 = map["退出"];
  InputAction& Enter确认 = map["Enter确认"];
  InputAction& 对话确认 = map["对话确认"];
  InputAction& Enter跟A确认 = map["Enter跟A确认"];
  InputAction& 上下左右移动 = map["上下左右移动"];
  InputAction& 空格 = map["空格"];
  InputAction& 详情 = map["详情"];
  InputAction& 左移动 = map["左移动"];
  InputAction& 右移动 = map["右移动"];
  InputAction& RT或H = map["RT或H"];
  InputAction& 选中 = map["选中"];
  InputAction& LT或G = map["LT或G"];
  InputAction& Y物品详情 = map["Y物品详情"];
  InputAction& 确认 = map["确认"];
  InputAction& 任意按键_键盘 = map["任意按键_键盘"];
  InputAction& 任意按键_手柄 = map["任意按键_手柄"];
};

struct 通用任意按键Actions : ActionMapView {
  InputAction& 任意按键_键盘 = map["任意按键_键盘"];
  InputAction& 任意按键_手柄 = map["任意按键_手柄"];
};

/// Each component that reads input holds its own as a member, or borrows the hero's through a Handle:
///
///   输入.GamePlay.跳跃.started.subscribe(this, &角色_通用操作::跳跃);
///   输入.GamePlay.Enable();
///   Vec2 direction = 输入.GamePlay.移动.vector();
class PlayerInputSystem : public ActionSet {
 public:
  PlayerInputSystem() : ActionSet("PlayerInputSystem") {}

  void Enable() { enable(); }
  void Disable() { disable(); }
  /// Null for an unknown name. A name that two maps have means the GamePlay action.
  InputAction* FindAction(std::string_view name) const { return find(name); }

  const GamePlayActions GamePlay{{map("GamePlay")}};
  const UIActions UI{{map("UI")}};
  const 通用任意按键Actions 通用任意按键{{map("通用任意按键")}};
};

}  // namespace ink
