// One baker for each kind of source. Each adds its own suffixes to `stem`; docs/art.md has the formats.
#pragma once

#include <vector>

#include "support.h"

namespace bake {

/// An SVG sheet to `stem.png` and `stem.index`.
void bake_sheet(const fs::path& source, const fs::path& stem);

/// A table of seal icons to `stem.png` and `stem.index`.
void bake_seals(const fs::path& source, const fs::path& stem);

/// Seals of the tables that a gathering names, each at the size of the widget that shows it, to one sheet.
void bake_gathered_seals(const fs::path& source, const fs::path& stem);
/// The files besides `source` that its sheet is baked from.
std::vector<fs::path> gathered_inputs(const fs::path& source);

/// An ABC score to the loop `stem.ogg`.
void bake_music(const fs::path& source, const fs::path& stem);

/// A table of recipes to `stem/NAME.wav`, and `stem.stamp`, which lists them.
void bake_sounds(const fs::path& source, const fs::path& stem);

/// The game finds a sound by its name alone, so no other table beside `source` may use one of its names.
void check_sound_names(const fs::path& source);

}  // namespace bake
