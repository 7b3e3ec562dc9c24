#include "engine/render/backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/content/describe.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/hidden_runs.h"

namespace ink {
namespace {

constexpr float kNarrowestRepeat = 0.05f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// Far less than a texel: what an edge of a picture may be off by, once it has been through its texels.
constexpr float kEdge = 1e-4f;

/// A rectangle in the world with the texture coordinates of its corners.
struct Piece {
  Rect place, uv;

  /// Without what lies below a height, the texture cut to match.
  Piece above(float floor) const {
    if (floor <= place.min.y) return *this;
    const float cut = std::min((floor - place.min.y) / place.size().y, 1.0f);
    return {{{place.min.x, floor}, place.max}, {{uv.min.x, uv.min.y + (uv.max.y - uv.min.y) * cut}, uv.max}};
  }
  /// Without what lies above a height, the texture cut to match.
  Piece under(float ceiling) const {
    if (ceiling >= place.max.y) return *this;
    const float cut = std::clamp((place.max.y - ceiling) / place.size().y, 0.0f, 1.0f);
    return {{place.min, {place.max.x, std::max(ceiling, place.min.y)}},
            {uv.min, {uv.max.x, uv.max.y - (uv.max.y - uv.min.y) * cut}}};
  }
  /// The stretch from `left` to `right`.
  Piece between(float left, float right) const {
    const auto at = [&](float x) { return uv.min.x + (uv.max.x - uv.min.x) * (x - place.min.x) / place.size().x; };
    return {{{left, place.min.y}, {right, place.max.y}}, {{at(left), uv.min.y}, {at(right), uv.max.y}}};
  }
  bool empty() const { return !(place.min.x < place.max.x && place.min.y < place.max.y); }

  /// What is left of it from `left` to `right` without what is hidden there: up to two pieces, added to `out`.
  void add_unhidden(float left, float right, float floor, float ceiling, Hidden::Band middle,
                    std::vector<Piece>& out) const {
    const Piece part = between(std::max(left, place.min.x), std::min(right, place.max.x)).above(floor).under(ceiling);
    if (part.empty()) return;
    if (middle.empty() || middle.top <= part.place.min.y || middle.bottom >= part.place.max.y) {
      out.push_back(part);
      return;
    }
    for (const Piece& each : {part.under(middle.bottom), part.above(middle.top)}) {
      if (!each.empty()) out.push_back(each);
    }
  }
};

/// A blended part this many columns of the view wide, or more, is cut column by column too, as the mist is: a narrower
/// one leaves out only what is hidden all across it.
constexpr float kWideBlended = 6;

/// What the renderers in front leave of a piece, column by column of the view, neighbours together wherever painting
/// what is hidden between them costs less than another piece, at `piece_columns` a piece (see `hidden_runs`).
void add_unhidden(const Piece& piece, const Hidden& hidden, std::vector<Piece>& out, float piece_columns) {
  const Rect& view = hidden.view();
  const float step = hidden.column_width();
  for (const HiddenRun& run : hidden_runs(hidden, piece.place, piece_columns)) {
    const float left = run.first == 0 ? -std::numeric_limits<float>::infinity() : view.min.x + run.first * step;
    const float right =
        run.end == Hidden::kColumns ? std::numeric_limits<float>::infinity() : view.min.x + run.end * step;
    piece.add_unhidden(left, right, run.floor, run.ceiling, run.middle, out);
  }
}

bool is_opaque(Color color) { return color.a >= 1; }

/// Whether a part of a picture is opaque from top to bottom.
bool opaque_through(const Rect& opaque, const Rect& whole) {
  return opaque.size().x > 0 && opaque.min.y <= whole.min.y && opaque.max.y >= whole.max.y;
}

}  // namespace

/// What the columns of the view are opaque over, as the strip's parts that they meet find them.
struct Backdrop::Opaque {
  float bottom = -kInfinity, top = kInfinity;

  void meet(const Opaque& other) {
    bottom = std::max(bottom, other.bottom);
    top = std::min(top, other.top);
  }
};

/// From its foot, from its top, from its cores' feet, and in mid-air between its cores' opaque rows.
struct Backdrop::OpaqueColumns {
  std::array<Opaque, Hidden::kColumns> feet, heads, fine_feet, middles;
};

/// Where the repeats of a strip lie across the view.
struct Backdrop::Repeats {
  Rect view;
  float step = 0, first_shift = 0, width = 0;

  /// Calls `mark` with each column of the view that a place in the strip lies over, in every repeat of the strip.
  template <class Mark>
  void each_column_under(const Rect& place, const Mark& mark) const {
    for (float shift = first_shift; shift + place.min.x < view.max.x; shift += width) {
      const float left = (place.min.x + shift - view.min.x) / step, right = (place.max.x + shift - view.min.x) / step;
      if (right <= 0) continue;
      const int end = std::min(to_int(std::ceil(right)), Hidden::kColumns);
      for (int at = std::max(to_int(std::floor(left)), 0); at < end; ++at) mark(at);
    }
  }
};

const Backdrop::Opaque Backdrop::kNoneOpaque{kInfinity, -kInfinity};

COMPONENT_OF(Backdrop, Renderer, picture, below, drift, sky);

Rect Backdrop::bounds(const Affine&) { return view_rect(); }

bool Backdrop::upright(const DrawContext& context) const {
  const Affine& transform = context.transform;
  return transform.x.x > 0 && transform.y.y > 0 && transform.x.y == 0 && transform.y.x == 0;
}

float Backdrop::first_repeat(const DrawContext& context, const Rect& band) const {
  const float width = band.size().x;
  const float start = band.min.x + static_cast<float>(std::fmod(drift * game_time(), width));
  return start + std::floor((context.view.min.x - start) / width) * width;
}

void Backdrop::hide(Hidden& hidden, const DrawContext& context) const {
  if (additive || !picture || !is_opaque(context.color)) return;
  const Rect& view = context.view;
  if (sky) {
    if (opaque_through(picture.opaque(), picture.extent())) hidden.hide(view.min.x, view.max.x, view.max.y);
    return;
  }
  if (!upright(context)) return;
  const Rect band = context.transform.bounds(picture.extent());
  if (band.size().x < kNarrowestRepeat) return;
  // An opaque colour beneath the foot hides all that is beneath it.
  const bool footed = below && is_opaque(*below);
  if (footed) hidden.hide(view.min.x, view.max.x, band.min.y);

  const Repeats repeats{view, hidden.column_width(), first_repeat(context, band) - band.min.x, band.size().x};
  OpaqueColumns opaque;
  opaque_by_columns(context, band, footed, repeats, opaque);
  opaque_by_cores(context, band, footed, repeats, opaque);
  for (int at = 0; at < Hidden::kColumns; ++at) {
    for (const Opaque& each : {opaque.feet[at], opaque.heads[at], opaque.fine_feet[at], opaque.middles[at]}) {
      if (std::isfinite(each.top) || std::isfinite(each.bottom)) hidden.hide(at, each.bottom, each.top);
    }
  }
}

void Backdrop::opaque_by_columns(const DrawContext& context, const Rect& band, bool footed, const Repeats& repeats,
                                 OpaqueColumns& opaque) const {
  // Each column of the view is hidden from the foot as far up as every column of the strip that it meets is opaque
  // from the foot, and from the top of the strip as far down as each is opaque from there: narrow columns of a strip
  // together hide the columns of the view that none of them spans alone.
  const std::vector<Picture::Column> columns = picture.columns_or_whole();
  const Rect& extent = picture.extent();
  for (size_t first_span = 0, end_span = 0; first_span < columns.size(); first_span = end_span) {
    // The spans of one stretch of width, from the top down: the lowest may be opaque from the foot, and the highest
    // from the top.
    const Rect& stretch = columns[first_span].painted;
    while (end_span < columns.size() && columns[end_span].painted.min.x == stretch.min.x) ++end_span;
    const Rect& foot = columns[end_span - 1].opaque;
    const Rect& head = columns[first_span].opaque;
    Opaque from_foot = kNoneOpaque, from_head = kNoneOpaque;
    if (foot.size().y > 0 && foot.min.y <= extent.min.y + kEdge) {
      from_foot = {footed ? -kInfinity : band.min.y, context.transform.bounds(foot).max.y};
    }
    if (head.size().y > 0 && head.max.y >= extent.max.y - kEdge) {
      from_head = {context.transform.bounds(head).min.y, band.max.y};
    }
    repeats.each_column_under(context.transform.bounds(stretch), [&](int at) {
      opaque.feet[at].meet(from_foot);
      opaque.heads[at].meet(from_head);
    });
  }
}

void Backdrop::opaque_by_cores(const DrawContext& context, const Rect& band, bool footed, const Repeats& repeats,
                               OpaqueColumns& opaque) const {
  // Finer, where the picture has them: each column of the view as far up from the foot as all of its cores that it
  // meets are opaque, and over the band in mid-air in which all of them are.
  const Rect& extent = picture.extent();
  for (const Picture::Core& core : picture.cores()) {
    const Rect place = context.transform.bounds({{core.left, extent.min.y}, {core.right, core.foot}});
    const Opaque from_foot =
        core.foot > extent.min.y + kEdge ? Opaque{footed ? -kInfinity : band.min.y, place.max.y} : kNoneOpaque;
    const Rect run = context.transform.bounds({{core.left, core.bottom}, {core.right, core.top}});
    const Opaque middle = core.top > core.bottom ? Opaque{run.min.y, run.max.y} : kNoneOpaque;
    repeats.each_column_under(place, [&](int at) {
      opaque.fine_feet[at].meet(from_foot);
      opaque.middles[at].meet(middle);
    });
  }
}

void Backdrop::draw(DrawList& list, const DrawContext& context) {
  const Hidden nothing(context.view);
  const Hidden& hidden = context.hidden ? *context.hidden : nothing;
  const bool opaque_colour = is_opaque(context.color) && !additive;
  if (sky) return draw_sky(list, context, hidden, opaque_colour);

  const Rect band = context.transform.bounds(picture.extent());
  if (below) draw_below(list, context, hidden, band);
  const float width = band.size().x;
  if (width < kNarrowestRepeat) return;

  // Each column in up to three parts, of which only the painted ones are drawn: the clear margins are left out, and
  // the rows that are opaque all across need no blending. The opaque parts go first, laid along the window's tiles,
  // and the blended ones after, in a draw call each: only a part's own neighbours overlap it, and blended over opaque
  // rows a part paints just what they paint.
  const float first = first_repeat(context, band);
  for (const bool opaque_pass : {true, false}) {
    list.set_opaque(opaque_pass);
    for (float shift = first - band.min.x; shift + band.min.x < context.view.max.x; shift += width) {
      draw_repeat(list, context, hidden, band, shift, opaque_colour, opaque_pass);
    }
  }
  list.set_opaque(false);
}

void Backdrop::draw_below(DrawList& list, const DrawContext& context, const Hidden& hidden, const Rect& band) const {
  // Column by column, over what is not hidden; neighbours that are hidden alike together. Only that is painted: whole
  // tiles laid on into what is hidden, for more of them on a software painter's fast path, painted what nothing shows.
  const Rect& view = context.view;
  std::vector<Rect> pieces;
  const auto floor_of = [&](int column) { return std::max(view.min.y, hidden.below(column)); };
  const auto top_of = [&](int column) { return std::min({band.min.y, view.max.y, hidden.above(column)}); };
  for (int column = 0, end = 1; column < Hidden::kColumns; column = end++) {
    const float floor = floor_of(column), top = top_of(column);
    const Hidden::Band middle = hidden.between(column);
    while (end < Hidden::kColumns && floor_of(end) == floor && top_of(end) == top && hidden.between(end) == middle) {
      ++end;
    }
    const float left = view.min.x + column * hidden.column_width(), right = view.min.x + end * hidden.column_width();
    if (middle.empty() || middle.bottom >= top || middle.top <= floor) {
      if (floor < top) pieces.push_back({{left, floor}, {right, top}});
      continue;
    }
    if (floor < middle.bottom) pieces.push_back({{left, floor}, {right, middle.bottom}});
    if (middle.top < top) pieces.push_back({{left, middle.top}, {right, top}});
  }
  list.cover(nullptr, pieces, {}, view, {}, *below * context.color);
}

void Backdrop::draw_repeat(DrawList& list, const DrawContext& context, const Hidden& hidden, const Rect& band,
                           float shift, bool opaque_colour, bool opaque_pass) const {
  const Rect& view = context.view;
  const auto uv_of = [&](const Rect& rect) {
    Rect uv = picture.uv_of(rect);
    if (context.transform.x.x < 0) std::swap(uv.min.x, uv.max.x);
    if (context.transform.y.y < 0) std::swap(uv.min.y, uv.max.y);
    return uv;
  };
  std::vector<Rect> pieces;
  std::vector<Piece> unhidden;
  for (const Picture::Column& column : picture.columns_or_whole()) {
    for (const Picture::Column::Part& part : column.parts(opaque_colour)) {
      if (part.opaque != opaque_pass || part.empty()) continue;
      const Rect place = context.transform.bounds(part.rect);
      const Piece moved{{{place.min.x + shift, place.min.y}, {place.max.x + shift, place.max.y}}, uv_of(part.rect)};
      if (moved.place.max.x <= view.min.x || moved.place.min.x >= view.max.x) continue;
      // Opaque parts are laid along the window's tiles whatever they are cut into, so they leave out all that is
      // hidden column by column, and only what is left is painted; a blended one leaves out only what is hidden all
      // across it.
      unhidden.clear();
      if (opaque_pass) {
        add_unhidden(moved, hidden, unhidden, kOpaquePieceColumns);
        for (const Piece& piece : unhidden) pieces.push_back(piece.place);
        continue;
      }
      const float left = moved.place.min.x, right = moved.place.max.x;
      if (right - left >= kWideBlended * hidden.column_width()) {
        add_unhidden(moved, hidden, unhidden, kBlendedPieceColumns);
      } else {
        moved.add_unhidden(left, right, hidden.below(left, right), hidden.above(left, right),
                           hidden.between(left, right), unhidden);
      }
      for (const Piece& piece : unhidden) list.quad(picture.texture(), {}, piece.place, piece.uv, context.color);
    }
  }
  if (!opaque_pass) return;
  const Rect moved_band{{band.min.x + shift, band.min.y}, {band.max.x + shift, band.max.y}};
  list.cover(picture.texture(), pieces, {}, moved_band, uv_of(picture.extent()), context.color);
}

void Backdrop::draw_sky(DrawList& list, const DrawContext& context, const Hidden& hidden, bool opaque_colour) const {
  // Unblended when the picture allows, and only over what nothing nearer hides. Its tiles stay within that, as the
  // strips' do: reaching into what they hide painted a sixth of a screen more and saved no time.
  const Rect& view = context.view;
  list.set_opaque(opaque_colour && opaque_through(picture.opaque(), picture.extent()));
  if (const std::span<const Picture::Stop> stops = picture.gradient(); !stops.empty()) {
    // Plain colour, in rectangles that lie across what shows: a software painter walks each row of each piece, and
    // the sky's columns would give it hundreds.
    draw_gradient(list, unhidden_across(hidden, view), view, stops, context.color);
  } else {
    const Piece whole{view, picture.uv()};
    std::vector<Piece> unhidden;
    add_unhidden(whole, hidden, unhidden, kOpaquePieceColumns);
    std::vector<Rect> pieces;
    for (const Piece& piece : unhidden) pieces.push_back(piece.place);
    list.cover(picture.texture(), pieces, {}, whole.place, whole.uv, context.color);
  }
  list.set_opaque(false);
}

void Backdrop::draw_gradient(DrawList& list, std::span<const Rect> pieces, const Rect& view,
                             std::span<const Picture::Stop> stops, Color color) {
  // Plain colour costs a software painter far less than a texture does: each piece, band by band between the
  // gradient's stops, its colour blended from the top of each band to its foot as the texture's filtering would.
  const auto height_of = [&](float from_top) { return view.max.y - from_top * view.size().y; };
  const auto color_at = [&](float y) {
    const float from_top = (view.max.y - y) / view.size().y;
    size_t next = 1;
    while (next + 1 < stops.size() && stops[next].from_top < from_top) ++next;
    const Picture::Stop &a = stops[next - 1], &b = stops[next];
    const float t =
        b.from_top > a.from_top ? std::clamp((from_top - a.from_top) / (b.from_top - a.from_top), 0.0f, 1.0f) : 0;
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return Color{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), 1} * color;
  };
  for (const Rect& piece : pieces) {
    float top = piece.max.y;
    for (size_t i = 1; i < stops.size(); ++i) {
      const float bottom = i + 1 < stops.size() ? std::max(height_of(stops[i].from_top), piece.min.y) : piece.min.y;
      if (bottom >= top) continue;
      const Color upper = color_at(top), lower = color_at(bottom);
      list.quad(nullptr, std::array<Vertex, 4>{{{{piece.min.x, bottom}, {}, lower},
                                                {{piece.max.x, bottom}, {}, lower},
                                                {{piece.max.x, top}, {}, upper},
                                                {{piece.min.x, top}, {}, upper}}});
      top = bottom;
      if (top <= piece.min.y) break;
    }
  }
}

}  // namespace ink
