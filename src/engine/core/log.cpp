/*
 * Prints messages to standard error and keeps a tally of warnings and errors. The threshold
 * applies to printing alone, so a warning that is filtered out is still counted.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace ink {
namespace {

constexpr size_t kKeptComplaints = 300;

spdlog::logger& logger() {
  static spdlog::logger instance = [] {
    spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("[%l] %v");
    made.set_level(spdlog::level::info);
    return made;
  }();
  return instance;
}

spdlog::level::level_enum to_spdlog(LogLevel level) {
  switch (level) {
    case LogLevel::debug: return spdlog::level::debug;
    case LogLevel::info: return spdlog::level::info;
    case LogLevel::warning: return spdlog::level::warn;
    case LogLevel::error: break;
  }
  return spdlog::level::err;
}

void record(int& count, std::vector<std::string>& kept, std::string_view message) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  ++count;
  // With 450 warnings the count reaches 450 while the list stops at 300, which bounds its memory.
  if (kept.size() < kKeptComplaints) kept.emplace_back(message);
}

}  // namespace

void write_log(LogLevel level, std::string_view message) {
  // The text is passed as a finished message, not as a format, so braces in it print as they are.
  logger().log(to_spdlog(level), spdlog::string_view_t(message.data(), message.size()));
  if (level == LogLevel::warning) record(complaints().warning_count, complaints().warnings, message);
  if (level == LogLevel::error) record(complaints().error_count, complaints().errors, message);
}

void set_log_threshold(LogLevel level) { logger().set_level(to_spdlog(level)); }

Complaints& complaints() {
  static Complaints instance;
  return instance;
}

}  // namespace ink
