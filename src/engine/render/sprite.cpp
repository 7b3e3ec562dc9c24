#include "engine/render/sprite.h"

#include <utility>
#include <vector>

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"

namespace ink {

ENUM(SpriteMode, stretched, sliced, tiled);
COMPONENT_OF(Sprite, Renderer, picture, flip_x, size, mode);

namespace {

/// Whether a picture that is mostly painted is better drawn in its parts than whole: when its opaque rows make much of
/// it, and it is large enough for them to cover whole tiles of the window.
bool worth_parting(Picture picture, const Affine& transform, Vec2 stretch) {
  constexpr float kOpaqueShare = 0.3f, kLeast = 2;
  float opaque = 0;
  for (const Picture::Column& column : picture.columns()) {
    const Vec2 core = intersection(column.opaque, column.painted).size();
    if (core.x > 0 && core.y > 0) opaque += core.x * core.y;
  }
  const Vec2 size = picture.size() * stretch, shown = transform.bounds({{}, size}).size();
  return opaque >= kOpaqueShare * picture.size().x * picture.size().y && shown.x >= kLeast && shown.y >= kLeast;
}

}  // namespace

Rect Sprite::rect() const {
  if (!size || !picture) return picture.extent();
  const Vec2 stretch = *size / picture.size();
  return {picture.extent().min * stretch, picture.extent().max * stretch};
}

Affine Sprite::flipped(const Affine& transform) const {
  return {flip_x ? -transform.x : transform.x, transform.y, transform.origin};
}

Rect Sprite::bounds(const Affine& transform) { return flipped(transform).bounds(rect()); }

void Sprite::draw(DrawList& list, const DrawContext& context) {
  const Affine transform = flipped(context.transform);
  switch (mode) {
    case SpriteMode::stretched: {
      // Column by column, leaving out what is clear between them; but a turned one whole, since the edges of its
      // columns, turned, no longer meet exactly.
      const bool upright = transform.x.y == 0 && transform.y.x == 0;
      const Vec2 stretch = rect().size() / picture.size();
      if (picture.columns().empty() || !upright) return list.stretched(picture, transform, rect(), context.color);
      if (picture.sparse()) {
        for (const Picture::Column& column : picture.columns()) {
          const Rect& part = column.painted;
          list.quad(picture.texture(), transform, {part.min * stretch, part.max * stretch}, picture.uv_of(part),
                    context.color);
        }
        return;
      }
      // A large one that is mostly painted has the rows that are opaque all across its columns unblended, laid along
      // the window's tiles; a small one, or one seen through, is painted whole, in one piece.
      const bool opaque_colour = context.color.a >= 1 && !additive;
      if (!opaque_colour || !worth_parting(picture, transform, stretch)) {
        return list.stretched(picture, transform, rect(), context.color);
      }
      const auto place_of = [&](const Rect& part) {
        return transform.bounds({part.min * stretch, part.max * stretch});
      };
      const auto uv_of = [&](const Rect& part) {
        Rect uv = picture.uv_of(part);
        if (transform.x.x < 0) std::swap(uv.min.x, uv.max.x);
        if (transform.y.y < 0) std::swap(uv.min.y, uv.max.y);
        return uv;
      };
      std::vector<Rect> cores;
      std::vector<std::pair<Rect, Rect>> blended;
      for (const Picture::Column& column : picture.columns()) {
        for (const Picture::Column::Part& part : column.parts()) {
          if (part.empty()) continue;
          if (part.opaque) {
            cores.push_back(place_of(part.rect));
          } else {
            blended.emplace_back(place_of(part.rect), uv_of(part.rect));
          }
        }
      }
      // The opaque rows first, beneath the blended ones that overlap them.
      if (!cores.empty()) {
        list.set_opaque(true);
        list.cover(picture.texture(), cores, {}, place_of(picture.extent()), uv_of(picture.extent()), context.color);
        list.set_opaque(false);
      }
      for (const auto& [place, uv] : blended) list.quad(picture.texture(), {}, place, uv, context.color);
      return;
    }
    case SpriteMode::sliced: return list.nine_slice(picture, transform, rect(), context.color);
    case SpriteMode::tiled: return list.tiled(picture, transform, rect(), context.color);
  }
}

}  // namespace ink
