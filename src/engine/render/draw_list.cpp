#include "engine/render/draw_list.h"

#include "engine/render/geometry.h"

namespace ink {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
/// How far back a shape looks for a batch to join.
constexpr size_t kLookBack = 48;
constexpr float kMostRepeats = 256;

std::uint8_t to_byte(float channel) { return channel > 0 ? std::uint8_t(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }
Pixel to_pixel(Color color) { return {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)}; }

/// Where a nine-slice is cut along one axis: in the rectangle, and as fractions of the picture.
struct Cuts {
  std::array<float, 4> at, fraction;

  Cuts(float from, float to, float first, float last, float picture, float unit) {
    // Borders shrink together when there is no room for both.
    if ((first + last) * unit > to - from) unit = (to - from) / (first + last);
    at = {from, from + first * unit, to - last * unit, to};
    fraction = {0, first / picture, 1 - last / picture, 1};
  }
};

}  // namespace

void DrawList::clear(Color background) {
  background_ = background;
  view_ = {};
  additive_ = false;
  clips_.assign(1, kScreenRect);
  batch_count_ = 0;
  top_batch_.fill(0);
}

void DrawList::push_clip(const Rect& rect) { clips_.push_back(intersection(clips_.back(), view_.bounds(rect))); }

void DrawList::pop_clip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::stretched(Picture picture, const Affine& transform, const Rect& rect, Color color) {
  if (picture) quad(picture.texture(), transform, rect, picture.uv(), color);
}

void DrawList::nine_slice(Picture picture, const Affine& transform, const Rect& rect, Color color, float unit) {
  if (!picture || rect.size().x <= 0 || rect.size().y <= 0) return;
  const Slices& slices = picture.slices();
  const Cuts x(rect.min.x, rect.max.x, slices.left, slices.right, picture.size().x, unit);
  const Cuts y(rect.min.y, rect.max.y, slices.bottom, slices.top, picture.size().y, unit);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (x.at[column] >= x.at[column + 1] || y.at[row] >= y.at[row + 1]) continue;
      quad(picture.texture(), transform, {{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
           {picture.uv_at({x.fraction[column], y.fraction[row]}),
            picture.uv_at({x.fraction[column + 1], y.fraction[row + 1]})},
           color);
    }
  }
}

void DrawList::tiled(Picture picture, const Affine& transform, const Rect& rect, Color color, float unit) {
  if (!picture || unit <= 0) return;
  const Vec2 tile = picture.size() * unit;
  const Vec2 repeats = rect.size() / tile;
  for (float row = 0; row < std::min(repeats.y, kMostRepeats); ++row) {
    for (float column = 0; column < std::min(repeats.x, kMostRepeats); ++column) {
      const Vec2 part{std::min(repeats.x - column, 1.0f), std::min(repeats.y - row, 1.0f)};
      const Rect place{{rect.min.x + column * tile.x, rect.max.y - (row + part.y) * tile.y},
                       {rect.min.x + (column + part.x) * tile.x, rect.max.y - row * tile.y}};
      quad(picture.texture(), transform, place, {picture.uv_at({0, 1 - part.y}), picture.uv_at({part.x, 1})}, color);
    }
  }
}

void DrawList::quad(const Texture* texture, const Affine& transform, const Rect& rect, const Rect& uv, Color color) {
  const Pixel pixel = to_pixel(color);
  if (pixel.a == 0) return;
  const Affine to_screen = view_ * transform;
  const std::array<Point, 4> points{{{to_screen.point(rect.min), pixel, uv.min},
                                     {to_screen.point({rect.max.x, rect.min.y}), pixel, {uv.max.x, uv.min.y}},
                                     {to_screen.point(rect.max), pixel, uv.max},
                                     {to_screen.point({rect.min.x, rect.max.y}), pixel, {uv.min.x, uv.max.y}}}};
  add(texture, points, kQuadIndices);
}

void DrawList::quad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  triangles(texture, corners, kQuadIndices);
}

void DrawList::triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  scratch_.clear();
  for (const Vertex& vertex : vertices) {
    scratch_.push_back({view_.point(vertex.position), to_pixel(vertex.color), vertex.uv});
  }
  add(texture, scratch_, indices);
}

int DrawList::triangle_count() const {
  size_t indices = 0;
  for (const Batch& batch : batches()) indices += batch.indices.size();
  return static_cast<int>(indices / 3);
}

void DrawList::add(const Texture* texture, std::span<const Point> points, std::span<const int> indices) {
  Rect area{points[0].position, points[0].position};
  for (const Point& point : points.subspan(1)) area = including(area, point.position);
  area = intersection(area, clips_.back());
  // Written this way round to turn NaN away as well.
  if (!(area.min.x < area.max.x && area.min.y < area.max.y)) return;

  Batch& batch = batch_for(texture, area);
  const int first = static_cast<int>(batch.points.size());
  batch.points.insert(batch.points.end(), points.begin(), points.end());
  for (const int index : indices) batch.indices.push_back(first + index);
}

DrawList::Batch& DrawList::batch_for(const Texture* texture, const Rect& area) {
  const Vec2 from = (area.min - kScreenRect.min) / float(kCellSize),
             to = (area.max - kScreenRect.min) / float(kCellSize);
  const int left = int(from.x), right = std::min(int(to.x), kColumns - 1);
  const int bottom = int(from.y), top = std::min(int(to.y), kRows - 1);
  const auto for_each_cell = [&](auto visit) {
    for (int row = bottom; row <= top; ++row) {
      for (int column = left; column <= right; ++column) visit(top_batch_[row * kColumns + column]);
    }
  };

  size_t chosen = batch_count_ - std::min(batch_count_, kLookBack);
  for_each_cell([&](size_t beneath) { chosen = std::max(chosen, beneath); });
  const Rect& clip = clips_.back();
  const auto fits = [&](const Batch& batch) {
    return batch.texture == texture && batch.additive == additive_ && batch.clip.min == clip.min &&
           batch.clip.max == clip.max;
  };
  // The earliest that fits leaves the most choice to whatever is drawn over this shape.
  while (chosen < batch_count_ && !fits(batches_[chosen])) ++chosen;

  if (chosen == batch_count_) {
    if (batch_count_++ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[chosen];
    batch.texture = texture;
    batch.additive = additive_;
    batch.clip = clip;
    batch.points.clear();
    batch.indices.clear();
  }
  for_each_cell([&](std::uint16_t& cell) { cell = static_cast<std::uint16_t>(chosen); });
  return batches_[chosen];
}

}  // namespace ink
