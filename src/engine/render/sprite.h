// One picture in the world.
#pragma once

#include <optional>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace ink {

/// How a picture fills a size that is not its own.
enum class SpriteMode { stretched, sliced, tiled };

class Sprite : public Renderer {
 public:
  Picture picture;
  /// About the pivot.
  bool flip_x = false;
  /// In world units, with the pivot at the same fraction of it. Without one the picture has its own size.
  std::optional<Vec2> size;
  SpriteMode mode = SpriteMode::stretched;

  Rect bounds(const Affine& transform) override;
  void draw(DrawList& list, const DrawContext& context) override;
  void hide(Hidden& hidden, const DrawContext& context) const override;

 private:
  Rect rect() const;
  Affine flipped(const Affine& transform) const;
};

}  // namespace ink
