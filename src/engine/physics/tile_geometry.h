// Merges a tile map's cells into few pieces, in the map's own space. Internal to physics.
#pragma once

#include <vector>

#include "engine/scene/tilemap.h"

namespace ink {

/// A straight stretch of an outline, which has the cells on its left, and a point of each neighbouring stretch.
struct TileEdge {
  Vec2 before, from, to, after;
};

/// Rectangles that cover the cells exactly.
std::vector<Rect> merged_cells(const Tilemap& map);
std::vector<TileEdge> outline(const Tilemap& map);
/// The stretches of the outline that face up, each a platform of its own.
std::vector<TileEdge> top_edges(const Tilemap& map);

}  // namespace ink
