/*
 * Lets the player rebind keys, and holds back a save, tab change or close while the shown tab has
 * a conflict. Opening the page snapshots the bindings; a finished rebinding calls 查找对应键位, which
 * starts the cooldown and marks the rows again. The buttons go through attempt, which either runs
 * carry_out or keeps the operation and raises the prompt. Dismissing the prompt rolls back to the
 * snapshot and runs the kept operation a frame later.
 */
#include "game/controls/key_page.h"

#include "engine/content/describe.h"
#include "engine/ui/image.h"
#include "game/controls/rebind_button.h"
#include "game/controls/rebinding_controller.h"
#include "game/hero/hero_controller.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"

namespace ink {
namespace {

constexpr Color kOtherTab{0.5f, 0.5f, 0.5f, 1};

}  // namespace

COMPONENT_OF(设置按键页面, Page, 键盘按键设置页面, 手柄按键设置页面, 切换键盘按键图像, 切换手柄按键图像, 冲突提示页面,
             点击冷却时间, 是否是键盘页面, 保存按键设置, 点击关闭设置按键页面, 点击键盘页面, 点击手柄页面, 恢复默认设置,
             冲突提示页面隐藏, 冲突提示页面直接隐藏);

void 设置按键页面::on_show() {
  if (角色_通用操作* hero = find_hero_controller()) hero->激活GamePlay();
  改键控制器().临时保存按键数据();
  点击冷却计时器.stop();
  冲突提示页面直接隐藏();
  show_tab(!UI界面::是否使用手柄操作);
}

void 设置按键页面::on_frame() { 点击冷却计时器.tick(real_frame_time()); }

void 设置按键页面::on_disable() {
  // Cancelling runs the waiting row's completion, which refreshes the rows through 改键控制器(). With
  // the handle already cleared, that refresh would look up or make another controller.
  if (controller_) controller_->取消改键();
  if (stand_in_) stand_in_->destroy();
  controller_ = nullptr;
}

RebingdingController& 设置按键页面::改键控制器() {
  if (!controller_) controller_ = find_tagged<RebingdingController>(标签::角色);
  if (!controller_) {
    stand_in_ = make_object("改键", &object());
    controller_ = stand_in_->add<RebingdingController>();
    controller_->传入actions(stand_in_input_);
  }
  return *controller_;
}

std::vector<RebingButton*> 设置按键页面::rows() const {
  return (是否是键盘页面 ? 键盘按键设置页面 : 手柄按键设置页面)->all_in_children<RebingButton>();
}

void 设置按键页面::show_tab(bool keyboard) {
  // rows() picks the tab by this flag, so it is set before the list is built.
  是否是键盘页面 = keyboard;
  键盘按键设置页面->set_active(keyboard);
  手柄按键设置页面->set_active(!keyboard);
  切换键盘按键图像->color = keyboard ? kWhite : kOtherTab;
  切换手柄按键图像->color = keyboard ? kOtherTab : kWhite;
  按键列表.clear();
  for (const RebingButton* row : rows()) 按键列表.push_back(row->object());
  隐藏当前选中();
  refresh_tab();
}

void 设置按键页面::查找对应键位() {
  点击冷却计时器.start(点击冷却时间);
  refresh_tab();
}

void 设置按键页面::refresh_tab() {
  const std::vector<RebingButton*> tab = rows();
  for (RebingButton* row : tab) row->刷新文本();
  // A second pass, since counting repeats needs the fresh key of each row: two rows on Space count
  // 2, and both are marked.
  for (RebingButton* row : tab) {
    const std::string& key = row->当前键位;
    const bool repeated = std::ranges::count(tab, key, &RebingButton::当前键位) > 1;
    // Equal flags mean a mismatch: a gamepad key (true) on the keyboard tab (true), or a keyboard
    // key (false) on the gamepad tab (false).
    const bool wrong_device = 常规功能::是否手柄按键(key) == 是否是键盘页面;
    if (repeated) log_debug("重复的数值: {}", key);
    if (wrong_device) log_debug("{}{}", 是否是键盘页面 ? "这个是手柄按键: " : "这个是键盘按键: ", key);
    row->警告框->set_active(repeated || wrong_device);
  }
}

// Reads the boxes that refresh_tab set, so a refresh must follow a change of binding before this
// is asked.
bool 设置按键页面::比对按键() const {
  return std::ranges::none_of(rows(), [](const RebingButton* row) { return row->警告框->active_self(); });
}

void 设置按键页面::attempt(Operation operation) {
  if (点击冷却计时器.running()) return;
  if (!比对按键()) {
    当前按键提示操作 = operation;
    return 冲突提示页面显示();
  }
  carry_out(operation);
  if (operation == Operation::关闭页面) UI界面::设置按键页面隐藏();
}

void 设置按键页面::carry_out(Operation operation) {
  if (operation == Operation::点击键盘页面 || operation == Operation::点击手柄页面) {
    return show_tab(operation == Operation::点击键盘页面);
  }
  改键控制器().保存按键数据();
  log_debug("{}", operation == Operation::保存 ? "保存成功 " : "没有重复的数值");
}

void 设置按键页面::恢复默认设置() {
  if (点击冷却计时器.running()) return;
  改键控制器().读取按键数据();
  refresh_tab();
  保存按键设置();
  log_debug("恢复默认 ");
}

void 设置按键页面::冲突提示页面显示() {
  UI界面点击控制::记录打开子页面 = "冲突提示页面";
  冲突提示页面->set_active(true);
}

void 设置按键页面::冲突提示页面直接隐藏() {
  UI界面点击控制::记录打开子页面.clear();
  冲突提示页面->set_active(false);
}

void 设置按键页面::冲突提示页面隐藏() {
  // The snapshot dates from on_show, so this also undoes changes saved since then.
  改键控制器().临时读取按键数据();
  refresh_tab();
  冲突提示页面直接隐藏();
  after(next_frame(), [this] { carry_out(当前按键提示操作); });
}

}  // namespace ink
