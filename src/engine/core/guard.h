// Keeps one failing callback from taking the game down.
#pragma once

#include <exception>
#include <typeinfo>

namespace ink {

void report_failure(const std::exception& failure, const std::type_info& culprit);

/// Runs game code on behalf of the engine. What it throws is logged as an error against `culprit`;
/// a ContentError is a breakdown (platform.h).
template <class Action>
void guarded(const std::type_info& culprit, Action&& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    report_failure(failure, culprit);
  }
}

}  // namespace ink
