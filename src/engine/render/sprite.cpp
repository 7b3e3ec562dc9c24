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
    case SpriteMode::stretched: return list.stretched(picture, transform, rect(), context.color);
    case SpriteMode::sliced: return list.nine_slice(picture, transform, rect(), context.color);
    case SpriteMode::tiled: return list.tiled(picture, transform, rect(), context.color);
  }
}

}  // namespace ink
