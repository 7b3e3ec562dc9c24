// Every key, button and stick direction that can be bound.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

enum class Device { none, keyboard, mouse, gamepad, joystick };

struct Control {
  Device device;
  /// As bindings write it: "<Gamepad>/buttonSouth".
  std::string path;
  /// As players and scripts know it: "Button South".
  std::string name;
  /// The device's own number for it.
  int code;
};

/// Elsewhere a control is its index in this list.
const std::vector<Control>& all_controls();
/// -1 when there is none.
int find_control(std::string_view name);
int find_control(Device device, int code);

using ControlSet = std::bitset<192>;
/// Empty for an unknown path. "<Keyboard>/anyKey", "*/{Submit}" and "*/{Cancel}" stand for several.
ControlSet controls_at(std::string_view path);
/// Empty for an unknown path.
std::string name_of_path(std::string_view path);

/// Bound like a control, but never pressed.
inline constexpr std::string_view kPointerPath = "<Mouse>/position";

}  // namespace ink
