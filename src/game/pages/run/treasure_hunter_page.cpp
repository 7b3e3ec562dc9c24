// The countdowns over the treasure hunter's claw game: three seconds to get ready, and a minute to play.
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/controls/player_input_system.h"
#include "game/hero/hero_controller.h"
#include "game/hero/interaction.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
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

/// The hero's attack key as she has bound it, on the keyboard or the pad, whichever was used last; empty on the
/// mobile build, where the page's button drops the claw.
std::string attack_key() {
  const Handle<角色_通用操作> hero = find_hero_controller();
  if (settings().是否手游 || !hero) return {};
  constexpr int kGamepadBinding = 1;
  return 常规功能::按键文本显示(hero->输入.GamePlay.攻击.binding_name(UI界面::是否使用手柄操作 ? kGamepadBinding : 0));
}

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
    tell_key();
  }

  void on_frame() override {
    tell_key();
    if (count_down(宝藏猎人游戏计时器, *宝藏猎人时间显示)) {
      if (角色_选择* trigger = find_interaction()) trigger->结束挑战宝藏猎人();
    }
    if (count_down(开始游戏计时器, *宝藏猎人开始时间显示)) {
      宝藏猎人开始时间显示->set_text("");
      宝藏猎人游戏计时器.start(宝藏猎人游戏时间);
      if (宝藏猎人机器* machine = the_machine()) machine->正式开始游戏();
    }
  }

  /// Names the key that drops the claw, following the device in use.
  void tell_key() {
    const std::string key = attack_key();
    const std::string said =
        key.empty() ? translate("钩爪发射提示_手游") : fmt::format(fmt::runtime(translate("钩爪发射提示_电脑")), key);
    if (提示文本->text() != said) 提示文本->set_text(said);
  }

  Countdown 宝藏猎人游戏计时器, 开始游戏计时器;
};
COMPONENT_OF(宝藏猎人页面, Page, 宝藏猎人时间显示, 宝藏猎人开始时间显示, 提示文本, 宝藏猎人游戏时间, 开始游戏时间,
             点击发射钩锁);

}  // namespace ink
