#include "engine/ui/image.h"

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace ink {

ENUM(FillFrom, left, right, bottom, top, radial);
COMPONENT_OF(Image, Renderer, picture, keep_aspect, fill, fill_from, darkens, veils);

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
/// much, as a sprite does, and otherwise around what it paints. A turned one is drawn by its columns only where they
/// leave out much, as the blessing page's turning wheel of trigrams, clear within its ring and at its corners, with the
/// sides of its columns split where they meet; otherwise whole.
bool paint_painted(DrawList& list, Picture picture, const Affine& transform, const Rect& rect, Color color) {
  if (has_slices(picture.slices())) return false;
  if (transform.x.y != 0 || transform.y.x != 0) {
    // A picture kept in pieces has left out the clear between them already.
    const bool in_pieces = !picture.texture() || picture.cut();
    if (in_pieces || !picture.sparse()) return false;
    list.by_columns(picture, transform, rect, color);
    return true;
  }
  const Rect& extent = picture.extent();
  const auto placed = [&](const Rect& part) {
    const auto at = [&](Vec2 point) { return rect.min + rect.size() * (point - extent.min) / extent.size(); };
    return Rect{at(part.min), at(part.max)};
  };
  const auto paint = [&](const Rect& part) {
    list.quad(picture.texture(), transform, placed(part), picture.uv_of(part), color);
  };
  // What it covers opaquely, such as the room beneath a cover, need not be painted.
  const Rect& solid = picture.solid();
  if (list.paints_solid(color) && solid.min.x < solid.max.x && solid.min.y < solid.max.y) {
    list.leave_out_beneath(transform, placed(solid));
  }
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
  if ((darkens || veils) && !additive && tint.a < 1 && transform.bounds(widget().rect()).contains(kScreenRect)) {
    if (darkens) return list.darken(tint.a);
    if (fill >= 1 && list.veil(picture, transform, rect, tint, widget().holds_room)) return;
  }
  if (fill < 1 && fill_from == FillFrom::radial) {
    paint_sector(list, picture, transform, rect, fill, tint);
  } else if (fill < 1 || !paint_painted(list, picture, transform, rect, tint)) {
    list.nine_slice(picture, transform, rect, filled_part(rect, fill_from, std::min(fill, 1.0f)), tint, kPixelsPerUnit);
  }
}

}  // namespace ink
