// Parting opaque rectangles along the window's tiles. For engine/render only.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace ink {

/// Where the window's tiles lie, in screen coordinates: a software painter works tile by tile, and paints a tile
/// several times faster when one opaque rectangle covers it whole than when it has to find the edges of each shape
/// that meets it.
struct TileGrid {
  /// A corner of some tile.
  Vec2 origin{};
  /// The side of a tile; none for no grid.
  float size = 0;
};

/// The area of `rects` (upright, and apart or side by side) in rectangles of its own: as much of it as may be in ones
/// made of whole tiles, the rest as little cut as may be. Those whole tiles may reach into `room` beyond it, where what
/// is painted does not matter (what is hidden behind something nearer, say); no room is just the rectangles'.
std::vector<Rect> cover_tiles(std::span<const Rect> rects, std::span<const Rect> room, const TileGrid& grid);

}  // namespace ink
