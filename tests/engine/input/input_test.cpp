/*
 * Presses controls by name or through SDL events, runs a frame, and compares the callbacks that
 * were heard with a short string such as "+jump-jump". Presses reach the actions when a frame
 * runs, so tests can queue several before one. The fixture enables only the "play" map of its own
 * set; "menu" and further sets stay silent until a test enables them.
 */
#include <SDL.h>

#include "engine/content/library.h"
#include "engine/input/actions.h"
#include "engine/input/devices.h"
#include "engine/input/pointer.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::ElementsAre;

// Space is bound in both maps, so one press can start both jump and accept. The `typo` set names a
// key that does not exist.
constexpr std::string_view kDescription = R"(
test:
  play:
    jump: [<Keyboard>/space, <Gamepad>/buttonSouth]
    fire: [<Mouse>/leftButton]
    move:
      - [<Keyboard>/w, <Keyboard>/s, <Keyboard>/a, <Keyboard>/d]
      - [<Gamepad>/leftStick/up, <Gamepad>/leftStick/down, <Gamepad>/leftStick/left, <Gamepad>/leftStick/right]
  menu:
    accept: [<Keyboard>/space, "*/{Submit}"]
typo:
  play:
    jump: [<Keyboard>/spcae]
)";

class Input : public EngineTest {
 protected:
  Input() {
    add_entries("input", kDescription);
    set = make_set("");
    set->map("play").enable();
  }

  /// Its actions write "+name" to `heard` when started, and "-name" when cancelled.
  std::unique_ptr<ActionSet> make_set(const std::string& prefix) {
    // The callbacks copy the prefix and name, which are gone once this returns, but reach `heard`
    // through `this`.
    auto made = std::make_unique<ActionSet>("test");
    for (const char* name : {"jump", "fire", "move", "accept"}) {
      made->find(name)->started.subscribe(&listener, [=, this] { heard += "+" + prefix + name; });
      made->find(name)->cancelled.subscribe(&listener, [=, this] { heard += "-" + prefix + name; });
    }
    return made;
  }
  InputAction& action(std::string_view name) { return *set->find(name); }
  // Empties `heard` as it returns it, so each expectation sees only what came since the last call.
  std::string frame() {
    run_frames(1);
    return std::exchange(heard, "");
  }
  std::string press(std::string_view control, float amount = 1) {
    EXPECT_TRUE(press_control(control, amount));
    return frame();
  }
  std::string release(std::string_view control) { return press(control, 0); }

  Tracked listener;
  std::string heard;
  // Declared last and so destroyed first, while the listener and string its callbacks use still
  // exist.
  std::unique_ptr<ActionSet> set;
};

TEST_F(Input, AnActionIsHeldFromItsFirstControlDownToItsLastUp) {
  action("jump").performed.subscribe(&listener, [&] { heard += "!"; });
  EXPECT_EQ(press("Space"), "+jump!");
  EXPECT_EQ(action("jump").active_device(), Device::keyboard);
  // A second control on an action already held starts nothing, and letting go of the first does
  // not end it.
  EXPECT_EQ(press("Button South"), "");
  EXPECT_EQ(release("Space"), "");
  EXPECT_EQ(release("Button South"), "-jump");

  // Starting needs more than staying held: 0.4 is too little to start, 0.6 starts, 0.45 still
  // holds, and 0.1 lets go.
  for (const auto& [amount, expected] :
       {std::pair{0.4f, ""}, {0.6f, "+move"}, {0.45f, ""}, {0.6f, ""}, {0.1f, "-move"}}) {
    EXPECT_EQ(press("Left Stick/Up", amount), expected) << amount;
  }
}

TEST_F(Input, OnePressReachesEveryEnabledInstanceOldestFirst) {
  const auto second = make_set("2"), unheard = make_set("3");
  second->enable();
  EXPECT_EQ(press("Space"), "+jump+2jump+2accept");
  second->map("play").disable();
  // Disabling a map cancels what it held, while accept in the menu map of the same set goes on.
  EXPECT_EQ(frame(), "-2jump");
  EXPECT_TRUE(set->map("play").enabled());
}

TEST_F(Input, CallbacksMaySwitchMapsAndDestroyInstances) {
  auto second = make_set("2"), third = make_set("3");
  second->enable();
  third->enable();
  // Runs in the middle of handing out the Space press. The second set is disabled and the third
  // destroyed before their turn, so neither hears it. The menu maps enabled here find Space
  // already down and do not start accept; a fresh press of Enter does.
  action("jump").started.subscribe(&listener, [&] {
    set->map("menu").enable();
    second->disable();
    second->map("menu").enable();
    third.reset();
  });
  EXPECT_EQ(press("Space"), "+jump");
  EXPECT_EQ(release("Space"), "-jump");
  EXPECT_EQ(press("Enter"), "+accept+2accept");
}

TEST_F(Input, AMapEnabledUnderAHeldKeyReadsItButStartsNothing) {
  set->disable();
  press("D");
  EXPECT_EQ(action("move").vector(), Vec2(0, 0));
  set->enable();
  EXPECT_EQ(frame(), "");
  EXPECT_EQ(action("move").vector(), Vec2(1, 0));
  press("S");
  // Right and down together are scaled to length 1, so each part is 1 / √2, about 0.707.
  EXPECT_NEAR(action("move").vector().x, 0.707f, 1e-3f);
  EXPECT_NEAR(action("move").vector().y, -0.707f, 1e-3f);
}

TEST_F(Input, TapsShorterThanAFrameAreEachSeenForOne) {
  // Down, up, down and up all arrive before one frame. The first frame shows the first press, the
  // second its release and the next press, the third the last release, so no tap is lost.
  for (const float amount : {1, 0, 1, 0}) press_control("A", amount);
  EXPECT_EQ(frame(), "+move");
  EXPECT_EQ(action("move").vector(), Vec2(-1, 0));
  EXPECT_EQ(frame(), "-move+move");
  EXPECT_EQ(frame(), "-move");
}

TEST_F(Input, RebindingSwallowsThePressThatItCaptures) {
  int done = 0;
  action("jump").rebind(0, &listener, [&] { ++done; });
  run(0.5f);
  // The captured press reaches neither fire, which is bound to the same button, nor the pointer
  // events.
  EXPECT_EQ(press("Left Button"), "");
  EXPECT_TRUE(pointer_events().empty());
  // The rebinding is not finished in the frame that captures the press, but a short while later.
  EXPECT_EQ(done, 0);
  run(0.15f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(action("jump").binding_name(0), "Left Button");
  // The release of the captured press is silent as well, and Space no longer jumps.
  EXPECT_EQ(release("Left Button") + press("Space"), "");
  EXPECT_EQ(press("Left Button"), "+jump+fire");
}

TEST_F(Input, ARebindingEndsUnfinishedWithItsOwner) {
  // The temporary owner is destroyed at the end of this statement, so the rebinding is over before
  // W is pressed and W moves as usual.
  action("jump").rebind(0, std::make_unique<Tracked>().get(), [] { FAIL(); });
  EXPECT_EQ(press("W"), "+move");
  run(0.2f);
  EXPECT_EQ(action("jump").binding_name(0), "Space");
}

TEST_F(Input, LoadedOverridesReplaceAllOthersAndSurviveNonsense) {
  action("move").override_binding(1, "<Keyboard>/upArrow");
  const auto other = make_set("2");
  other->find("jump")->override_binding(0, "<Keyboard>/k");
  // The saved text says nothing of jump, so the other set's own override of it is dropped rather
  // than merged.
  other->load_overrides(set->save_overrides());
  EXPECT_EQ(other->find("move")->binding_name(1), "Up Arrow");
  EXPECT_EQ(other->find("jump")->binding_name(0), "Space");

  // One unknown device spoils the whole text: the valid override of play/move/0 is not kept, nor
  // are those loaded just before.
  for (const char* json :
       {"{torn", R"({"play/move/1": "<Harp>/c", "play/move/0": "<Keyboard>/k", "play/move/99": ""})"}) {
    set->load_overrides(other->save_overrides());
    set->load_overrides(json);
    EXPECT_EQ(set->save_overrides(), "{}") << json;
  }
}

TEST_F(Input, UnknownNamesAreRefusedAndKnownOnesAreUnique) {
  EXPECT_THROW(ActionSet("typo"), ContentError);
  EXPECT_FALSE(press_control("Any Key"));
  // A name used twice would be found at one index only and so fail at the other.
  for (int i = 0; const std::string& name : control_names()) EXPECT_EQ(find_control(name), i++) << name;
}

TEST_F(Input, KeysTheMouseAndFingersComeFromTheWindow) {
  // The 16:9 picture is 960 by 540 here, with bars of 130 above and below. The mouse at (0, 130)
  // is thus its top left corner, (-960, 540).
  const Vec2 tall_window{960, 800};
  const auto key = [&](Uint8 repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.repeat = repeat;
    event.key.keysym.scancode = SDL_SCANCODE_SPACE;
    handle_device_event(event, tall_window);
    return frame();
  };
  EXPECT_EQ(key(1), "");
  EXPECT_EQ(key(0), "+jump");

  // SDL also reports touches as a mouse. Those events must be dropped, as the finger events arrive
  // on their own.
  for (const Uint32 mouse : {0u, SDL_TOUCH_MOUSEID}) {
    SDL_Event event{};
    event.button = {SDL_MOUSEBUTTONDOWN, 0, 0, mouse, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 0, 130};
    handle_device_event(event, tall_window);
  }
  // Fingers get pointer numbers in the order they come down, whatever their SDL ids: 70 becomes 1
  // and 0 becomes 2.
  for (const auto& [type, finger] :
       {std::pair{SDL_FINGERDOWN, 70}, {SDL_FINGERDOWN, 0}, {SDL_FINGERUP, 70}, {SDL_FINGERMOTION, 0}}) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = 0.75f;
    event.tfinger.y = 0.5f;
    handle_device_event(event, tall_window);
  }
  EXPECT_EQ(frame(), "+fire");
  std::vector<int> pointers;
  for (const PointerEvent& event : pointer_events()) pointers.push_back(event.pointer);
  ASSERT_THAT(pointers, ElementsAre(kMousePointer, 1, 2, 1, 2));
  EXPECT_EQ(pointer_events().front().position, Vec2(-960, 540));
  // The finger at 0.75 of the width is at 720, which is 240 right of the middle; the picture is
  // shown at half size, so that makes 480.
  EXPECT_EQ(pointer_position(), Vec2(480, 0));
}

TEST_F(Input, AHotPluggedPadMovesRumblesAndLetsGoWhenPulledOut) {
  // SDL otherwise withholds joystick events while no window of the program has focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
  const auto pump = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) handle_device_event(event, {1920, 1080});
    return frame();
  };
  // Takes in the pads already plugged into this machine, so that the counts below are relative to
  // them.
  pump();
  const size_t real_pads = connected_pads().size();

  Uint16 motor = 0;
  SDL_VirtualJoystickDesc description{};
  description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  description.naxes = SDL_CONTROLLER_AXIS_MAX;
  description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  description.vendor_id = 0x054c;
  description.product_id = 0x0ce6;
  description.userdata = &motor;
  // Keeps the low-frequency speed, then returns 0, SDL's sign of success, through the comma
  // operator.
  description.Rumble = [](void* speed, Uint16 low, Uint16) { return *static_cast<Uint16*>(speed) = low, 0; };
  const int index = SDL_JoystickAttachVirtualEx(&description);
  pump();
  ASSERT_EQ(connected_pads().size(), real_pads + 1);
  EXPECT_EQ(connected_pads().back(), PadFamily::playstation);

  // Finds only a joystick that has been opened, so the frame that handles its arrival must come
  // first.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  const auto tilt = [&](Sint16 x, Sint16 y) {
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, y);
    pump();
    return action("move").vector();
  };
  // A tilt of about 0.15 of full travel is within the dead zone and reads as nothing.
  EXPECT_EQ(tilt(3000, -4000), Vec2(0, 0));
  // SDL's y axis points down, so -30000 is up. About 0.92 of the travel already reads as 1, and
  // the slight sideways tilt takes nothing from it.
  EXPECT_EQ(tilt(9000, -30000).y, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  EXPECT_EQ(pump(), "+jump");
  set_rumble({1, 1});
  EXPECT_EQ(motor, 0xffff);

  SDL_JoystickDetachVirtual(index);
  pump();
  // Pulling the pad out sends no release of its button or stick, yet both actions must end.
  EXPECT_FALSE(action("jump").held() || action("move").held());
  EXPECT_EQ(connected_pads().size(), real_pads);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace ink
