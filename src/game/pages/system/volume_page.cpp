// The volume page: three sliders, moved by dragging, by their plus and minus buttons, by left and right or by the
// shoulder keys.
#include "engine/content/describe.h"
#include "engine/ui/slider.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/save/save_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr float kVolumeStep = 0.1f;
constexpr float kQuietest = 1e-6f;

音效控制器& sound() { return *音效控制器::音乐的静态实例; }

}  // namespace

class 设置音量页面 : public Page {
 public:
  /// In the order of the rows.
  Handle<Slider> 滑动条_全局音量, 滑动条_背景音乐, 滑动条_音效;

  void 点击全局音量加号() { step(滑动条_全局音量, kVolumeStep); }
  void 点击全局音量减号() { step(滑动条_全局音量, -kVolumeStep); }
  void 点击背景音乐加号() { step(滑动条_背景音乐, kVolumeStep); }
  void 点击背景音乐减号() { step(滑动条_背景音乐, -kVolumeStep); }
  void 点击音效加号() { step(滑动条_音效, kVolumeStep); }
  void 点击音效减号() { step(滑动条_音效, -kVolumeStep); }
  void 点击E键加号() { step(选中滑动条(), kVolumeStep); }
  void 点击Q键减号() { step(选中滑动条(), -kVolumeStep); }

  /// Left and right move the selected slider, as the shoulder keys do; up and down choose the slider.
  void UI移动选择房间按键() override {
    const int x = UI界面点击控制::UI输入移动x;
    if (x != 0 && UI界面点击控制::UI输入移动y == 0 && 选中滑动条()) return step(选中滑动条(), kVolumeStep * x);
    Page::UI移动选择房间按键();
  }

  void 点击关闭设置音量页面() {
    save();
    UI界面::设置音量页面隐藏();
  }

 private:
  void on_show() override {
    滑动条_全局音量->set_value(sound().全局音量);
    滑动条_背景音乐->set_value(sound().音乐大小);
    滑动条_音效->set_value(sound().音效大小);
  }
  void on_frame() override { apply(); }

  Slider* 选中滑动条() const { return 记录当前选中按键 ? 记录当前选中按键->get_in_children<Slider>().get() : nullptr; }

  void step(Slider* slider, float change) {
    if (!slider) return;
    slider->set_value(std::clamp(slider->value() + change, kQuietest, 1.0f));
    save();
  }

  void apply() {
    sound().全局音量 = 滑动条_全局音量->value();
    sound().音乐大小 = 滑动条_背景音乐->value();
    sound().音效大小 = 滑动条_音效->value();
    sound().背景音乐控制器->set_volume(sound().全局音量 * sound().音乐大小 * sound().背景音乐自身音量());
  }

  void save() {
    apply();
    存储控制器::保存音量();
  }
};
COMPONENT_OF(设置音量页面, Page, 滑动条_全局音量, 滑动条_背景音乐, 滑动条_音效, 点击全局音量加号, 点击全局音量减号,
             点击背景音乐加号, 点击背景音乐减号, 点击音效加号, 点击音效减号, 点击E键加号, 点击Q键减号,
             点击关闭设置音量页面);

}  // namespace ink
