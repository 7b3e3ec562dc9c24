/*
 * Fills the area between a smooth curve and a straight bottom with upright strips, and records in
 * Hidden which columns of the view it covers. Draw and hide both sample surface_at at the corners
 * that strip_width sets, so what counts as hidden agrees with what is painted. Both also ask
 * fills_opaquely, and nothing is kept between calls, so points may move from frame to frame.
 */
#include "engine/render/spline_shape.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"

namespace ink {
namespace {

/// The curve is drawn as upright strips about this wide.
constexpr float kStripWidth = 0.2f;
// Two bottom corners and two surface points, the least that leaves a pair to curve between.
constexpr size_t kFewestPoints = 4;

float slope(Vec2 a, Vec2 b) { return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0; }

/// The width of a strip: a whole number of them spans each repeat of the picture.
float strip_width(const Picture& picture) {
  // A period of 0.65 is 3.25 strips, so 3 of about 0.217; one of 0.05 rounds to none and is held
  // to a single strip.
  const float period = picture ? picture.size().x : 1;
  return period / std::max(1, round_to_int(period / kStripWidth));
}

}  // namespace

COMPONENT_OF(SplineShape, Renderer, points, picture, top_color, bottom_color, edge_color, edge_width);

// Beyond either end of the surface t is clamped, which gives the end point's height. The surface
// points must run from left to right for the search to find the right pair.
float SplineShape::surface_at(float x) const {
  if (points.size() < kFewestPoints) return 0;
  const std::span surface = std::span(points).subspan(1, points.size() - 2);
  const size_t last = surface.size() - 1;
  size_t i = 0;
  while (i + 1 < last && surface[i + 1].x < x) ++i;

  // A cubic through the two points, each with the slope between its neighbours.
  const Vec2 a = surface[i], b = surface[i + 1];
  const float span = b.x - a.x;
  if (span <= 0) return b.y;
  const float t = std::clamp((x - a.x) / span, 0.0f, 1.0f);
  // An end point stands in for its missing neighbour. With just two surface points both slopes are
  // the segment's own and the line is straight: from (0, 0) to (1, 1), t = 0.25 gives 0.156 +
  // 0.094 = 0.25.
  const float leaving = slope(surface[i > 0 ? i - 1 : 0], b), arriving = slope(a, surface[std::min(i + 2, last)]);
  return blend(a.y, b.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

Rect SplineShape::bounds(const Affine& transform) {
  // The curve may swing a little past its points.
  return transform.bounds(grown(bounds_of(points), 1));
}

bool SplineShape::fills_opaquely(const DrawContext& context) const {
  if (additive || shows_when_ready) return false;
  if ((top_color * context.color).a < 1 || (bottom_color * context.color).a < 1) return false;
  // Stretched from the surface to the bottom, so only a picture opaque from its top to its foot, all across.
  const Rect &opaque = picture.opaque(), &extent = picture.extent();
  return !picture || (opaque.size().x > 0 && opaque.min.y <= extent.min.y && opaque.max.y >= extent.max.y);
}

void SplineShape::hide(Hidden& hidden, const DrawContext& context) const {
  // A pool of lava hides what lies behind it, up to its surface: each column of the view that lies wholly over it,
  // from its bottom up to the lowest its surface comes there, as the strips draw it, straight from corner to corner.
  if (points.size() < kFewestPoints || !fills_opaquely(context)) return;
  const Affine& transform = context.transform;
  // Bottoms must stay below tops and strips upright; a mirrored x is allowed, and the reversal
  // below puts its corners in rising order again.
  if (transform.x.y != 0 || transform.y.x != 0 || transform.y.y <= 0 || transform.x.x == 0) return;
  const float left = points[1].x, right = points[points.size() - 2].x;
  if (!(left < right)) return;
  const float step = strip_width(picture);
  const int strips = to_int(std::ceil((right - left) / step));
  struct Corner {
    float x, bottom, top;
  };
  std::vector<Corner> corners;
  corners.reserve(static_cast<size_t>(strips) + 1);
  for (int strip = 0; strip <= strips; ++strip) {
    const float x = std::min(left + strip * step, right);
    const float bottom = blend(points.front().y, points.back().y, (x - left) / (right - left));
    corners.push_back(
        {transform.point({x, 0}).x, transform.point({x, bottom}).y, transform.point({x, surface_at(x)}).y});
  }
  if (transform.x.x < 0) std::ranges::reverse(corners);

  const Rect& view = context.view;
  const float width = hidden.column_width();
  if (!(width > 0)) return;
  const auto at = [&](size_t after, float x) {
    const Corner& a = corners[after];
    const Corner& b = corners[after + 1];
    const float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
    return Corner{x, blend(a.bottom, b.bottom, t), blend(a.top, b.top, t)};
  };
  // Rounded inwards to keep whole columns: with columns 0.5 wide from 0, a shape from 0.7 to 2.2
  // gives 2 up to 4, so columns 2 and 3.
  const int first = std::max(to_int(std::ceil((corners.front().x - view.min.x) / width)), 0);
  const int end = std::min(to_int(std::floor((corners.back().x - view.min.x) / width)), Hidden::kColumns);
  size_t after = 0;
  for (int column = first; column < end; ++column) {
    const float from = view.min.x + column * width, to = from + width;
    while (after + 2 < corners.size() && corners[after + 1].x <= from) ++after;
    // Edges are straight between corners, so the highest bottom and the lowest top within a column
    // lie at its two sides or at a corner between them.
    Corner lowest = at(after, from);
    size_t within = after + 1;
    for (; within + 1 < corners.size() && corners[within].x < to; ++within) {
      lowest.bottom = std::max(lowest.bottom, corners[within].bottom);
      lowest.top = std::min(lowest.top, corners[within].top);
    }
    const Corner end_of = at(within - 1, to);
    hidden.hide(column, std::max(lowest.bottom, end_of.bottom), std::min(lowest.top, end_of.top));
  }
}

void SplineShape::draw(DrawList& list, const DrawContext& context) {
  if (points.size() < kFewestPoints) return;
  const float left = points[1].x, right = points[points.size() - 2].x;
  const float period = picture ? picture.size().x : 1;
  const float step = strip_width(picture);
  const int strips_per_period = round_to_int(period / step);
  const Color top = top_color * context.color, bottom = bottom_color * context.color;
  const Color edge = edge_color * context.color;
  const float fringe = fringe_width(context.view);

  const auto vertex = [&](Vec2 point, Color color, Vec2 fraction = {}) {
    return Vertex{context.transform.point(point), picture.uv_at(fraction), color};
  };
  const auto on_surface = [&](int strip) {
    const float x = std::min(left + strip * step, right);
    return Vec2(x, surface_at(x));
  };
  // Uses the heights of the bottom corners but not their x: the bottom spans the same width as the
  // surface.
  const auto on_bottom = [&](float x) {
    return Vec2(x, blend(points.front().y, points.back().y, (x - left) / (right - left)));
  };

  const int strips = to_int(std::ceil((right - left) / step));
  list.set_opaque(fills_opaquely(context));
  for (int strip = 0; strip < strips; ++strip) {
    const Vec2 a = on_surface(strip), b = on_surface(strip + 1);
    // Wrapping restarts u with each repeat: with 5 strips to a period, strip 7 runs from 0.4 to
    // 0.6. A last strip cut short shows just its share of the picture.
    const float u = float(strip % strips_per_period) / strips_per_period, next_u = u + (b.x - a.x) / period;
    list.quad(picture.texture(), {vertex(on_bottom(a.x), bottom, {u, 0}), vertex(on_bottom(b.x), bottom, {next_u, 0}),
                                  vertex(b, top, {next_u, 1}), vertex(a, top, {u, 1})});
  }
  // The rim fades to clear, so it must be blended.
  list.set_opaque(false);
  for (int strip = 0; edge_width > 0 && strip < strips; ++strip) {
    const Vec2 a = on_surface(strip), b = on_surface(strip + 1);
    // Both bands fade away from the surface, upwards over the fringe and downwards over
    // edge_width.
    for (const Vec2& reach : {kUp * fringe, kDown * edge_width}) {
      list.quad(nullptr, {vertex(a, edge), vertex(b, edge), vertex(b + reach, edge.with_alpha(0)),
                          vertex(a + reach, edge.with_alpha(0))});
    }
  }
}

}  // namespace ink
