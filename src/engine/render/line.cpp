/*
 * Draws each pair of neighbouring points as a piece of its own, in world space: a picture laid in
 * a frame that runs along the piece, or without one three plain bands, the outer two fading to
 * clear.
 */
#include "engine/render/line.h"

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"

namespace ink {

COMPONENT_OF(Line, Renderer, points, local, width, picture, tiled);

Rect Line::bounds(const Affine& transform) {
  // A plain line reaches (width + fringe) / 2 to either side, and the fringe is at most the width,
  // so growing by the whole width covers it.
  return grown(local ? transform.bounds(bounds_of(points)) : bounds_of(points), width);
}

void Line::draw(DrawList& list, const DrawContext& context) {
  if (width <= 0) return;
  const Affine to_world = local ? context.transform : Affine();
  for (size_t i = 1; i < points.size(); ++i) {
    draw_piece(list, to_world.point(points[i - 1]), to_world.point(points[i]), context);
  }
}

void Line::draw_piece(DrawList& list, Vec2 from, Vec2 to, const DrawContext& context) const {
  const Vec2 along = normalized(to - from), across{-along.y, along.x};
  const Affine frame{along, across, from};
  const Rect rect{{0, -width / 2}, {distance(from, to), width / 2}};
  if (picture && tiled) return list.tiled(picture, frame, rect, context.color, width / picture.size().y);
  if (picture) return list.stretched(picture, frame, rect, context.color);

  // In a view 7.2 high, a width of 0.1 has a fringe of 0.01: solid to 0.045 from the middle, clear
  // at 0.055.
  const float fringe = std::min(fringe_width(context.view), width);
  const Vec2 inner = across * (width - fringe) / 2.0f, outer = across * (width + fringe) / 2.0f;
  const Color solid = context.color, clear = solid.with_alpha(0);
  const auto band = [&](Vec2 a, Color a_color, Vec2 b, Color b_color) {
    list.quad(nullptr,
              {{{from + a, {}, a_color}, {to + a, {}, a_color}, {to + b, {}, b_color}, {from + b, {}, b_color}}});
  };
  band(-outer, clear, -inner, solid);
  band(-inner, solid, inner, solid);
  band(inner, solid, outer, clear);
}

}  // namespace ink
