// The divine beasts' portraits and the heroes' figures in the hub: each drawn from its own rig at rest into SVG sheets.
#pragma once

#include <filesystem>

namespace ink {

/// Writes `FAMILY.svg` into `folder` for every family of divine beasts. Each beast is its template spawned at rest,
/// a serpent coiled, and each part it draws is a `<use>` of that part, copied from its sheet under `content_art`.
/// Throws a ContentError for a beast without a figure, or a part that its sheet lacks.
void save_beast_portraits(const std::filesystem::path& content_art, const std::filesystem::path& folder);

/// Writes `HERO.svg` into `folder` for every hero, whose one picture `standing` is the hero's template spawned at rest,
/// as it stands in the world, drawn as the beasts' portraits are.
void save_hero_figures(const std::filesystem::path& content_art, const std::filesystem::path& folder);

}  // namespace ink
