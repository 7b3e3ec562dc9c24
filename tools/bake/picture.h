// One picture, from its drawing to its place in an atlas.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "image.h"

namespace bake {

/// The longest side of a texture, in texels.
inline constexpr int kMaxTextureSide = 8192;

/// A rectangle in SVG units from the pivot, y down.
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
};

struct Drawing {
  std::string id;
  long line = 1;
  std::string svg;  ///< Elements that paint around the origin, with all they refer to.
  std::optional<Box> box = {};
  std::array<double, 4> slices = {};
  double scale = 1;  ///< Texels to the SVG unit.
  /// Shown many times its texels' size, as a burst's thin ring is: its columns may be as narrow as a strip's, where
  /// each leaves out more clear than its quad costs (`data-columns="narrow"`).
  bool narrow_columns = false;
};

struct Picture {
  Image image;
  Box extent;
};

Picture render(const Drawing& drawing);

/// Texels around each picture that repeat its edge, so that tiles meet without a seam.
inline constexpr int kTilePadding = 2;
/// Around a picture that never tiles, one is enough for filtering: a sample within it reads no texel further out.
inline constexpr int kFilterPadding = 1;

/// Renders and packs the drawings into `stem.png`, described by `stem.index`, each with `padding` texels around it.
/// The game holds a sheet `in_bands` in bands of its rows.
void write_atlas(const std::vector<Drawing>& drawings, const fs::path& stem, int padding = kTilePadding,
                 bool in_bands = false);

}  // namespace bake
