// A zone of the tutorial that shows, while the hero is in it, the key for what she should try there.
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/controls/player_input_system.h"
#include "game/hero/hero_controller.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_common.h"
#include "game/settings.h"

namespace ink {

// Entering picks what to show and leaving hides it all. The prompt box carries text for keyboard
// and gamepad, while touch play lights a frame for each wanted action instead. The switches may be
// combined, but all share one text, so what is written last is what shows.
class 新手引导操作提示 : public Component {
 public:
  /// With no switch set, it shows the text that it has.
  Handle<Object> 提示框;
  Handle<Text> 提示文本;
  bool 是否攻击 = false, 是否冲刺 = false, 是否使用血瓶 = false, 是否技能 = false, 是否跳跃 = false;
  bool 是否召唤神兽 = false, 是否爬墙 = false, 是否跳穿平台 = false;
  Handle<Object> 手游提示框_攻击, 手游提示框_冲刺, 手游提示框_使用血瓶, 手游提示框_技能, 手游提示框_跳跃;

  void on_trigger_enter(Object& other) override {
    if (!other.has_tag(标签::角色)) return;
    if (!settings().是否手游) 提示框->set_active(true);
    // A move's text opens the box on touch as well. With both moves set, the second text replaces
    // the first, and any keys gathered below replace either.
    if (是否跳穿平台) describe_move("跳穿平台");
    if (是否爬墙) describe_move("爬墙");
    // Each key that the zone wants on a line of its own.
    std::string keys;
    for (const KeyHint& hint : key_hints()) {
      if (!hint.wanted) continue;
      if (settings().是否手游) {
        set_active(hint.touch_frame, true);
        continue;
      }
      // The line break goes before every key but the first, so two wanted keys give two lines with
      // no blank one at the end.
      keys += fmt::format("{}{}", keys.empty() ? "" : "\n", name_key(hint, other.get<角色_通用操作>()->输入));
    }
    // Empty on touch or when no key is wanted; the text already there, the zone's own or a move's,
    // then stays.
    if (!keys.empty()) 提示文本->set_text(keys);
  }

  void on_trigger_exit(Object& other) override {
    if (other.has_tag(标签::角色)) hide_all();
  }

 private:
  struct KeyHint {
    bool wanted;
    Object* touch_frame;
    std::string_view word, action;
    /// The keyboard's binding is always the first.
    int gamepad_binding;
  };

  // Built afresh at each call from the present switches and frames. Row order is the order of the
  // lines, and summoning has no touch frame.
  std::vector<KeyHint> key_hints() const {
    return {{是否攻击, 手游提示框_攻击, "攻击", "攻击", 1},
            {是否冲刺, 手游提示框_冲刺, "冲刺", "位移", 2},
            {是否使用血瓶, 手游提示框_使用血瓶, "使用血瓶", "使用血瓶", 1},
            {是否技能, 手游提示框_技能, "技能", "技能1", 2},
            {是否跳跃, 手游提示框_跳跃, "跳跃", "跳跃", 1},
            {是否召唤神兽, nullptr, "召唤神兽", "技能2", 1}};
  }

  static std::string 返回提示文本(std::string_view word) { return translate(fmt::format("提示文本_{}", word)); }

  static std::string 获取键位(const PlayerInputSystem& input, std::string_view action, int binding) {
    const InputAction* found = input.FindAction(action);
    return found ? found->binding_name(binding) : "";
  }

  void describe_move(std::string_view word) {
    提示框->set_active(true);
    提示文本->set_text(返回提示文本(word));
  }

  // For the dash this reads binding 0 of "位移" on a keyboard and binding 2 on a gamepad.
  static std::string name_key(const KeyHint& hint, const PlayerInputSystem& input) {
    const std::string key = 获取键位(input, hint.action, UI界面通用::是否使用手柄操作 ? hint.gamepad_binding : 0);
    return fmt::format("[{}] {}", 常规功能::按键文本显示(key), 返回提示文本(hint.word));
  }

  // Goes through all rows, wanted or not, so nothing stays lit if a switch or the touch setting
  // changed while she was inside.
  void hide_all() {
    提示框->set_active(false);
    for (const KeyHint& hint : key_hints()) set_active(hint.touch_frame, false);
  }

  void on_enable() override { hide_all(); }
};

COMPONENT(新手引导操作提示, 提示框, 提示文本, 是否攻击, 是否冲刺, 是否使用血瓶, 是否技能, 是否跳跃, 是否召唤神兽,
          是否爬墙, 是否跳穿平台, 手游提示框_攻击, 手游提示框_冲刺, 手游提示框_使用血瓶, 手游提示框_技能,
          手游提示框_跳跃);

}  // namespace ink
