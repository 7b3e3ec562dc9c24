#include "engine/render/backdrop.h"

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace ink {
namespace {
constexpr float kNarrowestRepeat = 0.05f;
}

COMPONENT_OF(Backdrop, Renderer, picture, below, drift, sky);

Rect Backdrop::bounds(const Affine&) { return view_rect(); }

void Backdrop::draw(DrawList& list, const DrawContext& context) {
  const Rect& view = context.view;
  if (sky) return list.stretched(picture, {}, view, context.color);

  const Rect band = context.transform.bounds(picture.extent());
  if (below && band.min.y > view.min.y) {
    list.fill({}, {view.min, {view.max.x, std::min(band.min.y, view.max.y)}}, *below * context.color);
  }
  const float width = band.size().x;
  if (width < kNarrowestRepeat) return;

  Rect uv = picture.uv();
  if (context.transform.x.x < 0) std::swap(uv.min.x, uv.max.x);
  if (context.transform.y.y < 0) std::swap(uv.min.y, uv.max.y);
  const float start = band.min.x + static_cast<float>(std::fmod(drift * game_time(), width));
  const float first = start + std::floor((view.min.x - start) / width) * width;
  const int repeats = to_int(std::ceil((view.max.x - first) / width));
  for (int i = 0; i < repeats; ++i) {
    const Rect place{{first + i * width, band.min.y}, {first + (i + 1) * width, band.max.y}};
    list.quad(picture.texture(), {}, place, uv, context.color);
  }
}

}  // namespace ink
