// A grid of filled cells. Other components on its object draw it and make it solid.
#pragma once

#include <compare>
#include <set>

#include "engine/scene/component.h"

namespace ink {

/// Spans (x, y) to (x + 1, y + 1) in the space of its map's object.
struct Cell {
  int x = 0, y = 0;

  auto operator<=>(const Cell&) const = default;
};
/// A list of [x, y].
void read_field(const Node& node, std::set<Cell>& cells, const ReadContext&);

class Tilemap : public Component {
 public:
  static constexpr int kCreatePriority = kEnginePriority;

  /// For content to fill and others to read. In play, change it through remove().
  std::set<Cell> cells;

  bool has(Cell cell) const { return cells.contains(cell); }
  /// False when the cell was empty.
  bool remove(Cell cell);
  /// Grows with every change.
  int revision() const { return revision_; }

  /// The cell, filled or not, that holds a point of the world.
  Cell cell_at(Vec2 point) const;
  /// In the world.
  Vec2 center_of(Cell cell) const;

 private:
  int revision_ = 0;
};

}  // namespace ink
