/*
 * Starts an engine on the chosen content, with the same seed and wall clock for each test, and
 * drives it frame by frame. Logged errors gather in one shared list, which is checked at a restart
 * and at the end, unless the test takes them out first.
 */
#include "support/engine_test.h"

#include "engine/content/library.h"
#include "engine/core/platform.h"
#include "engine/core/strings.h"

namespace ink {
namespace {
constexpr std::int64_t kTestEpoch = 1'800'000'000;
}

EngineTest::EngineTest(std::string_view content)
    : options{.content_root = default_content_root().parent_path() / content, .data_folder = data.path(), .seed = 1} {
  set_log_threshold(LogLevel::warning);
  engine.emplace(options);
  set_wall_clock(kTestEpoch);
}

EngineTest::~EngineTest() {
  if (engine) {
    EXPECT_THAT(complaints().errors, testing::IsEmpty());
  }
}

Object& EngineTest::make(std::string_view yaml, Object* parent) {
  const std::string name = fmt::format("made {}", ++made_);
  add_entries("templates", name + ":\n  " + replaced(yaml, "\n", "\n  "));
  return *spawn(Template::named(name), {.parent = parent});
}

void EngineTest::run_frames(int count) {
  for (int i = 0; i < count; ++i) engine->run_frame();
}

void EngineTest::run(float seconds) { run_frames(round_to_int(seconds / kFrameLength)); }

bool EngineTest::run_until(const std::function<bool()>& done, float seconds) {
  // The condition is asked before each frame and once more after the last, so zero seconds still
  // gives one look.
  for (int left = round_to_int(seconds / kFrameLength); !done(); --left) {
    if (left == 0) return false;
    engine->run_frame();
  }
  return true;
}

void EngineTest::restart() {
  EXPECT_THAT(complaints().errors, testing::IsEmpty());
  // Carried across, so that time goes on from where the old game quit.
  const std::int64_t now = wall_clock();
  engine.reset();
  engine.emplace(options);
  set_wall_clock(now);
}

std::vector<std::string> EngineTest::take_errors() { return std::exchange(complaints().errors, {}); }

}  // namespace ink
