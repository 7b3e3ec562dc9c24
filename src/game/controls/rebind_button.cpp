/*
 * Takes a click on a row through a rebinding and back: the controller waits for the key, and the
 * completion has the page refresh its rows.
 */
#include "game/controls/rebind_button.h"

#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/controls/key_page.h"
#include "game/controls/rebinding_controller.h"
#include "game/pages/hud/run_hud.h"

namespace ink {

COMPONENT(RebingButton, _rebindActionName, rebindActionIndex, 按键, 按键文字, _text, 警告框, 当前键位, 检测按键);

void RebingButton::on_create() { 按键文字->set_term(按键); }

设置按键页面& RebingButton::page() const { return *object().get_in_parents<设置按键页面>(); }

void RebingButton::刷新文本() {
  当前键位 = page().改键控制器().OnGetBindNameOfAction(_rebindActionName, rebindActionIndex);
  _text->set_text(常规功能::按键文本显示(当前键位));
}

void RebingButton::检测按键() {
  if (waiting_) return;
  RebingdingController& controller = page().改键控制器();
  // Another row's completion refreshes the whole tab, so it must run before this row shows its
  // prompt.
  controller.取消改键();
  page().选中(object());
  // Set before the request, since the completion runs at once when there is no such binding.
  waiting_ = true;
  _text->set_term("请输入");
  controller.onReBindAction(_rebindActionName, rebindActionIndex, [this] {
    waiting_ = false;
    page().查找对应键位();
    log_debug("后面是否已经修改键位{}", 当前键位);
  });
}

}  // namespace ink
