/*
 * Runs short scripts through a driver against a small scene and reads the results back from a
 * string stream, the engine's objects or the wall clock. The fixture registers that content and
 * builds the driver; no scene is loaded until a script asks for one. Bad commands are expected to
 * surface as a ScriptError thrown out of run_script.
 */
#include "playtest/driver.h"

#include <sstream>

#include "engine/content/library.h"
#include "engine/core/platform.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Playtest : public EngineTest {
 protected:
  Playtest() {
    add_entries("templates", "a probe: {Probe: {count: 4}}");
    // The knob adds a different power of ten for each event, so the digits of the count tell which
    // of them fired.
    add_entries("scenes", R"(
menu:
  children:
    page:
      Canvas: {}
      Probe: {}
      children:
        more: {at: [300, 200], Widget: {size: [80, 40]}, Button: {click: [add, 3]}}
        knob: {at: [-300, 0], Widget: {size: 80}, Button: {press: [add, 1], release: [add, 10], click: [add, 100]}}
)");
  }

  std::ostringstream output;
  // Declared after the stream it is given, so that the stream is built first and destroyed last.
  Driver driver{*engine, output};
};

TEST_F(Playtest, SetsUpClicksAndReports) {
  driver.run_script(R"(
    # The page's probe is older than the spawned one.
    scene menu
    until scene menu
    spawn a probe 1 -2.5
    set Probe.count 10
    click page/more
    tap Button South
    wait 0.5
    get Probe.count
    state)");
  // Set to 10, then 3 from the click on page/more.
  EXPECT_THAT(output.str(), testing::StartsWith("13\n{\"scene\": \"menu\", \"objects\": 4, \"warnings\": 0"));
  EXPECT_EQ(find_object("a probe")->position(), Vec2(1, -2.5f));
}

TEST_F(Playtest, AFailedCommandNamesItsLine) {
  // Probe.count is refused here because no scene is loaded and nothing spawned, though the
  // template exists.
  for (const char* command : {"dance", "wait", "wait soon", "tap Nokey", "click nothing", "scene nowhere",
                              "spawn x 0 0", "get Probe.count", "until scene elsewhere", "clock 1.5", "clock soon",
                              "clock 9999999999", "clock", "drag nothing 0 0", "drag page/knob 5"}) {
    EXPECT_THAT([&] { driver.run_script(fmt::format("wait 0\n{}", command)); },
                ThrowsMessage<ScriptError>(HasSubstr(fmt::format("line 2: {}: ", command))));
  }
}

// Pressed where it stands and lifted elsewhere, so that it is no click.
TEST_F(Playtest, DragsAWidgetWithAFinger) {
  // Press adds 1 and release 10, making 11; a click would have made it 111.
  driver.run_script("scene menu\nuntil scene menu\ndrag page/knob 400 -300\nget Probe.count");
  EXPECT_EQ(output.str(), "11\n");
}

TEST_F(Playtest, MovesTheWallClockEitherWay) {
  const std::int64_t before = wall_clock();
  driver.run_script("clock 86400\nclock -3600");
  // The second move counts from where the first left the clock: 82800 seconds in all.
  EXPECT_EQ(wall_clock() - before, 86400 - 3600);
}

// Read before any window opens, so that a typing mistake costs no run.
TEST_F(Playtest, AWindowsMannerOfPlayIsChecked) {
  const struct {
    const char* command;
    const char* fault;
  } cases[] = {
      {"window 1 dance", "unknown manner of play \"dance\""},
      {"window 1 fight sturdy", "too many arguments"},
      {"window 1 play novice /tmp/a /tmp/b", "too many arguments"},
  };
  for (const auto& [command, fault] : cases) {
    EXPECT_THAT([&] { driver.run_script(command); }, ThrowsMessage<ScriptError>(HasSubstr(fault))) << command;
  }
}

}  // namespace
}  // namespace ink
