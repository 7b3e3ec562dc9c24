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

 private:
  std::uint64_t id_;
  int width_, height_;
  std::filesystem::path file_;
  int first_row_ = 0, file_height_;
  std::vector<Pixel> pixels_;
  std::vector<std::uint64_t> row_revisions_;
  std::uint64_t revision_ = 0;
};

namespace detail {
/// The ids of the textures that the program filled in and then did without, in the order they went, for the painters
/// to let go of.
const std::vector<std::uint64_t>& program_textures_gone();
}  // namespace detail

}  // namespace ink
