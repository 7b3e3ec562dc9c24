/*
 * Turns SDL events and scripted input into control changes and pointer events, and queues them all
 * on the InputDispatcher, so nothing takes effect before the next dispatch. Pad buttons and axes
 * pass through move_pad_control(), which drops repeated values; mouse, fingers and scripted clicks
 * pass through send_pointer(), which also works the left button's control. Pads, finger slots, the
 * last mouse position and the wanted rumble live in one Devices per game. A pad has to be plugged
 * in first: events from an id without an entry are dropped.
 */
#include "engine/input/devices.h"

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/core/per_game.h"
#include "engine/input/dispatcher.h"
#include "engine/render/screen.h"

namespace ink {
namespace {

// Along each axis: nothing below the first, and exactly 1 beyond the second.
constexpr float kDeadZone = 0.2f;
constexpr float kSaturation = 0.85f;
// SDL wants a duration. No rumble of the game's lasts this long unless its end is held up by a pause.
constexpr Uint32 kLongestRumbleMs = 2000;
// Scripted pads keep this id as well, since SDL knows nothing of them.
constexpr SDL_JoystickID kNoPad = -1;

struct Pad {
  SDL_JoystickID id = kNoPad;
  Device device = Device::gamepad;
  PadFamily family = PadFamily::xbox;
  /// By control. An idle pad's jitter then never undoes what another pad holds.
  std::map<int, float> values = {};
};

// Pads are kept by number: SDL closes them itself when it quits.
struct Devices {
  std::vector<Pad> pads;
  // The gamepad that rumbles: the one plugged in or pushed last. The id may outlive its pad; SDL
  // then finds no controller for it and run_motors() does nothing.
  SDL_JoystickID last_pad = kNoPad;
  Rumble rumble;
  Vec2 mouse{};
  /// A finger's place in this list, plus one, is its pointer number.
  std::vector<std::optional<SDL_FingerID>> fingers;
};
Devices& devices() { return per_game<Devices>(); }

int left_button() { return find_control(Device::mouse, SDL_BUTTON_LEFT); }

// SDL reports an opened gamepad's sticks as raw joystick axes too. Asking for the kind as well as
// the id drops those doubles. The pointer holds only until a pad is added or removed.
Pad* find_pad(SDL_JoystickID id, Device device) {
  const auto found = std::ranges::find(devices().pads, id, &Pad::id);
  return found != devices().pads.end() && found->device == device ? &*found : nullptr;
}

PadFamily family_of(SDL_GameController* pad) {
  switch (SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return PadFamily::playstation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadFamily::nintendo;
    default: return PadFamily::xbox;
  }
}

void plug_in(int index) {
  // Buttons go by their place: "Button South" is the lowest one, whatever is printed on it.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // The index is good only for opening the device. Later events carry the instance id, so that is
  // what gets stored.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
  // A second entry for the same device would stay behind, because unplug() erases only one.
  if (std::ranges::count(devices().pads, id, &Pad::id) > 0) return;
  if (SDL_IsGameController(index)) {
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (!pad) return;
    devices().pads.push_back({id, Device::gamepad, family_of(pad)});
    devices().last_pad = id;
  } else if (SDL_JoystickOpen(index)) {
    devices().pads.push_back({id, Device::joystick});
  }
}

// No more events will come from this pad, so whatever it still holds is queued back to 0;
// otherwise those controls would stay down. The entry is erased last, as its values and kind are
// read before that.
void unplug(SDL_JoystickID id) {
  const auto pad = std::ranges::find(devices().pads, id, &Pad::id);
  if (pad == devices().pads.end()) return;
  for (const auto& [control, value] : pad->values) {
    if (value > 0) InputDispatcher::get().queue(control, 0);
  }
  if (pad->device == Device::gamepad) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  } else {
    SDL_JoystickClose(SDL_JoystickFromInstanceID(id));
  }
  devices().pads.erase(pad);
}

void run_motors(Rumble speeds) {
  if (devices().last_pad == kNoPad) return;
  // Clamping comes first so that the cast cannot overflow: 1 gives 65535, and so does 2, while -1
  // gives 0.
  const auto motor = [](float speed) { return static_cast<Uint16>(to_int(std::clamp(speed, 0.0f, 1.0f) * 0xffff)); };
  if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(devices().last_pad)) {
    SDL_GameControllerRumble(pad, motor(speeds.low), motor(speeds.high), kLongestRumbleMs);
  }
}

void move_pad_control(Pad* pad, int code, float value) {
  if (!pad) return;
  const int control = find_control(pad->device, code);
  // A control not seen before starts at 0 in the map, so a first report of 0 is dropped as well.
  if (std::exchange(pad->values[control], value) == value) return;
  InputDispatcher::get().queue(control, value);
  if (pad->device == Device::gamepad && value > 0 && pad->id != devices().last_pad) {
    // The old pad is stopped while last_pad still names it. After the switch this call would reach
    // the new pad and leave the old one running.
    run_motors({});
    devices().last_pad = pad->id;
  }
}

// Each axis is two controls, one for each direction. At -16384 on axis 0, code 101 is set to 0 and
// code 100 to (0.5 - 0.2) / 0.65, about 0.46. The opposite half is cleared first, so a stick flung
// across never holds both directions.
void move_pad_axis(Pad* pad, int axis, Sint16 position) {
  const int sign = position < 0 ? -1 : 1;
  const float push = std::abs(static_cast<float>(position)) / SDL_JOYSTICK_AXIS_MAX;
  move_pad_control(pad, axis_code(axis, -sign), 0);
  move_pad_control(pad, axis_code(axis, sign), std::clamp((push - kDeadZone) / (kSaturation - kDeadZone), 0.0f, 1.0f));
}

// In a 1280 x 720 window the scale is 2/3, so the top right corner (1280, 0) becomes (960, 540).
// Where the window has another shape, points in the bars land outside the canvas. A window without
// width or height gives the origin instead of a division by zero.
Vec2 to_canvas(Vec2 point, Vec2 window_size) {
  const float scale = std::min(window_size.x / kScreenSize.x, window_size.y / kScreenSize.y);
  return scale > 0 ? (point - window_size * 0.5f) * Vec2(1, -1) / scale : Vec2();
}

void handle_mouse_button(const SDL_MouseButtonEvent& event, Vec2 window_size) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) {
    // The left button's control is not queued here, because send_pointer() does that itself.
    send_pointer({down ? PointerEvent::Kind::press : PointerEvent::Kind::release, kMousePointer,
                  to_canvas(Vec2(event.x, event.y), window_size)});
  } else {
    InputDispatcher::get().queue(find_control(Device::mouse, event.button), down);
  }
}

// A press takes the first free slot, or a new one at the end, and keeps it until release. If
// fingers 1 and 2 are down and 1 lifts, the next to land becomes 1 while 2 keeps its number. Moves
// and releases of a finger without a slot are ignored.
void handle_finger(const SDL_TouchFingerEvent& event, PointerEvent::Kind kind, Vec2 window_size) {
  auto& fingers = devices().fingers;
  auto finger = std::find(fingers.begin(), fingers.end(), event.fingerId);
  if (finger == fingers.end()) {
    if (kind != PointerEvent::Kind::press) return;
    finger = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (finger == fingers.end()) finger = fingers.emplace(finger);
  }
  *finger = event.fingerId;
  // Only the slot's content is cleared. The slot itself stays, so the number worked out below is
  // still right and the other fingers keep theirs.
  if (kind == PointerEvent::Kind::release) finger->reset();
  send_pointer({kind, 1 + static_cast<int>(finger - fingers.begin()),
                to_canvas(Vec2(event.x, event.y) * window_size, window_size)});
}

}  // namespace

void handle_device_event(const SDL_Event& event, Vec2 window_size) {
  using enum PointerEvent::Kind;
  InputDispatcher& input = InputDispatcher::get();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key that is held is already down; the system's repeats add nothing.
      if (event.key.repeat) return;
      return input.queue(find_control(Device::keyboard, event.key.keysym.scancode), event.type == SDL_KEYDOWN);

    // SDL also reports the first finger as a mouse.
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return send_pointer({move, kMousePointer, to_canvas(Vec2(event.motion.x, event.motion.y), window_size)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      return handle_mouse_button(event.button, window_size);
    // The scroll is placed where the mouse was last seen.
    case SDL_MOUSEWHEEL: return send_pointer({scroll, kMousePointer, devices().mouse, event.wheel.preciseY});

    case SDL_FINGERDOWN: return handle_finger(event.tfinger, press, window_size);
    case SDL_FINGERMOTION: return handle_finger(event.tfinger, move, window_size);
    case SDL_FINGERUP: return handle_finger(event.tfinger, release, window_size);

    // Here `which` is a device index, but on removal it is an instance id.
    case SDL_JOYDEVICEADDED: return plug_in(event.jdevice.which);
    case SDL_JOYDEVICEREMOVED: return unplug(event.jdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return move_pad_control(find_pad(event.cbutton.which, Device::gamepad), event.cbutton.button,
                              event.cbutton.state == SDL_PRESSED);
    case SDL_CONTROLLERAXISMOTION:
      return move_pad_axis(find_pad(event.caxis.which, Device::gamepad), event.caxis.axis, event.caxis.value);
    case SDL_JOYAXISMOTION:
      return move_pad_axis(find_pad(event.jaxis.which, Device::joystick), event.jaxis.axis, event.jaxis.value);
  }
}

void send_pointer(const PointerEvent& event) {
  InputDispatcher& input = InputDispatcher::get();
  // The pointer event goes ahead of the button, so that an action started by the click already
  // finds the new pointer_position().
  input.queue(event);
  if (event.pointer != kMousePointer) return;
  devices().mouse = event.position;
  if (event.kind == PointerEvent::Kind::press) input.queue(left_button(), 1);
  if (event.kind == PointerEvent::Kind::release) input.queue(left_button(), 0);
}

void click_at(Vec2 position) {
  using enum PointerEvent::Kind;
  for (const auto kind : {move, press, release}) send_pointer({kind, kMousePointer, position});
}

bool press_control(std::string_view name, float amount) {
  const int control = find_control(name);
  // The left button needs a pointer event too, at the mouse's last place. It has no halfway: an
  // amount above 0 is a full press. An unknown name gives -1, which queue() ignores.
  if (control == left_button()) {
    send_pointer(
        {amount > 0 ? PointerEvent::Kind::press : PointerEvent::Kind::release, kMousePointer, devices().mouse});
  } else {
    InputDispatcher::get().queue(control, amount);
  }
  return control >= 0;
}

bool release_control(std::string_view name) { return press_control(name, 0); }

std::vector<std::string> control_names() {
  std::vector<std::string> names;
  for (const Control& control : all_controls()) names.push_back(control.name);
  return names;
}

std::vector<PadFamily> connected_pads() {
  std::vector<PadFamily> families;
  for (const Pad& pad : devices().pads) {
    if (pad.device == Device::gamepad) families.push_back(pad.family);
  }
  return families;
}

// It shows up in connected_pads() but never becomes last_pad, so rumble does not go to it.
void connect_scripted_pad(PadFamily family) { devices().pads.push_back({.family = family}); }

void set_rumble(Rumble speeds) {
  // Kept as given, even with no pad to run, so rumble() returns what was asked for.
  devices().rumble = speeds;
  run_motors(speeds);
}

Rumble rumble() { return devices().rumble; }

}  // namespace ink
