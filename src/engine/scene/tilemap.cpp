/*
 * Fills a map's cells from content, and converts between points of the world and whole cells
 * through the transform of the map's object.
 */
#include "engine/scene/tilemap.h"

#include "engine/content/describe.h"

namespace ink {

void read_field(const Node& node, std::set<Cell>& cells, const ReadContext&) {
  cells.clear();
  for (const Node& item : node.items()) {
    if (item.items().size() != 2) item.fail("expected a cell: [x, y]");
    cells.insert({item.items()[0].integer(), item.items()[1].integer()});
  }
}

COMPONENT(Tilemap, cells);

bool Tilemap::remove(Cell cell) {
  if (cells.erase(cell) == 0) return false;
  ++revision_;
  return true;
}

Cell Tilemap::cell_at(Vec2 point) const {
  const Vec2 local = object().transform().inverse().point(point);
  // Floor, not a plain cast: a local x of -0.2 lies in cell -1, where truncation would give 0.
  return {to_int(std::floor(local.x)), to_int(std::floor(local.y))};
}

Vec2 Tilemap::center_of(Cell cell) const { return object().transform().point(Vec2(cell.x, cell.y) + 0.5f); }

}  // namespace ink
