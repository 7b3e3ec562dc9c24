// A bitmap with straight alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "support.h"

namespace bake {

struct Texel {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct Region {
  int x = 0, y = 0, width = 0, height = 0;

  Region grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

class Image {
 public:
  Image(int width, int height) : width_(width), height_(height), texels_(std::size_t(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Texel& at(int x, int y) { return texels_[std::size_t(y) * width_ + x]; }
  const Texel& at(int x, int y) const { return texels_[std::size_t(y) * width_ + x]; }

  /// The smallest region that holds all the paint; without width if there is none.
  Region painted() const;

  /// A copy of a region. Where it reaches past the image, the edge is repeated.
  Image cut(Region region) const;

  void paste(const Image& image, int left, int top);

  /// Gives clear texels the colour of the paint beside them, so that filtering draws no dark fringe.
  void bleed();

  void save_png(const fs::path& file) const;

 private:
  int width_, height_;
  std::vector<Texel> texels_;
};

}  // namespace bake
