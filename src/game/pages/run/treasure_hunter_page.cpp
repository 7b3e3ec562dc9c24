// The countdowns over the treasure hunter's claw game: three seconds to get ready, and a minute to play.
#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/hero/interaction.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"
#include "game/world/claw_machine.h"

namespace ink {
namespace {

constexpr float kAudibleSeconds = 3;

/// Shows the whole seconds left, and sounds each of the last few. True on the frame that ends it.
bool count_down(Countdown& countdown, Text& label) {
  if (countdown.idle()) return false;
  const float before = std::floor(countdown.left());
  const bool ended = countdown.tick();
  label.set_text(to_text(std::ceil(countdown.left())));
  if (countdown.left() <= kAudibleSeconds && std::floor(countdown.left()) != before) 音效控制器::播放倒计时();
  return ended;
}

宝藏猎人机器* the_machine() { return UI界面::传入().宝藏猎人机器脚本; }

}  // namespace

class 宝藏猎人页面 : public Page {
 public:
  Handle<Text> 宝藏猎人时间显示, 宝藏猎人开始时间显示, 提示文本;
  float 宝藏猎人游戏时间 = 60;
  float 开始游戏时间 = 3;

  void 点击发射钩锁() {
    if (宝藏猎人机器* machine = the_machine()) machine->发射钩锁爪子();
  }

 private:
  void on_show() override {
    宝藏猎人游戏计时器.stop();
    开始游戏计时器.start(开始游戏时间);
    宝藏猎人时间显示->set_text("");
    提示文本->set_term(settings().是否手游 ? "钩爪发射提示_手游" : "钩爪发射提示_电脑");
  }

  void on_frame() override {
    if (count_down(宝藏猎人游戏计时器, *宝藏猎人时间显示)) {
      if (角色_选择* trigger = find_interaction()) trigger->结束挑战宝藏猎人();
    }
    if (count_down(开始游戏计时器, *宝藏猎人开始时间显示)) {
      宝藏猎人开始时间显示->set_text("");
      宝藏猎人游戏计时器.start(宝藏猎人游戏时间);
      if (宝藏猎人机器* machine = the_machine()) machine->正式开始游戏();
    }
  }

  Countdown 宝藏猎人游戏计时器, 开始游戏计时器;
};
COMPONENT_OF(宝藏猎人页面, Page, 宝藏猎人时间显示, 宝藏猎人开始时间显示, 提示文本, 宝藏猎人游戏时间, 开始游戏时间,
             点击发射钩锁);

}  // namespace ink
