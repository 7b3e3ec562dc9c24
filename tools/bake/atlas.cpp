#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <ranges>
#include <span>
#include <utility>

#include "picture.h"

namespace bake {
namespace {

struct Layout {
  int width = 0, height = 0;
  std::vector<Region> places;

  /// What the texture takes in memory once decoded; of two alike, the squarer.
  std::pair<long, int> cost() const { return {long(width) * height, std::max(width, height)}; }
};

/// Orders to drop the places in, largest first by each measure: which packs tightest depends on the sheet.
using Measure = int (*)(const Region&);
constexpr std::array<Measure, 4> kOrders{
    [](const Region& place) { return place.height; },
    [](const Region& place) { return place.width; },
    [](const Region& place) { return place.width * place.height; },
    [](const Region& place) { return std::max(place.width, place.height); },
};

/// Drops each place, in order of `measure`, at the lowest point of the skyline that those before it have left.
Layout pack_within(int width, std::vector<Region> places, Measure measure) {
  std::vector<Region*> order;
  for (Region& place : places) order.push_back(&place);
  std::ranges::stable_sort(order, std::greater(), [measure](const Region* place) { return measure(*place); });

  Layout layout;
  std::vector<int> skyline(width);
  for (Region* place : order) {
    place->y = std::numeric_limits<int>::max();
    for (int x = 0; x + place->width <= width; ++x) {
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + place->width);
      if (y < place->y) *place = {x, y, place->width, place->height};
    }
    std::fill_n(skyline.begin() + place->x, place->width, place->y + place->height);
    layout.width = std::max(layout.width, place->x + place->width);
    layout.height = std::max(layout.height, place->y + place->height);
  }
  layout.places = std::move(places);
  return layout;
}

/// Tries widths in small steps, from the widest picture's to all of them side by side.
Layout pack(const std::vector<Region>& places) {
  std::optional<Layout> best;
  int side_by_side = 0;
  for (const Region& place : places) side_by_side += place.width;
  for (int width = std::ranges::max(places, {}, &Region::width).width; width <= std::min(side_by_side, kMaxTextureSide);
       width += width / 64 + 1) {
    for (const Measure measure : kOrders) {
      Layout layout = pack_within(width, places, measure);
      if (layout.height <= kMaxTextureSide && (!best || layout.cost() < best->cost())) best = std::move(layout);
    }
  }
  if (!best) throw ContentError(1, "the pictures do not fit one texture: split the sheet or give it a data-scale");
  return *best;
}

/// Where a picture paints, and the rows across its whole width that are fully opaque, in texels from its top left.
/// Both leave a texel for filtering wherever an edge meets clear texels: the painted part outside, the opaque inside.
struct Coverage {
  Region painted;
  int opaque_top = 0, opaque_height = 0;
};

/// A wide picture is measured in columns, each by itself, so that a jagged skyline leaves out the sky and the clear
/// beside a stalk is left out too. Their edges are placed where they fit what it paints, but no column is narrower
/// than the narrowest: thin quads cost a software painter dearly.
constexpr int kNarrowestColumn = 8;
/// A strip that runs across the view (see `kFewestCoreTexels`) has columns as narrow as this: in a range of bamboo the
/// narrowest column painted twice as wide as a stalk between its leaves, and a strip's quads are few beside their size.
constexpr int kNarrowestStripColumn = 4;
constexpr int kWidestColumn = 32;
/// Cores are measured for a picture this many texels wide or more: a strip that runs across the view.
constexpr int kFewestCoreTexels = 512;
/// A picture this many texels wide, or more, is measured in columns.
constexpr int kFewestTexels = 32;
/// What one more quad costs, in texels painted; of a picture shown many times its texels' size, in fewer.
constexpr long kQuadCost = 16, kMagnifiedQuadCost = 4;
/// A clear gap this many rows tall parts a column into a span above it and one below, so that the sky between the
/// stalks of a thicket is left out too. Fewer rows are not worth another quad.
constexpr int kShortestGap = 4;
constexpr int kMostSpans = 8;

/// For each row, how many texels from the left are not clear and how many are not opaque, so that whether a stretch of
/// a row is clear, or opaque, is known at once however wide it is.
class RowCounts {
 public:
  explicit RowCounts(const Image& image)
      : width_(image.width()),
        painted_(counts(image, [](int alpha) { return alpha > 0; })),
        seen_through_(counts(image, [](int alpha) { return alpha < 255; })) {}

  bool clear(int y, int left, int right) const { return count(painted_, y, left, right) == 0; }
  bool opaque(int y, int left, int right) const { return count(seen_through_, y, left, right) == 0; }

 private:
  template <class Test>
  std::vector<int> counts(const Image& image, Test test) const {
    std::vector<int> sums(std::size_t(width_ + 1) * image.height());
    for (int y = 0; y < image.height(); ++y) {
      int* row = &sums[std::size_t(y) * (width_ + 1)];
      for (int x = 0; x < width_; ++x) row[x + 1] = row[x] + (test(image.at(x, y).alpha) ? 1 : 0);
    }
    return sums;
  }
  int count(const std::vector<int>& sums, int y, int left, int right) const {
    const int* row = &sums[std::size_t(y) * (width_ + 1)];
    return row[right] - row[left];
  }

  int width_;
  std::vector<int> painted_, seen_through_;
};

/// Of the texels from `from` to `to` across: a span for each stretch of rows that paints, from the top down, or one
/// for them all unless `split`; a column that paints nothing is one span of no height.
std::vector<Coverage> coverage_of(const Image& image, const RowCounts& rows_of, int from, int to, bool split) {
  // Filtering mixes a texel either side into the column's edge, so their paint counts too.
  const int left = std::max(from - 1, 0), right = std::min(to + 1, image.width());
  const auto clear_row = [&](int y) { return rows_of.clear(y, left, right); };
  const auto opaque_row = [&](int y) { return rows_of.opaque(y, left, right); };

  // The stretches of rows that paint, each with a texel of margin, and joined across the gaps too short to skip.
  struct Rows {
    int first, end;
  };
  std::vector<Rows> spans;
  for (int y = 0; y < image.height(); ++y) {
    if (clear_row(y)) continue;
    const int first = std::max(y - 1, 0);
    while (y + 1 < image.height() && !clear_row(y + 1)) ++y;
    const int end = std::min(y + 2, image.height());
    if (!spans.empty() && (!split || first - spans.back().end < kShortestGap)) {
      spans.back().end = end;
    } else {
      spans.push_back({first, end});
    }
  }
  while (spans.size() > kMostSpans) {
    size_t narrowest = 1;
    for (size_t i = 2; i < spans.size(); ++i) {
      if (spans[i].first - spans[i - 1].end < spans[narrowest].first - spans[narrowest - 1].end) narrowest = i;
    }
    spans[narrowest - 1].end = spans[narrowest].end;
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(narrowest));
  }
  if (spans.empty()) return {{{from, 0, to - from, 0}}};

  // The runs of opaque rows. The edge of the picture is repeated around it, so only a clear neighbour costs a texel.
  std::vector<Rows> runs;
  for (int y = 0; y < image.height(); ++y) {
    if (!opaque_row(y)) continue;
    const int first = y;
    while (y + 1 < image.height() && opaque_row(y + 1)) ++y;
    const int top = first == 0 ? 0 : first + 1, end = y + 1 == image.height() ? y + 1 : y;
    if (top < end) runs.push_back({top, end});
  }
  // What is opaque from the top, and from the foot, hides what is behind it; where one span holds both, it is parted
  // between them, so that each keeps its own.
  const auto from_top = [](const Rows& run) { return run.first == 0; };
  const auto to_foot = [&](const Rows& run) { return run.end == image.height(); };
  if (split && spans.size() == 1 && runs.size() > 1 && from_top(runs.front()) && to_foot(runs.back())) {
    spans = {{spans[0].first, runs.back().first}, {runs.back().first, spans[0].end}};
  }

  std::vector<Coverage> coverages;
  for (const Rows& rows : spans) coverages.push_back({{from, rows.first, to - from, rows.end - rows.first}});
  // Each span keeps the tallest run within it; but of a column, the top span keeps one from the top, and the foot
  // span one to the foot, which hide.
  for (size_t i = 0; i < spans.size(); ++i) {
    const auto worth = [&](const Rows& run) {
      const bool hides = split && ((i == 0 && from_top(run)) || (i + 1 == spans.size() && to_foot(run)));
      return std::pair(hides, run.end - run.first);
    };
    const Rows* kept = nullptr;
    for (const Rows& run : runs) {
      if (run.first < spans[i].first || run.end > spans[i].end) continue;
      if (!kept || worth(run) > worth(*kept)) kept = &run;
    }
    if (kept) {
      coverages[i].opaque_top = kept->first;
      coverages[i].opaque_height = kept->end - kept->first;
    }
  }
  return coverages;
}

/// What drawing the spans of a column costs, in texels painted and a quad for each. Opaque rows hide what lies behind
/// them, which is worth about as much as they paint.
long cost_of(const std::vector<Coverage>& spans, long quad_cost) {
  long cost = 0;
  for (const Coverage& span : spans) {
    if (span.painted.height == 0) continue;
    cost += long(span.painted.width) * (span.painted.height - 2 * span.opaque_height) + quad_cost;
  }
  return cost;
}

/// The whole picture, with the clear columns at its sides left out too; then the spans of its columns, if it is wide,
/// as narrow as a strip's where `narrow`.
std::vector<Coverage> coverages_of(const Image& image, bool narrow) {
  const RowCounts rows(image);
  Coverage whole = coverage_of(image, rows, 0, image.width(), false).front();
  if (const Region painted = image.painted(); painted.width > 0) {
    const int left = std::max(painted.x - 1, 0);
    whole.painted.width = std::min(painted.x + painted.width + 1, image.width()) - left;
    whole.painted.x = left;
  } else {
    whole.painted = {0, 0, image.width(), image.height()};
  }
  std::vector<Coverage> all{whole};
  const int width = image.width();
  if (width < kFewestTexels) return all;

  // The cheapest way to part the width into columns: for the first `end` texels, what it costs and where its last
  // column begins. Any width from the narrowest on can be parted so; of ways that cost alike, the first found.
  struct Best {
    long cost = std::numeric_limits<long>::max();
    int first = 0;
  };
  std::vector<Best> best(width + 1);
  best[0].cost = 0;
  const int narrowest = narrow || width >= kFewestCoreTexels ? kNarrowestStripColumn : kNarrowestColumn;
  for (int end = narrowest; end <= width; ++end) {
    for (int first = std::max(end - kWidestColumn, 0); first <= end - narrowest; ++first) {
      if (best[first].cost == std::numeric_limits<long>::max()) continue;
      const long cost = best[first].cost +
                        cost_of(coverage_of(image, rows, first, end, true), narrow ? kMagnifiedQuadCost : kQuadCost);
      if (cost < best[end].cost) best[end] = {cost, first};
    }
  }
  std::vector<int> ends;
  for (int end = width; end > 0; end = best[end].first) ends.push_back(end);
  int first = 0;
  for (const int end : std::views::reverse(ends)) {
    std::ranges::copy(coverage_of(image, rows, first, end, true), std::back_inserter(all));
    first = end;
  }
  return all;
}

/// Of a wide picture, texel column by texel column, the rows opaque up from its foot and its tallest run of opaque
/// rows above them: so that a stalk's middle hides what lies behind it, though no column is opaque all across. A
/// texel counts only where all around it is opaque, so that filtering shows nothing through at the edge.
struct Core {
  int x = 0, width = 1;
  int foot = 0, top = 0, height = 0;

  bool alike(const Core& other) const { return foot == other.foot && top == other.top && height == other.height; }
};

/// A run in mid-air shorter than this hides too little to be worth its place.
constexpr int kShortestCore = 8;
/// Cores are kept only where they hide at least this share of the picture more than its columns do.
constexpr float kWorthwhileCores = 0.01f;

std::vector<Core> cores_of(const Image& image, const std::vector<Coverage>& coverages) {
  const int width = image.width(), height = image.height();
  if (width < kFewestCoreTexels) return {};
  const RowCounts rows(image);
  const auto opaque_at = [&](int x, int y) {
    const int left = std::max(x - 1, 0), right = std::min(x + 2, width);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
      if (!rows.opaque(row, left, right)) return false;
    }
    return true;
  };
  // What the columns hide from the foot already.
  std::vector<int> spans_foot(width, 0);
  for (const Coverage& span : std::span(coverages).subspan(1)) {
    if (span.opaque_height == 0 || span.opaque_top + span.opaque_height != height) continue;
    for (int x = span.painted.x; x < span.painted.x + span.painted.width; ++x) spans_foot[x] = span.opaque_height;
  }
  std::vector<Core> cores;
  long gain = 0;
  for (int x = 0; x < width; ++x) {
    Core core{.x = x};
    int y = height;
    while (y > 0 && opaque_at(x, y - 1)) --y;
    core.foot = height - y;
    for (int end = y; end > 0;) {
      while (end > 0 && !opaque_at(x, end - 1)) --end;
      int first = end;
      while (first > 0 && opaque_at(x, first - 1)) --first;
      if (end - first > core.height && end - first >= kShortestCore) core = {x, 1, core.foot, first, end - first};
      end = first;
    }
    gain += std::max(core.foot - spans_foot[x], 0) + core.height;
    if (!cores.empty() && cores.back().alike(core)) {
      ++cores.back().width;
    } else {
      cores.push_back(core);
    }
  }
  if (gain < kWorthwhileCores * width * height) return {};
  return cores;
}

/// Fewer rows than this, clear across a piece, cost less than the padding of a piece above them and one below.
constexpr int kShortestPieceGap = 12;

/// When a picture is worth cutting: what a piece costs besides its texels, and the share of the texels that it takes
/// whole that its pieces may take at most.
struct Cutting {
  long cost_of_a_piece;
  double worth;
};
/// A strip, or a house, this many texels wide or more: its columns are parted only where that saves much, since a cut
/// through what is opaque costs a software painter the fast path of every tile along it.
constexpr int kWideTexels = 256;
constexpr Cutting kCuttingWide{128 * 128, 0.8};
/// A narrower one that is measured in columns, such as a burst or a shield: what it paints is seldom opaque, and its
/// pieces follow the columns that it is drawn in anyway, so a piece costs little more than its padding. One that is
/// left whole takes its clear corners and middle on the sheet.
constexpr Cutting kCuttingNarrow{32 * 32, 0.9};

/// A picture that its columns leave mostly clear is cut into pieces, each kept by itself on the sheet with its padding
/// around it, so that the sky above a skyline, and between what floats in it and the hills below, takes no memory, nor
/// the clear about a flash or inside a ring. The rows at its foot that every column paints are one piece across its
/// whole width, so that no cut runs through the body of a hill; above them, the columns are parted into pieces only
/// where that saves much, and each piece runs from the top of what its columns paint down, parted where all of them are
/// clear for a while.
///
/// The pieces of a picture `width` by `height` texels that hold all that its columns paint, in texels from its top
/// left; none when it is not worth cutting. A piece that meets the picture's edge takes in its padding there too, so
/// that all that is drawn of the picture whole is drawn the same from its pieces.
std::vector<Region> pieces_of(const std::vector<Coverage>& coverages, int width, int height, int padding) {
  if (coverages.size() < 2) return {};
  const Cutting& cutting = width >= kWideTexels ? kCuttingWide : kCuttingNarrow;
  struct Rows {
    int first, end;
  };
  struct Stretch {
    int left, right;
    std::vector<Rows> rows;
  };
  std::vector<Stretch> stretches;
  for (const Coverage& span : std::span(coverages).subspan(1)) {
    const Region& painted = span.painted;
    if (stretches.empty() || stretches.back().left != painted.x) {
      stretches.push_back({painted.x, painted.x + painted.width, {}});
    }
    if (painted.height > 0) stretches.back().rows.push_back({painted.y, painted.y + painted.height});
  }
  // The foot that every stretch paints: down from the lowest top of their spans that reach the foot.
  int foot = 0;
  for (const Stretch& stretch : stretches) {
    const bool reaches = !stretch.rows.empty() && stretch.rows.back().end == height;
    foot = reaches ? std::max(foot, stretch.rows.back().first) : height;
    if (!reaches) break;
  }

  std::vector<Region> pieces;
  long texels = 0;
  const auto keep = [&](Region piece) {
    // Out to the padding where it meets the picture's edge.
    if (piece.x == 0) piece = {piece.x - padding, piece.y, piece.width + padding, piece.height};
    if (piece.y == 0) piece = {piece.x, piece.y - padding, piece.width, piece.height + padding};
    if (piece.x + piece.width == width) piece.width += padding;
    if (piece.y + piece.height == height) piece.height += padding;
    pieces.push_back(piece);
    texels += long(piece.width + 2 * padding) * (piece.height + 2 * padding);
  };
  if (foot < height) keep({0, foot, width, height - foot});
  // Above the foot, the cheapest way to part the stretches into pieces, each costing its texels and a piece's cost. Of
  // a piece of stretches from `first` to `end`, the rows that any paints above the foot, parted where all are clear for
  // a while.
  const auto rows_of = [&](size_t first, size_t end) {
    std::vector<Rows> rows;
    for (size_t i = first; i < end; ++i) {
      for (const Rows& each : stretches[i].rows) {
        if (each.first < foot) rows.push_back({each.first, std::min(each.end, foot)});
      }
    }
    std::ranges::sort(rows, {}, &Rows::first);
    std::vector<Rows> joined;
    for (const Rows& each : rows) {
      if (!joined.empty() && each.first - joined.back().end < kShortestPieceGap) {
        joined.back().end = std::max(joined.back().end, each.end);
      } else {
        joined.push_back(each);
      }
    }
    return joined;
  };
  const auto cost_of = [&](size_t first, size_t end) {
    const int across = stretches[end - 1].right - stretches[first].left + 2 * padding;
    long cost = 0;
    for (const Rows& each : rows_of(first, end))
      cost += long(across) * (each.end - each.first + 2 * padding) + cutting.cost_of_a_piece;
    return cost;
  };
  struct Best {
    long cost = std::numeric_limits<long>::max();
    size_t first = 0;
  };
  std::vector<Best> best(stretches.size() + 1);
  best[0].cost = 0;
  for (size_t end = 1; end <= stretches.size(); ++end) {
    for (size_t first = end; first-- > 0;) {
      const long cost = best[first].cost + cost_of(first, end);
      if (cost < best[end].cost) best[end] = {cost, first};
    }
  }
  for (size_t end = stretches.size(); end > 0; end = best[end].first) {
    const size_t first = best[end].first;
    for (const Rows& each : rows_of(first, end)) {
      keep(
          {stretches[first].left, each.first, stretches[end - 1].right - stretches[first].left, each.end - each.first});
    }
  }
  if (texels > cutting.worth * long(width + 2 * padding) * (height + 2 * padding)) return {};
  return pieces;
}

/// Of a picture whose every row is one opaque colour (a sky), the rows between which its colour runs in a straight
/// line, to within a step of each channel, with their colours: the top row, the bottom row and where the line bends.
/// None for any other picture: a renderer may then paint it as a fill whose colours it blends from row to row.
struct GradientStop {
  int row;
  Texel colour;
};
std::vector<GradientStop> gradient_of(const Image& image) {
  if (image.height() < 2) return {};
  for (int y = 0; y < image.height(); ++y) {
    const Texel& first = image.at(0, y);
    if (first.alpha != 255) return {};
    for (int x = 1; x < image.width(); ++x) {
      const Texel& each = image.at(x, y);
      if (each.red != first.red || each.green != first.green || each.blue != first.blue || each.alpha != 255) return {};
    }
  }
  const auto colour = [&](int y) { return image.at(0, y); };
  // Whether every row between two lies on the line between their colours.
  const auto straight = [&](int from, int to) {
    for (int y = from + 1; y < to; ++y) {
      const double t = double(y - from) / (to - from);
      const Texel a = colour(from), b = colour(to), c = colour(y);
      for (const auto& [p, q, r] :
           {std::array{a.red, b.red, c.red}, {a.green, b.green, c.green}, {a.blue, b.blue, c.blue}}) {
        if (std::abs(p + (q - p) * t - r) > 1) return false;
      }
    }
    return true;
  };
  std::vector<GradientStop> stops{{0, colour(0)}};
  for (int from = 0, to = 1; to < image.height(); ++to) {
    if (to + 1 < image.height() && straight(from, to + 1)) continue;
    stops.push_back({to, colour(to)});
    from = to;
  }
  return stops;
}

}  // namespace

void write_atlas(const std::vector<Drawing>& drawings, const fs::path& stem, int padding, bool in_bands) {
  if (drawings.empty()) throw ContentError(1, "the sheet has no pictures");
  std::vector<Picture> pictures;
  std::vector<Region> places;
  std::vector<std::vector<Coverage>> coverages;
  std::vector<std::vector<Core>> cores;
  std::vector<std::vector<GradientStop>> gradients;
  for (const Drawing& drawing : drawings) {
    Image& image = pictures.emplace_back(render(drawing)).image;
    coverages.push_back(coverages_of(image, drawing.narrow_columns));
    cores.push_back(cores_of(image, coverages.back()));
    gradients.push_back(gradient_of(image));
    image.bleed();
    places.push_back(Region{0, 0, image.width(), image.height()}.grown(padding));
  }

  // Where each picture lies in the sheet's layout, which the index gives: whole, as it lies in the texture too, or
  // cut into pieces that lie in the texture apart.
  const Layout layout = pack(places);
  struct Kept {
    std::size_t picture;
    /// In the layout, and in the picture's texels with its padding around it.
    Region laid, from;
  };
  std::vector<Kept> kept;
  bool cut = false;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Image& image = pictures[i].image;
    const bool sliced = drawings[i].slices != std::array<double, 4>{};
    const std::vector<Region> pieces =
        in_bands || sliced ? std::vector<Region>() : pieces_of(coverages[i], image.width(), image.height(), padding);
    if (pieces.empty()) {
      kept.push_back({i, layout.places[i], places[i]});
      continue;
    }
    cut = true;
    const Region& at = layout.places[i];
    for (const Region& piece : pieces) {
      kept.push_back(
          {i, {at.x + padding + piece.x, at.y + padding + piece.y, piece.width, piece.height}, piece.grown(padding)});
    }
  }
  std::vector<Region> stored;
  for (const Kept& each : kept) stored.push_back(each.from);
  const Layout texture = cut ? pack(stored) : layout;
  Image atlas(texture.width, texture.height);
  std::string index = fmt::format("{} {}{}\n", texture.width, texture.height, in_bands ? " bands" : "");
  if (cut) {
    index = fmt::format("{} {} pieces {} {}\n", texture.width, texture.height, layout.width, layout.height);
    for (std::size_t k = 0; k < kept.size(); ++k) {
      const Region& laid = kept[k].laid;
      // The texel of the texture where the piece's top left lies.
      const int offset = kept[k].from.width - laid.width == 0 ? 0 : padding;
      index += fmt::format("{}{} {} {} {} {} {}", k == 0 ? "" : " ", laid.x, laid.y, laid.width, laid.height,
                           texture.places[k].x + offset, texture.places[k].y + offset);
    }
    index += '\n';
  }
  for (std::size_t k = 0; k < kept.size(); ++k) {
    atlas.paste(pictures[kept[k].picture].image.cut(kept[k].from), texture.places[k].x, texture.places[k].y);
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Box& extent = pictures[i].extent;
    const Region place = layout.places[i].grown(-padding);
    index += fmt::format("{}\t{}\t{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}\t{:g}", drawings[i].id, place.x, place.y,
                         place.width, place.height, extent.left, extent.top, extent.width, extent.height,
                         fmt::join(drawings[i].slices, "\t"));
    for (const auto& [painted, opaque_top, opaque_height] : coverages[i]) {
      index += fmt::format("\t{}\t{}\t{}\t{}\t{}\t{}", painted.x, painted.y, painted.width, painted.height, opaque_top,
                           opaque_height);
    }
    if (!cores[i].empty()) index += "\tcores";
    for (const Core& core : cores[i]) {
      index += fmt::format("\t{}\t{}\t{}\t{}\t{}", core.x, core.width, core.foot, core.top, core.height);
    }
    if (!gradients[i].empty()) index += "\tgradient";
    for (const auto& [row, colour] : gradients[i]) {
      index += fmt::format("\t{}\t{}\t{}\t{}", row, colour.red, colour.green, colour.blue);
    }
    index += '\n';
  }
  atlas.save_png(with_suffix(stem, ".png"));
  write_file(with_suffix(stem, ".index"), index);
}

}  // namespace bake
