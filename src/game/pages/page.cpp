#include "game/pages/page.h"

#include "engine/content/describe.h"
#include "engine/ui/button.h"
#include "game/pages/page_common.h"
#include "game/pages/page_router.h"
#include "game/sound/sound_controller.h"

namespace ink {

ENUM(排列方式, 纵向, 横向, 网格, 自下而上);
COMPONENT(Page, 按键列表, 排列, 每行数量, 选中框, 拖动栏, 显示行数, 上下移动距离, 默认按键, 提示位置, 是否只容一条提示,
          是否可以返回, 移动y轴序号, UI移动选择房间按键, 点击确认按键, 点击返回按键, 点击关闭页面);

void Page::on_enable() {
  显示帧 = frame_number();
  if (选中框) 选中框->object().set_sibling_index(选中框->object().parent()->child_count() - 1);
  隐藏当前选中();
  滚动到选中();
  on_show();
}

void Page::on_late_frame() {
  if (!选中框) return;
  选中框->object().set_active(记录当前选中按键 && 记录当前选中按键->active());
  if (记录当前选中按键) 选中框->cover(Widget::of(*记录当前选中按键));
}

int Page::step_from(int index, int x, int y) const {
  switch (排列) {
    case 排列方式::纵向: return index - y;
    case 排列方式::自下而上: return index + y;
    case 排列方式::横向: return index + x;
    case 排列方式::网格: return index == kNothingSelected ? 0 : index + x - y * 每行数量;
  }
  return index;
}

void Page::UI移动选择房间按键() {
  const int x = UI界面点击控制::UI输入移动x, y = UI界面点击控制::UI输入移动y;
  const int count = static_cast<int>(按键列表.size());
  int index = 移动y轴序号;
  for (int tries = 0; tries < count; ++tries) {
    const int next = step_from(index, x, y);
    // A step across the list moves nothing, but picks the last entry if none is selected. Half a push does neither.
    if (next == index && (index != kNothingSelected || (x == 0 && y == 0))) return;
    index = next < 0 ? count - 1 : next >= count ? 0 : next;
    Object* entry = 按键列表[index];
    if (!entry || !entry->active()) continue;
    选中(index);
    滚动到选中();
    音效控制器::播放UI移动();
    return on_navigated(*entry);
  }
}

void Page::点击确认按键() {
  if (记录按键) return 记录按键->click();
  if (有可选按键()) return 提示选择();
  // A page with nothing to choose is left as back would leave it, guards and all; an inner panel is not.
  if (object().name() == UI界面通用::打开UI页面) 点击返回按键();
}

void Page::点击返回按键() { UI界面点击控制::返回(); }

void Page::点击关闭页面() {
  if (是否可以返回) UI界面通用::隐藏页面(object().name());
}

void Page::提示选择() {
  // The press that opened the page was meant for the one beneath.
  if (显示帧 == frame_number()) return;
  提示选择时刻 = real_time();
  选中默认按键();
  if (!记录当前选中按键) 音效控制器::播放UI移动();
}

void Page::选中默认按键() {
  if (默认按键 && 默认按键->active() &&
      std::ranges::find(按键列表, 默认按键.get(), &Handle<Object>::get) != 按键列表.end()) {
    选中(*默认按键);
    滚动到选中();
    音效控制器::播放UI移动();
    return on_navigated(*默认按键);
  }
  // The first entry is the one that a step from nothing reaches: right across a row, down anywhere else. The
  // page's own navigation takes it, so that whatever a move does there a confirm does too.
  const int x = std::exchange(UI界面点击控制::UI输入移动x, 排列 == 排列方式::横向 ? 1 : 0);
  const int y = std::exchange(UI界面点击控制::UI输入移动y, 排列 == 排列方式::横向 ? 0 : -1);
  UI移动选择房间按键();
  UI界面点击控制::UI输入移动x = x;
  UI界面点击控制::UI输入移动y = y;
}

bool Page::有可选按键() const {
  return std::ranges::any_of(按键列表, [](const Handle<Object>& entry) { return entry && entry->active(); });
}

void Page::选中(int 序号) {
  const bool listed = 序号 >= 0 && 序号 < static_cast<int>(按键列表.size()) && 按键列表[序号];
  listed ? 选中(*按键列表[序号]) : 隐藏当前选中();
}

void Page::选中(Object& 按键) {
  const auto place = std::ranges::find(按键列表, &按键, &Handle<Object>::get);
  移动y轴序号 = place == 按键列表.end() ? kNothingSelected : static_cast<int>(place - 按键列表.begin());
  记录当前选中按键 = 按键;
  记录按键 = 按键.get<Button>();
  Page::on_late_frame();
}

void Page::点选(Object& 按键) {
  const int keys_at = 移动y轴序号;
  选中(按键);
  移动y轴序号 = keys_at;
}

void Page::隐藏当前选中() {
  移动y轴序号 = kNothingSelected;
  记录当前选中按键 = nullptr;
  记录按键 = nullptr;
  Page::on_late_frame();
}

void Page::清空按键(Object& 容器) {
  容器.destroy_children();
  按键列表.clear();
  隐藏当前选中();
}

Object& Page::添加按键(const Template& 模板, Object& 容器, 按键动作 动作) {
  Object& entry = *按键列表.emplace_back(spawn(模板, {.parent = &容器}));
  if (Button* button = 动作 ? entry.get<Button>().get() : nullptr) {
    button->clicked.subscribe(this, [动作 = std::move(动作), entry = Handle<Object>(&entry)] {
      if (entry) 动作(*entry);
    });
  }
  return entry;
}

Object& Page::添加列按键(const Template& 模板, Object& 容器, 按键动作 动作) {
  Object& entry = 添加按键(模板, 容器, std::move(动作));
  entry.set_sibling_index(0);
  return entry;
}

void Page::按键列表自上而下() {
  std::ranges::reverse(按键列表);
  隐藏当前选中();
}

void Page::滚动到选中() {
  if (!拖动栏) return;
  const int row = std::max(移动y轴序号, 0) / std::max(每行数量, 1);
  拖动栏->set_anchored_y(上下移动距离 * static_cast<float>(std::max(row - 显示行数 + 1, 0)));
}

}  // namespace ink
