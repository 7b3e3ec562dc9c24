#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/hidden_runs.h"
#include "engine/render/renderer.h"

namespace ink {

ENUM(SpriteMode, stretched, sliced, tiled);
COMPONENT_OF(Sprite, Renderer, picture, flip_x, size, mode);

namespace {

/// Far less than a texel: what an edge of a picture may be off by, once it has been through its texels.
constexpr float kEdge = 1e-4f;
/// As many repeats as the list draws of a tiled picture, across and down.
constexpr float kMostRepeats = 256;

/// Whether a picture that is mostly painted is better drawn in its parts than whole: when its opaque rows make much of
/// it, and it is large enough for them to cover whole tiles of the window.
bool worth_parting(Picture picture, const Affine& transform, Vec2 stretch) {
  constexpr float kOpaqueShare = 0.3f, kLeast = 2;
  float opaque = 0;
  for (const Picture::Column& column : picture.columns()) {
    const Vec2 core = intersection(column.opaque, column.painted).size();
    if (core.x > 0 && core.y > 0) opaque += core.x * core.y;
  }
  const Vec2 size = picture.size() * stretch, shown = transform.bounds({{}, size}).size();
  return opaque >= kOpaqueShare * picture.size().x * picture.size().y && shown.x >= kLeast && shown.y >= kLeast;
}

/// Whether a picture that is not sparse is still better drawn by its columns: when it is large on the screen and they
/// leave out a tenth of it or more, as around a glow's disc, for few quads each: the hits' glow, in nine columns,
/// paints 85.02 % of its square.
bool worth_columns(Picture picture, const Affine& transform, Vec2 stretch) {
  constexpr float kPainted = 0.9f, kLeast = 2;
  float painted = 0;
  for (const Picture::Column& column : picture.columns()) painted += column.painted.size().x * column.painted.size().y;
  const Vec2 shown = transform.bounds({{}, picture.size() * stretch}).size();
  return painted < kPainted * picture.size().x * picture.size().y && shown.x >= kLeast && shown.y >= kLeast;
}

}  // namespace

Rect Sprite::rect() const {
  if (!size || !picture) return picture.extent();
  const Vec2 stretch = *size / picture.size();
  return {picture.extent().min * stretch, picture.extent().max * stretch};
}

Affine Sprite::flipped(const Affine& transform) const {
  return {flip_x ? -transform.x : transform.x, transform.y, transform.origin};
}

Rect Sprite::bounds(const Affine& transform) { return flipped(transform).bounds(rect()); }

void Sprite::hide(Hidden& hidden, const DrawContext& context) const {
  // The rows opaque all across each column, in mid-air or not: the sun's disc hides the sky behind it, a waterfall's
  // spray the hills, and a post tiled down to the ground all behind it. Only an upright one, in a colour of its own,
  // and never one that a frame may leave out while its sheet is decoded.
  const Affine transform = flipped(context.transform);
  if (!picture || additive || shows_when_ready || mode == SpriteMode::sliced || context.color.a < 1) return;
  if (transform.x.y != 0 || transform.y.x != 0 || transform.y.y <= 0 || transform.x.x == 0) return;
  const Rect& view = context.view;
  const float step = hidden.column_width();
  if (!(step > 0)) return;
  const auto hide_place = [&](const Rect& part) {
    const Rect place = transform.bounds(part);
    const int first = std::max(to_int(std::ceil((place.min.x - view.min.x) / step)), 0);
    const int end = std::min(to_int(std::floor((place.max.x - view.min.x) / step)), Hidden::kColumns);
    for (int at = first; at < end; ++at) hidden.hide(at, place.min.y, place.max.y);
  };
  const Rect& extent = picture.extent();
  const Rect whole = rect();
  for (const Picture::Column& column : picture.columns_or_whole()) {
    const Rect core = intersection(column.opaque, column.painted);
    if (!(core.size().x > 0 && core.size().y > 0)) continue;
    if (mode == SpriteMode::stretched) {
      const Vec2 stretch = whole.size() / picture.size();
      hide_place({core.min * stretch, core.max * stretch});
      continue;
    }
    // Tiled, a column opaque from the top of the picture to its foot is so in every repeat, all the way down; but the
    // list draws only so many repeats.
    if (core.min.y > extent.min.y + kEdge || core.max.y < extent.max.y - kEdge) continue;
    if (whole.size().x > kMostRepeats * extent.size().x || whole.size().y > kMostRepeats * extent.size().y) return;
    for (float left = whole.min.x; left < whole.max.x; left += extent.size().x) {
      const float from = left + core.min.x - extent.min.x, to = std::min(left + core.max.x - extent.min.x, whole.max.x);
      if (from < to) hide_place({{from, whole.min.y}, {to, whole.max.y}});
    }
  }
}

void Sprite::draw(DrawList& list, const DrawContext& context) {
  const Affine transform = flipped(context.transform);
  switch (mode) {
    case SpriteMode::stretched: {
      // Column by column, leaving out what is clear between them; a turned one with the sides of its columns split
      // where they meet, or whole where they leave out little.
      const bool upright = transform.x.y == 0 && transform.y.x == 0;
      const Vec2 stretch = rect().size() / picture.size();
      if (picture.columns().empty()) return list.stretched(picture, transform, rect(), context.color);
      if (!upright) {
        // A picture kept in pieces has left out the clear between them already, cut as closely as its columns.
        const bool in_pieces = !picture.texture() || picture.cut();
        if (!in_pieces && (picture.sparse() || worth_columns(picture, transform, stretch))) {
          return list.by_columns(picture, transform, rect(), context.color);
        }
        return list.stretched(picture, transform, rect(), context.color);
      }
      const auto place_of = [&](const Rect& part) {
        return transform.bounds({part.min * stretch, part.max * stretch});
      };
      const auto uv_of = [&](const Rect& part) {
        Rect uv = picture.uv_of(part);
        if (transform.x.x < 0) std::swap(uv.min.x, uv.max.x);
        if (transform.y.y < 0) std::swap(uv.min.y, uv.max.y);
        return uv;
      };
      // A large one that is mostly painted has the rows that are opaque all across its columns unblended, laid along
      // the window's tiles. A sparse one, or a large one seen through whose columns leave out much of it, is drawn
      // column by column; any other whole, in one piece.
      const bool opaque_colour = context.color.a >= 1 && !additive;
      const bool parted = opaque_colour && worth_parting(picture, transform, stretch);
      if (picture.sparse() || (!parted && worth_columns(picture, transform, stretch))) {
        // Each column without what the renderers in front hide of it, column of the view by column: the sun's glow
        // behind the hills, a roof or the stalks in front.
        const Hidden nothing(context.view);
        const Hidden& hidden = context.hidden ? *context.hidden : nothing;
        const float step = hidden.column_width();
        for (const Picture::Column& column : picture.columns()) {
          const Rect place = place_of(column.painted), uv = uv_of(column.painted);
          const auto uv_at = [&](Vec2 point) { return uv.min + uv.size() * ((point - place.min) / place.size()); };
          const auto paint = [&](float left, float right, float bottom, float top) {
            if (!(left < right && bottom < top)) return;
            list.quad(picture.texture(), {}, {{left, bottom}, {right, top}},
                      {uv_at({left, bottom}), uv_at({right, top})}, context.color);
          };
          for (const HiddenRun& run : hidden_runs(hidden, place, kBlendedPieceColumns)) {
            const float left = std::max(place.min.x, hidden.view().min.x + run.first * step);
            const float right = std::min(place.max.x, hidden.view().min.x + run.end * step);
            const float floor = std::max(place.min.y, run.floor), ceiling = std::min(place.max.y, run.ceiling);
            const Hidden::Band& middle = run.middle;
            if (middle.empty() || middle.top <= floor || middle.bottom >= ceiling) {
              paint(left, right, floor, ceiling);
            } else {
              paint(left, right, floor, middle.bottom);
              paint(left, right, middle.top, ceiling);
            }
          }
        }
        return;
      }
      if (!parted) return list.stretched(picture, transform, rect(), context.color);
      std::vector<Rect> cores;
      std::vector<std::pair<Rect, Rect>> blended;
      for (const Picture::Column& column : picture.columns()) {
        for (const Picture::Column::Part& part : column.parts()) {
          if (part.empty()) continue;
          if (part.opaque) {
            cores.push_back(place_of(part.rect));
          } else {
            blended.emplace_back(place_of(part.rect), uv_of(part.rect));
          }
        }
      }
      // The opaque rows first, beneath the blended ones that overlap them.
      if (!cores.empty()) {
        list.set_opaque(true);
        list.cover(picture.texture(), cores, {}, place_of(picture.extent()), uv_of(picture.extent()), context.color);
        list.set_opaque(false);
      }
      for (const auto& [place, uv] : blended) list.quad(picture.texture(), {}, place, uv, context.color);
      return;
    }
    case SpriteMode::sliced: return list.nine_slice(picture, transform, rect(), context.color);
    case SpriteMode::tiled: return list.tiled(picture, transform, rect(), context.color);
  }
}

}  // namespace ink
