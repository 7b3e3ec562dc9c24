// Pixels to draw with. Describing a texture needs no window; it is uploaded when it is first painted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace ink {

/// Straight alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

/// Counted from the top left corner.
struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Texture {
 public:
  /// A baked image, read only while it is in use.
  Texture(int width, int height, std::filesystem::path file);
  /// A band of a baked image's rows, from `first_row` of the `file_height` down.
  Texture(int width, int height, std::filesystem::path file, int first_row, int file_height);
  /// One that the program fills in, such as a glyph atlas. It starts transparent.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  /// Never the same for two textures.
  std::uint64_t id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Empty for one that the program fills in.
  const std::filesystem::path& file() const { return file_; }
  /// Of the file's rows, those above it, and all of them.
  int first_row() const { return first_row_; }
  int file_height() const { return file_height_; }

  /// Replaces an area with `pixels`, row by row from the top.
  void write(const TexelRect& area, std::span<const Pixel> pixels);
  /// Makes one that the program fills in transparent again, as it started.
  void clear();
  /// Empty until the first write.
  std::span<const Pixel> pixels() const { return pixels_; }
  /// Grows with every write.
  std::uint64_t revision() const { return revision_; }
  /// The band of rows written after that revision.
  TexelRect changed_since(std::uint64_t revision) const;
  /// Grows with every write over texels written before, and every clear: while it stays the same, each write since
  /// filled only texels that were clear until then, as a glyph atlas adds a glyph beside the others. What was drawn
  /// from the texels written before then looks the same.
  std::uint64_t overwrites() const { return overwrites_; }

  /// A piece of a sheet that is kept in pieces: where it lies in the sheet's layout, and the texel of the texture
  /// where its top left lies.
  struct Piece {
    TexelRect laid;
    int x = 0, y = 0;
  };
  /// Of a baked image that keeps its pictures' paint in pieces: they lie in a layout this large, which their texture
  /// coordinates are given in, and all that they paint lies within the pieces. The rest of the layout is clear.
  void keep_in_pieces(int layout_width, int layout_height, std::vector<Piece> pieces);
  std::span<const Piece> pieces() const { return pieces_; }
  /// The size of the layout that texture coordinates are given in: its own, unless it is kept in pieces.
  int layout_width() const { return pieces_.empty() ? width_ : layout_width_; }
  int layout_height() const { return pieces_.empty() ? height_ : layout_height_; }
  /// Of the pieces, those that may overlap a rectangle of the layout, in texels, each once, into `out`.
  void pieces_near(float left, float top, float right, float bottom, std::vector<int>& out) const;

 private:
  /// The pieces are found by the cells of the layout, this many texels on a side, that they overlap.
  static constexpr int kCell = 64;

  std::uint64_t id_;
  int width_, height_;
  std::filesystem::path file_;
  int first_row_ = 0, file_height_;
  std::vector<Pixel> pixels_;
  std::vector<std::uint64_t> row_revisions_;
  std::uint64_t revision_ = 0;
  /// Of each row, how far from its left it has been written since the texture was made or last cleared.
  std::vector<int> row_ends_;
  std::uint64_t overwrites_ = 0;
  int layout_width_ = 0, layout_height_ = 0;
  std::vector<Piece> pieces_;
  /// For each cell, row by row, the pieces that overlap it, from `cell_starts_[cell]` on.
  std::vector<int> cell_starts_, cell_pieces_;
  int cell_columns_ = 0;
};

namespace detail {
/// The ids of the textures that the program filled in and then did without, in the order they went, for the painters
/// to let go of.
const std::vector<std::uint64_t>& program_textures_gone();
}  // namespace detail

}  // namespace ink
