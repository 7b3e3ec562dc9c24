// The page that offers a few blessings, of which the player takes one. In a shop each costs spirit.
#pragma once

#include "game/pages/page.h"

namespace ink {

class Text;
class 祝福按键;

class 祝福页面 : public Page {
 public:
  /// The tutorial's pointers, which the pickup asks for. Each is shown once.
  bool 是否引导祝福 = false, 是否引导羁绊 = false;

  Handle<Object> 物品格子;
  Template 物品按键;
  /// Says which bonds the selected offer would form.
  Handle<Text> 羁绊提示;
  /// Shown with a selection.
  Handle<Object> 选择;
  Handle<Object> 引导提示, 引导羁绊提示;
  /// Shown only where the page may be left.
  Handle<Object> 关闭;

  /// The first click on a card selects it, and the second takes it.
  void 点击祝福按键(祝福按键& 按键);
  void 点击确认按键() override;
  /// Only a shop lets the player go without a blessing.
  void 点击关闭祝福页面();

 private:
  void on_show() override;
  void on_navigated(Object& entry) override;

  void 刷新祝福();
  void 刷新点击物体(祝福按键& 按键);
  void 刷新羁绊提示(const 祝福按键& 按键);
};

}  // namespace ink
