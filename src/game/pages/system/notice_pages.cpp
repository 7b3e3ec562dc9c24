// Pages that are only read and closed, and the buttons that lead out of the game.
#include "engine/content/describe.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/settings.h"

namespace ink {

/// The credits.
class 制作人员页面 : public Page {
 public:
  void 点击关闭制作人员页面() { UI界面::制作人员页面隐藏(); }
};
COMPONENT_OF(制作人员页面, Page, 点击关闭制作人员页面);

/// The table of controls.
class 操作提示页面 : public Page {
 public:
  void 点击关闭操作提示页面() { UI界面::操作提示页面隐藏(); }
};
COMPONENT_OF(操作提示页面, Page, 点击关闭操作提示页面);

/// Buttons that open the game's pages in the browser. One with no address in the settings is hidden.
class 链接跳转 : public Component {
 public:
  Handle<Object> 加群按键, taptap按键, 好游快爆按键, Steam按键;

  void 点击一键加群() { open_url(settings().玩家群地址); }
  void 点击taptap预约() { open_url(settings().taptap地址); }
  void 点击好游快爆预约() { open_url(settings().好游快爆地址); }
  void 点击Steam加入愿望单() { open_url(settings().Steam地址); }

 private:
  void on_enable() override {
    set_active(加群按键, !settings().玩家群地址.empty());
    set_active(taptap按键, !settings().taptap地址.empty());
    set_active(好游快爆按键, !settings().好游快爆地址.empty());
    set_active(Steam按键, !settings().Steam地址.empty());
  }
};
COMPONENT(链接跳转, 加群按键, taptap按键, 好游快爆按键, Steam按键, 点击一键加群, 点击taptap预约, 点击好游快爆预约,
          点击Steam加入愿望单);

}  // namespace ink
