/*
 * Turns a map's cells, each one unit square, into rectangles or into straight stretches of edge.
 * Rectangles are taken greedily out of a copy of the set until it is empty. Edges are gathered for
 * one facing direction at a time.
 */
#include "engine/physics/tile_geometry.h"

namespace ink {
namespace {

Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
Vec2 to_vector(Cell cell) { return Vec2(cell.x, cell.y); }

void add_edges_facing(Cell out, const Tilemap& map, std::vector<TileEdge>& edges) {
  const Cell along{-out.y, out.x};
  const auto exposed = [&](Cell cell) { return map.has(cell) && !map.has(cell + out); };
  const auto face_center = [&](Cell cell) { return to_vector(cell) + 0.5f + to_vector(out) * 0.5f; };
  // A stretch ends at a wall that rises from it, or at a corner where the outline turns back.
  const auto turn_at = [&](Cell beyond) { return map.has(beyond) ? to_vector(out) : -to_vector(out); };

  for (const Cell first : map.cells) {
    // Only the cell that begins a stretch passes, so each stretch is added once, whatever order
    // the cells come in.
    if (!exposed(first) || exposed(first - along)) continue;
    Cell last = first;
    while (exposed(last + along)) last = last + along;
    const Vec2 from = face_center(first) - to_vector(along) * 0.5f;
    const Vec2 to = face_center(last) + to_vector(along) * 0.5f;
    // Cells (0,0) and (1,0) alone, facing up, give from (2,1) and to (0,1), with before (2,0) and
    // after (0,0).
    edges.push_back({from + turn_at(first - along), from, to, to + turn_at(last + along)});
  }
}

}  // namespace

std::vector<Rect> merged_cells(const Tilemap& map) {
  std::vector<Rect> rects;
  std::set<Cell> left = map.cells;
  while (!left.empty()) {
    const Cell corner = *left.begin();
    int height = 0;
    while (left.erase(corner + Cell{0, height})) ++height;

    const auto take_column = [&](int x) {
      // The whole column is checked before any of it is erased, so a refused one is left for
      // later: of (0,0), (0,1) and (1,0), the last gets its own rectangle, as (1,1) is missing.
      for (int y = 0; y < height; ++y) {
        if (!left.contains(corner + Cell{x, y})) return false;
      }
      for (int y = 0; y < height; ++y) left.erase(corner + Cell{x, y});
      return true;
    };
    int width = 1;
    while (take_column(width)) ++width;
    rects.push_back({to_vector(corner), to_vector(corner + Cell{width, height})});
  }
  return rects;
}

std::vector<TileEdge> outline(const Tilemap& map) {
  std::vector<TileEdge> edges;
  for (const Cell out : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}}) add_edges_facing(out, map, edges);
  return edges;
}

std::vector<TileEdge> top_edges(const Tilemap& map) {
  std::vector<TileEdge> edges;
  add_edges_facing({0, 1}, map, edges);
  // Replaces both neighbours, even where a wall rises beside the stretch.
  for (TileEdge& edge : edges) {
    edge.before = edge.from + kDown;
    edge.after = edge.to + kDown;
  }
  return edges;
}

}  // namespace ink
