/*
 * Turns a map of closed and open cells into shaded ground with edge pictures laid over it. Each
 * closed cell gets a depth, its distance to the nearest open one, and that number picks its
 * picture, darkens its corners and tells which cells may need an edge. Only bounds() brings the
 * depths up to date with the map, so it has to run before hide() and draw(), which read them as
 * they are and do nothing while there are none. hide() reports the closed ground as covering what
 * lies behind it, by the same range of cells and the same test for opaque pictures as draw().
 */
#include "engine/render/tilemap_renderer.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"

namespace ink {
namespace {

/// How far an overlay may reach out of its cell.
constexpr float kOverhang = 1;
// Closed cells start from this before the sweeps lower it, and keep it if no open cell is in
// reach. One step more, 201, still fits the byte that a depth is kept in.
constexpr std::uint8_t kDeepest = 200;

/// Lies over a cell whose neighbours on both these sides are open.
struct Overlay {
  TileSet::Variants TileSet::*pictures;
  // A straight edge names its one side twice; a corner names the two sides that must both be open.
  Cell side, other_side;
};
/// Back to front.
constexpr Overlay kOverlays[] = {
    {&TileSet::left, {-1, 0}, {-1, 0}}, {&TileSet::right, {1, 0}, {1, 0}},     {&TileSet::bottom, {0, -1}, {0, -1}},
    {&TileSet::top, {0, 1}, {0, 1}},    {&TileSet::top_left, {0, 1}, {-1, 0}}, {&TileSet::top_right, {0, 1}, {1, 0}},
};

Cell moved(Cell cell, Cell by) { return {cell.x + by.x, cell.y + by.y}; }
Vec2 corner_of(Cell cell) { return Vec2(cell.x, cell.y); }

/// The same one every time for a cell, with no pattern to be seen.
Picture variant_for(const TileSet::Variants& variants, Cell cell) {
  // Negative coordinates wrap around as unsigned numbers, which is well defined. There must be at
  // least one variant, or the remainder below divides by zero.
  std::uint32_t hash = std::uint32_t(cell.x) * 0x9e3779b1u ^ std::uint32_t(cell.y) * 0x85ebca77u;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  return variants[(hash >> 16) % variants.size()];
}

// Both ends are included. The order, row by row upward and left to right, matters to the sweeps in
// measure_depths().
template <class Visit>
void for_each_cell(Cell min, Cell max, Visit visit) {
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) visit(Cell{x, y});
  }
}

}  // namespace

TileSet TileSet::find(std::string_view sheet) {
  const auto variants = [sheet](std::string_view id) {
    Variants found;
    for (Picture next = Picture::find(fmt::format("{}/{}", sheet, id)); next;) {
      // The first variant has no number and the second ends in 2: "fill", "fill2", "fill3". The
      // first gap in the numbers ends the search.
      found.push_back(next);
      next = Picture::find(fmt::format("{}/{}{}", sheet, id, found.size() + 1));
    }
    return found;
  };
  if (variants("fill").empty()) return {};
  return {variants("fill"),   variants("deep"), variants("left"),     variants("right"),
          variants("bottom"), variants("top"),  variants("top_left"), variants("top_right")};
}

void read_field(const Node& node, TileSet& tiles, const ReadContext&) {
  tiles = TileSet::find(node.text());
  if (tiles.fill.empty()) node.fail(fmt::format("unknown picture \"{}/fill\"", node.text()));
}

COMPONENT_OF(TilemapRenderer, Renderer, tiles, deep_color, shade_depth, surround);

void TilemapRenderer::refresh() {
  if (!map_) map_ = get<Tilemap>();
  if (!map_ || map_->revision() == revision_) return;
  const Tilemap& map = *map_;
  revision_ = map.revision();
  // The box, the grid and the roof are settled once, from the first cells there are. Later changes
  // to the map only measure the depths anew within that same grid.
  if (depths_.empty() && !map.cells.empty()) {
    // This takes the cells to be sorted by x first: the first and last then give the range across,
    // and only the heights need a search.
    box_ = {*map.cells.begin(), *map.cells.rbegin()};
    for (const Cell cell : map.cells) {
      box_.min.y = std::min(box_.min.y, cell.y);
      box_.max.y = std::max(box_.max.y, cell.y);
    }
    // The one cell more is a ring that is measured but never drawn, so that drawn cells have
    // neighbours to look at. With a box from 0 to 9 and a surround of 2, the grid runs from -3 to
    // 12 and cells -2 to 11 are drawn.
    const int margin = std::max(surround, 0) + 1;
    grid_ = {moved(box_.min, {-margin, -margin}), moved(box_.max, {margin, margin})};
    depths_.resize(index_of(grid_.max) + 1);

    // A full top row is a roof only with room beneath it: otherwise it is level ground.
    const size_t width = box_.max.x - box_.min.x + 1, height = box_.max.y - box_.min.y + 1;
    roofed_ = map.cells.size() < width * height;
    for_each_cell({box_.min.x, box_.max.y}, box_.max, [&](Cell cell) { roofed_ = roofed_ && map.has(cell); });
  }
  measure_depths(map);
}

void TilemapRenderer::measure_depths(const Tilemap& map) {
  for_each_cell(grid_.min, grid_.max, [&](Cell cell) {
    // With a surround, a cell beyond the box copies the nearest one on its border: for a box that
    // starts at 0, column -2 reads column 0. Above the box this happens only under a roof;
    // otherwise the cell is looked up at its own height.
    const Cell source = surround <= 0 ? cell
                                      : Cell{std::clamp(cell.x, box_.min.x, box_.max.x),
                                             std::clamp(cell.y, box_.min.y, roofed_ ? box_.max.y : grid_.max.y)};
    depths_[index_of(cell)] = map.has(source) ? kDeepest : 0;
  });

  // One sweep up and one down give every cell its distance.
  const auto settle = [&](Cell cell) {
    std::uint8_t& own = depths_[index_of(cell)];
    // The cell itself is among the nine, which does no harm, as its own depth plus one never wins.
    // An open cell stays at 0.
    for_each_cell(moved(cell, {-1, -1}), moved(cell, {1, 1}),
                  [&](Cell neighbour) { own = std::min<int>(own, depth(neighbour) + 1); });
  };
  for_each_cell(grid_.min, grid_.max, settle);
  for_each_cell(grid_.min, grid_.max, [&](Cell cell) {
    // Mirrors the cell through the middle of the grid, so that the same loop runs from the top
    // right back to the bottom left.
    settle({grid_.min.x + grid_.max.x - cell.x, grid_.min.y + grid_.max.y - cell.y});
  });
}

size_t TilemapRenderer::index_of(Cell cell) const {
  return size_t(cell.y - grid_.min.y) * (grid_.max.x - grid_.min.x + 1) + (cell.x - grid_.min.x);
}

int TilemapRenderer::depth(Cell cell) const {
  // A cell outside the grid reads as the nearest one on its edge, which lets the sweeps look past
  // the border.
  return depths_[index_of(
      {std::clamp(cell.x, grid_.min.x, grid_.max.x), std::clamp(cell.y, grid_.min.y, grid_.max.y)})];
}

Rect TilemapRenderer::bounds(const Affine& transform) {
  refresh();
  return transform.bounds({corner_of(grid_.min), corner_of(grid_.max) + 1.0f});
}

TilemapRenderer::Range TilemapRenderer::seen(const DrawContext& context) const {
  // The view is brought into cells and grown, because a cell just outside it may have an overlay
  // that reaches in. Taking the ring off leaves whole numbers at the limits: a grid from -1 to 10
  // gives 0 to 9, and rounding down keeps cell 9.
  const Rect seen = intersection(grown(context.transform.inverse().bounds(context.view), kOverhang),
                                 {corner_of(grid_.min) + 1.0f, corner_of(grid_.max) - 1.0f});
  return {{to_int(std::floor(seen.min.x)), to_int(std::floor(seen.min.y))},
          {to_int(std::floor(seen.max.x)), to_int(std::floor(seen.max.y))}};
}

bool TilemapRenderer::opaque_fills() const {
  const auto covers_cell = [](Picture picture) {
    // Measured from the middle of the cell, where pictures are placed. A set without deep pictures
    // passes.
    const Rect& opaque = picture.opaque();
    return opaque.min.x <= -0.5f && opaque.min.y <= -0.5f && opaque.max.x >= 0.5f && opaque.max.y >= 0.5f;
  };
  return std::ranges::all_of(tiles.fill, covers_cell) && std::ranges::all_of(tiles.deep, covers_cell);
}

void TilemapRenderer::hide(Hidden& hidden, const DrawContext& context) const {
  // The shading only darkens, so the ground is as opaque as its colour; only an upright map hides whole columns.
  const Affine& transform = context.transform;
  if (tiles.fill.empty() || depths_.empty() || additive || context.color.a < 1 || transform.x.x <= 0 ||
      transform.y.y <= 0 || transform.x.y != 0 || transform.y.x != 0 || !opaque_fills()) {
    return;
  }
  const auto [min, max] = seen(context);
  const Rect& view = context.view;
  // Each column of cells hides what is behind its closed runs wherever they meet what is hidden already: the ground
  // from the bottom of the view up to its first open cell, the roof from the top of the view down to its last closed
  // one, and a wall that stands on either. A column of the view is hidden where every column of cells that it meets
  // is closed.
  const bool floored = transform.point(corner_of(min)).y <= view.min.y;
  const bool roofed = transform.point(corner_of(max) + 1.0f).y >= view.max.y;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  using Runs = std::vector<std::pair<float, float>>;
  // The closed runs of one column of cells, from the bottom up, in screen heights. With rows 0 to
  // 2 and row 5 closed, they reach from the bottom of row 0 to the top of row 2, and over row 5
  // alone.
  const auto runs_of = [&](int x) {
    Runs runs;
    for (int y = min.y; y <= max.y; ++y) {
      if (depth({x, y}) == 0) continue;
      const int first = y;
      while (y < max.y && depth({x, y + 1}) > 0) ++y;
      runs.emplace_back(first == min.y && floored ? -kInfinity : transform.point(corner_of({x, first})).y,
                        y == max.y && roofed ? kInfinity : transform.point(corner_of({x, y + 1})).y);
    }
    return runs;
  };
  const auto both = [](const Runs& some, const Runs& others) {
    Runs common;
    for (const auto& [bottom, top] : some) {
      for (const auto& [other_bottom, other_top] : others) {
        const float from = std::max(bottom, other_bottom), to = std::min(top, other_top);
        if (from < to) common.emplace_back(from, to);
      }
    }
    return common;
  };
  const float width = hidden.column_width();
  const auto column_at = [&](float x) { return (x - view.min.x) / width; };
  std::vector<Runs> columns;
  for (int x = min.x; x <= max.x; ++x) columns.push_back(runs_of(x));
  for (int at = 0; at < Hidden::kColumns; ++at) {
    // The columns of cells that this column of the view meets, which must span it.
    std::optional<Runs> closed;
    float from = kInfinity, to = -kInfinity;
    for (int x = min.x; x <= max.x; ++x) {
      const float left = column_at(transform.point(corner_of({x, 0})).x);
      const float right = column_at(transform.point(corner_of({x + 1, 0})).x);
      if (right <= at) continue;
      // The cells go from left to right, as the map is not mirrored, so none further on can meet
      // this column either.
      if (left >= at + 1) break;
      from = std::min(from, left);
      to = std::max(to, right);
      closed = closed ? both(*closed, columns[x - min.x]) : columns[x - min.x];
    }
    if (!closed || from > at || to < at + 1) continue;
    for (const auto& [bottom, top] : *closed) hidden.hide(at, std::max(bottom, view.min.y), std::min(top, view.max.y));
  }
}

void TilemapRenderer::draw(DrawList& list, const DrawContext& context) {
  if (tiles.fill.empty() || depths_.empty()) return;
  const auto [min, max] = seen(context);

  std::vector<Cell> exposed;
  // Fills all come before overlays, or the fill of a neighbour would cover an overlay that reaches
  // into it. The opaque mark holds for the fills alone.
  list.set_opaque(opaque_fills());
  for_each_cell(min, max, [&](Cell cell) {
    if (depth(cell) > 0) draw_fill(list, context, cell);
    if (depth(cell) == 1) exposed.push_back(cell);
  });
  list.set_opaque(false);
  // One kind after another over all the cells, so that the order of the table also holds between
  // neighbouring cells.
  for (const Overlay& overlay : kOverlays) {
    const TileSet::Variants& variants = tiles.*overlay.pictures;
    if (variants.empty()) continue;
    for (const Cell cell : exposed) {
      if (depth(moved(cell, overlay.side)) > 0 || depth(moved(cell, overlay.other_side)) > 0) continue;
      list.sprite(variant_for(variants, cell), context.transform * Affine{.origin = corner_of(cell) + 0.5f},
                  context.color);
    }
  }
}

void TilemapRenderer::draw_fill(DrawList& list, const DrawContext& context, Cell cell) const {
  const Picture picture = variant_for(depth(cell) > 1 && !tiles.deep.empty() ? tiles.deep : tiles.fill, cell);
  const auto corner = [&](Cell which) {
    const Cell at = moved(cell, which);
    // The least depth of the four cells that meet at this corner. Neighbours reckon the same
    // number for a corner they share, so the shade runs on without a seam.
    const int deep =
        std::min({depth(at), depth(moved(at, {-1, 0})), depth(moved(at, {0, -1})), depth(moved(at, {-1, -1}))});
    const Vec2 place = corner_of(cell) + 0.5f + picture.extent().min + picture.size() * corner_of(which);
    // With a shade depth of 2.5, a corner at depth 1 is blended by 0.4, and one that touches open
    // air by 0. The lower limit of 1 keeps a shade depth of 0 from dividing by zero.
    return Vertex{context.transform.point(place), picture.uv_at(corner_of(which)),
                  context.color * blend(kWhite, deep_color, deep / std::max(shade_depth, 1.0f))};
  };
  list.quad(picture.texture(), {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace ink
