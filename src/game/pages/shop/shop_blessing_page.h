// The card that a shop's stand shows of its blessing. It is never on the page stack: the hero's own keys buy from it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class Text;
class 祝福按键;
class 商店祝福;

class 商店祝福页面 : public Component {
 public:
  Template 祝福按键;
  Handle<Object> 祝福按键位置;
  Handle<Text> 灵性文本;
  Handle<Object> 赊账购买按键;

  void 点击灵性购买商店祝福();
  /// With the talent for it: once in a room, and twice before the debt is repaid.
  void 点击赊账购买商店祝福();

 private:
  void on_enable() override;

  Routine 协程生成祝福按键();
  void 成交();

  Handle<ink::祝福按键> 记录当前祝福按键;
  Handle<商店祝福> 触碰商店祝福;
  int 记录物品价格 = 0;
  bool 是否可以点击 = false;
};

}  // namespace ink
