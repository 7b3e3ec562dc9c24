// The overlay of the taming game: three seconds to get ready, then the arrows, which touch screens enter with the
// page's four buttons (shown in touch play only, as the HUD's touch controls). It takes no keys of its own: the ridden
// beast passes its move keys and the arrow keys to the game. It names those keys, as the beast has them bound, for the
// device in use, and counts down each sequence's time.
#include <cmath>

#include <fmt/format.h>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/controls/player_input_system.h"
#include "game/mounts/mount_common.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// What the four directions of that action are called on the keyboard or on a pad, for each of its composites there:
/// a stick's or the d-pad's own name where all four are its ("L Stick"), otherwise the four keys, as "WASD" runs.
std::vector<std::string> directions_named(const InputAction& action, bool gamepad) {
  constexpr int kUp = 1, kDown = 2, kLeft = 3, kRight = 4;
  const std::string_view device = gamepad ? "<Gamepad>" : "<Keyboard>";
  const auto& bindings = action.bindings();
  std::vector<std::string> names;
  for (int head = 0; head + kRight < std::ssize(bindings); ++head) {
    if (!bindings[head].path.empty() || !bindings[head + kUp].effective_path().starts_with(device)) continue;
    std::string keys, whole;
    for (const int part : {kUp, kLeft, kDown, kRight}) {
      const std::string name = action.binding_name(head + part);
      const std::string_view owner = std::string_view(name).substr(0, name.find('/'));
      whole = whole.empty() || whole == owner ? std::string(owner) : "-";
      keys += 常规功能::按键文本显示(name);
    }
    const std::string term = "键位_" + whole;
    names.push_back(whole != "-" && whole.size() < keys.size() && has_term(term) ? translate(term) : keys);
    head += kRight;
  }
  return names;
}

}  // namespace

class 驯兽师页面 : public Page {
 public:
  /// The four arrow buttons.
  Handle<Object> 驯兽师按键;
  Handle<坐骑通用> 坐骑通用脚本;
  Handle<Text> 驯兽师开始时间显示;
  /// What the game asks, naming the keys; and the time left to enter the sequence.
  Handle<Text> 驯兽说明, 剩余时间显示;
  float 开始游戏时间 = 3;
  float 开始游戏计时器 = 0;

  void 点击左右按键(int 值) {
    if (坐骑通用脚本) 坐骑通用脚本->输入驯兽师按键(static_cast<float>(值), 0);
  }
  void 点击上下按键(int 值) {
    if (坐骑通用脚本) 坐骑通用脚本->输入驯兽师按键(0, static_cast<float>(值));
  }

 private:
  /// The last seconds of the countdown tick.
  static constexpr float kAudibleSeconds = 3;

  void on_show() override {
    坐骑通用脚本 = UI界面::传入().坐骑通用脚本;
    if (驯兽师按键) 驯兽师按键->set_active(settings().是否手游);
    开始游戏计时器 = 开始游戏时间;
    tell_keys();
    tell_time_left();
    after(seconds(0.1f), [this] {
      if (坐骑通用脚本) 坐骑通用脚本->开始驯化游戏();
    });
  }

  void on_frame() override {
    tell_keys();
    tell_time_left();
    if (开始游戏计时器 <= 0) return;
    const float step = frame_time();
    if (驯兽师开始时间显示) 驯兽师开始时间显示->set_text(to_text(std::ceil(开始游戏计时器)));
    开始游戏计时器 -= step;
    const float left = 开始游戏计时器;
    if (left <= kAudibleSeconds && std::floor(left) != std::floor(left + step)) 音效控制器::播放倒计时(1);
    if (left <= 0) {
      if (驯兽师开始时间显示) 驯兽师开始时间显示->set_text("");
      开始游戏计时器 = 0;
      if (坐骑通用脚本) 坐骑通用脚本->可以输入按键();
    }
  }

  /// The beast's own keys, which the hero's rebinding does not reach: on the keyboard the arrow keys and the move
  /// keys, on a pad the move stick and the d-pad. Touch play has the page's buttons.
  void tell_keys() {
    if (!驯兽说明) return;
    const 坐骑_控制* mount = 坐骑通用脚本 ? 坐骑通用脚本->坐骑控制.get() : nullptr;
    std::vector<std::string> keys;
    if (mount && !settings().是否手游) {
      const bool gamepad = UI界面::是否使用手柄操作;
      const GamePlayActions& actions = mount->输入.GamePlay;
      if (!gamepad) keys = directions_named(actions.移动镜头, false);
      for (std::string& name : directions_named(actions.移动, gamepad)) keys.push_back(std::move(name));
    }
    std::string named;
    for (const std::string& name : keys) named += (named.empty() ? "" : " / ") + name;
    const std::string said =
        named.empty() ? translate("驯兽提示_按钮") : fmt::format(fmt::runtime(translate("驯兽提示")), named);
    if (驯兽说明->text() != said) 驯兽说明->set_text(said);
  }

  void tell_time_left() {
    if (!剩余时间显示) return;
    const float left = 坐骑通用脚本 && 坐骑通用脚本->是否可以输入驯兽师按键 ? 坐骑通用脚本->驯化输入计时器 : 0;
    const std::string said =
        left > 0 ? fmt::format(fmt::runtime(translate("驯兽剩余时间")), to_text(std::ceil(left))) : std::string();
    if (剩余时间显示->text() != said) 剩余时间显示->set_text(said);
  }
};
COMPONENT_OF(驯兽师页面, Page, 驯兽师按键, 驯兽师开始时间显示, 驯兽说明, 剩余时间显示, 开始游戏时间, 点击左右按键,
             点击上下按键);

}  // namespace ink
