/*
 * Works with three sets of binding overrides in the global save: the player's own, the defaults
 * and the key page's snapshot. 传入actions must come first, since saving and loading work on the
 * input that it stores. A rebinding runs from onReBindAction to end_rebinding, reached by a new
 * control or by 取消改键, and its completion runs either way.
 */
#include "game/controls/rebinding_controller.h"

#include "engine/content/describe.h"
#include "game/controls/player_input_system.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_router.h"
#include "game/save/cross_platform_save.h"
#include "game/save/save_controller.h"
#include "game/settings.h"

namespace ink {
namespace {

// In the global file.
constexpr char kBindingsKey[] = "AcitonMap";
constexpr char kDefaultBindingsKey[] = "AcitonMap_chuShi";
constexpr char kSnapshotKey[] = "AcitonMap_lingshi";

}  // namespace

COMPONENT(RebingdingController);

void RebingdingController::on_start() {
  if (常规功能* hud = find_hud(); hud && !settings().是否手游) hud->传递脚本(*this);
}

void RebingdingController::传入actions(PlayerInputSystem& 输入) {
  _playerInput = 输入;
  // load leaves the bindings alone when its key is missing, so with neither set saved the input
  // keeps those it came with.
  if (!load(kBindingsKey)) load(kDefaultBindingsKey);
  输入.GamePlay.确认.started.subscribe(this, UI界面点击控制::角色选择);
  输入.GamePlay.退出.started.subscribe(this, UI界面点击控制::角色退出);
  输入.GamePlay.详情.started.subscribe(this, UI界面点击控制::角色详情);
  start(协程刷新角色技能和召唤神兽键位());
}

InputAction* RebingdingController::find_action(std::string_view 动作) const {
  return _playerInput ? _playerInput->FindAction(动作) : nullptr;
}

std::string RebingdingController::OnGetBindNameOfAction(std::string_view 动作, int 序号) const {
  const InputAction* action = find_action(动作);
  return action ? action->binding_name(序号) : "";
}

void RebingdingController::onReBindAction(std::string_view 动作, int 序号, std::function<void()> 完成) {
  // An earlier rebinding ends here, and its completion runs, before the fields below are
  // overwritten.
  取消改键();
  if (OnGetBindNameOfAction(动作, 序号).empty()) return 完成();
  改键动作 = find_action(动作);
  改键完成 = std::move(完成);
  // Read before the disable, so that end_rebinding leaves an action that was off still off.
  改键前是否启用 = 改键动作->enabled();
  改键动作->disable();
  改键动作->rebind(序号, this, [this] { end_rebinding(); });
}

void RebingdingController::取消改键() {
  if (!改键动作) return;
  cancel_rebinding();
  end_rebinding();
}

void RebingdingController::end_rebinding() {
  if (改键前是否启用) 改键动作->enable();
  改键动作 = nullptr;
  // The action is cleared and the callback moved out before the call, so a completion may start
  // another rebinding without having it wiped. The callback must not be empty.
  std::exchange(改键完成, nullptr)();
}

void RebingdingController::保存按键数据() {
  save(kBindingsKey);
  if (常规功能* hud = find_hud()) hud->传递脚本(*this);
  start(协程刷新角色技能和召唤神兽键位());
}

void RebingdingController::读取按键数据() {
  if (!load(kDefaultBindingsKey)) _playerInput->load_overrides("");
}

void RebingdingController::临时保存按键数据() { save(kSnapshotKey); }

void RebingdingController::临时读取按键数据() {
  if (load(kSnapshotKey)) log_debug("触发读取按键");
}

void RebingdingController::save(std::string_view key) const {
  CrossPlatformSave::Save(key, _playerInput->save_overrides(), 存储控制器::存档全局位置);
}

bool RebingdingController::load(std::string_view key) {
  if (!CrossPlatformSave::KeyExists(key, 存储控制器::存档全局位置)) return false;
  _playerInput->load_overrides(CrossPlatformSave::Load(key, 存储控制器::存档全局位置, std::string()));
  return true;
}

Routine RebingdingController::协程刷新角色技能和召唤神兽键位() {
  co_await next_frame();
  // Binding 0 gives the first text; the second is at 2 for 技能1 but at 1 for the other actions.
  const auto texts = [this](std::string_view action, int gamepad_binding) -> 常规功能::KeyTexts {
    return {常规功能::按键文本显示(OnGetBindNameOfAction(action, 0)),
            常规功能::按键文本显示(OnGetBindNameOfAction(action, gamepad_binding))};
  };
  常规功能* hud = find_hud();
  if (!hud) co_return;
  hud->刷新角色键位(texts("技能1", 2), texts("技能2", 1), texts("使用血瓶", 1));
  hud->键位固定技能1 = texts("固定技能1", 1);
  hud->键位固定技能2 = texts("固定技能2", 1);
}

}  // namespace ink
