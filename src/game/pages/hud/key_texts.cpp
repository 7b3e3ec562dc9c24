// What the player reads for the name of a key.
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "game/controls/rebinding_controller.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_common.h"

namespace ink {
namespace {

// One without a glyph is shown by its `键位_` term on a PlayStation pad as well.
struct PadControl {
  std::string_view name;
  /// What the PlayStation pad prints on it, or the term that names it there.
  std::string_view playstation_glyph = {};
};

// clang-format off
constexpr PadControl 全部手柄按键[] = {
    {"Button South", "X"}, {"Button East", "O"}, {"Button West", "口"}, {"Button North", "|>"},
    {"Left Shoulder", "L1"}, {"Right Shoulder", "R1"},
    {"Left Trigger", "L2"}, {"Right Trigger", "R2"}, {"leftTriggerButton", "L2"}, {"rightTriggerButton", "R2"},
    {"Start", "键位_Start_PS"}, {"Select", "键位_Select_PS"},
    {"D-Pad/Up"}, {"D-Pad/Down"}, {"D-Pad/Left"}, {"D-Pad/Right"},
    {"Left Stick"}, {"Left Stick Button"}, {"Left Stick/X"}, {"Left Stick/Y"},
    {"Left Stick/Up"}, {"Left Stick/Down"}, {"Left Stick/Left"}, {"Left Stick/Right"},
    {"Right Stick"}, {"Right Stick Button"}, {"Right Stick/X"}, {"Right Stick/Y"},
    {"Right Stick/Up"}, {"Right Stick/Down"}, {"Right Stick/Left"}, {"Right Stick/Right"},
};
// clang-format on

const PadControl* find_pad_control(std::string_view name) {
  // The match is exact, case included. The table is static, so the pointer stays valid.
  const PadControl* found = std::ranges::find(全部手柄按键, name, &PadControl::name);
  return found == std::end(全部手柄按键) ? nullptr : found;
}

bool is_translated_key(std::string_view name) {
  return is_one_of(name, {"Left Button", "Space", "Right Button", "Middle Button", "Up Arrow", "Down Arrow",
                          "Left Arrow", "Right Arrow", "Escape"});
}

}  // namespace

bool 常规功能::是否手柄按键(std::string_view 键名) { return find_pad_control(键名) != nullptr; }

// Tries the PlayStation glyph, then the `键位_` term, then the bare name. "Button South" gives
// "键位_Button South" translated on another pad, while "Q", which is in neither list, stays "Q".
std::string 常规功能::按键文本显示(std::string_view 键名) {
  const PadControl* pad = find_pad_control(键名);
  if (pad && UI界面通用::是否是PS手柄 && !pad->playstation_glyph.empty()) {
    const std::string_view glyph = pad->playstation_glyph;
    // A glyph that is the key of a term is translated; any other is shown as it is written.
    return has_term(glyph) ? translate(glyph) : std::string(glyph);
  }
  return pad || is_translated_key(键名) ? translate(fmt::format("键位_{}", 键名)) : std::string(键名);
}

// Stores finished texts, so a new binding or another kind of pad shows in them only after this
// runs again.
void 常规功能::传递脚本(const RebingdingController& 控制器) {
  // Binding 0 of an action fills the keyboard's text and binding 1 the pad's, in the order of the
  // fields of `KeyTexts`.
  const auto named = [&控制器](std::string_view action) -> KeyTexts {
    return {按键文本显示(控制器.OnGetBindNameOfAction(action, 0)),
            按键文本显示(控制器.OnGetBindNameOfAction(action, 1))};
  };
  交互 = named("确认");
  键位购买 = named("购买_灵性");
  键位赊账 = named("购买_赊账");
}

// Replaces these three pairs only; the keys of the fixed skills stay as they are.
void 常规功能::刷新角色键位(KeyTexts 技能键, KeyTexts 召唤神兽键, KeyTexts 使用血瓶键) {
  键位技能 = std::move(技能键);
  键位召唤神兽 = std::move(召唤神兽键);
  键位使用血瓶 = std::move(使用血瓶键);
}

}  // namespace ink
