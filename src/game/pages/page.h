// What every page shares: a selection over its entries, which the keys move and confirm. See docs/pages.md.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class Button;
class Widget;

/// 纵向 runs down from index 0; 自下而上 is a column whose index 0 is at the bottom, as a column built from data is.
enum class 排列方式 { 纵向, 横向, 网格, 自下而上 };

class Page : public Component {
 public:
  static constexpr int kNothingSelected = -1;

  /// The entries, in the order that navigation takes them. Those that are switched off are passed over.
  std::vector<Handle<Object>> 按键列表;
  排列方式 排列 = 排列方式::纵向;
  /// Of a grid.
  int 每行数量 = 1;
  /// Optional. It stays on the selected entry, and is hidden while there is none.
  Handle<Widget> 选中框;
  /// Optional: scrolled content, which shows `显示行数` rows that lie `上下移动距离` apart.
  Handle<Widget> 拖动栏;
  int 显示行数 = 1;
  float 上下移动距离 = 0;
  /// Optional: what a confirm selects while nothing is, where that is not the first entry (the safe answer of a
  /// question whose first one is not).
  Handle<Object> 默认按键;
  /// Optional: where toasts rise from while the page is on top, for one whose title the usual height would cover.
  Handle<Widget> 提示位置;
  /// That place has room for one toast only: a newer one there sends the older away.
  bool 是否只容一条提示 = false;
  /// False for a page that the back key must not close: one that ends a run, or asks what must be answered.
  bool 是否可以返回 = true;

  /// The selected entry's place in `按键列表`, the entry, and its button if it has one.
  int 移动y轴序号 = kNothingSelected;
  Handle<Object> 记录当前选中按键;
  Handle<Button> 记录按键;

  /// Takes the router's step, wrapping at the ends; scrolls; and plays the move sound.
  virtual void UI移动选择房间按键();
  /// Clicks the selected button. With nothing selected it selects the default entry, which the next confirm takes;
  /// on a page that has nothing to select it does what the back key would.
  virtual void 点击确认按键();
  /// For a close button: does what the back key would.
  void 点击返回按键();
  /// What the back key does on a page that has no close operation of its own: hides it, unless it may not be left.
  void 点击关闭页面();
  /// Tells the player that an entry must be selected first: the arrow hint along the foot pulses, and the default
  /// entry (`默认按键`, else the first one that a step reaches) is selected, through the page's own navigation.
  void 提示选择();
  /// When the player was last told so, in real seconds; below zero for never.
  double 提示选择时间() const { return 提示选择时刻; }

  /// Moves the frame and records the entry, without a sound, a scroll or `on_navigated`.
  void 选中(int 序号);
  /// Likewise, for an entry that was clicked. It need not be in `按键列表`.
  void 选中(Object& 按键);
  /// For a click on a page whose keys go on from where they last stood: moves the frame and records the entry, but
  /// leaves `移动y轴序号` where the keys put it.
  void 点选(Object& 按键);
  void 隐藏当前选中();

 protected:
  /// At each showing, with nothing selected: build the content here.
  virtual void on_show() {}
  /// The keys have moved the selection to this entry.
  virtual void on_navigated(Object& /*entry*/) {}
  /// Where a step leads from `index`, before the ends wrap. Override it for a rule of the page's own.
  virtual int step_from(int index, int x, int y) const;

  /// Destroys the container's children, and empties `按键列表` and the selection.
  void 清空按键(Object& 容器);
  /// What an entry's click does, given the entry.
  using 按键动作 = std::function<void(Object& 按键)>;
  /// Makes an entry under the container, whose layout places it, and appends it to `按键列表`. A given action is
  /// what its button's click does, besides any click that its template names.
  Object& 添加按键(const Template& 模板, Object& 容器, 按键动作 动作 = {});
  /// For a column built from data: each entry goes above those made before, so the first one made is at the bottom.
  /// A page whose keys take such a column from the top turns `按键列表` round once it is built, with
  /// `按键列表自上而下`.
  Object& 添加列按键(const Template& 模板, Object& 容器, 按键动作 动作 = {});
  void 按键列表自上而下();
  /// Keeps the selected row in view: as the bottom one, once it is past the first screenful.
  void 滚动到选中();

  /// An override must call it.
  void on_late_frame() override;

 private:
  void on_enable() final;
  void 选中默认按键();
  /// An entry that can be selected now.
  bool 有可选按键() const;

  double 提示选择时刻 = -1;
  /// The frame of the latest showing: a press that opened the page is not one that it should answer.
  std::uint64_t 显示帧 = 0;
};

}  // namespace ink
