#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace ink {
namespace {
std::uint64_t next_id = 0;
/// Transparent white, so that filtering does not darken the edge of a glyph.
constexpr Pixel kClear{255, 255, 255, 0};

/// It outlives every texture, however late the last one goes.
std::vector<std::uint64_t>& gone() {
  static auto* const ids = new std::vector<std::uint64_t>;
  return *ids;
}
}  // namespace

namespace detail {
const std::vector<std::uint64_t>& program_textures_gone() { return gone(); }
}  // namespace detail

Texture::Texture(int width, int height, std::filesystem::path file)
    : Texture(width, height, std::move(file), 0, height) {}

Texture::Texture(int width, int height, std::filesystem::path file, int first_row, int file_height)
    : id_(++next_id),
      width_(width),
      height_(height),
      file_(std::move(file)),
      first_row_(first_row),
      file_height_(file_height) {}

Texture::Texture(int width, int height) : Texture(width, height, {}) {}

Texture::~Texture() {
  // Until its first write, no painter has uploaded it.
  if (file_.empty() && revision_ > 0) gone().push_back(id_);
}

void Texture::write(const TexelRect& area, std::span<const Pixel> pixels) {
  if (std::min({area.x, area.y, area.width, area.height}) < 0 || area.x + area.width > width_ ||
      area.y + area.height > height_ || std::ssize(pixels) < area.width * area.height) {
    throw std::out_of_range("a write that does not fit its texture");
  }
  pixels_.resize(size_t(width_) * height_, kClear);
  row_revisions_.resize(height_);
  ++revision_;
  for (int row = 0; row < area.height; ++row) {
    std::copy_n(pixels.begin() + row * area.width, area.width, pixels_.begin() + (area.y + row) * width_ + area.x);
    row_revisions_[area.y + row] = revision_;
  }
}

void Texture::clear() {
  if (pixels_.empty()) return;
  std::fill(pixels_.begin(), pixels_.end(), kClear);
  std::fill(row_revisions_.begin(), row_revisions_.end(), ++revision_);
}

TexelRect Texture::changed_since(std::uint64_t revision) const {
  int first = 0, end = static_cast<int>(row_revisions_.size());
  while (first < end && row_revisions_[first] <= revision) ++first;
  while (first < end && row_revisions_[end - 1] <= revision) --end;
  return {0, first, width_, end - first};
}

}  // namespace ink
