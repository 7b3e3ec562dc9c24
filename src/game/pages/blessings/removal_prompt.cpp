// Asks before a blessing is given up.
#include "engine/content/describe.h"
#include "game/pages/blessings/detail_page.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"

namespace ink {

class 羁绊祝福详情提示页面 : public Page {
 public:
  void 点击确认按键() override {
    if (!是否可以点击) return;
    UI界面::查找显示中页面(name_of(页面::羁绊祝福详情页面))->get<羁绊祝福详情页面>()->确认移除祝福();
    UI界面::羁绊祝福详情提示页面隐藏();
  }

  void 点击取消按键() {
    if (是否可以点击) UI界面::羁绊祝福详情提示页面隐藏();
  }

 private:
  /// The press that opens it would also answer it.
  static constexpr float kGuard = 0.3f;

  void on_show() override {
    是否可以点击 = false;
    after(real_seconds(kGuard), [this] { 是否可以点击 = true; });
  }

  bool 是否可以点击 = false;
};

COMPONENT_OF(羁绊祝福详情提示页面, Page, 点击取消按键);

}  // namespace ink
