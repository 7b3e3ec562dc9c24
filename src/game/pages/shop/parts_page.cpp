// The engineer's counter, where spirit buys the parts that upgrade weapons.
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/pages/blessings/blessing_texts.h"
#include "game/pages/labels.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/shop/payment.h"
#include "game/run/resources.h"

namespace ink {

// The chosen number changes only through 刷新, which keeps both counts and the price in step with
// it.
class 兑换零件页面 : public Page {
 public:
  Handle<Text> 当前兑换零件数量, 当前兑换灵性数量, 兑换零件数量;

  // The choice runs from 1 to 10 and wraps: one more than 10 is 1, one fewer than 1 is 10.
  void 点击增加兑换零件数量() { 刷新(兑换数量 >= kMostParts ? 1 : 兑换数量 + 1); }
  void 点击减少兑换零件数量() { 刷新(兑换数量 <= 1 ? kMostParts : 兑换数量 - 1); }
  void 点击关闭兑换零件页面() { UI界面::兑换零件页面隐藏(); }

  void 点击确认按键() override {
    // A refused payment leaves the choice as it was.
    if (!支付灵性(需求灵性数量())) return;
    资源状态::刷新零件文本(兑换数量);
    UI界面::UI提示(labelled(translate("UI提示_兑换零件"), to_text(兑换数量)));
    // Same number, but its price text is made again after the payment.
    刷新(兑换数量);
  }

 private:
  static constexpr int kSpiritPerPart = 30;
  static constexpr int kMostParts = 10;

  void on_show() override { 刷新(1); }

  // Four parts cost 120 spirit.
  int 需求灵性数量() const { return 兑换数量 * kSpiritPerPart; }

  void 刷新(int 数量) {
    兑换数量 = 数量;
    当前兑换零件数量->set_text(to_text(数量));
    兑换零件数量->set_text(to_text(数量));
    当前兑换灵性数量->set_text(灵性与价格文本(需求灵性数量()));
  }

  int 兑换数量 = 1;
};

COMPONENT_OF(兑换零件页面, Page, 当前兑换零件数量, 当前兑换灵性数量, 兑换零件数量, 点击增加兑换零件数量,
             点击减少兑换零件数量, 点击关闭兑换零件页面);

}  // namespace ink
