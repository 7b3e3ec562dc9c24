#include "engine/render/window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/describe.h"
#include "engine/content/library.h"
#include "engine/content/node.h"
#include "engine/core/platform.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::HasSubstr;

/// A window on the hidden display that SDL offers when it is named, or on none at all.
class Window : public EngineTest {
 protected:
  Window() : kept_driver_(value_of("SDL_VIDEODRIVER")), kept_display_(value_of("DISPLAY")) {
    // The game is made by the window's run in these tests.
    engine.reset();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  ~Window() override {
    restore("SDL_VIDEODRIVER", kept_driver_);
    restore("DISPLAY", kept_display_);
  }

  static void take_the_display_away() {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
  }

  /// Makes the fixture's game, or fails as broken content does.
  Engine& make_game(bool broken) {
    maker_ = std::this_thread::get_id();
    if (broken) throw ContentError("settings.yaml:3: broken");
    return engine.emplace(options);
  }

  std::thread::id maker_;

 private:
  static std::optional<std::string> value_of(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::optional<std::string> kept_driver_, kept_display_;
};

TEST_F(Window, TheGameIsMadeOnAnotherThreadWhileTheWindowOpensAndPlaysThere) {
  const WindowRun run = run_in_window([&]() -> Engine& { return make_game(false); }, {.seconds = 0.3});
  EXPECT_NE(maker_, std::this_thread::get_id());
  EXPECT_GT(run.frames_presented, 0);
  ASSERT_TRUE(engine.has_value());
  EXPECT_TRUE(engine->finish());
}

/// Sends the game on to another scene as soon as it is made, as a first scene that only leads to the home page does.
struct LeadsOn : Component {
  std::string to;
  void on_create() override { load_scene(to); }
};
COMPONENT(LeadsOn, to);

TEST_F(Window, TheFirstPictureIsOfTheSceneThatTheFirstScenesLeadTo) {
  int frames = 0;
  std::string shown;
  const WindowRun run = run_in_window(
      [&]() -> Engine& {
        make_game(false);
        add_entries("scenes",
                    "door: {children: {lead: {LeadsOn: {to: hall}}}}\nhall: {children: {lead: {LeadsOn: "
                    "{to: yard}}}}\nyard: {children: {stone: {}}}");
        load_scene("door");
        return *engine;
      },
      {.seconds = 5,
       .before_frame = [&] { ++frames; },
       .after_present =
           [&](const DrawList&) {
             if (shown.empty()) shown = fmt::format("{} after {} frames", scene_name(), frames);
             request_quit();
           }});
  EXPECT_EQ(shown, "yard after 3 frames");
  EXPECT_EQ(run.frames_presented, 1);
  EXPECT_TRUE(engine->finish());
}

/// Sends the game on to another scene after a few frames, as the loading cover does once it is down.
struct LeavesLater : Component {
  std::string to;
  int frames = 0;
  void on_frame() override {
    if (--frames == 0) load_scene(to);
  }
};
COMPONENT(LeavesLater, to, frames);

TEST_F(Window, TheFrameThatLoadsASceneShowsAgainWhatTheLastOneShowedAndTheNewSceneShowsInTheNext) {
  // What each present showed: the white square of the first scene, or the empty second.
  std::vector<std::string> shown;
  run_in_window(
      [&]() -> Engine& {
        make_game(false);
        add_entries("scenes",
                    "lit: {children: {square: {Sprite: {picture: swatches/white}}, leave: {LeavesLater: {to: dark, "
                    "frames: 3}}}}\ndark: {children: {stone: {}}}");
        load_scene("lit");
        return *engine;
      },
      {.seconds = 5, .after_present = [&](const DrawList& painted) {
         shown.push_back(
             fmt::format("{} showing {}", scene_name(), painted.batches().empty() ? "nothing" : "a square"));
         // Late, as on a loaded machine, the window runs the frames due together, and the scene is asked for among
         // them.
         if (shown.size() == 1) std::this_thread::sleep_for(std::chrono::milliseconds(60));
         if (shown.size() == 6) request_quit();
       }});
  // Painted before the load, the cover goes on being painted by the driver while the scene loads.
  const auto loaded = std::ranges::find_if(shown, [](const std::string& each) { return each.starts_with("dark"); });
  ASSERT_GE(std::distance(loaded, shown.end()), 2);
  EXPECT_EQ(*loaded, "dark showing a square");
  EXPECT_EQ(*std::next(loaded), "dark showing nothing");
  EXPECT_TRUE(engine->finish());
}

TEST_F(Window, BrokenContentIsToldBeforeAMissingDisplay) {
  struct Case {
    bool display, broken;
    std::string said;
  };
  for (const Case& each : {Case{true, true, "settings.yaml:3: broken"}, Case{false, true, "settings.yaml:3: broken"},
                           Case{false, false, "there is no display"}}) {
    SCOPED_TRACE(each.said + (each.display ? " with a display" : " without one"));
    engine.reset();
    if (!each.display) take_the_display_away();
    try {
      run_in_window([&]() -> Engine& { return make_game(each.broken); }, {.seconds = 0.3});
      ADD_FAILURE() << "the window ran";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), HasSubstr(each.said));
    }
    // A game that was made is the caller's, whole, when the window could not open.
    EXPECT_EQ(engine.has_value(), !each.broken);
    if (engine) {
      EXPECT_TRUE(engine->finish());
    }
  }
}

}  // namespace
}  // namespace ink
