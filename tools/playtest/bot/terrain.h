// The room as a grid, read from its colliders.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/tilemap.h"

namespace ink {
class Collider;
}

namespace ink::bot {

/// Larger than any room.
inline constexpr Rect kEverywhere{{-1000, -1000}, {1000, 1000}};

/// Only ground and breakable stone can be climbed. Planks lie along the top of their cell.
enum class Tile : std::uint8_t { air, spikes, planks, breakable, ground, ward };

Cell cell_at(Vec2 point);
/// Where the feet are of someone who stands in that cell.
inline Vec2 feet_at(Cell spot) { return {static_cast<float>(spot.x) + 0.5f, static_cast<float>(spot.y)}; }

/// A spot is a cell that the hero can stand in, if need be after breaking what fills it. Moving platforms are left out.
class Terrain {
 public:
  /// Reads the room again if a wall, a tile or a slab has come or gone, and says whether it did.
  bool refresh();

  Tile at(Cell cell) const;
  bool blocks(Cell cell) const { return at(cell) >= Tile::breakable; }
  bool carries(Cell cell) const { return at(cell) >= Tile::planks && at(cell) != Tile::ward; }
  bool is_spot(Cell cell) const;
  bool is_walled_up(Cell spot) const { return blocks(spot) || blocks({spot.x, spot.y + 1}); }
  bool is_safe(Cell spot) const { return at(spot) != Tile::spikes && !is_walled_up(spot); }

  /// From left to right.
  const std::vector<Cell>& spots() const { return spots_; }
  /// The spot that carries these feet, be it by their edge.
  std::optional<Cell> spot_under(Vec2 feet) const;

 private:
  void rebuild(const std::vector<Collider*>& colliders);
  void paint(const Rect& piece, Tile tile);
  size_t index_of(Cell cell) const;

  /// Each collider's id and revision.
  std::vector<std::pair<std::uint64_t, int>> sources_;
  Cell first_, last_{-1, -1};
  std::vector<Tile> tiles_;
  std::vector<Cell> spots_;
};

}  // namespace ink::bot
