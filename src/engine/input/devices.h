// Where input enters, from real devices and from scripts alike. It takes effect in the next dispatch_input().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

union SDL_Event;

namespace ink {

/// For the window, once SDL_INIT_GAMECONTROLLER is up: give it every event. `window_size` is in the units of mouse
/// events; the canvas is taken to be centred in the window and as large as fits.
void handle_device_event(const SDL_Event& event, Vec2 window_size);

/// By name: "Space", "J", "Left Button", "Button South", "Left Stick/Up". False for an unknown one.
/// A control that is pressed and released at once still stays down for one frame.
bool press_control(std::string_view name, float amount = 1);
bool release_control(std::string_view name);
std::vector<std::string> control_names();

enum class PadFamily { xbox, playstation, nintendo };

/// The gamepads that are plugged in, oldest first.
std::vector<PadFamily> connected_pads();
/// Plugs in a pad that is not really there.
void connect_scripted_pad(PadFamily family);

struct Rumble {
  float low = 0, high = 0;
  bool operator==(const Rumble&) const = default;
};
/// Sets the motors of the pad used last, from 0 to 1, until they are set again.
void set_rumble(Rumble speeds);
Rumble rumble();

}  // namespace ink
