#include "engine/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ink {
namespace {

using testing::HasSubstr;
using testing::Not;

// A player's terminal shows what the game reports, not the chatter of whoever works on it.
TEST(Log, DebugLinesStayBelowTheThresholdThatInfoPasses) {
  const int warnings = complaints().warning_count;
  set_log_threshold(LogLevel::info);
  testing::internal::CaptureStderr();
  log_debug("头顶没墙");
  log_info("a run began");
  const std::string shown = testing::internal::GetCapturedStderr();
  set_log_threshold(LogLevel::debug);
  testing::internal::CaptureStderr();
  log_debug("头顶有墙");
  const std::string asked = testing::internal::GetCapturedStderr();
  set_log_threshold(LogLevel::warning);
  EXPECT_THAT(shown, HasSubstr("a run began"));
  EXPECT_THAT(shown, Not(HasSubstr("头顶没墙")));
  EXPECT_THAT(asked, HasSubstr("[debug] 头顶有墙"));
  EXPECT_EQ(complaints().warning_count, warnings) << "a debug line is no complaint";
}

}  // namespace
}  // namespace ink
