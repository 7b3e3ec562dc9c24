// A filled shape with a curved top, such as a pool of lava.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace ink {

class SplineShape : public Renderer {
 public:
  /// In the object's space, and free to move: the bottom left corner, then the points that the surface curves
  /// through from left to right, then the bottom right corner.
  std::vector<Vec2> points;
  /// Repeats sideways, and stretches from the surface to the bottom.
  Picture picture;
  /// The fill shades from one to the other.
  Color top_color, bottom_color;
  /// A rim along the surface.
  Color edge_color;
  float edge_width = 0;

  /// The height of the surface, in the object's space.
  float surface_at(float x) const;

  Rect bounds(const Affine& transform) override;
  void draw(DrawList& list, const DrawContext& context) override;
  void hide(Hidden& hidden, const DrawContext& context) const override;

 private:
  /// Whether its fill paints every pixel it covers opaquely.
  bool fills_opaquely(const DrawContext& context) const;
};

}  // namespace ink
