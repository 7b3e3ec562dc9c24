// The home page's sky and the mountain range before it, which together would paint two whole screens.
#include <algorithm>
#include <vector>

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/ui/graphic.h"

namespace ink {
namespace {

/// Far less than a texel: what an edge of a picture may be off by, once it has been through its texels.
constexpr float kEdge = 1e-4f;

/// A stretch of the range's width, and how far up from the foot the range is opaque all across it (its foot where it
/// is not).
struct Stretch {
  float left, right, opaque_up_to;
};

/// From left to right across the whole extent, with a stretch of no cover wherever the range has no column.
std::vector<Stretch> stretches_of(Picture range) {
  const Rect& extent = range.extent();
  const std::vector<Picture::Column> columns = range.columns_or_whole();
  std::vector<Stretch> stretches;
  float reached = extent.min.x;
  for (size_t first = 0, end = 0; first < columns.size(); first = end) {
    // The spans of one stretch from the top down, of which only the lowest can be opaque from the foot.
    const Rect& painted = columns[first].painted;
    while (end < columns.size() && columns[end].painted.min.x == painted.min.x) ++end;
    const Rect& foot = columns[end - 1].opaque;
    const bool footed = foot.size().y > 0 && foot.min.y <= extent.min.y + kEdge;
    if (painted.min.x > reached) stretches.push_back({reached, painted.min.x, extent.min.y});
    stretches.push_back({painted.min.x, painted.max.x, footed ? foot.max.y : extent.min.y});
    reached = std::max(reached, painted.max.x);
  }
  if (reached < extent.max.x) stretches.push_back({reached, extent.max.x, extent.min.y});
  return stretches;
}

}  // namespace

/// Both pictures stretched over the widget, the sky first. The range paints column by column, leaving out the clear
/// sky above its peaks, and the sky only above where the range is opaque from its foot, which is most of the lower
/// half. What is opaque of either is painted without blending (which the list leaves to a fading page).
class Skyline : public Graphic {
 public:
  Picture sky, range;

  void paint(DrawList& list, const Affine& transform, Color tint) override {
    if (!sky || !range) return;
    const Rect rect = widget().rect();
    const Rect& extent = range.extent();
    // From the range's extent to the widget, and to the fraction of either picture.
    const auto fraction = [&](Vec2 point) { return (point - extent.min) / extent.size(); };
    const auto placed = [&](const Rect& part) {
      return Rect{rect.min + rect.size() * fraction(part.min), rect.min + rect.size() * fraction(part.max)};
    };

    // Faded, the range shows the whole sky through it.
    const bool opaque_tint = tint.a >= 1 && !additive;
    const std::vector<Stretch> stretches =
        opaque_tint ? stretches_of(range) : std::vector<Stretch>{{extent.min.x, extent.max.x, extent.min.y}};
    const Rect& sky_opaque = sky.opaque();
    list.set_opaque(sky_opaque.size().x > 0 && sky_opaque.min.y <= sky.extent().min.y &&
                    sky_opaque.max.y >= sky.extent().max.y);
    for (size_t at = 0; at < stretches.size();) {
      // Neighbours whose sky ends as low go together.
      const float floor = stretches[at].opaque_up_to;
      size_t end = at + 1;
      while (end < stretches.size() && stretches[end].opaque_up_to == floor) ++end;
      const Rect part{{stretches[at].left, floor}, {stretches[end - 1].right, extent.max.y}};
      list.quad(sky.texture(), transform, placed(part), {sky.uv_at(fraction(part.min)), sky.uv_at(fraction(part.max))},
                tint);
      at = end;
    }
    list.set_opaque(false);

    // The rows of each column that are opaque all across go first, without blending, and the rest after.
    const auto paint_range = [&](const Rect& part) {
      if (part.size().x > 0 && part.size().y > 0)
        list.quad(range.texture(), transform, placed(part), range.uv_of(part), tint);
    };
    const std::vector<Picture::Column> columns = range.columns_or_whole();
    for (const bool opaque_pass : {true, false}) {
      list.set_opaque(opaque_pass);
      for (const Picture::Column& column : columns) {
        for (const Picture::Column::Part& part : column.parts(opaque_tint)) {
          if (part.opaque == opaque_pass) paint_range(part.rect);
        }
      }
    }
    list.set_opaque(false);
  }

 private:
  float natural_length(Axis axis) override { return range.size()[axis] * kPixelsPerUnit; }
};
COMPONENT_OF(Skyline, Renderer, sky, range);

}  // namespace ink
