// On the hero: applies the player's own key bindings to her input, changes and saves them, and passes her interact,
// pause and character keys on to the page router.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ink {

class InputAction;
class PlayerInputSystem;

class RebingdingController : public Component {
 public:
  /// The hero's controller calls it at her creation, before anything else is given that input.
  void 传入actions(PlayerInputSystem& 输入);

  /// Makes the next control pressed that binding. `完成` also runs, at once, when there is no such binding.
  void onReBindAction(std::string_view 动作, int 序号, std::function<void()> 完成);
  /// Gives up a rebinding that is still waiting for its control. Its `完成` runs.
  void 取消改键();
  /// Such as "Space" or "Button South"; empty when there is no such binding.
  std::string OnGetBindNameOfAction(std::string_view 动作, int 序号) const;

  void 保存按键数据();
  /// Goes back to the default bindings, without saving them.
  void 读取按键数据();
  /// The snapshot that the key page rolls back to.
  void 临时保存按键数据();
  void 临时读取按键数据();

 private:
  void on_start() override;

  InputAction* find_action(std::string_view 动作) const;
  void end_rebinding();
  void save(std::string_view key) const;
  /// False when nothing is saved under that key.
  bool load(std::string_view key);
  Routine 协程刷新角色技能和召唤神兽键位();

  Handle<PlayerInputSystem> _playerInput;
  /// Switched off while it waits for its new control.
  Handle<InputAction> 改键动作;
  bool 改键前是否启用 = false;
  std::function<void()> 改键完成;
};

}  // namespace ink
