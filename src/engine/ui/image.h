// A picture in a widget.
#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace ink {

/// The side that a bar fills from, or clockwise from the top.
enum class FillFrom { left, right, bottom, top, radial };

/// Stretched over the widget, by its nine slices if the picture has them. Tinted by `color`.
class Image : public Graphic {
 public:
  /// None draws nothing.
  Picture picture;
  /// As large as fits without distortion.
  bool keep_aspect = false;
  /// How much of it shows, from 0 to 1.
  float fill = 1;
  FillFrom fill_from = FillFrom::left;
  /// Over the whole screen, while it shows through, it darkens all that lies beneath by its alpha, as black would, and
  /// paints nothing itself: a veil that fades then costs no fill. Opaque, it is painted as it is.
  bool darkens = false;
  /// The same for a shaded picture, as a page's dimmed backdrop, which darkens as it would itself: over a room that
  /// is a picture (see `DrawList::veil`); over any other it is painted as it is.
  bool veils = false;

  void paint(DrawList& list, const Affine& transform, Color tint) override;

 private:
  void on_assembled() override;
  float natural_length(Axis axis) override;
};

}  // namespace ink
