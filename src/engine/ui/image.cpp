#include "engine/ui/image.h"

#include <glm/common.hpp>

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"

namespace ink {

ENUM(FillFrom, left, right, bottom, top, radial);
COMPONENT_OF(Image, Renderer, picture, keep_aspect, fill, fill_from);

namespace {

Rect fitted(const Rect& room, Vec2 shape) {
  return Rect::around(room.center(), shape * std::min(room.size().x / shape.x, room.size().y / shape.y));
}

Rect filled_part(Rect rect, FillFrom from, float fill) {
  const Vec2 empty = rect.size() * (1 - fill);
  if (from == FillFrom::left) rect.max.x -= empty.x;
  if (from == FillFrom::right) rect.min.x += empty.x;
  if (from == FillFrom::bottom) rect.max.y -= empty.y;
  if (from == FillFrom::top) rect.min.y += empty.y;
  return rect;
}

/// Paints the pieces of a picture, one for each slice, cut down to the part that shows.
void paint_bar(DrawList& list, Picture picture, const Affine& transform, const Rect& rect, const Rect& shown,
               Color color) {
  const Slices& slices = picture.slices();
  const Vec2 low{slices.left, slices.bottom}, high{slices.right, slices.top};
  const Vec2 borders = (low + high) * kPixelsPerUnit;
  // Borders that do not fit shrink together.
  Vec2 unit{kPixelsPerUnit};
  for (const Axis axis : {kAxisX, kAxisY}) {
    if (borders[axis] > rect.size()[axis]) unit[axis] *= rect.size()[axis] / borders[axis];
  }
  const Vec2 cuts[] = {rect.min, rect.min + low * unit, rect.max - high * unit, rect.max};
  const Vec2 fractions[] = {Vec2(0), low / picture.size(), Vec2(1) - high / picture.size(), Vec2(1)};

  // What its opaque part will hide need not be painted: of a panel, the room behind it.
  if (const Rect& solid = picture.solid(); list.paints_solid(color) && solid.size().x > 0 && solid.size().y > 0) {
    const auto place = [&](Axis axis, float coordinate) {
      const float fraction = (coordinate - picture.extent().min[axis]) / picture.size()[axis];
      for (int cut = 0;; ++cut) {
        const float from = fractions[cut][axis], to = fractions[cut + 1][axis];
        if (fraction > to && cut < 2) continue;
        const float along = to > from ? (fraction - from) / (to - from) : 0;
        return cuts[cut][axis] + (cuts[cut + 1][axis] - cuts[cut][axis]) * along;
      }
    };
    const Rect placed{{place(kAxisX, solid.min.x), place(kAxisY, solid.min.y)},
                      {place(kAxisX, solid.max.x), place(kAxisY, solid.max.y)}};
    list.leave_out_beneath(transform, {glm::max(placed.min, shown.min), glm::min(placed.max, shown.max)});
  }

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      const Rect source{{fractions[column].x, fractions[row].y}, {fractions[column + 1].x, fractions[row + 1].y}};
      const Rect part{glm::max(piece.min, shown.min), glm::min(piece.max, shown.max)};
      if (part.size().x <= 0 || part.size().y <= 0) continue;
      const auto uv = [&](Vec2 point) {
        return picture.uv_at(source.min + source.size() * (point - piece.min) / piece.size());
      };
      list.quad(picture.texture(), transform, part, {uv(part.min), uv(part.max)}, color);
    }
  }
}

/// A fan around the centre, with a spoke at every eighth of a turn so that it reaches the corners.
void paint_sector(DrawList& list, Picture picture, const Affine& transform, const Rect& rect, float fill, Color color) {
  constexpr float kSpokeAngle = 45;
  const auto vertex = [&](Vec2 from_centre) {
    const Vec2 fraction = Vec2(0.5f) + from_centre * 0.5f;
    return Vertex{transform.point(rect.min + rect.size() * fraction), picture.uv_at(fraction), color};
  };
  const float sweep = fill * 360;
  std::vector<Vertex> vertices{vertex({}), vertex(kUp)};
  std::vector<int> indices;
  for (int spoke = 1; (spoke - 1) * kSpokeAngle < sweep; ++spoke) {
    const Vec2 direction = direction_of(90 - std::min(spoke * kSpokeAngle, sweep));
    vertices.push_back(vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y))));
    indices.insert(indices.end(), {0, spoke, spoke + 1});
  }
  list.triangles(picture.texture(), vertices, indices);
}

bool has_slices(const Slices& slices) {
  return slices.left > 0 || slices.top > 0 || slices.right > 0 || slices.bottom > 0;
}

/// The whole picture stretched over `rect`, but only where it is not clear: column by column where that leaves out
/// much, as a sprite does, and otherwise around what it paints. An upright one only, since the edges of its columns,
/// turned, no longer meet exactly.
bool paint_painted(DrawList& list, Picture picture, const Affine& transform, const Rect& rect, Color color) {
  if (has_slices(picture.slices()) || transform.x.y != 0 || transform.y.x != 0) return false;
  const Rect& extent = picture.extent();
  const auto placed = [&](const Rect& part) {
    const auto at = [&](Vec2 point) { return rect.min + rect.size() * (point - extent.min) / extent.size(); };
    return Rect{at(part.min), at(part.max)};
  };
  const auto paint = [&](const Rect& part) {
    list.quad(picture.texture(), transform, placed(part), picture.uv_of(part), color);
  };
  if (!picture.sparse()) {
    paint(picture.painted());
    return true;
  }
  for (const Picture::Column& column : picture.columns()) paint(column.painted);
  return true;
}

}  // namespace

void Image::on_assembled() { widget().set_content(kImage, this); }

float Image::natural_length(Axis axis) { return picture.size()[axis] * kPixelsPerUnit; }

void Image::paint(DrawList& list, const Affine& transform, Color tint) {
  if (!picture || !(fill > 0)) return;
  const Rect rect = keep_aspect ? fitted(widget().rect(), picture.size()) : widget().rect();
  if (fill < 1 && fill_from == FillFrom::radial) {
    paint_sector(list, picture, transform, rect, fill, tint);
  } else if (fill < 1 || !paint_painted(list, picture, transform, rect, tint)) {
    paint_bar(list, picture, transform, rect, filled_part(rect, fill_from, std::min(fill, 1.0f)), tint);
  }
}

}  // namespace ink
