// Turns marked-up text into placed letters. It needs no window.
#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ink {

struct Letter {
  char32_t code = 0;
  /// From a colour tag.
  std::optional<Color> color;
};

/// Understands <color=name>, <color=#rrggbb>, <color=#rrggbbaa> and </color>. All else is text.
std::vector<Letter> parse_markup(std::string_view text);

struct TextFrame {
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  float size = 32;
  float line_spacing = 1;
  Vec2 room{kUnbounded};
  bool wrap = true;
  bool shrink = false;

  bool operator==(const TextFrame&) const = default;
};

struct SetText {
  struct Line {
    /// The letters from `first` up to `end`, without the blanks and the break that ended it.
    size_t first = 0, end = 0;
    float width = 0;
  };

  std::vector<Line> lines;
  /// After shrinking.
  float size = 0;
  Vec2 extent{};
};

/// Breaks at blanks and between Chinese characters, but keeps punctuation with the word that it belongs to.
SetText typeset(const std::vector<Letter>& letters, const TextFrame& frame);

}  // namespace ink
