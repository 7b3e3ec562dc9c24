// Skies, and the mountain ranges and mists that run across the whole view.
#pragma once

#include <optional>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace ink {

/// Repeats its picture sideways without end, from where its object stands and at its object's scale.
class Backdrop : public Renderer {
 public:
  Picture picture;
  /// A flat colour from the picture's foot to the bottom of the view.
  std::optional<Color> below;
  /// Units to the right in a second of game time.
  float drift = 0;
  /// Stretches the picture over the whole view, wherever the object stands.
  bool sky = false;

  Rect bounds(const Affine& transform) override;
  void hide(Hidden& hidden, const DrawContext& context) const override;
  void draw(DrawList& list, const DrawContext& context) override;

 private:
  bool upright(const DrawContext& context) const;
  /// The left edge of the repeat that the view begins in.
  float first_repeat(const DrawContext& context, const Rect& band) const;
  void draw_sky(DrawList& list, const DrawContext& context, const Hidden& hidden, bool opaque_colour) const;
  /// The pieces of a sky that is a gradient over the view, in plain colour.
  static void draw_gradient(DrawList& list, std::span<const Rect> pieces, const Rect& view,
                            std::span<const Picture::Stop> stops, Color color);
};

}  // namespace ink
