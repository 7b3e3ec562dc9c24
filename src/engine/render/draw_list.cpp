#include "engine/render/draw_list.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/geometry.h"
#include "engine/scene/scene.h"

namespace ink {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
/// How far back a shape looks for a batch to join.
constexpr size_t kLookBack = 48;
constexpr float kMostRepeats = 256;
/// Far less than a texel: how far texture coordinates, through the layout of a texture kept in pieces, may stray.
constexpr float kPieceSlack = 1e-3f;

std::uint8_t to_byte(float channel) { return channel > 0 ? std::uint8_t(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }
Pixel to_pixel(Color color) { return {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)}; }

/// Where a nine-slice is cut along one axis: in the rectangle, and as fractions of the picture.
struct Cuts {
  std::array<float, 4> at, fraction;

  Cuts(float from, float to, float first, float last, float picture, float unit) {
    // Borders shrink together when there is no room for both.
    if ((first + last) * unit > to - from) unit = (to - from) / (first + last);
    at = {from, from + first * unit, to - last * unit, to};
    fraction = {0, first / picture, 1 - last / picture, 1};
  }

  /// Where a fraction of the picture lands in the rectangle.
  float place(float of_picture) const {
    for (size_t cut = 0; cut + 1 < at.size(); ++cut) {
      const float from = fraction[cut], to = fraction[cut + 1];
      if (of_picture > to && cut + 2 < at.size()) continue;
      return to > from ? at[cut] + (at[cut + 1] - at[cut]) * (of_picture - from) / (to - from) : at[cut];
    }
    return at.back();
  }
};

/// In canvas pixels, far less than a pixel of any window.
constexpr float kHair = 0.01f;
/// A covered area smaller than this, in square canvas pixels, is not worth looking for beneath: a screen's 32nd.
constexpr float kLeastCover = 1920.0f * 1080 / 32;
/// A blended rectangle is cut around a cover only when this much of it is beneath: each cut costs quads.
constexpr float kLeastCut = 64.0f * 64;

bool is_empty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

/// Whether a picture paints nothing within a part of its extent, filtering included: no column's painted part, each of
/// which keeps a clear texel around what it paints, reaches into it. A selection frame's middle is so.
bool clear_within(Picture picture, const Rect& part) {
  const auto overlaps = [&](const Rect& painted) {
    return painted.min.x < part.max.x && part.min.x < painted.max.x && painted.min.y < part.max.y &&
           part.min.y < painted.max.y;
  };
  if (picture.columns().empty()) return !overlaps(picture.painted());
  return std::ranges::none_of(picture.columns(),
                              [&](const Picture::Column& column) { return overlaps(column.painted); });
}

/// Where a column's side meets a neighbour: every end of the neighbour's spans that lies within `from` to `to`.
void add_ends_within(std::vector<float>& ends, std::span<const Picture::Column> neighbour, float from, float to) {
  for (const Picture::Column& span : neighbour) {
    for (const float end : {span.painted.min.y, span.painted.max.y}) {
      if (from < end && end < to) ends.push_back(end);
    }
  }
}

/// The quad that `add` makes of four corners, at `first` in a batch's indices, when it is an upright rectangle whose
/// texture lies straight along it in one colour: its corners from (min, min) round to (min, max).
std::optional<std::array<DrawList::Point, 4>> upright_quad(const DrawList::Batch& batch, size_t first) {
  if (first + 6 > batch.indices.size()) return std::nullopt;
  const int* at = &batch.indices[first];
  const int corner = at[0];
  if (at[1] != corner + 1 || at[2] != corner + 2 || at[3] != corner || at[4] != corner + 2 || at[5] != corner + 3) {
    return std::nullopt;
  }
  const auto& points = batch.points;
  const std::array corners{points[corner], points[corner + 1], points[corner + 2], points[corner + 3]};
  const auto& [a, b, c, d] = corners;
  const bool upright = a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
                       d.position.x == a.position.x;
  const bool straight = a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x;
  const bool one_colour = a.color == b.color && a.color == c.color && a.color == d.color;
  if (!upright || !straight || !one_colour || a.position.x == c.position.x || a.position.y == c.position.y) {
    return std::nullopt;
  }
  return corners;
}

/// Replaces an upright quad, in `kept`, by what of it lies outside `under`: up to four rectangles, below and above it
/// all across and beside it, each with the texture where it was.
void cut_around(DrawList::Batch& batch, const std::array<DrawList::Point, 4>& corners, const Rect& place,
                const Rect& under, std::vector<int>& kept) {
  // From the corner at (min, min) in both, whichever way round the texture is.
  const DrawList::Point &from = corners[0], &to = corners[2];
  const auto uv_at = [&](Vec2 point) {
    return from.uv + (to.uv - from.uv) * ((point - from.position) / (to.position - from.position));
  };
  const Rect pieces[] = {{place.min, {place.max.x, under.min.y}},
                         {{place.min.x, under.max.y}, place.max},
                         {{place.min.x, under.min.y}, {under.min.x, under.max.y}},
                         {{under.max.x, under.min.y}, {place.max.x, under.max.y}}};
  for (const Rect& piece : pieces) {
    if (is_empty(piece)) continue;
    const int corner = static_cast<int>(batch.points.size());
    for (const Vec2& point : {piece.min, Vec2{piece.max.x, piece.min.y}, piece.max, Vec2{piece.min.x, piece.max.y}}) {
      batch.points.push_back({point, from.color, uv_at(point)});
    }
    for (const int index : kQuadIndices) kept.push_back(corner + index);
  }
}

/// What of a batch's triangles stays, in `kept`, when what lies beneath `cover` is left out: whole shapes beneath it
/// go, and an upright quad that is much beneath `cut` is cut around it. False when nothing changes.
bool leave_out_of(DrawList::Batch& batch, const Rect& cover, const Rect& cut, std::vector<int>& kept) {
  kept.clear();
  bool changed = false;
  for (size_t first = 0; first < batch.indices.size();) {
    if (const auto corners = upright_quad(batch, first)) {
      const Vec2 a = (*corners)[0].position, c = (*corners)[2].position;
      const Rect place{glm::min(a, c), glm::max(a, c)};
      const Rect under = intersection(place, cut);
      const bool beneath = cover.contains(place);
      if (beneath || (!is_empty(under) && under.size().x * under.size().y >= kLeastCut)) {
        if (!beneath) cut_around(batch, *corners, place, under, kept);
        changed = true;
        first += 6;
        continue;
      }
    }
    const int* triangle = &batch.indices[first];
    const auto at = [&](int corner) { return batch.points[triangle[corner]].position; };
    if (cover.contains(at(0)) && cover.contains(at(1)) && cover.contains(at(2))) {
      changed = true;
    } else {
      kept.insert(kept.end(), triangle, triangle + 3);
    }
    first += 3;
  }
  return changed;
}

/// The area of a triangle within an upright rectangle.
float area_within(const Rect& clip, Vec2 a, Vec2 b, Vec2 c) {
  const auto twice_area = [](std::span<const Vec2> polygon) {
    float sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
      sum += p.x * q.y - q.x * p.y;
    }
    return std::abs(sum);
  };
  std::array<Vec2, 3> corners{a, b, c};
  const Rect bounds = bounds_of(corners);
  if (clip.min.x <= bounds.min.x && clip.min.y <= bounds.min.y && bounds.max.x <= clip.max.x &&
      bounds.max.y <= clip.max.y) {
    return twice_area(corners) / 2;
  }
  // Cut by each side of the rectangle in turn.
  std::vector<Vec2> polygon(corners.begin(), corners.end()), cut;
  const auto cut_by = [&](int axis, float at, bool keep_above) {
    cut.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
      const bool p_in = keep_above ? p[axis] >= at : p[axis] <= at, q_in = keep_above ? q[axis] >= at : q[axis] <= at;
      if (p_in) cut.push_back(p);
      if (p_in != q_in) cut.push_back(p + (q - p) * ((at - p[axis]) / (q[axis] - p[axis])));
    }
    polygon.swap(cut);
  };
  cut_by(0, clip.min.x, true);
  cut_by(0, clip.max.x, false);
  cut_by(1, clip.min.y, true);
  cut_by(1, clip.max.y, false);
  return polygon.size() < 3 ? 0 : twice_area(polygon) / 2;
}

/// Of all the triangles, within the clip.
float area_of(const Rect& clip, std::span<const DrawList::Point> points, std::span<const int> indices) {
  float area = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    area += area_within(clip, points[indices[i]].position, points[indices[i + 1]].position,
                        points[indices[i + 2]].position);
  }
  return area;
}

/// Stands for how a run of batches looks: what they paint, where and how.
std::uint64_t key_of(std::span<const DrawList::Batch> batches, Color background, std::uint64_t still) {
  static_assert(sizeof(DrawList::Point) == 2 * sizeof(Vec2) + sizeof(Pixel), "a point is hashed whole");
  const auto bytes = [](const auto& values) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0])));
  };
  std::uint64_t key = 0;
  const auto mix = [&key](std::uint64_t value) { key = (key ^ value) * 0x100000001b3u + (key >> 29); };
  const Pixel back = to_pixel(background);
  mix(std::uint64_t(back.r) | std::uint64_t(back.g) << 8 | std::uint64_t(back.b) << 16);
  for (const DrawList::Batch& batch : batches) {
    mix(batch.still ? still : 0);
    mix(batch.texture ? batch.texture->id() : 0);
    // Not every write to a texture that the program fills in: a glyph atlas gains glyphs in texels that were clear,
    // and what was drawn from the others looks the same. Counted by revision, the home page beneath the opening, whose
    // captions bring in a new glyph every few characters, was painted into its picture anew every 4 to 13 frames.
    mix(batch.texture ? batch.texture->overwrites() : 0);
    mix(std::uint64_t(batch.additive) | std::uint64_t(batch.opaque) << 1 | std::uint64_t(batch.shows_when_ready) << 2);
    mix(bytes(std::array{batch.clip.min, batch.clip.max}));
    mix(bytes(batch.points));
    mix(bytes(batch.indices));
  }
  return key;
}

/// A quad as `quad` makes one: four corners in order around it, along whose sides the texture runs straight.
bool straight_quad(std::span<const DrawList::Point> points, std::span<const int> indices) {
  if (points.size() != 4 || !std::ranges::equal(indices, kQuadIndices)) return false;
  const auto &a = points[0], &b = points[1], &c = points[2], &d = points[3];
  return a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x && a.uv.x != b.uv.x &&
         a.uv.y != d.uv.y;
}

/// Of two values, the one that lies `t` of the way from the first to the second: exactly either at its end, and where
/// they are the same.
float between(float from, float to, float t) {
  if (t <= 0 || from == to) return from;
  return t >= 1 ? to : from + (to - from) * t;
}

/// Of four corners in order around a quad, the point that lies `along` the way from the first to the second and `up`
/// the way from the first to the fourth: exactly a corner where each is 0 or 1, and of an upright quad, upright too.
DrawList::Point blend(std::span<const DrawList::Point> corners, float along, float up) {
  const auto &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[3];
  DrawList::Point point{};
  for (int axis = 0; axis < 2; ++axis) {
    point.position[axis] = between(between(a.position[axis], b.position[axis], along),
                                   between(d.position[axis], c.position[axis], along), up);
  }
  const auto channel = [&](std::uint8_t Pixel::*of) {
    const float value = between(between(float(a.color.*of), float(b.color.*of), along),
                                between(float(d.color.*of), float(c.color.*of), along), up);
    return std::uint8_t(std::clamp(value + 0.5f, 0.0f, 255.0f));
  };
  point.color = {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)};
  return point;
}

/// Cuts a convex polygon, in place, to where its texture coordinates lie within `rect` of a layout `layout` texels
/// large; each new corner lies where the texture says, between the two that its edge joins.
void clip_in_texels(std::vector<DrawList::Point>& polygon, std::vector<DrawList::Point>& cut, Vec2 layout,
                    const Rect& rect) {
  const auto point_between = [](const DrawList::Point& p, const DrawList::Point& q, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
      return std::uint8_t(std::clamp(float(from) + (float(to) - float(from)) * t + 0.5f, 0.0f, 255.0f));
    };
    return DrawList::Point{p.position + (q.position - p.position) * t,
                           {channel(p.color.r, q.color.r), channel(p.color.g, q.color.g), channel(p.color.b, q.color.b),
                            channel(p.color.a, q.color.a)},
                           p.uv + (q.uv - p.uv) * t};
  };
  const auto cut_by = [&](int axis, float at, bool keep_above) {
    cut.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const DrawList::Point &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
      const float from = p.uv[axis] * layout[axis], to = q.uv[axis] * layout[axis];
      const bool p_in = keep_above ? from >= at : from <= at, q_in = keep_above ? to >= at : to <= at;
      if (p_in) cut.push_back(p);
      if (p_in != q_in) cut.push_back(point_between(p, q, (at - from) / (to - from)));
    }
    polygon.swap(cut);
  };
  cut_by(0, rect.min.x, true);
  cut_by(0, rect.max.x, false);
  cut_by(1, rect.min.y, true);
  cut_by(1, rect.max.y, false);
}

}  // namespace

/// A texture kept in pieces, seen from its layout: where each piece lies, and how texture coordinates move into it.
struct DrawList::PieceMap {
  explicit PieceMap(const Texture& texture)
      : texture(texture),
        layout(texture.layout_width(), texture.layout_height()),
        size(texture.width(), texture.height()) {}

  Rect laid(int i) const {
    const TexelRect& rect = texture.pieces()[i].laid;
    return {{float(rect.x), float(rect.y)}, {float(rect.x + rect.width), float(rect.y + rect.height)}};
  }
  /// From the layout's texels to the texture's coordinates, by way of a piece.
  Vec2 moved(Vec2 texel, int i) const {
    const Texture::Piece& piece = texture.pieces()[i];
    return (texel - Vec2(piece.laid.x, piece.laid.y) + Vec2(piece.x, piece.y)) / size;
  }
  Rect texels_of(std::span<const DrawList::Point> shape) const {
    Rect texels{shape[0].uv * layout, shape[0].uv * layout};
    for (const DrawList::Point& point : shape.subspan(1)) texels = including(texels, point.uv * layout);
    return texels;
  }
  bool within(const Rect& texels, int i) const {
    const Rect rect = laid(i);
    return rect.min.x - kPieceSlack <= texels.min.x && rect.min.y - kPieceSlack <= texels.min.y &&
           texels.max.x <= rect.max.x + kPieceSlack && texels.max.y <= rect.max.y + kPieceSlack;
  }
  static bool wide_enough(const Rect& part) {
    return part.max.x - part.min.x > kPieceSlack && part.max.y - part.min.y > kPieceSlack;
  }

  const Texture& texture;
  Vec2 layout, size;
};

void DrawList::clear(Color background) {
  background_ = background;
  view_ = {};
  additive_ = false;
  opaque_ = false;
  shows_when_ready_ = false;
  fade_alpha_ = 1;
  clips_.assign(1, kScreenRect);
  batch_count_ = 0;
  joins_from_ = 0;
  if (still_count_ > 0) {
    pictured_key_ = still_key_;
    pictured_keys_.assign(still_keys_.begin(), still_keys_.begin() + std::ptrdiff_t(still_count_));
  }
  still_count_ = common_ = 0;
  marks_before_ = std::exchange(marks_passed_, 0);
  top_batch_.fill(0);
  room_ = {};
  // A room is held only for as long as a page over it asks, frame after frame.
  if (!std::exchange(held_.this_frame, false)) {
    held_.count = held_.folded = held_.base = 0;
    held_.over_pages = false;
  }
  held_.pages_before = std::exchange(held_.pages, 0);
}

void DrawList::hold_still() {
  const bool room = marks_passed_ == 0;
  if (marks_.size() <= marks_passed_) marks_.resize(marks_passed_ + 1);
  Mark& mark = marks_[marks_passed_++];
  const std::uint64_t key = key_of(batches(), background_, still_key_);
  mark.runs = key == mark.key ? mark.runs + 1 : 0;
  mark.key = key;
  const bool worth = screens_painted() > kWorthAPicture;
  if (room) room_ = {.end = batch_count_, .key = key, .empty = batch_count_ == 0};
  // Nothing drawn later joins a batch from before: it lies over all of them.
  joins_from_ = batch_count_;
  // Over a room that a page holds, what lies between the two folds in at once, and so does what changes there as a
  // page opens or gives way to another and settles, a few frames in a row: the picture is painted anew all the same,
  // once for the room and once for what lies over it if that waited to hold still.
  const bool over_held = !room && held_.this_frame && (held_.count > 0 || held_.over_pages);
  if (over_held && held_.fresh) held_.grace = kSettleFrames;
  const bool kept = mark.folded && mark.runs > 0;
  const bool at_once = over_held && (kept || held_.grace > 0);
  // One frame of grace a frame, however many pages lie over the room.
  if (at_once && !kept && !held_.fresh && !std::exchange(held_.graced, true)) --held_.grace;
  mark.folded = false;
  // Beneath the page that was on top, what lies over the held room is left to fold in with what that page's mark
  // folds, all at once there: what then changes anywhere in it, as the HUD beneath both pages does while a selection
  // pulses on the page beneath the top one, is painted anew where it changed.
  if (over_held && held_.count > 0 && !held_.fresh && marks_passed_ < marks_before_) return;
  // A veil stands for what it darkens only over the room's picture as it is: folded in, that would be lost. Once it
  // is painted as it is, it folds in at once.
  if (std::ranges::any_of(batches(), &Batch::veil)) {
    if (over_held) held_.grace = kSettleFrames;
    return;
  }
  // Folded in again, what lies over a held room would have the painter paint the whole picture anew: where only a
  // little of it changed since it was folded in, as a page settles or a button pressed beneath the page on top
  // springs back, only that is painted anew over the picture.
  if (over_held && pictures_allowed_ && !kept && !held_.fresh && repaint_where_changed()) return;
  if (!pictures_allowed_ || !worth || (mark.runs < kStillFrames && !at_once)) {
    if (!pictures_allowed_ || !over_held) return;
    // What was folded in over the held room may since have changed too widely to paint anew where it changed, as a
    // backdrop folded in as it faded in does beneath a HUD that has changed in every frame since, or no longer match
    // it shape for shape, as a HUD that gained an icon (a blessing just taken) does: it is folded in again as it is,
    // every other frame at most, and what changes after that is painted anew over it.
    const bool refolded = std::exchange(held_.refolded, false);
    if (repaint_where_changed() || !worth || refolded) return;
    held_.refolded = true;
  }
  mark.folded = true;
  // Once the topmost page has held still, the next change, as it gives way to another, folds in at once again; a page
  // beneath it that holds still gives none to what changes over it.
  if (over_held && mark.runs >= kStillFrames && marks_passed_ >= marks_before_) held_.grace = kSettleFrames;

  // Set aside, after what is still already, for which the first batch stands; keeping the memory of both.
  const size_t first = batches_[0].still ? 1 : 0;
  if (first == 0) still_count_ = 0;
  const size_t from = still_count_;
  if (still_.size() < still_count_ + batch_count_) still_.resize(still_count_ + batch_count_);
  for (size_t i = first; i < batch_count_; ++i) std::swap(still_[still_count_++], batches_[i]);
  note_set_aside(from);
  still_key_ = key;
  // What lies over the held room's picture, as it was folded in, for a frame that changes only some of it: straight
  // over the room, or over a page beneath that folded in before it, as a page that asks first does over the page
  // whose button was pressed. One beneath what is kept so that folds in as it did leaves that as it was.
  const bool beneath_kept = kept && held_.folded > 0 && still_count_ <= held_.base;
  if (over_held && held_.count > 0 && first == 1 && from >= held_.count) {
    if (!beneath_kept) {
      held_.folded = still_count_ - from;
      held_.base = from;
      held_.folded_key = key;
    }
  } else if (from < held_.base + held_.folded && held_.base < still_count_) {
    held_.folded = 0;
  }
  if (room) {
    room_ = {.key = key, .still = still_count_};
  } else if (room_.end != 0) {
    // Folded in with what lies over it, the room is no longer a picture of its own that a page could hold.
    room_ = {.key = room_.key};
  }
  batch_count_ = joins_from_ = 1;
  top_batch_.fill(0);
  make_still(batches_[0]);
}

bool DrawList::repaint_where_changed() {
  const size_t between = batch_count_ - 1;
  if (!changed_within_reach(between)) return false;
  // The picture stays as it was folded in, and each place that changed is painted over it anew, from the clear colour
  // up: the room, what lies over it as it is now, and the backdrop.
  if (between_scratch_.size() < between) between_scratch_.resize(between);
  for (size_t i = 0; i < between; ++i) std::swap(between_scratch_[i], batches_[i + 1]);
  batch_count_ = 1;
  repaint_within_changes({});
  return true;
}

namespace {

/// Rectangles that overlap become one, so that no pixel in them is painted twice.
void merge_overlapping(std::vector<Rect>& rects) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i) {
      for (size_t k = i + 1; k < rects.size(); ++k) {
        const Rect &a = rects[i], &b = rects[k];
        if (!a.overlaps(b)) continue;
        rects[i] = {glm::min(a.min, b.min), glm::max(a.max, b.max)};
        rects.erase(rects.begin() + std::ptrdiff_t(k));
        merged = true;
        break;
      }
    }
  }
}

}  // namespace

void DrawList::note_where_changed(const Batch& then, const Batch& seen) {
  const auto add_bounds = [this](const Batch& batch, std::span<const int> shape) {
    if (shape.empty()) return;
    const Vec2 first = batch.points[size_t(shape[0])].position;
    Rect bounds{first, first};
    for (const int index : shape) bounds = including(bounds, batch.points[size_t(index)].position);
    bounds = intersection(grown(bounds, kRepaintMargin), batch.clip);
    if (!is_empty(bounds)) dirty_scratch_.push_back(bounds);
  };
  const bool drawn_alike = then.texture == seen.texture && then.additive == seen.additive &&
                           then.opaque == seen.opaque && then.clip.min == seen.clip.min &&
                           then.clip.max == seen.clip.max;
  if (!drawn_alike) {
    for (const Batch* batch : {&then, &seen}) add_bounds(*batch, batch->indices);
    return;
  }
  // Shape by shape, quads where both are all quads: as a bar that fills or a seal whose sweep turns, only the shapes
  // that moved or changed.
  const size_t step = then.indices.size() % 6 == 0 && seen.indices.size() % 6 == 0 ? 6 : 3;
  const size_t shapes_then = then.indices.size() / step, shapes_now = seen.indices.size() / step;
  const auto shape_of = [step](const Batch& batch, size_t shape) {
    return std::span(batch.indices).subspan(shape * step, step);
  };
  const auto same = [&](size_t shape_then, size_t shape_now) {
    return std::ranges::equal(shape_of(then, shape_then), shape_of(seen, shape_now), [&](int one, int other) {
      const Point &a = then.points[size_t(one)], &b = seen.points[size_t(other)];
      return a.position == b.position && a.uv == b.uv && a.color == b.color;
    });
  };
  // A batch that gained or lost shapes, as a row of the HUD does when one of its parts goes: the shapes before the
  // first that differs and after the last are drawn as they were and in the same order, so only those between are
  // marked. Marked whole, a row across the top of the screen that lost a quad was a band of 0.13 screens, painted
  // anew from the room up, or with the page's dim painted as it is beneath it.
  size_t before = 0, after = 0;
  if (shapes_then != shapes_now) {
    const size_t fewest = std::min(shapes_then, shapes_now);
    while (before < fewest && same(before, before)) ++before;
    while (after < fewest - before && same(shapes_then - 1 - after, shapes_now - 1 - after)) ++after;
  }
  for (size_t shape = before; shape + after < std::max(shapes_then, shapes_now); ++shape) {
    const bool in_then = shape + after < shapes_then, in_now = shape + after < shapes_now;
    if (in_then && in_now && same(shape, shape)) continue;
    if (in_then) add_bounds(then, shape_of(then, shape));
    if (in_now) add_bounds(seen, shape_of(seen, shape));
  }
}

bool DrawList::changed_within_reach(size_t between) {
  const size_t from = still_count_, end = held_.base + held_.folded;
  too_wide_ = false;
  // What this frame has not folded in of what was folded in with the record, as the pages beneath the top one leave
  // to its mark, is compared too.
  if (held_.count == 0 || held_.folded == 0 || from < held_.count || from > held_.base || between != end - from ||
      batch_count_ != between + 1 || !batches_[0].still || still_.size() < end) {
    return false;
  }
  repaint_from_ = from;
  // Where each batch that changed since it was folded in painted then and paints now; a little wider, for the pixels
  // that its edges reach into.
  const auto was = std::span(still_.data() + from, between), now = std::span(batches_.data() + 1, between);
  dirty_scratch_.clear();
  for (size_t i = 0; i < between; ++i) {
    if (key_of(was.subspan(i, 1), background_, 0) != key_of(now.subspan(i, 1), background_, 0)) {
      note_where_changed(was[i], now[i]);
    }
  }
  merge_overlapping(dirty_scratch_);
  float area = 0;
  for (const Rect& rect : dirty_scratch_) area += rect.size().x * rect.size().y;
  const float pictured = screens_of({still_.data(), end});
  too_wide_ = area / (kScreenSize.x * kScreenSize.y) * pictured > kMostRepainted;
  return !too_wide_;
}

void DrawList::repaint_within_changes(std::span<const Batch> over) {
  const size_t from = repaint_from_, between = held_.base + held_.folded - from;
  for (const Rect& rect : dirty_scratch_) {
    const Pixel ground = to_pixel(background_);
    Batch clear{.opaque = true, .clip = kScreenRect};
    clear.points = {{rect.min, ground, {}},
                    {{rect.max.x, rect.min.y}, ground, {}},
                    {rect.max, ground, {}},
                    {{rect.min.x, rect.max.y}, ground, {}}};
    clear.indices.assign(kQuadIndices.begin(), kQuadIndices.end());
    add_within(clear, rect);
    for (const Batch& batch : std::span(still_.data(), from)) add_within(batch, rect);
    for (const Batch& batch : std::span(between_scratch_.data(), between)) add_within(batch, rect);
    for (const Batch& batch : over) add_within(batch, rect);
  }
  still_count_ = held_.base + held_.folded;
  still_key_ = held_.folded_key;
  joins_from_ = batch_count_;
  top_batch_.fill(0);
}

void DrawList::add_within(const Batch& batch, const Rect& rect) {
  const Rect clip = intersection(batch.clip, rect);
  if (is_empty(clip)) return;
  // Only the shapes that reach into it; quads stay whole, as a software painter wants them.
  const size_t step = batch.indices.size() % 6 == 0 ? 6 : 3;
  kept_scratch_.clear();
  for (size_t first = 0; first + step <= batch.indices.size(); first += step) {
    Rect around{batch.points[batch.indices[first]].position, batch.points[batch.indices[first]].position};
    for (size_t k = first + 1; k < first + step; ++k)
      around = including(around, batch.points[batch.indices[k]].position);
    if (!around.overlaps(clip)) continue;
    kept_scratch_.insert(kept_scratch_.end(), batch.indices.begin() + std::ptrdiff_t(first),
                         batch.indices.begin() + std::ptrdiff_t(first + step));
  }
  if (kept_scratch_.empty()) return;
  const float area = area_of(clip, batch.points, kept_scratch_);
  if (!(area > 0)) return;
  if (batch_count_ == batches_.size()) batches_.emplace_back();
  Batch& added = batches_[batch_count_++];
  added.texture = batch.texture;
  added.additive = batch.additive;
  added.opaque = batch.opaque;
  added.shows_when_ready = batch.shows_when_ready;
  added.still = added.veil = false;
  added.clip = clip;
  added.area = area;
  added.points = batch.points;
  added.indices = kept_scratch_;
}

void DrawList::hold_room_still() {
  hold_room();
  hold_still();
}

void DrawList::hold_room() {
  // Once a frame: a second page over the first holds the same room.
  if (!held_.this_frame) held_.fresh = held_.graced = false;
  held_.this_frame = true;
  ++held_.pages;
  const bool replaced_already = room_.end == 0;
  // However little the room paints, its picture is worth keeping under the page: the page's dimmed backdrop, which
  // lies over all of it, folds in with it, and the two then cost one screen.
  if (!pictures_allowed_ || marks_passed_ == 0 || (replaced_already && room_.still == 0)) {
    const bool over_pages = pictures_allowed_ && marks_passed_ > 0 && room_.empty;
    // A page opened over the others holds them anew.
    if (over_pages && held_.pages > held_.pages_before) held_.fresh = true;
    held_.count = 0;
    held_.over_pages = over_pages;
    return;
  }
  const size_t gone = detail::program_textures_gone().size();
  const std::uint64_t scene = scene_serial();
  if (replaced_already) {
    // The room held still by itself, and is a picture as it stands.
    const bool fresh = held_.fresh || held_.count != room_.still || held_.key != room_.key;
    // What lay over it when that was last folded in is kept from an earlier frame, and is compared with what lies
    // there now and may be painted again: not once a texture that it may have shown has gone, as a page of glyphs
    // goes when the glyphs are packed anew, nor from another scene. It is folded in again from what lies there now.
    const bool keeps_folded = !fresh && held_.gone == gone && held_.scene == scene;
    held_ = {.count = room_.still,
             .key = room_.key,
             .gone = gone,
             .scene = scene,
             .this_frame = true,
             .fresh = fresh,
             .grace = held_.grace,
             .graced = held_.graced,
             .pages = held_.pages,
             .pages_before = held_.pages_before,
             .folded = keeps_folded ? held_.folded : 0,
             .base = held_.base,
             .folded_key = held_.folded_key};
    return;
  }
  // A texture that the room showed has gone or changed since: its picture may not be painted again from it. Nor is a
  // room from another scene shown, should the page stay up as the scene changes: it would keep all that the old room
  // showed in memory with the new one's.
  if (held_.count > 0 && (held_.gone != gone || held_.scene != scene ||
                          key_of({still_.data(), held_.count}, background_, 0) != held_.key)) {
    held_.count = 0;
  }
  const size_t end = room_.end;
  if (held_.count == 0) {
    if (still_.size() < end) still_.resize(end);
    for (size_t i = 0; i < end; ++i) std::swap(still_[i], batches_[i]);
    still_count_ = end;
    note_set_aside(0);
    held_ = {.count = end,
             .key = room_.key,
             .gone = gone,
             .scene = scene,
             .this_frame = true,
             .fresh = true,
             .pages = held_.pages,
             .pages_before = held_.pages_before};
  } else {
    // Held in an earlier frame, and as it was then.
    still_count_ = held_.count;
    match_picture();
  }

  // The first batch stands for the room as it was held, and what was drawn over the room follows it.
  std::rotate(batches_.begin() + 1, batches_.begin() + std::ptrdiff_t(end),
              batches_.begin() + std::ptrdiff_t(batch_count_));
  const auto moved = [end](size_t index) { return index < end ? 0 : index - (end - 1); };
  batch_count_ = moved(batch_count_);
  joins_from_ = std::max<size_t>(moved(joins_from_), 1);
  for (std::uint16_t& cell : top_batch_) cell = static_cast<std::uint16_t>(moved(cell));
  make_still(batches_[0]);
  still_count_ = held_.count;
  still_key_ = held_.key;
  room_ = {.key = held_.key, .still = held_.count};
}

void DrawList::make_still(Batch& batch) {
  const Pixel white{255, 255, 255, 255};
  const Rect& screen = kScreenRect;
  const std::array<Point, 4> points{{{screen.min, white, {0, 1}},
                                     {{screen.max.x, screen.min.y}, white, {1, 1}},
                                     {screen.max, white, {1, 0}},
                                     {{screen.min.x, screen.max.y}, white, {0, 0}}}};
  batch.texture = nullptr;
  batch.additive = batch.shows_when_ready = false;
  batch.opaque = batch.still = true;
  batch.veil = false;
  batch.clip = screen;
  batch.points.assign(points.begin(), points.end());
  batch.indices.assign(kQuadIndices.begin(), kQuadIndices.end());
  batch.area = area_of(screen, points, kQuadIndices);
}

void DrawList::push_clip(const Rect& rect) { clips_.push_back(intersection(clips_.back(), view_.bounds(rect))); }

void DrawList::pop_clip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::stretched(Picture picture, const Affine& transform, const Rect& rect, Color color) {
  if (!picture) return;
  // Only around what is not clear, which keeps a texel for filtering: beyond it, nothing would show.
  const Rect& extent = picture.extent();
  const Rect& painted = picture.painted();
  const auto at = [&](Vec2 point) { return rect.min + rect.size() * ((point - extent.min) / extent.size()); };
  if (paints_solid(color) && !is_empty(picture.solid())) {
    leave_out_beneath(transform, {at(picture.solid().min), at(picture.solid().max)});
  }
  quad(picture.texture(), transform, {at(painted.min), at(painted.max)}, picture.uv_of(painted), color);
}

void DrawList::by_columns(Picture picture, const Affine& transform, const Rect& rect, Color color) {
  // As `add` leaves out a shape too faint to show.
  if (to_pixel(color).a == 0) return;
  const std::span<const Picture::Column> columns = picture.columns();
  if (columns.empty()) return stretched(picture, transform, rect, color);
  // The columns come left to right, each stretch of the width top down; a stretch is those of one left edge.
  std::vector<std::span<const Picture::Column>> stretches;
  for (size_t first = 0, end = 0; first < columns.size(); first = end) {
    while (end < columns.size() && columns[end].painted.min.x == columns[first].painted.min.x) ++end;
    stretches.push_back(columns.subspan(first, end - first));
  }
  const Rect& extent = picture.extent();
  const auto corner_at = [&](Vec2 point) {
    const Vec2 fraction = (point - extent.min) / extent.size();
    return Vertex{transform.point(rect.min + rect.size() * fraction), picture.uv_at(fraction), color};
  };
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<float> left, right;
  for (size_t i = 0; i < stretches.size(); ++i) {
    const float x0 = stretches[i].front().painted.min.x, x1 = stretches[i].front().painted.max.x;
    const bool meets_left = i > 0 && stretches[i - 1].front().painted.max.x == x0;
    const bool meets_right = i + 1 < stretches.size() && stretches[i + 1].front().painted.min.x == x1;
    for (const Picture::Column& span : stretches[i]) {
      const Rect& part = span.painted;
      if (!(part.min.y < part.max.y)) continue;
      left.assign({part.min.y, part.max.y});
      right.assign({part.min.y, part.max.y});
      if (meets_left) add_ends_within(left, stretches[i - 1], part.min.y, part.max.y);
      if (meets_right) add_ends_within(right, stretches[i + 1], part.min.y, part.max.y);
      for (std::vector<float>* side : {&left, &right}) {
        std::ranges::sort(*side);
        side->erase(std::unique(side->begin(), side->end()), side->end());
      }
      // A ladder between the two sides, from the foot up, each rung the lower of the next corners.
      const auto corner = [&](float x, float y) {
        vertices.push_back(corner_at({x, y}));
        return static_cast<int>(vertices.size()) - 1;
      };
      const int left_first = corner(x0, left[0]);
      for (size_t k = 1; k < left.size(); ++k) corner(x0, left[k]);
      const int right_first = corner(x1, right[0]);
      for (size_t k = 1; k < right.size(); ++k) corner(x1, right[k]);
      size_t l = 0, r = 0;
      while (l + 1 < left.size() || r + 1 < right.size()) {
        const bool up_left = r + 1 == right.size() || (l + 1 < left.size() && left[l + 1] <= right[r + 1]);
        const int a = left_first + static_cast<int>(l), b = right_first + static_cast<int>(r);
        indices.insert(indices.end(), {a, b, up_left ? a + 1 : b + 1});
        up_left ? ++l : ++r;
      }
    }
  }
  triangles(picture.texture(), vertices, indices);
}

void DrawList::nine_slice(Picture picture, const Affine& transform, const Rect& rect, Color color, float unit) {
  nine_slice(picture, transform, rect, rect, color, unit);
}

void DrawList::nine_slice(Picture picture, const Affine& transform, const Rect& rect, const Rect& shown, Color color,
                          float unit) {
  if (!picture || rect.size().x <= 0 || rect.size().y <= 0) return;
  const Slices& slices = picture.slices();
  const Cuts x(rect.min.x, rect.max.x, slices.left, slices.right, picture.size().x, unit);
  const Cuts y(rect.min.y, rect.max.y, slices.bottom, slices.top, picture.size().y, unit);
  const Rect& extent = picture.extent();
  if (const Rect& solid = picture.solid(); paints_solid(color) && !is_empty(solid)) {
    const Vec2 from = (solid.min - extent.min) / extent.size(), to = (solid.max - extent.min) / extent.size();
    leave_out_beneath(transform,
                      intersection({{x.place(from.x), y.place(from.y)}, {x.place(to.x), y.place(to.y)}}, shown));
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
      const Rect part = intersection(piece, shown);
      if (is_empty(part)) continue;
      const Rect source{{x.fraction[column], y.fraction[row]}, {x.fraction[column + 1], y.fraction[row + 1]}};
      // A piece that is clear, as the middle of a frame is, paints nothing however far it is stretched.
      if (clear_within(picture, {extent.min + extent.size() * source.min, extent.min + extent.size() * source.max})) {
        continue;
      }
      const auto uv = [&](Vec2 point) {
        return picture.uv_at(source.min + source.size() * (point - piece.min) / piece.size());
      };
      quad(picture.texture(), transform, part, {uv(part.min), uv(part.max)}, color);
    }
  }
}

void DrawList::tiled(Picture picture, const Affine& transform, const Rect& rect, Color color, float unit) {
  if (!picture || unit <= 0) return;
  const Vec2 tile = picture.size() * unit;
  const Vec2 repeats = rect.size() / tile;
  // As fractions of the picture, from its bottom left.
  const Rect& extent = picture.extent();
  const Rect painted{(picture.painted().min - extent.min) / extent.size(),
                     (picture.painted().max - extent.min) / extent.size()};
  for (float row = 0; row < std::min(repeats.y, kMostRepeats); ++row) {
    for (float column = 0; column < std::min(repeats.x, kMostRepeats); ++column) {
      // The part of the picture that this repeat shows, from its top left, without what is clear around it.
      const Vec2 part{std::min(repeats.x - column, 1.0f), std::min(repeats.y - row, 1.0f)};
      const Rect shown = intersection({{0, 1 - part.y}, {part.x, 1}}, painted);
      if (!(shown.min.x < shown.max.x && shown.min.y < shown.max.y)) continue;
      const Vec2 corner{rect.min.x + column * tile.x, rect.max.y - (row + 1) * tile.y};
      quad(picture.texture(), transform, {corner + shown.min * tile, corner + shown.max * tile},
           {picture.uv_at(shown.min), picture.uv_at(shown.max)}, color);
    }
  }
}

void DrawList::quad(const Texture* texture, const Affine& transform, const Rect& rect, const Rect& uv, Color color) {
  const Pixel pixel = to_pixel(color);
  if (pixel.a == 0) return;
  const Affine to_screen = view_ * transform;
  const std::array<Point, 4> points{{{to_screen.point(rect.min), pixel, uv.min},
                                     {to_screen.point({rect.max.x, rect.min.y}), pixel, {uv.max.x, uv.min.y}},
                                     {to_screen.point(rect.max), pixel, uv.max},
                                     {to_screen.point({rect.min.x, rect.max.y}), pixel, {uv.min.x, uv.max.y}}}};
  add(texture, points, kQuadIndices);
}

void DrawList::cover(const Texture* texture, std::span<const Rect> rects, std::span<const Rect> room,
                     const Rect& reference, const Rect& uv, Color color) {
  const Pixel pixel = to_pixel(color);
  const bool upright = view_.x.y == 0 && view_.y.x == 0 && view_.x.x > 0 && view_.y.y > 0;
  if (!upright || !(opaque_ || !texture) || additive_ || pixel.a != 255) {
    for (const Rect& rect : rects) {
      const auto at = [&](Vec2 point) {
        return uv.min + (point - reference.min) / (reference.max - reference.min) * (uv.max - uv.min);
      };
      quad(texture, {}, rect, {at(rect.min), at(rect.max)}, color);
    }
    return;
  }
  cover_scratch_.clear();
  for (const Rect& rect : rects) cover_scratch_.push_back(view_.bounds(rect));
  room_scratch_.clear();
  for (const Rect& rect : room) room_scratch_.push_back(view_.bounds(rect));
  // The texture's place on the screen.
  const Rect on_screen{view_.point(reference.min), view_.point(reference.max)};
  const auto at = [&](Vec2 point) {
    return uv.min + (point - on_screen.min) / (on_screen.max - on_screen.min) * (uv.max - uv.min);
  };
  for (const Rect& piece : cover_tiles(cover_scratch_, room_scratch_, tiles_)) {
    const std::array<Point, 4> points{{{piece.min, pixel, at(piece.min)},
                                       {{piece.max.x, piece.min.y}, pixel, at({piece.max.x, piece.min.y})},
                                       {piece.max, pixel, at(piece.max)},
                                       {{piece.min.x, piece.max.y}, pixel, at({piece.min.x, piece.max.y})}}};
    add(texture, points, kQuadIndices);
  }
}

void DrawList::quad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  triangles(texture, corners, kQuadIndices);
}

void DrawList::triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  scratch_.clear();
  for (const Vertex& vertex : vertices) {
    scratch_.push_back({view_.point(vertex.position), to_pixel(vertex.color), vertex.uv});
  }
  add(texture, scratch_, indices);
}

float DrawList::screens_of(std::span<const Batch> batches) {
  float area = 0;
  for (const Batch& batch : batches) area += batch.veil ? 0 : batch.area;
  return area / (kScreenSize.x * kScreenSize.y);
}

float DrawList::screens_painted() const { return screens_of(batches()); }

float DrawList::screens_into_picture() const {
  return still_count_ == 0 || still_key_ == pictured_key_ ? 0 : screens_of(still_world().subspan(picture_from()));
}

void DrawList::note_set_aside(size_t from) {
  if (still_keys_.size() < still_count_) still_keys_.resize(still_count_);
  for (size_t i = from; i < still_count_; ++i) still_keys_[i] = key_of({&still_[i], 1}, background_, 0);
  common_ = std::min(common_, from);
  if (common_ == from) match_picture();
}

void DrawList::match_picture() {
  while (common_ < still_count_ && common_ < pictured_keys_.size() && still_keys_[common_] == pictured_keys_[common_]) {
    ++common_;
  }
}

size_t DrawList::picture_from() const {
  const size_t pictured = pictured_keys_.size();
  return pictured > 0 && common_ >= pictured && still_count_ >= pictured ? pictured : 0;
}

float DrawList::screens_blended() const {
  float area = 0;
  for (const Batch& batch : batches()) area += batch.opaque || batch.veil ? 0 : batch.area;
  return area / (kScreenSize.x * kScreenSize.y);
}

int DrawList::triangle_count() const {
  size_t indices = 0;
  for (const Batch& batch : batches()) indices += batch.indices.size();
  return static_cast<int>(indices / 3);
}

void DrawList::add(const Texture* texture, std::span<const Point> points, std::span<const int> indices) {
  if (texture && !texture->pieces().empty()) return add_in_pieces(*texture, points, indices);
  add_shape(texture, points, indices);
}

void DrawList::add_in_pieces(const Texture& texture, std::span<const Point> points, std::span<const int> indices) {
  // All in one piece, as a picture that is not cut lies: only the texture coordinates move. Shapes drawn one after
  // another mostly lie in the same piece.
  const PieceMap map(texture);
  const Rect texels = map.texels_of(points);
  const auto move_into = [&](int i) {
    last_piece_ = i;
    piece_points_.assign(points.begin(), points.end());
    for (Point& point : piece_points_) point.uv = map.moved(point.uv * map.layout, i);
    add_shape(&texture, piece_points_, indices);
  };
  if (last_piece_ < std::ssize(texture.pieces()) && map.within(texels, last_piece_)) return move_into(last_piece_);
  texture.pieces_near(texels.min.x, texels.min.y, texels.max.x, texels.max.y, pieces_scratch_);
  for (const int i : pieces_scratch_) {
    if (map.within(texels, i)) return move_into(i);
  }
  if (straight_quad(points, indices)) return cut_quad_into_pieces(map, points, texels);
  cut_triangles_into_pieces(map, points, indices);
}

void DrawList::cut_quad_into_pieces(const PieceMap& map, std::span<const Point> points, const Rect& texels) {
  // The part of the quad over each piece is a quad too, whose corners lie where the texture says, each exactly on the
  // quad's own where it keeps one: pieces side by side meet without a seam.
  const Point &a = points[0], &b = points[1], &d = points[3];
  const Vec2 layout = map.layout;
  const float from_u = a.uv.x * layout.x, to_u = b.uv.x * layout.x;
  const float from_v = a.uv.y * layout.y, to_v = d.uv.y * layout.y;
  for (const int i : pieces_scratch_) {
    const Rect part = intersection(texels, map.laid(i));
    if (!PieceMap::wide_enough(part)) continue;
    std::array<Point, 4> corners;
    for (size_t k = 0; k < corners.size(); ++k) {
      const Vec2 texel = glm::clamp(points[k].uv * layout, part.min, part.max);
      const float along = (texel.x - from_u) / (to_u - from_u), up = (texel.y - from_v) / (to_v - from_v);
      corners[k] = blend(points, along, up);
      corners[k].uv = map.moved(texel, i);
    }
    add_shape(&map.texture, corners, kQuadIndices);
  }
}

void DrawList::cut_triangles_into_pieces(const PieceMap& map, std::span<const Point> points,
                                         std::span<const int> indices) {
  // A triangle at a time: each that lies in one piece moves there, and of any other, what lies over each piece.
  piece_points_.clear();
  piece_indices_.clear();
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    const std::array triangle{points[indices[first]], points[indices[first + 1]], points[indices[first + 2]]};
    const Rect around = map.texels_of(triangle);
    map.texture.pieces_near(around.min.x, around.min.y, around.max.x, around.max.y, pieces_scratch_);
    const auto holds = std::ranges::find_if(pieces_scratch_, [&](int i) { return map.within(around, i); });
    for (const int i : pieces_scratch_) {
      if (holds != pieces_scratch_.end() && i != *holds) continue;
      polygon_scratch_.assign(triangle.begin(), triangle.end());
      if (holds == pieces_scratch_.end()) {
        if (!PieceMap::wide_enough(intersection(around, map.laid(i)))) continue;
        clip_in_texels(polygon_scratch_, clipped_scratch_, map.layout, map.laid(i));
        if (polygon_scratch_.size() < 3) continue;
      }
      const int corner = static_cast<int>(piece_points_.size());
      for (Point& point : polygon_scratch_) {
        point.uv = map.moved(point.uv * map.layout, i);
        piece_points_.push_back(point);
      }
      for (int k = 1; k + 1 < std::ssize(polygon_scratch_); ++k) {
        piece_indices_.insert(piece_indices_.end(), {corner, corner + k, corner + k + 1});
      }
    }
  }
  if (!piece_indices_.empty()) add_shape(&map.texture, piece_points_, piece_indices_);
}

void DrawList::add_shape(const Texture* texture, std::span<const Point> points, std::span<const int> indices) {
  Rect area{points[0].position, points[0].position};
  for (const Point& point : points.subspan(1)) area = including(area, point.position);
  area = intersection(area, clips_.back());
  // Written this way round to turn NaN away as well.
  if (!(area.min.x < area.max.x && area.min.y < area.max.y)) return;

  // Plain colour is opaque by its alpha alone; a texture only when whoever draws it says so.
  bool opaque = !additive_ && (opaque_ || !texture);
  for (const Point& point : points) opaque &= point.color.a == 255;
  Batch& batch = batch_for(texture, opaque, area);
  const int first = static_cast<int>(batch.points.size());
  batch.points.insert(batch.points.end(), points.begin(), points.end());
  for (const int index : indices) batch.indices.push_back(first + index);
  batch.area += area_of(clips_.back(), points, indices);
}

DrawList::Batch& DrawList::batch_for(const Texture* texture, bool opaque, const Rect& area) {
  const Vec2 from = (area.min - kScreenRect.min) / float(kCellSize),
             to = (area.max - kScreenRect.min) / float(kCellSize);
  const int left = int(from.x), right = std::min(int(to.x), kColumns - 1);
  const int bottom = int(from.y), top = std::min(int(to.y), kRows - 1);
  const auto for_each_cell = [&](auto visit) {
    for (int row = bottom; row <= top; ++row) {
      for (int column = left; column <= right; ++column) visit(top_batch_[row * kColumns + column]);
    }
  };

  size_t chosen = std::max(joins_from_, batch_count_ - std::min(batch_count_, kLookBack));
  for_each_cell([&](size_t beneath) { chosen = std::max(chosen, beneath); });
  const Rect& clip = clips_.back();
  const auto fits = [&](const Batch& batch) {
    return !batch.still && !batch.veil && batch.texture == texture && batch.additive == additive_ &&
           batch.opaque == opaque && batch.shows_when_ready == shows_when_ready_ && batch.clip.min == clip.min &&
           batch.clip.max == clip.max;
  };
  // The earliest that fits leaves the most choice to whatever is drawn over this shape.
  while (chosen < batch_count_ && !fits(batches_[chosen])) ++chosen;

  if (chosen == batch_count_) {
    if (batch_count_++ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[chosen];
    batch.texture = texture;
    batch.additive = additive_;
    batch.opaque = opaque;
    batch.shows_when_ready = shows_when_ready_;
    batch.still = batch.veil = false;
    batch.clip = clip;
    batch.area = 0;
    batch.points.clear();
    batch.indices.clear();
  }
  for_each_cell([&](std::uint16_t& cell) { cell = static_cast<std::uint16_t>(chosen); });
  return batches_[chosen];
}

bool DrawList::veil(Picture picture, const Affine& transform, const Rect& rect, Color color, bool holds_room) {
  if (!pictures_allowed_ || additive_ || shows_when_ready_ || !picture.texture() || marks_passed_ == 0) return false;
  if (holds_room && batch_count_ > 0 && !batches_[0].still) hold_room();
  if (batch_count_ == 0 || !batches_[0].still) return false;
  // What lies between the picture and the veil, as the HUD, is folded into the picture, which the veil then darkens
  // whole, as long as it stays the same: the picture is painted anew only when it changes, and the veil is painted as
  // it is over what changes from frame to frame. Over another veil, what lies between the two, as the panel of a
  // page that fades out as the next fades in over it, is darkened by the painter as this veil would darken it.
  const auto between = std::span(batches_.data() + 1, batch_count_ - 1);
  const auto veiled = std::ranges::find_if(between, &Batch::veil);
  if (veiled == between.end() && !between.empty()) {
    const std::uint64_t key = key_of(between, background_, 0);
    if (std::exchange(veiled_over_, key) != key && !held_.fresh) {
      if (changed_within_reach(between.size())) return veil_where_changed(picture, transform, rect, color);
      // Over the held room, what lies between may have been folded in last with more than itself, as with the backdrop
      // in a frame that painted it as it is: it is folded in again alone, so that what changes in it next is painted
      // anew where it changed, rather than the backdrop folded in again at each step of its fade.
      const bool over_room = held_.count > 0 && still_count_ >= held_.count;
      if (too_wide_ || !over_room || (held_.folded == between.size() && held_.base == still_count_)) return false;
    }
    if (still_.size() < still_count_ + between.size()) still_.resize(still_count_ + between.size());
    // As it is folded in, for a frame that changes only some of it.
    const bool over_room = held_.count > 0 && still_count_ >= held_.count;
    const size_t from = still_count_;
    for (Batch& batch : between) std::swap(still_[still_count_++], batch);
    note_set_aside(from);
    still_key_ = key_of({still_.data(), still_count_}, background_, 0);
    held_.folded = over_room ? between.size() : 0;
    held_.base = from;
    held_.folded_key = still_key_;
    batch_count_ = 1;
    top_batch_.fill(0);
  }
  // A batch of its own, which nothing joins.
  joins_from_ = batch_count_;
  stretched(picture, transform, rect, color);
  if (batch_count_ == joins_from_) return true;
  batches_[batch_count_ - 1].veil = true;
  joins_from_ = batch_count_;
  return true;
}

bool DrawList::veil_where_changed(Picture picture, const Affine& transform, const Rect& rect, Color color) {
  // The picture keeps what lay between as it was folded in, and the veil darkens it whole; each place that changed
  // since is painted anew over both, from the clear colour up, with the veil as it is over it.
  const size_t between = held_.base + held_.folded - repaint_from_;
  if (between_scratch_.size() < between) between_scratch_.resize(between);
  for (size_t i = 0; i < between; ++i) std::swap(between_scratch_[i], batches_[i + 1]);
  batch_count_ = joins_from_ = 1;
  top_batch_.fill(0);
  stretched(picture, transform, rect, color);
  veil_scratch_.assign(batches_.begin() + 1, batches_.begin() + std::ptrdiff_t(batch_count_));
  if (batch_count_ > 1) batches_[batch_count_ - 1].veil = true;
  repaint_within_changes(veil_scratch_);
  return true;
}

void DrawList::darken(float alpha) {
  const float kept = 1 - std::clamp(alpha, 0.0f, 1.0f);
  const auto scaled = [kept](std::uint8_t channel) { return std::uint8_t(float(channel) * kept + 0.5f); };
  for (Batch& batch : std::span(batches_.data(), batch_count_)) {
    for (Point& point : batch.points)
      point.color = {scaled(point.color.r), scaled(point.color.g), scaled(point.color.b), point.color.a};
  }
  background_ = {background_.r * kept, background_.g * kept, background_.b * kept, background_.a};
}

bool DrawList::paints_solid(Color color) const {
  const std::uint8_t alpha = to_pixel(color).a;
  return !additive_ && !shows_when_ready_ && (alpha == 255 || (fade_alpha_ < 1 && alpha == to_byte(fade_alpha_)));
}

bool DrawList::begin_fade(float alpha) {
  // So near full alpha that its shapes are painted opaque, it hides what lies beneath it as they do.
  if (fade_alpha_ < 1 || !(alpha < 1) || to_byte(alpha) == 255) return false;
  fade_alpha_ = alpha;
  // A batch of its own: what it leaves out beneath its shapes is only what the fade drew.
  joins_from_ = batch_count_;
  return true;
}

void DrawList::leave_out_beneath(const Affine& transform, const Rect& rect) {
  const Affine to_screen = view_ * transform;
  if (to_screen.x.y != 0 || to_screen.y.x != 0) return;
  const Rect cover = intersection(to_screen.bounds(rect), clips_.back());
  if (is_empty(cover) || cover.size().x * cover.size().y < kLeastCover) return;
  const Rect tiles = whole_tiles_within(cover);
  // Within a fade, what lies beneath it shows through; its own batches begin after the last it may not join.
  const size_t from = fade_alpha_ < 1 ? joins_from_ : 0;
  for (Batch& batch : std::span(batches_.data() + from, batch_count_ - from)) {
    // Beneath a cover over all that it may show, it shows nothing, whatever of its shapes lies outside; but a cover
    // over the whole screen may come out a hair short of its edge.
    if (grown(cover, kHair).contains(batch.clip)) {
      batch.indices.clear();
      batch.area = 0;
      continue;
    }
    if (leave_out_of(batch, cover, batch.opaque ? tiles : cover, kept_scratch_)) {
      batch.indices.swap(kept_scratch_);
      batch.area = area_of(batch.clip, batch.points, batch.indices);
    }
  }
}

Rect DrawList::whole_tiles_within(const Rect& rect) const {
  if (!(tiles_.size > 0)) return rect;
  // The first tile line at or past a point, upward or downward along an axis.
  const auto line = [&](float at, int axis, bool up) {
    const float tiles = (at - tiles_.origin[axis]) / tiles_.size;
    return tiles_.origin[axis] + (up ? std::ceil(tiles) : std::floor(tiles)) * tiles_.size;
  };
  return {{line(rect.min.x, 0, true), line(rect.min.y, 1, true)},
          {line(rect.max.x, 0, false), line(rect.max.y, 1, false)}};
}

}  // namespace ink
