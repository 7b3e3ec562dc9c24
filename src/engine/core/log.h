// The log, written to standard error.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// Debug lines are for whoever works on the game: below the threshold that a player's build starts with.
enum class LogLevel { debug, info, warning, error };

void write_log(LogLevel level, std::string_view message);
/// Messages below this level are not printed.
void set_log_threshold(LogLevel level);

/// What the running game has complained about: the counts are whole, the lists keep the first few hundred.
struct Complaints {
  int warning_count = 0;
  int error_count = 0;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};
Complaints& complaints();

template <class... Args>
void log_debug(fmt::format_string<Args...> format, Args&&... args) {
  write_log(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void log_info(fmt::format_string<Args...> format, Args&&... args) {
  write_log(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args) {
  write_log(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args) {
  write_log(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace ink
