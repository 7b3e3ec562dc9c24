// The game's one typeface: its measures, and its glyphs in an atlas.
#pragma once

#include "engine/core/math.h"

namespace ink {

class Texture;

/// In sizes, from the middle of a line down to its baseline.
inline constexpr float kBaselineDrop = 0.36f;

/// How far the pen moves, in sizes.
float advance_of(char32_t code);

struct Glyph {
  /// Null for a blank.
  const Texture* texture = nullptr;
  /// In sizes, from the pen on the baseline.
  Rect extent, uv;
};

enum class GlyphPart { outline, face };

/// White, and drawn finely enough for `size` pixels. It holds for the rest of the frame.
const Glyph& glyph_of(char32_t code, float size, GlyphPart part);

}  // namespace ink
