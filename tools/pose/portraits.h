// The divine beasts' portraits: each beast drawn from its own rig into an SVG sheet, one for each family.
#pragma once

#include <filesystem>

namespace ink {

/// Writes `FAMILY.svg` into `folder` for every family of divine beasts. Each beast is its template spawned at rest,
/// a serpent coiled, and each part it draws is a `<use>` of that part, copied from its sheet under `content_art`.
/// Throws a ContentError for a beast without a figure, or a part that its sheet lacks.
void save_beast_portraits(const std::filesystem::path& content_art, const std::filesystem::path& folder);

}  // namespace ink
