// The gatekeeper's page, on which the player chooses the realm of the next runs.
#pragma once

#include "game/pages/page.h"

namespace ink {

class Text;

class 难度选择页面 : public Page {
 public:
  /// The panel that describes the selected realm, and its two texts.
  Handle<Object> 境界描述;
  Handle<Text> 难度, 难度描述;
  /// Marks the realm in force.
  Handle<Widget> 选中框_当前难度;

  void 点击难度选择按键(int 传入当前难度, Object& 传入对象, bool 传入是否已解锁);
  void 点击确认按键() override;
  void 点击关闭难度选择页面();

 private:
  void on_show() override { 刷新(); }
  void on_navigated(Object& entry) override;

  void 刷新();
  void 刷新当前难度选中框();

  /// 0 for none.
  int 当前选中难度 = 0;
  bool 当前选中是否已解锁 = false;
};

/// One realm on that page.
class 难度选择按键 : public Component {
 public:
  int 难度 = 1;
  /// The realm's name.
  Handle<Text> 境界描述;
  Handle<Object> 锁;

  void 点击按键();

 private:
  void on_enable() override;

  bool 是否已解锁 = false;
};

}  // namespace ink
