// The page on which the hero looks over her weapons, takes a spare one in hand, or sells it.
#pragma once

#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
struct 枪;

class 武器详情页面 : public Page {
 public:
  /// The one in her hand. Whoever shows the page sets it right afterwards.
  枪* 当前武器 = nullptr;
  Handle<Image> 武器;
  Handle<Text> 武器名称, 武器描述;

  /// The spare weapons, which show only for a hero who may switch.
  Handle<Object> 武器列表对象, 武器列表;
  Template 武器详情列表按键;
  /// Says what to do while none of them is selected.
  Handle<Text> 未选中提示;

  Handle<Object> 选中武器;
  Handle<Image> 选中武器显示;
  Handle<Text> 选中武器名称, 选中武器描述, 售卖银子;

  void 点击武器详情列表按键(枪& 传入武器, Object& 传入点击物体);
  void UI移动选择房间按键() override;
  void 点击确认按键() override {}
  /// Takes the selected weapon in hand, and closes the page.
  void 点击Q按键();
  /// Asks, naming it and its price; only the answer to sell sells it.
  void 点击E按键();
  void 点击关闭武器详情页面();

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;

  void 重置武器列表();
  bool 列表可见() const;
  void 确认售卖武器();

  枪* 武器_选中 = nullptr;
};

/// One spare weapon in that page's list.
class 武器详情列表按键 : public Component {
 public:
  Handle<Image> 图片;

  void 刷新显示(枪& 传入武器);
  void 点击按键();

 private:
  枪* 当前武器 = nullptr;
};

}  // namespace ink
