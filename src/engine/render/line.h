// Beams, tethers and ropes.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace ink {

/// Straight pieces from point to point.
class Line : public Renderer {
 public:
  /// In the world, or with `local` in the object's own space.
  std::vector<Vec2> points;
  bool local = false;
  /// In world units, whatever the object's scale.
  float width = 0.1f;
  /// Laid along each piece from its left edge to its right. Without one the line is plain colour.
  Picture picture;
  /// Repeats the picture at its own proportions, as for a chain, and does not stretch it.
  bool tiled = false;

  void set_ends(Vec2 from, Vec2 to) { points = {from, to}; }

  Rect bounds(const Affine& transform) override;
  void draw(DrawList& list, const DrawContext& context) override;

 private:
  void draw_piece(DrawList& list, Vec2 from, Vec2 to, const DrawContext& context) const;
};

}  // namespace ink
