// One answer at the end of a dialogue: its key says what it does, and it may carry a price.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ink {

class Text;

class 对话按键 : public Component {
 public:
  Handle<Text> 对话按键文本;
  /// The price badges, which start hidden.
  Handle<Object> 银子, 灵性;
  Handle<Text> 银子数量文本, 灵性数量文本;

  /// The key, and the price that a click will charge.
  std::string 对话文本;
  int 银子数量 = 0, 灵性数量 = 0;

  /// False for a choice that leads to a page which the game does not have.
  static bool 是否可以提供(std::string_view 文本);

  void 显示(std::string_view 文本);
  void 银子显示(int 数量);
  void 灵性显示(int 数量);
  void 点击对话按键();
};

}  // namespace ink
