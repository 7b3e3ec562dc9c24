// One row of the key page: it shows a binding's key, and asks for a new one when clicked.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

class Text;
class 设置按键页面;

class RebingButton : public Component {
 public:
  /// The action, and the binding's place in its list in content/input/player.yaml.
  std::string _rebindActionName;
  int rebindActionIndex = 0;
  /// The term that says what the key does, and its label.
  std::string 按键;
  Handle<Text> 按键文字;
  /// Shows the key.
  Handle<Text> _text;
  Handle<Object> 警告框;

  /// The key's name at the last refresh.
  std::string 当前键位;

  void 刷新文本();
  void 检测按键();

 private:
  void on_create() override;

  设置按键页面& page() const;

  bool waiting_ = false;
};

}  // namespace ink
