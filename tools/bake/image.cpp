/*
 * Finds, copies and pads areas of a bitmap held row by row, and writes it out as PNG. Nothing here
 * blends: texels move whole, alpha included. Only `cut` accepts coordinates outside the image.
 */
#include "image.h"

#include <png.h>

#include <algorithm>

namespace bake {

Region Image::painted() const {
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // `right` and `bottom` lie one past the paint, so any paint makes `right` at least 1, and 0
  // means none was found.
  return right == 0 ? Region{} : Region{left, top, right - left, bottom - top};
}

Image Image::cut(Region region) const {
  Image part(region.width, region.height);
  for (int y = 0; y < region.height; ++y) {
    for (int x = 0; x < region.width; ++x) {
      part.at(x, y) = at(std::clamp(region.x + x, 0, width_ - 1), std::clamp(region.y + y, 0, height_ - 1));
    }
  }
  return part;
}

// Overwrites what was there, clear texels too. The image must fit wholly inside this one, since
// nothing is clipped.
void Image::paste(const Image& image, int left, int top) {
  for (int y = 0; y < image.height_; ++y) std::copy_n(&image.at(0, y), image.width_, &at(left, top + y));
}

void Image::bleed() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha != 0) continue;
      Texel strongest;
      for (int near_y = std::max(y - 1, 0); near_y <= std::min(y + 1, height_ - 1); ++near_y) {
        for (int near_x = std::max(x - 1, 0); near_x <= std::min(x + 1, width_ - 1); ++near_x) {
          if (at(near_x, near_y).alpha > strongest.alpha) strongest = at(near_x, near_y);
        }
      }
      // Alpha stays 0, so a texel filled here is never a source for the next ones: working in
      // place spreads colour by one texel only.
      at(x, y) = {strongest.red, strongest.green, strongest.blue, 0};
    }
  }
}

void Image::save_png(const fs::path& file) const {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width_;
  png.height = height_;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // The row stride of 0 means tightly packed rows, so `Texel` must stay four bytes in RGBA order.
  if (!png_image_write_to_file(&png, file.c_str(), 0, texels_.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
  }
}

}  // namespace bake
