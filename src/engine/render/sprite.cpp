#include "engine/render/sprite.h"

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"

namespace ink {

ENUM(SpriteMode, stretched, sliced, tiled);
COMPONENT_OF(Sprite, Renderer, picture, flip_x, size, mode);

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
      if (!picture.sparse() || transform.x.y != 0 || transform.y.x != 0) {
        return list.stretched(picture, transform, rect(), context.color);
      }
      const Vec2 stretch = rect().size() / picture.size();
      for (const Picture::Column& column : picture.columns()) {
        const Rect& part = column.painted;
        list.quad(picture.texture(), transform, {part.min * stretch, part.max * stretch}, picture.uv_of(part),
                  context.color);
      }
      return;
    }
    case SpriteMode::sliced: return list.nine_slice(picture, transform, rect(), context.color);
    case SpriteMode::tiled: return list.tiled(picture, transform, rect(), context.color);
  }
}

}  // namespace ink
