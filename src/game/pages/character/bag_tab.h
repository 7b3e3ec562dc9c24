// The character page's bag tab: a grid of the items owned, eggs first, and a description of the selected one.
#pragma once

#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
struct 物品;

class 背包页面 : public Page {
 public:
  Handle<Object> 物品格子;
  Template 背包页面按键;
  Handle<Object> 描述;
  Handle<Text> 物品名称, 物品描述;
  /// Shown while there is nothing in the bag.
  Handle<Object> 空背包提示;

  void 刷新点击显示(const 物品& 传入物品, Object& 传入当前按键);

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;

  void 生成格子(const 物品& 传入物品);
  void 更新拖动栏高度();
};

/// One cell of that grid.
class 背包页面按键 : public Component {
 public:
  Handle<Image> 图片;
  Handle<Text> 数量;

  void 刷新显示(const 物品& 传入物品);
  void 点击按键();

 private:
  const 物品* item_ = nullptr;
};

}  // namespace ink
