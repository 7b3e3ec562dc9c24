// The system page, and the language panel inside it.
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/save/save_controller.h"
#include "game/settings.h"

namespace ink {
namespace {

constexpr std::string_view kLanguagePanel = "系统语言页面";

}  // namespace

// The main buttons and the language panel take turns in show_language_panel(), while volume and
// key settings open as pages of their own.
class 系统页面 : public Page {
 public:
  Handle<Text> 标题;
  Handle<Object> 系统按键, 系统语言页面, 按键设置;

  void 点击语言按键() {
    show_language_panel(true);
    标题->set_term("语言");
  }
  void 点击音量按键() {
    标题->set_term("音量");
    UI界面::设置音量页面显示();
  }
  void 点击按键设置按键() {
    if (settings().是否手游) return UI界面::按键设置页面显示();
    标题->set_term("按键设置");
    UI界面::设置按键页面显示();
  }
  void 点击关闭系统页面() { UI界面::系统页面隐藏(); }

  void 切换回系统页面() {
    show_language_panel(false);
    标题->set_term("系统");
    // The same choice as in 点击按键设置按键(), so that the button shows only if the page it would open
    // exists.
    const 页面 key_page = settings().是否手游 ? 页面::按键设置页面 : 页面::设置按键页面;
    // Bindings belong to the hero, and the home page has none.
    按键设置->set_active(!UI界面::是否在首页 && UI界面::页面是否存在(key_page));
  }

 private:
  void on_show() override { 切换回系统页面(); }
  void on_frame() override {
    // The volume and key buttons change the title, so it is reset here once this page is on top
    // again. The language panel hides 系统按键, which keeps the panel's own title in place.
    if (UI界面::打开UI页面 == name() && 系统按键->active()) 标题->set_term("系统");
  }

  void show_language_panel(bool shown) {
    隐藏当前选中();
    系统按键->set_active(!shown);
    系统语言页面->set_active(shown);
    UI界面点击控制::记录打开子页面 = shown ? kLanguagePanel : "";
  }
};
COMPONENT_OF(系统页面, Page, 标题, 系统按键, 系统语言页面, 按键设置, 点击语言按键, 点击音量按键, 点击按键设置按键,
             点击关闭系统页面);

/// Its buttons stand in columns of seven.
class 系统语言页面 : public Page {
 public:
  void 点击关闭系统语言页面() { object().get_in_parents<系统页面>()->切换回系统页面(); }

 private:
  // Up and down move by one, sideways by a whole column, cut to the last button: with nine
  // buttons, right from 3 gives 10, cut to 8. With nothing selected, sideways picks the first.
  int step_from(int index, int x, int y) const override {
    constexpr int kColumnLength = 7;
    if (x == 0) return index - y;
    if (index == kNothingSelected) return 0;
    return std::min(index + x * kColumnLength, static_cast<int>(按键列表.size()) - 1);
  }
};
COMPONENT_OF(系统语言页面, Page, 点击关闭系统语言页面);

class 系统语言按键 : public Component {
 public:
  std::string 当前按键语言;
  /// Shown on the language in use.
  Handle<Object> 当前标记;

  void 设置语言() {
    if (const std::optional<Language> known = find_language(当前按键语言)) set_language(*known);
    存储控制器::当前语言 = 当前按键语言;
    存储控制器::保存当前语言();
  }

 private:
  // Compared every frame, so that choosing one language also clears the mark on the button used
  // before.
  void on_late_frame() override { set_active(当前标记, language_name(language()) == 当前按键语言); }
};
COMPONENT(系统语言按键, 当前按键语言, 当前标记, 设置语言);

}  // namespace ink
