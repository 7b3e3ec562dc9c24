// One baker for each kind of source. Each adds its own suffixes to `stem`; docs/art.md has the formats.
#pragma once

#include "support.h"

namespace bake {

/// An SVG sheet to `stem.png` and `stem.index`.
void bake_sheet(const fs::path& source, const fs::path& stem);

/// A table of seal icons to `stem.png` and `stem.index`.
void bake_seals(const fs::path& source, const fs::path& stem);

/// An ABC score to the loop `stem.ogg`.
void bake_music(const fs::path& source, const fs::path& stem);

/// A table of recipes to `stem/NAME.wav`, and `stem.stamp`, which lists them.
void bake_sounds(const fs::path& source, const fs::path& stem);

/// The game finds a sound by its name alone, so no other table beside `source` may use one of its names.
void check_sound_names(const fs::path& source);

}  // namespace bake
