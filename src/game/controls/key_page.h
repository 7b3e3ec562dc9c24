// The key page: the hero's bindings on a keyboard tab and a gamepad tab. A tab with a key used twice, or a key of the
// other device, can be neither saved nor left; a prompt then offers to undo everything since the page was opened.
#pragma once

#include <vector>

#include "game/controls/player_input_system.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class RebingButton;
class RebingdingController;

class 设置按键页面 : public Page {
 public:
  /// The tabs: each holds its RebingButton rows, in order.
  Handle<Object> 键盘按键设置页面, 手柄按键设置页面;
  Handle<Image> 切换键盘按键图像, 切换手柄按键图像;
  Handle<Object> 冲突提示页面;
  /// After a rebinding, so that the new key does not also save, restore or leave.
  float 点击冷却时间 = 0.3f;
  bool 是否是键盘页面 = true;

  /// The hero's; where there is no hero, one of the page's own.
  RebingdingController& 改键控制器();
  /// A rebinding has ended.
  void 查找对应键位();

  void 保存按键设置() { attempt(Operation::保存); }
  void 点击关闭设置按键页面() { attempt(Operation::关闭页面); }
  void 点击键盘页面() { attempt(Operation::点击键盘页面); }
  void 点击手柄页面() { attempt(Operation::点击手柄页面); }
  void 恢复默认设置();
  /// Dismisses the prompt, and rolls the bindings back.
  void 冲突提示页面隐藏();
  void 冲突提示页面直接隐藏();

 private:
  enum class Operation { 保存, 关闭页面, 点击键盘页面, 点击手柄页面 };

  void on_show() override;
  void on_frame() override;
  void on_disable() override;
  int step_from(int index, int x, int y) const override { return index - y + x; }

  std::vector<RebingButton*> rows() const;
  void show_tab(bool keyboard);
  /// Reads the tab's keys again, and marks those that conflict.
  void refresh_tab();
  /// True when the tab has no conflict.
  bool 比对按键() const;
  void attempt(Operation operation);
  void carry_out(Operation operation);
  void 冲突提示页面显示();

  Handle<RebingdingController> controller_;
  Handle<Object> stand_in_;
  PlayerInputSystem stand_in_input_;
  /// What raised the prompt.
  Operation 当前按键提示操作 = Operation::保存;
  Countdown 点击冷却计时器;
};

}  // namespace ink
