// The pictures on the baked sheets of content/art.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/read.h"

namespace ink {

class Texture;

/// SVG units, and canvas pixels, in one world unit.
inline constexpr float kPixelsPerUnit = 100;

/// The borders of a nine-slice.
struct Slices {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Slices&) const = default;
};

/// Names a picture, or none, and is as cheap as a pointer. In content, "sheet/id", or ~ for none.
class Picture {
 public:
  /// A stretch of a picture's width, with the part of it that is painted and the rows that are fully opaque. Where
  /// the stretch is clear between one painted part and another, each is a column of its own, from the top down.
  struct Column {
    Rect painted, opaque;

    /// Its painted rows in up to three parts, from the top down: the blended ones above the opaque rows, the opaque
    /// ones, and the blended ones below. Blended parts overlap the opaque one a little, so that no pixel on the edge
    /// between them is lost; an empty part paints nothing. Seen through (`opaque` false), it is one blended part.
    struct Part {
      Rect rect;
      bool opaque = false;
      bool empty() const { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }
    };
    std::array<Part, 3> parts(bool opaque = true) const;
  };
  /// A stretch of a wide picture's width, a texel or more, with how far up from its foot it is opaque and its
  /// tallest opaque run above that, in world units within the extent: the middle of a stalk that no column finds
  /// opaque all across hides what lies behind it.
  struct Core {
    float left = 0, right = 0;
    /// As high as the foot when nothing is opaque from it.
    float foot = 0;
    /// Of the run in mid-air; as high as each other when there is none.
    float bottom = 0, top = 0;
  };
  /// Of a picture that is a gradient from top to foot: how far down it a colour lies, from 0 at the top to 1.
  struct Stop {
    float from_top = 0;
    Color color;
  };
  struct Data {
    std::string name;
    const Texture* texture = nullptr;
    Rect uv, extent;
    Slices slices;
    /// Within the extent: all that is not clear, and the band across its whole width that is fully opaque (none
    /// when its height is 0).
    Rect painted, opaque;
    /// A wide picture's, each measured by itself, from left to right.
    std::vector<Column> columns;
    /// Its columns paint much less than its extent: clear between stalks or around a disc.
    bool sparse = false;
    /// Kept in pieces of its texture that leave out what is clear in it, cut as closely as its columns.
    bool cut = false;
    /// From left to right, where they hide much more than its columns; otherwise none.
    std::vector<Core> cores;
    /// Within the extent: the largest upright rectangle that its columns find fully opaque; none when there is none.
    Rect solid;
    /// Of a picture whose every row is one opaque colour, from top to foot, where its colour bends; otherwise none.
    std::vector<Stop> gradient;
  };

  Picture() = default;
  /// Throws a ContentError for an unknown name.
  static Picture named(std::string_view name);
  /// None for an unknown name.
  static Picture find(std::string_view name);

  explicit operator bool() const { return data_ != &kNone; }
  /// Its columns, or the whole of it as one when it has none.
  std::vector<Column> columns_or_whole() const;
  const std::string& name() const { return data_->name; }
  /// Around its pivot, in world units with y up.
  const Rect& extent() const { return data_->extent; }
  Vec2 size() const { return data_->extent.size(); }
  /// In world units.
  const Slices& slices() const { return data_->slices; }
  bool sliced() const { return data_->slices != Slices{}; }

  /// Within the extent, around all that is not clear. Drawing only that draws the same.
  const Rect& painted() const { return data_->painted; }
  /// Within the extent and across its whole width, the rows that are fully opaque; none when its height is 0.
  const Rect& opaque() const { return data_->opaque; }
  /// Side by side across a wide picture, so that the clear sky above a jagged skyline, and between the stalks of a
  /// thicket, can be left out; otherwise none.
  std::span<const Column> columns() const { return data_->columns; }
  /// Within the extent, the largest upright rectangle that is fully opaque, filtering included: all of a panel but its
  /// rim. None when there is none.
  const Rect& solid() const { return data_->solid; }
  /// Finer than its columns, what it hides: see `Core`.
  std::span<const Core> cores() const { return data_->cores; }
  /// Whether drawing its columns one by one paints much less than drawing it whole.
  bool sparse() const { return data_->sparse; }
  /// Whether its texture keeps it in pieces that leave out what is clear in it, so that drawn whole it paints no more
  /// than its columns.
  bool cut() const { return data_->cut; }
  /// Of a sky: its colours from top to foot, between which it runs in straight lines, so that it may be painted as
  /// plain colour blended from corner to corner. None for any other picture.
  std::span<const Stop> gradient() const { return data_->gradient; }

  const Texture* texture() const { return data_->texture; }
  /// The texture coordinates of its bottom left (min) and top right (max) corners.
  const Rect& uv() const { return data_->uv; }
  /// The texture coordinates of a point given from (0, 0) at its bottom left to (1, 1) at its top right.
  Vec2 uv_at(Vec2 fraction) const { return data_->uv.min + data_->uv.size() * fraction; }
  /// The texture coordinates of a rectangle within the extent.
  Rect uv_of(const Rect& part) const {
    const Rect& extent = data_->extent;
    return {uv_at((part.min - extent.min) / extent.size()), uv_at((part.max - extent.min) / extent.size())};
  }

  bool operator==(const Picture&) const = default;

 private:
  explicit Picture(const Data& data) : data_(&data) {}
  static const Data kNone;
  const Data* data_ = &kNone;
};
void read_field(const Node& node, Picture& picture, const ReadContext&);

/// The texture of a sheet ("scenery/dusk"), or null for one that is not there. A sheet of seals is held in bands of
/// its rows, and this is the first.
const Texture* sheet_texture(std::string_view sheet);
/// All of them, or none for a sheet that is not there.
std::vector<const Texture*> sheet_textures(std::string_view sheet);
/// What finding a picture of the sheet would read: the size of its index while it has not been read, and otherwise
/// none.
std::size_t unread_sheet_bytes(std::string_view sheet);

}  // namespace ink
