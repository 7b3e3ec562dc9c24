/*
 * Sorts a room's colliders into tiles and lists the cells where the hero can stand. refresh()
 * calls rebuild() only when the colliders differ from the last reading; that sizes the grid,
 * paints the shapes and then collects the spots. The queries go through at(), which also answers
 * for cells outside the grid.
 */
#include "playtest/bot/terrain.h"

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "game/names.h"

namespace ink::bot {
namespace {

/// Rows of air over the highest floor.
constexpr int kSky = 8;
/// A piece must reach this far into a cell to fill it.
constexpr Vec2 kLeastOverlap{0.25f, 0.3f};

// The order counts: a trigger is spikes or air whatever its layer, and a body that can move is air
// even if it is one-way.
Tile tile_of(const Collider& collider) {
  const Object& object = collider.object();
  if (collider.trigger) return object.has_tag(标签::障碍) ? Tile::spikes : Tile::air;
  if (const auto body = object.get<Body>(); body && body->type != BodyType::fixed) return Tile::air;
  if (collider.one_way) return Tile::planks;
  const std::string& layer = object.layer().name();
  return layer == 图层::空气墙 ? Tile::ward : layer == 图层::可破坏层 ? Tile::breakable : Tile::ground;
}

int revision_of(const Collider& collider) {
  const auto* tiles = dynamic_cast<const TilemapCollider*>(&collider);
  return tiles ? tiles->tilemap()->revision() : 0;
}

}  // namespace

Cell cell_at(Vec2 point) { return {to_int(std::floor(point.x)), to_int(std::floor(point.y))}; }

bool Terrain::refresh() {
  std::vector<Collider*> colliders = colliders_in(
      kEverywhere, LayerMask::of({图层::地面, 图层::空气墙, 图层::可破坏层, 图层::可跳穿平台, 图层::默认}));
  std::erase_if(colliders, [](const Collider* each) { return tile_of(*each) == Tile::air; });
  decltype(sources_) sources;
  for (const Collider* each : colliders) sources.emplace_back(each->id(), revision_of(*each));
  if (sources == sources_) return false;
  sources_ = std::move(sources);
  rebuild(colliders);
  return true;
}

void Terrain::rebuild(const std::vector<Collider*>& colliders) {
  std::vector<std::pair<Rect, Tile>> pieces;
  Rect extent;
  for (const Collider* collider : colliders) {
    for (const Shape& shape : collider->shapes()) {
      const auto& [piece, tile] = pieces.emplace_back(shape.bounds(), tile_of(*collider));
      // Wards do not stretch the grid; paint() clips them to it.
      if (tile != Tile::ward) extent = {glm::min(extent.min, piece.min), glm::max(extent.max, piece.max)};
    }
  }
  first_ = cell_at(extent.min);
  last_ = cell_at(extent.max + Vec2(-kLeastOverlap.x, kSky));
  tiles_.assign(index_of(last_) + 1, Tile::air);
  for (const auto& [piece, tile] : pieces) paint(piece, tile);

  spots_.clear();
  for (int x = first_.x; x <= last_.x; ++x) {
    for (int y = first_.y; y <= last_.y; ++y) {
      if (is_spot({x, y})) spots_.push_back({x, y});
    }
  }
}

void Terrain::paint(const Rect& piece, Tile tile) {
  // A floor from x = 2 to 5.2 fills columns 2 to 4, as 2.25 rounds down to 2 and 4.95 to 4.
  Cell low = cell_at(piece.min + kLeastOverlap);
  const Cell high = cell_at(piece.max - kLeastOverlap);
  if (tile == Tile::planks || tile == Tile::spikes) low.y = high.y;
  for (int x = std::max(low.x, first_.x); x <= std::min(high.x, last_.x); ++x) {
    for (int y = std::max(low.y, first_.y); y <= std::min(high.y, last_.y); ++y) {
      Tile& painted = tiles_[index_of({x, y})];
      // Ground wins even over a ward, which ranks above it; otherwise the higher tile stays, so
      // the order of painting does not matter.
      if (painted != Tile::ground) painted = tile == Tile::ground ? tile : std::max(painted, tile);
    }
  }
}

size_t Terrain::index_of(Cell cell) const {
  // With 5 rows from (0, 0), cell (2, 3) is at 2 * 5 + 3 = 13.
  return static_cast<size_t>((cell.x - first_.x) * (last_.y - first_.y + 1) + cell.y - first_.y);
}

Tile Terrain::at(Cell cell) const {
  if (cell.x < first_.x || cell.x > last_.x) return Tile::ward;
  if (cell.y < first_.y) return Tile::spikes;
  return tiles_[index_of({cell.x, std::min(cell.y, last_.y)})];
}

bool Terrain::is_spot(Cell cell) const {
  const Cell below{cell.x, cell.y - 1};
  if (!carries(below) || at(cell) > Tile::breakable || at({cell.x, cell.y + 1}) > Tile::breakable) return false;
  // Of breakable stone in rows 3 and 4 on ground, row 3 is a spot and so is the air in row 5, but
  // not row 4.
  return at(cell) != Tile::breakable || at(below) != Tile::breakable;
}

std::optional<Cell> Terrain::spot_under(Vec2 feet) const {
  for (const float aside : {0.0f, -0.4f, 0.4f}) {
    // Looking half a unit up, feet sunk to 2.98 still give row 3.
    const Cell cell = cell_at(feet + Vec2(aside, 0.5f));
    if (is_spot(cell) && !is_walled_up(cell)) return cell;
  }
  return std::nullopt;
}

}  // namespace ink::bot
