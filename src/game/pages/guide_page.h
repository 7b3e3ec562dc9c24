// The tutorial's tour of the HUD: points at each of its parts in turn, and says what it is.
#pragma once

#include <string>
#include <string_view>

#include "game/pages/page.h"

namespace ink {

class Text;

class 引导指示页面 : public Page {
 public:
  引导指示页面() { 是否可以返回 = false; }

  Handle<Widget> 引导指示;
  Handle<Object> 点击继续按键;
  Handle<Text> 提示文字;
  float 引导提示冷却时间 = 1;
  std::string 当前引导提示物体;

  /// Points at the HUD's object of that name, such as "银子".
  void 引导提示显示(std::string_view 名称);
  void 点击继续引导提示();

 private:
  void on_show() override;
  void on_frame() override;
  void on_disable() override;
  void 收起显示部分();

  Countdown 引导提示冷却计时器;
  /// The part that the tour has put on show, to be hidden again when it moves on.
  Handle<Object> 显示部分;
};

}  // namespace ink
