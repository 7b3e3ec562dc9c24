/*
 * Small helpers that leave the caller's text unchanged. split() and replaced() return copies,
 * while trimmed() returns a view into its input, which must outlive it.
 */
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace ink {

// The test also catches -0, which would print as "-0".
std::string to_text(float value) { return value == 0 ? "0" : fmt::format("{:.7g}", value); }

std::string to_text(int value) { return std::to_string(value); }

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Text put in is not searched again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

bool is_one_of(std::string_view text, std::initializer_list<std::string_view> choices) {
  return std::ranges::find(choices, text) != choices.end();
}

}  // namespace ink
