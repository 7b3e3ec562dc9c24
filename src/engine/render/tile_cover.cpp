#include "engine/render/tile_cover.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ink {
namespace {

/// A hundredth of a pixel on the largest screen: what two edges that meet may be off by.
constexpr float kSlack = 1e-2f;

struct Span {
  float from, to;
};

/// Sorted and with those that meet or overlap made one.
std::vector<Span> joined(std::vector<Span> spans) {
  std::ranges::sort(spans, {}, &Span::from);
  std::vector<Span> out;
  for (const Span& span : spans) {
    if (!out.empty() && span.from <= out.back().to + kSlack) {
      out.back().to = std::max(out.back().to, span.to);
    } else {
      out.push_back(span);
    }
  }
  return out;
}

/// What both sorted lists hold.
std::vector<Span> common(const std::vector<Span>& a, const std::vector<Span>& b) {
  std::vector<Span> out;
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    const float from = std::max(a[i].from, b[j].from), to = std::min(a[i].to, b[j].to);
    if (from < to) out.push_back({from, to});
    (a[i].to < b[j].to ? i : j)++;
  }
  return out;
}

/// What is left of a span without the sorted ones.
std::vector<Span> without(Span span, const std::vector<Span>& holes) {
  std::vector<Span> out;
  for (const Span& hole : holes) {
    if (hole.to <= span.from || hole.from >= span.to) continue;
    if (hole.from > span.from + kSlack) out.push_back({span.from, hole.from});
    span.from = std::max(span.from, hole.to);
  }
  if (span.to > span.from + kSlack) out.push_back(span);
  return out;
}

/// A column of the window's tiles that the rectangles cross, with the rows of whole tiles that they cover all across
/// it.
struct TileColumn {
  float left, right;
  std::vector<Span> whole;
};

/// Of the height between `from` and `to` across, what the rectangles of `room` cover all the way across.
std::vector<Span> covered_across(std::span<const Rect> room, float from, float to) {
  // Slice by slice, between the edges of what may be painted there.
  std::vector<float> edges{from, to};
  for (const Rect& rect : room) {
    if (rect.max.x <= from || rect.min.x >= to) continue;
    if (rect.min.x > from) edges.push_back(rect.min.x);
    if (rect.max.x < to) edges.push_back(rect.max.x);
  }
  std::ranges::sort(edges);
  std::vector<Span> covered;
  bool first = true;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    if (edges[i + 1] - edges[i] < kSlack) continue;
    const float middle = (edges[i] + edges[i + 1]) / 2;
    std::vector<Span> slice;
    for (const Rect& rect : room) {
      if (rect.min.x < middle && middle < rect.max.x) slice.push_back({rect.min.y, rect.max.y});
    }
    covered = first ? joined(std::move(slice)) : common(covered, joined(std::move(slice)));
    first = false;
    if (covered.empty()) break;
  }
  return covered;
}

/// The columns of tiles that the rectangles cross, each with the whole tiles that `room` covers, as far up and down as
/// the rectangles reach there.
std::vector<TileColumn> tile_columns(std::span<const Rect> rects, std::span<const Rect> room, const TileGrid& grid) {
  const float size = grid.size;
  const auto tile_of = [&](float at, float offset) { return std::floor((at - offset) / size + kSlack / size); };
  const auto below = [&](float y) { return grid.origin.y + tile_of(y, grid.origin.y) * size; };
  const auto above = [&](float y) {
    return grid.origin.y + std::ceil((y - grid.origin.y) / size - kSlack / size) * size;
  };
  float left = rects[0].min.x, right = rects[0].max.x;
  for (const Rect& rect : rects) left = std::min(left, rect.min.x), right = std::max(right, rect.max.x);

  std::vector<TileColumn> columns;
  for (float column = tile_of(left, grid.origin.x);; ++column) {
    const float from = grid.origin.x + column * size, to = from + size;
    if (from >= right - kSlack) break;
    TileColumn& tiles = columns.emplace_back(TileColumn{from, to, {}});
    float bottom_reach = std::numeric_limits<float>::infinity(), top_reach = -bottom_reach;
    for (const Rect& rect : rects) {
      if (rect.max.x <= from || rect.min.x >= to) continue;
      bottom_reach = std::min(bottom_reach, rect.min.y);
      top_reach = std::max(top_reach, rect.max.y);
    }
    if (!(bottom_reach < top_reach)) continue;
    for (const Span& span : covered_across(room, from, to)) {
      const float bottom = std::max(above(span.from), below(bottom_reach));
      const float top = std::min(below(span.to), above(top_reach));
      if (top - bottom > size / 2) tiles.whole.push_back({bottom, top});
    }
  }
  return columns;
}

/// Whole tiles side by side with the same rows are one rectangle.
void add_whole_tiles(const std::vector<TileColumn>& columns, std::vector<Rect>& out) {
  const auto same = [](const std::vector<Span>& a, const std::vector<Span>& b) {
    return std::ranges::equal(a, b, [](const Span& p, const Span& q) { return p.from == q.from && p.to == q.to; });
  };
  for (size_t i = 0; i < columns.size();) {
    size_t end = i + 1;
    while (end < columns.size() && same(columns[end].whole, columns[i].whole)) ++end;
    for (const Span& rows : columns[i].whole)
      out.push_back({{columns[i].left, rows.from}, {columns[end - 1].right, rows.to}});
    i = end;
  }
}

/// The rest of a rectangle: whole where it meets no whole tiles, cut around them where it does.
void add_around_whole_tiles(const Rect& rect, const std::vector<TileColumn>& columns, std::vector<Rect>& out) {
  float start = rect.min.x;
  const auto flush = [&](float end) {
    if (end - start >= kSlack) out.push_back({{start, rect.min.y}, {end, rect.max.y}});
  };
  for (const TileColumn& tiles : columns) {
    const float from = std::max(rect.min.x, tiles.left), to = std::min(rect.max.x, tiles.right);
    if (to - from < kSlack || tiles.whole.empty()) continue;
    flush(from);
    for (const Span& rows : without({rect.min.y, rect.max.y}, tiles.whole)) {
      out.push_back({{from, rows.from}, {to, rows.to}});
    }
    start = to;
  }
  flush(rect.max.x);
}

}  // namespace

std::vector<Rect> cover_tiles(std::span<const Rect> rects, std::span<const Rect> room, const TileGrid& grid) {
  if (rects.empty()) return {};
  if (room.empty()) room = rects;
  if (!(grid.size > 0)) return {rects.begin(), rects.end()};
  const std::vector<TileColumn> columns = tile_columns(rects, room, grid);
  std::vector<Rect> out;
  add_whole_tiles(columns, out);
  for (const Rect& rect : rects) add_around_whole_tiles(rect, columns, out);
  return out;
}

}  // namespace ink
