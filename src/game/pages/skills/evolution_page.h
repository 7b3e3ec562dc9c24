// The skill evolution page: one of the hero's two fixed skills becomes one of the forms it lists, for spirit.
// Q and E choose the position; each form is a button, the top one selected first.
#pragma once

#include <vector>

#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
struct 技能;

class 技能进化页面 : public Page {
 public:
  static constexpr int kPrice = 100;

  /// One form, bearing `技能进化按键`.
  Template 技能进化按键;
  Handle<Object> 有技能时出现栏, 没有技能时出现提示;
  /// 1 or 2.
  int 技能位置序号 = 1;
  技能* 当前技能 = nullptr;
  Handle<Image> 当前技能图片;
  Handle<Text> 当前技能名称, 当前技能描述;
  /// Top first.
  std::vector<Handle<Object>> 技能进化按键列表;
  float 间距 = 100;
  Handle<Object> 技能进化按键位置;
  /// The tabs of positions 1 and 2, which show which one is open.
  Handle<Object> 位置1页签, 位置2页签;
  /// Navigation waits for a form.
  bool 是否有技能进化 = false;

  void UI移动选择房间按键() override;
  void 点击确认按键() override;
  void 点击左移动() { 点击切换技能1按键(); }
  void 点击右移动() { 点击切换技能2按键(); }
  void 点击切换技能1按键();
  void 点击切换技能2按键();
  /// Only this button's details show.
  void 切换技能进化按键(Object& 传入当前技能进化按键);
  void 点击关闭技能进化页面();

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;

  void 切换位置(int 位置);
  void 刷新显示();
  /// The foot names the select and evolve keys only while there is a form to evolve into.
  void 提示可用按键();
  Routine 协程默认选中();

  /// Counts the rebuilds, so that a selection made for an earlier one is dropped.
  int 刷新次数 = 0;
};

/// One form on that page.
class 技能进化按键 : public Component {
 public:
  struct 技能* 当前技能 = nullptr;
  /// Shown for the selected button only.
  Handle<Object> 技能进化详情;
  Handle<Image> 当前技能图片;
  Handle<Text> 当前技能名称, 当前技能描述;
  /// The price, red while it cannot be paid.
  Handle<Text> 价格;

  void 刷新显示();
  /// The first click shows the details, a second one asks to evolve.
  void 点击技能详情按键();
  /// Asks, naming the skill, its new form and the price; only the answer to evolve spends the spirit.
  void 点击技能进化按键();
  void 技能进化详情显示() { set_active(技能进化详情, true); }
  void 技能进化详情隐藏() { set_active(技能进化详情, false); }

 private:
  Handle<技能进化页面> page() const;
  void 确认技能进化();
};

}  // namespace ink
