// The fixture for tests that run real components on the real engine, headless.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace ink {

/// A fresh engine with an empty scene and an empty data folder. A logged error fails the test.
class EngineTest : public testing::Test {
 protected:
  /// "fixtures" is tests/fixtures/content, "inkbeast" the game's own content.
  explicit EngineTest(std::string_view content = "fixtures");
  ~EngineTest() override;

  /// Spawns an object written as in a template: `make("{at: [1, 2], Body: {}}")`.
  Object& make(std::string_view yaml, Object* parent = nullptr);

  void run_frames(int count);
  /// Real seconds.
  void run(float seconds);
  /// False when the time ran out first.
  [[nodiscard]] bool run_until(const std::function<bool()>& done, float seconds = 10);

  /// Quits, and starts a new game on the same data folder.
  void restart();
  /// The errors logged so far, which then no longer fail the test.
  std::vector<std::string> take_errors();

  TemporaryFolder data;
  EngineOptions options;
  std::optional<Engine> engine;

 private:
  int made_ = 0;
};

}  // namespace ink
