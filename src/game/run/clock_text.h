// How a length of time is written.
#pragma once

#include <fmt/core.h>

#include <string>

namespace ink {

/// The run clock starts again after this.
inline constexpr int kSecondsInDay = 24 * 60 * 60;

inline std::string clock_text(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace ink
