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
  struct Opaque;
  struct OpaqueColumns;
  struct Repeats;
  static const Opaque kNoneOpaque;

  bool upright(const DrawContext& context) const;
  /// What the strip's columns of texels hide, from its foot up and from its top down.
  void opaque_by_columns(const DrawContext& context, const Rect& band, bool footed, const Repeats& repeats,
                         OpaqueColumns& opaque) const;
  /// What the middles of its thin stalks hide, finer than its columns tell.
  void opaque_by_cores(const DrawContext& context, const Rect& band, bool footed, const Repeats& repeats,
                       OpaqueColumns& opaque) const;
  /// The flat colour beneath the foot.
  void draw_below(DrawList& list, const DrawContext& context, const Hidden& hidden, const Rect& band) const;
  /// One repeat of the strip, `shift` along: its opaque parts or its blended ones.
  void draw_repeat(DrawList& list, const DrawContext& context, const Hidden& hidden, const Rect& band, float shift,
                   bool opaque_colour, bool opaque_pass) const;
  /// The left edge of the repeat that the view begins in.
  float first_repeat(const DrawContext& context, const Rect& band) const;
  void draw_sky(DrawList& list, const DrawContext& context, const Hidden& hidden, bool opaque_colour) const;
  /// The pieces of a sky that is a gradient over the view, in plain colour.
  static void draw_gradient(DrawList& list, std::span<const Rect> pieces, const Rect& view,
                            std::span<const Picture::Stop> stops, Color color);
};

}  // namespace ink
