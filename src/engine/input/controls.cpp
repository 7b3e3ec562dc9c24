/*
 * Lists every control that can be bound and translates between binding paths, display names and
 * device codes. The tables of rows are expanded once into all_controls(), and a control's position
 * in that list is its bit in every ControlSet. From it list_paths() builds a second table, which
 * adds paths that stand for several controls or for none. Both tables are built on first use and
 * then stay unchanged. An unknown path gives an empty name and an empty set, which callers use as
 * their test for validity.
 */
#include "engine/input/controls.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/dispatcher.h"

namespace ink {
namespace {

// `code` is a scancode, a button number or an axis_code(), depending on the table, so it means
// something only together with a device. `path` lacks the device's prefix, which list_controls()
// puts in front.
struct Row {
  int code;
  const char* path;
  const char* name;
};

// Keys go by their place on the keyboard, so that W A S D lie together on every layout.
constexpr Row kNamedKeys[] = {
    {SDL_SCANCODE_SPACE, "space", "Space"},
    {SDL_SCANCODE_RETURN, "enter", "Enter"},
    {SDL_SCANCODE_ESCAPE, "escape", "Escape"},
    {SDL_SCANCODE_TAB, "tab", "Tab"},
    {SDL_SCANCODE_BACKSPACE, "backspace", "Backspace"},
    {SDL_SCANCODE_UP, "upArrow", "Up Arrow"},
    {SDL_SCANCODE_DOWN, "downArrow", "Down Arrow"},
    {SDL_SCANCODE_LEFT, "leftArrow", "Left Arrow"},
    {SDL_SCANCODE_RIGHT, "rightArrow", "Right Arrow"},
    {SDL_SCANCODE_LSHIFT, "leftShift", "Left Shift"},
    {SDL_SCANCODE_RSHIFT, "rightShift", "Right Shift"},
    {SDL_SCANCODE_LCTRL, "leftCtrl", "Left Ctrl"},
    {SDL_SCANCODE_RCTRL, "rightCtrl", "Right Ctrl"},
    {SDL_SCANCODE_LALT, "leftAlt", "Left Alt"},
    {SDL_SCANCODE_RALT, "rightAlt", "Right Alt"},
    {SDL_SCANCODE_CAPSLOCK, "capsLock", "Caps Lock"},
    {SDL_SCANCODE_INSERT, "insert", "Insert"},
    {SDL_SCANCODE_DELETE, "delete", "Delete"},
    {SDL_SCANCODE_HOME, "home", "Home"},
    {SDL_SCANCODE_END, "end", "End"},
    {SDL_SCANCODE_PAGEUP, "pageUp", "Page Up"},
    {SDL_SCANCODE_PAGEDOWN, "pageDown", "Page Down"},
    {SDL_SCANCODE_GRAVE, "grave", "`"},
    {SDL_SCANCODE_MINUS, "minus", "-"},
    {SDL_SCANCODE_EQUALS, "equals", "="},
    {SDL_SCANCODE_LEFTBRACKET, "leftBracket", "["},
    {SDL_SCANCODE_RIGHTBRACKET, "rightBracket", "]"},
    {SDL_SCANCODE_BACKSLASH, "backslash", "\\"},
    {SDL_SCANCODE_SEMICOLON, "semicolon", ";"},
    {SDL_SCANCODE_APOSTROPHE, "apostrophe", "'"},
    {SDL_SCANCODE_COMMA, "comma", ","},
    {SDL_SCANCODE_PERIOD, "period", "."},
    {SDL_SCANCODE_SLASH, "slash", "/"},
    {SDL_SCANCODE_KP_ENTER, "keypadEnter", "Keypad Enter"},
    {SDL_SCANCODE_KP_PLUS, "keypadPlus", "Keypad +"},
    {SDL_SCANCODE_KP_MINUS, "keypadMinus", "Keypad -"},
    {SDL_SCANCODE_KP_MULTIPLY, "keypadMultiply", "Keypad *"},
    {SDL_SCANCODE_KP_DIVIDE, "keypadDivide", "Keypad /"},
    {SDL_SCANCODE_KP_PERIOD, "keypadPeriod", "Keypad ."},
};

// These are SDL's button numbers, which start at 1.
constexpr Row kMouseButtons[] = {
    {SDL_BUTTON_LEFT, "leftButton", "Left Button"},
    {SDL_BUTTON_RIGHT, "rightButton", "Right Button"},
    {SDL_BUTTON_MIDDLE, "middleButton", "Middle Button"},
    {SDL_BUTTON_X1, "button4", "Mouse 4"},
    {SDL_BUTTON_X2, "button5", "Mouse 5"},
};

// Buttons and axis directions share the one `code` column. A stick's axis appears twice, once for
// each direction, and a trigger once, as it only moves one way from rest. SDL's vertical axes grow
// downwards, so up is -1.
constexpr Row kGamepadControls[] = {
    {SDL_CONTROLLER_BUTTON_A, "buttonSouth", "Button South"},
    {SDL_CONTROLLER_BUTTON_B, "buttonEast", "Button East"},
    {SDL_CONTROLLER_BUTTON_X, "buttonWest", "Button West"},
    {SDL_CONTROLLER_BUTTON_Y, "buttonNorth", "Button North"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder", "Left Shoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder", "Right Shoulder"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftStickButton", "Left Stick Button"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightStickButton", "Right Stick Button"},
    {SDL_CONTROLLER_BUTTON_START, "start", "Start"},
    {SDL_CONTROLLER_BUTTON_BACK, "select", "Select"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up", "D-Pad/Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad/down", "D-Pad/Down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad/left", "D-Pad/Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad/right", "D-Pad/Right"},
    {axis_code(SDL_CONTROLLER_AXIS_TRIGGERLEFT, +1), "leftTrigger", "Left Trigger"},
    {axis_code(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, +1), "rightTrigger", "Right Trigger"},
    {axis_code(SDL_CONTROLLER_AXIS_LEFTY, -1), "leftStick/up", "Left Stick/Up"},
    {axis_code(SDL_CONTROLLER_AXIS_LEFTY, +1), "leftStick/down", "Left Stick/Down"},
    {axis_code(SDL_CONTROLLER_AXIS_LEFTX, -1), "leftStick/left", "Left Stick/Left"},
    {axis_code(SDL_CONTROLLER_AXIS_LEFTX, +1), "leftStick/right", "Left Stick/Right"},
    {axis_code(SDL_CONTROLLER_AXIS_RIGHTY, -1), "rightStick/up", "Right Stick/Up"},
    {axis_code(SDL_CONTROLLER_AXIS_RIGHTY, +1), "rightStick/down", "Right Stick/Down"},
    {axis_code(SDL_CONTROLLER_AXIS_RIGHTX, -1), "rightStick/left", "Right Stick/Left"},
    {axis_code(SDL_CONTROLLER_AXIS_RIGHTX, +1), "rightStick/right", "Right Stick/Right"},
};

// A plain joystick has no named axes in SDL, only numbers: here 0 is read as horizontal and 1 as
// vertical.
constexpr Row kJoystickControls[] = {
    {axis_code(1, -1), "stick/up", "Stick/Up"},
    {axis_code(1, +1), "stick/down", "Stick/Down"},
    {axis_code(0, -1), "stick/left", "Stick/Left"},
    {axis_code(0, +1), "stick/right", "Stick/Right"},
};

constexpr std::string_view kAnyKeyPath = "<Keyboard>/anyKey";

// `key` and `button` are display names, not paths: they must match a `name` in the tables above
// letter for letter, or find_control() returns -1, which is no valid position.
struct Usage {
  std::string_view path, name, key, button;
};
constexpr Usage kUsages[] = {
    {"*/{Submit}", "Submit", "Enter", "Button South"},
    {"*/{Cancel}", "Cancel", "Escape", "Button East"},
};

// The order of the additions decides each control's position, and with it which one the
// find_control() functions return if several match.
std::vector<Control> list_controls() {
  std::vector<Control> controls;
  const auto add_key = [&](int code, const std::string& path, const std::string& name) {
    controls.push_back({Device::keyboard, "<Keyboard>/" + path, name, code});
  };
  // SDL numbers the letter keys in one run from A to Z. The braces build a string of one
  // character.
  for (int i = 0; i < 26; ++i) add_key(SDL_SCANCODE_A + i, {char('a' + i)}, {char('A' + i)});
  for (int i = 0; i < 10; ++i) {
    // SDL places 0 after 9, on the keypad as well: i = 0 gives "1", and i = 9 gives 10 % 10, "0".
    const std::string digit = std::to_string((i + 1) % 10);
    add_key(SDL_SCANCODE_1 + i, digit, digit);
    add_key(SDL_SCANCODE_KP_1 + i, "keypad" + digit, "Keypad " + digit);
  }
  for (int i = 1; i <= 12; ++i) add_key(SDL_SCANCODE_F1 + i - 1, fmt::format("f{}", i), fmt::format("F{}", i));

  const auto add = [&](Device device, const std::string& prefix, std::span<const Row> rows) {
    for (const Row& row : rows) controls.push_back({device, prefix + row.path, row.name, row.code});
  };
  add(Device::keyboard, "<Keyboard>/", kNamedKeys);
  add(Device::mouse, "<Mouse>/", kMouseButtons);
  add(Device::gamepad, "<Gamepad>/", kGamepadControls);
  add(Device::joystick, "<Joystick>/", kJoystickControls);
  return controls;
}

// Gives a position in all_controls(), or -1 when nothing passes the test. Callers must check for
// -1 before using it as an index.
template <class Test>
int index_where(Test test) {
  const auto found = std::ranges::find_if(all_controls(), test);
  return found == all_controls().end() ? -1 : static_cast<int>(found - all_controls().begin());
}

// An empty name marks an unknown path. A known path may still have no controls, as the pointer's
// position does.
struct Meaning {
  std::string name;
  ControlSet controls;
};

// Runs while the table in meaning_of() is being initialised, so nothing called from here may look
// up a path; find_control() is fine, since it reads only all_controls().
StringMap<Meaning> list_paths() {
  StringMap<Meaning> paths;
  Meaning any_key{"Any Key", {}};
  for (size_t i = 0; const Control& control : all_controls()) {
    // Every keyboard control joins the "any key" set. `i` is moved on only in the next line, after
    // both uses.
    any_key.controls.set(i, control.device == Device::keyboard);
    paths[control.path] = {control.name, ControlSet().set(i++)};
  }
  paths.emplace(kAnyKeyPath, any_key);
  // Has a name so that descriptions may use it, but no controls, because a position cannot be
  // pressed.
  paths.emplace(kPointerPath, Meaning{"Position", {}});
  for (const Usage& usage : kUsages) {
    // Either control will do: Submit holds both Enter and Button South. Names are compared whole,
    // so "Keypad Enter" is not taken for "Enter".
    paths.emplace(usage.path, Meaning{std::string(usage.name),
                                      ControlSet().set(find_control(usage.key)).set(find_control(usage.button))});
  }
  return paths;
}

// Returns a copy, so the shared table cannot be changed through it. The lookup needs no temporary
// string, thanks to StringMap.
Meaning meaning_of(std::string_view path) {
  static const StringMap<Meaning> paths = list_paths();
  const auto found = paths.find(path);
  return found == paths.end() ? Meaning{} : found->second;
}

}  // namespace

// Built on the first call and never changed afterwards, so positions and references into it stay
// valid while the game runs.
const std::vector<Control>& all_controls() {
  static const std::vector<Control> controls = list_controls();
  return controls;
}

int find_control(std::string_view name) {
  return index_where([&](const Control& control) { return control.name == name; });
}

// The device has to match as well, because codes repeat between devices: 1 is both the left mouse
// button and the gamepad's east button.
int find_control(Device device, int code) {
  return index_where([&](const Control& control) { return control.device == device && control.code == code; });
}

// An empty set can mean an unknown path or one without controls; name_of_path() tells the two
// apart.
ControlSet controls_at(std::string_view path) { return meaning_of(path).controls; }

std::string name_of_path(std::string_view path) { return meaning_of(path).name; }

}  // namespace ink
