#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "picture.h"

namespace bake {
namespace {

/// Texels around each picture that repeat its edge, so that tiles meet without a seam.
constexpr int kPadding = 2;

struct Layout {
  int width = 0, height = 0;
  std::vector<Region> places;

  /// Small is good, and so is square.
  double cost() const { return double(width) * height + 0.1 * std::max(width, height) * std::max(width, height); }
};

/// Drops each place, tallest first, at the lowest point of the skyline that those before it have left.
Layout pack_within(int width, std::vector<Region> places) {
  std::vector<Region*> order;
  for (Region& place : places) order.push_back(&place);
  std::ranges::stable_sort(order, std::greater(), &Region::height);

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

Layout pack(const std::vector<Region>& places) {
  std::optional<Layout> best;
  for (int width = std::ranges::max(places, {}, &Region::width).width; width <= kMaxTextureSide;
       width += width / 16 + 1) {
    Layout layout = pack_within(width, places);
    if (layout.height <= kMaxTextureSide && (!best || layout.cost() < best->cost())) best = std::move(layout);
  }
  if (!best) throw ContentError(1, "the pictures do not fit one texture: split the sheet or give it a data-scale");
  return *best;
}

}  // namespace

void write_atlas(const std::vector<Drawing>& drawings, const fs::path& stem) {
  if (drawings.empty()) throw ContentError(1, "the sheet has no pictures");
  std::vector<Picture> pictures;
  std::vector<Region> places;
  for (const Drawing& drawing : drawings) {
    Image& image = pictures.emplace_back(render(drawing)).image;
    image.bleed();
    places.push_back(Region{0, 0, image.width(), image.height()}.grown(kPadding));
  }

  const Layout layout = pack(places);
  Image atlas(layout.width, layout.height);
  std::string index = fmt::format("{} {}\n", layout.width, layout.height);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto& [image, extent] = pictures[i];
    atlas.paste(image.cut(places[i]), layout.places[i].x, layout.places[i].y);
    const Region place = layout.places[i].grown(-kPadding);
    index += fmt::format("{}\t{}\t{}\t{}\t{}\t{:g}\t{:g}\t{:g}\t{:g}\t{:g}\n", drawings[i].id, place.x, place.y,
                         place.width, place.height, extent.left, extent.top, extent.width, extent.height,
                         fmt::join(drawings[i].slices, "\t"));
  }
  atlas.save_png(with_suffix(stem, ".png"));
  write_file(with_suffix(stem, ".index"), index);
}

}  // namespace bake
