/*
 * Keeps the texels that the program writes, with a record of changes that lets a reader fetch just
 * the rows newer than the revision it last saw. Write and clear raise one revision and stamp it on
 * the rows they touch, and changed_since reads those stamps. Separately, keep_in_pieces lays a
 * grid over a cut picture's layout, and pieces_near looks up the cells around a place in it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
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
// Nothing removes from this list, so a caller can remember how far it has read.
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
  row_ends_.resize(height_);
  ++revision_;
  const auto ends = std::span(row_ends_).subspan(area.y, area.height);
  // A row's end is how far right it has been written since the last clear. After texels 0 to 9, a
  // write starting at 10 is no overwrite, but one at 8 is, and so is one into a gap left of the
  // end.
  if (area.width > 0 && std::ranges::any_of(ends, [&](int end) { return area.x < end; })) ++overwrites_;
  for (int& end : ends) end = std::max(end, area.x + area.width);
  for (int row = 0; row < area.height; ++row) {
    std::copy_n(pixels.begin() + row * area.width, area.width, pixels_.begin() + (area.y + row) * width_ + area.x);
    row_revisions_[area.y + row] = revision_;
  }
}

void Texture::clear() {
  if (pixels_.empty()) return;
  std::fill(pixels_.begin(), pixels_.end(), kClear);
  std::fill(row_revisions_.begin(), row_revisions_.end(), ++revision_);
  // Rows count as unwritten again; the clear itself counts as one overwrite.
  std::ranges::fill(row_ends_, 0);
  ++overwrites_;
}

// Spans full rows from the first changed to the last, with any unchanged between: rows 2 and 5
// give y 2 and height 4. With no change the height is 0.
TexelRect Texture::changed_since(std::uint64_t revision) const {
  int first = 0, end = static_cast<int>(row_revisions_.size());
  while (first < end && row_revisions_[first] <= revision) ++first;
  while (first < end && row_revisions_[end - 1] <= revision) --end;
  return {0, first, width_, end - first};
}

void Texture::keep_in_pieces(int layout_width, int layout_height, std::vector<Piece> pieces) {
  layout_width_ = layout_width;
  layout_height_ = layout_height;
  pieces_ = std::move(pieces);
  cell_columns_ = (layout_width + kCell - 1) / kCell;
  const int rows = (layout_height + kCell - 1) / kCell;
  std::vector<std::vector<int>> cells(size_t(cell_columns_) * rows);
  for (int i = 0; i < std::ssize(pieces_); ++i) {
    const TexelRect& laid = pieces_[i].laid;
    // Goes by the last texel covered, so a piece that ends on a cell's border stays out of the
    // next cell.
    const int right = std::min((laid.x + laid.width - 1) / kCell, cell_columns_ - 1);
    const int bottom = std::min((laid.y + laid.height - 1) / kCell, rows - 1);
    for (int row = std::max(laid.y / kCell, 0); row <= bottom; ++row) {
      for (int column = std::max(laid.x / kCell, 0); column <= right; ++column) {
        cells[size_t(row) * cell_columns_ + column].push_back(i);
      }
    }
  }
  // Cells are flattened into one list, with one more start than there are cells: cells of 2, 0 and
  // 1 pieces give starts 0, 2, 2, 3.
  cell_starts_.assign(1, 0);
  cell_pieces_.clear();
  for (const std::vector<int>& cell : cells) {
    cell_pieces_.insert(cell_pieces_.end(), cell.begin(), cell.end());
    cell_starts_.push_back(static_cast<int>(cell_pieces_.size()));
  }
}

// Gives candidates by cell, not exact overlaps, and places off the layout are clamped to its edge
// cells.
void Texture::pieces_near(float left, float top, float right, float bottom, std::vector<int>& out) const {
  out.clear();
  if (pieces_.empty() || !(left < right && top < bottom)) return;
  const int rows = static_cast<int>(cell_starts_.size() - 1) / cell_columns_;
  const auto cell = [](float at, int count) {
    return std::clamp(static_cast<int>(std::floor(at / kCell)), 0, count - 1);
  };
  for (int row = cell(top, rows); row <= cell(bottom, rows); ++row) {
    for (int column = cell(left, cell_columns_); column <= cell(right, cell_columns_); ++column) {
      const size_t at = size_t(row) * cell_columns_ + column;
      out.insert(out.end(), cell_pieces_.begin() + cell_starts_[at], cell_pieces_.begin() + cell_starts_[at + 1]);
    }
  }
  // A piece that spans several cells is found in each; sorting brings its copies together and
  // leaves the result in the order of pieces_.
  std::ranges::sort(out);
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace ink
