/*
 * Parses colour markup into letters and breaks them into lines. `parse_markup` takes tags and code
 * points off the front of the text until none is left. `typeset` breaks the letters at the frame's
 * size and, if it may shrink, tries smaller sizes until they fit or the limit is reached. Lines
 * are ranges of indices, so a result has meaning only beside the letters it was made from.
 */
#include "engine/ui/typesetting.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/font.h"

namespace ink {

namespace {

constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.95f;
/// Rounding must not wrap a line in the very width that it was measured at.
constexpr float kSlack = 0.01f;

constexpr std::u32string_view kNeverStartLine = U"，。、：；！？）》」』】〕”’…—～·％,.:;!?)]%";
constexpr std::u32string_view kNeverEndLine = U"（《「『【〔“‘([";

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"red", "#ff5a48"},    {"yellow", "#ffd95a"}, {"green", "#6fd68f"}, {"blue", "#64aef5"},  {"cyan", "#7de3ee"},
    {"orange", "#ff9d45"}, {"purple", "#c58cf5"}, {"grey", "#9a94a0"},  {"white", "#ffffff"}, {"black", "#000000"},
};

std::optional<Color> parse_color(std::string_view text) {
  for (const auto& [name, digits] : kColorNames) {
    // The table holds digits, not names, so this goes one call deep.
    if (text == name) return parse_color(digits);
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  std::uint32_t bits = 0;
  // The parser stops at the first character that is no hex digit, so "#12g456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) return {};
  // Six digits get a full alpha: "#ff5a48" becomes ff5a48ff, the same layout as eight digits.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.0f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// Takes a colour tag off the front of the text, if one stands there.
bool take_tag(std::string_view& text, std::vector<Color>& open_colors) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  if (text.starts_with(kClose)) {
    // A closing tag with nothing open is still swallowed.
    if (!open_colors.empty()) open_colors.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  const size_t end = text.starts_with(kOpen) ? text.find('>') : text.npos;
  if (end == text.npos) return false;
  const std::optional<Color> color = parse_color(text.substr(kOpen.size(), end - kOpen.size()));
  // The text is untouched here, so a tag with an unknown colour shows as plain letters.
  if (!color) return false;
  open_colors.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

// Needs a text that is not empty, and takes at least one byte, which lets the caller's loop end. A
// broken sequence gives the replacement character, and the byte that broke it is left for the next
// call.
char32_t take_code_point(std::string_view& text) {
  constexpr char32_t kReplacement = 0xfffd;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc0) return kReplacement;
  const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  // The shift binds first and keeps the lead's payload bits. For the bytes e7 a7 92, e7 & 0f is 7,
  // then 7 << 6 | 27 is 1e7, and 1e7 << 6 | 12 is 79d2, all in hex.
  char32_t code = lead & 0x3f >> following;
  for (int i = 0; i < following; ++i) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

bool is_wide(char32_t code) { return code >= 0x2e80; }

bool is_digit(char32_t code) { return code >= '0' && code <= '9'; }

/// Whether the letter at `at` is a unit that follows a number, as in "10 s", "10 / s", "10 HP" or "10秒", which must
/// not be wrapped away from it. The letters before it are read back over spaces and one slash.
bool is_unit_after_number(const std::vector<Letter>& letters, size_t at) {
  // A number after a number is no unit, so "10 20" may still be wrapped.
  if (is_digit(letters[at].code)) return false;
  size_t before = at;
  const auto skip_spaces = [&] {
    while (before > 0 && letters[before - 1].code == ' ') --before;
  };
  skip_spaces();
  if (before > 0 && letters[before - 1].code == '/') {
    --before;
    skip_spaces();
  }
  return before > 0 && is_digit(letters[before - 1].code);
}

/// Whether a line may end before the letter at `at`.
bool may_break_before(const std::vector<Letter>& letters, size_t at) {
  // Looks one letter back, so `at` must be at least 1.
  const char32_t before = letters[at - 1].code, after = letters[at].code;
  if (after == ' ' || kNeverStartLine.find(after) != kNeverStartLine.npos) return false;
  if (kNeverEndLine.find(before) != kNeverEndLine.npos) return false;
  if (is_unit_after_number(letters, at)) return false;
  // A hyphen lets go of a word but not of a digit: "on-off" may break after it, "3-4" may not.
  return before == ' ' || is_wide(before) || is_wide(after) || (before == '-' && after >= 'A');
}

struct Breaking {
  SetText text;
  bool split_a_word = false;
};

Breaking break_lines(const std::vector<Letter>& letters, const TextFrame& frame, float size) {
  Breaking result{{.size = size}};
  const float limit = frame.wrap ? frame.room.x + kSlack : TextFrame::kUnbounded;
  for (size_t next = 0; next < letters.size();) {
    SetText::Line line{next, next}, line_at_break = line;
    size_t after_break = 0;
    float pen = 0;
    for (; next < letters.size(); ++next) {
      const char32_t code = letters[next].code;
      if (code == '\n') {
        ++next;
        break;
      }
      if (line.end > line.first && may_break_before(letters, next)) {
        line_at_break = line;
        // Keeps the line as it stood before this letter. With letters and blanks 10 wide and a
        // limit of 35, "ab cd" saves "ab" at the c; the c brings the pen to 40, so the line goes
        // back to "ab" and the next one starts at the c.
        after_break = next;
      }
      pen += advance_of(code) * size;
      // Blanks move the pen but neither end a line nor widen it, so trailing ones cannot cause a
      // wrap.
      if (code == ' ') continue;
      // A line takes at least one letter, even one wider than the room; otherwise the outer loop
      // would never move on.
      if (pen > limit && line.end > line.first) {
        if (after_break > 0) {
          line = line_at_break;
          next = after_break;
        } else {
          // Makes `fits` refuse this size, so that shrinking is tried before a word is cut.
          result.split_a_word = true;
        }
        break;
      }
      line.end = next + 1;
      line.width = pen;
    }
    result.text.lines.push_back(line);
    result.text.extent.x = std::max(result.text.extent.x, line.width);
  }
  result.text.extent.y = result.text.lines.size() * size * frame.line_spacing;
  return result;
}

bool fits(const Breaking& breaking, const TextFrame& frame) {
  // The space above the first line and below the last may be given up.
  const float leading = breaking.text.size * (frame.line_spacing - 1);
  // One line of size 32 at a spacing of 1.3 is 41.6 high, but less the 9.6 of leading it fits a
  // room of 32.
  return !breaking.split_a_word && breaking.text.extent.x <= frame.room.x + kSlack &&
         breaking.text.extent.y - leading <= frame.room.y + kSlack;
}

}  // namespace

std::vector<Letter> parse_markup(std::string_view text) {
  std::vector<Letter> letters;
  std::vector<Color> open_colors;
  while (!text.empty()) {
    if (take_tag(text, open_colors)) continue;
    Letter& letter = letters.emplace_back(Letter{take_code_point(text)});
    // Tabs and other control characters become blanks; the line feed stays, to end its line.
    if (letter.code < ' ' && letter.code != '\n') letter.code = ' ';
    if (!open_colors.empty()) letter.color = open_colors.back();
  }
  return letters;
}

SetText typeset(const std::vector<Letter>& letters, const TextFrame& frame) {
  Breaking breaking = break_lines(letters, frame, frame.size);
  // From 32 the sizes run 30.4, 28.88 and so on, and stop at about 16.4, since the next would fall
  // below half. The text may then still overflow.
  while (frame.shrink && !fits(breaking, frame) && breaking.text.size * kShrinkStep > frame.size * kSmallestShrink) {
    breaking = break_lines(letters, frame, breaking.text.size * kShrinkStep);
  }
  return std::move(breaking.text);
}

}  // namespace ink
