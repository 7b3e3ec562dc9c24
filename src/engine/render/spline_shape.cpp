#include "engine/render/spline_shape.h"

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"

namespace ink {
namespace {

/// The curve is drawn as upright strips about this wide.
constexpr float kStripWidth = 0.2f;
constexpr size_t kFewestPoints = 4;

float slope(Vec2 a, Vec2 b) { return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0; }

}  // namespace

COMPONENT_OF(SplineShape, Renderer, points, picture, top_color, bottom_color, edge_color, edge_width);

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
  const float leaving = slope(surface[i > 0 ? i - 1 : 0], b), arriving = slope(a, surface[std::min(i + 2, last)]);
  return blend(a.y, b.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

Rect SplineShape::bounds(const Affine& transform) {
  // The curve may swing a little past its points.
  return transform.bounds(grown(bounds_of(points), 1));
}

void SplineShape::draw(DrawList& list, const DrawContext& context) {
  if (points.size() < kFewestPoints) return;
  const float left = points[1].x, right = points[points.size() - 2].x;
  const float period = picture ? picture.size().x : 1;
  const int strips_per_period = std::max(1, round_to_int(period / kStripWidth));
  const float step = period / strips_per_period;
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
  const auto on_bottom = [&](float x) {
    return Vec2(x, blend(points.front().y, points.back().y, (x - left) / (right - left)));
  };

  const int strips = to_int(std::ceil((right - left) / step));
  for (int strip = 0; strip < strips; ++strip) {
    const Vec2 a = on_surface(strip), b = on_surface(strip + 1);
    const float u = float(strip % strips_per_period) / strips_per_period, next_u = u + (b.x - a.x) / period;
    list.quad(picture.texture(), {vertex(on_bottom(a.x), bottom, {u, 0}), vertex(on_bottom(b.x), bottom, {next_u, 0}),
                                  vertex(b, top, {next_u, 1}), vertex(a, top, {u, 1})});
  }
  for (int strip = 0; edge_width > 0 && strip < strips; ++strip) {
    const Vec2 a = on_surface(strip), b = on_surface(strip + 1);
    for (const Vec2& reach : {kUp * fringe, kDown * edge_width}) {
      list.quad(nullptr, {vertex(a, edge), vertex(b, edge), vertex(b + reach, edge.with_alpha(0)),
                          vertex(a + reach, edge.with_alpha(0))});
    }
  }
}

}  // namespace ink
