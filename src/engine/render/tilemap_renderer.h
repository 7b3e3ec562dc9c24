// Draws the Tilemap on the same object.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/tilemap.h"

namespace ink {

/// The pictures of a tile sheet, each kind with its variants. In content, the sheet's name.
struct TileSet {
  using Variants = std::vector<Picture>;
  Variants fill, deep, left, right, bottom, top, top_left, top_right;

  /// A sheet without a picture "fill" is no tile sheet, and gives an empty set.
  static TileSet find(std::string_view sheet);
};
void read_field(const Node& node, TileSet& tiles, const ReadContext&);

class TilemapRenderer : public Renderer {
 public:
  TileSet tiles;
  /// The ground darkens to this colour over so many cells from the open air.
  Color deep_color{0.45f, 0.43f, 0.53f, 1};
  float shade_depth = 2.5f;
  /// Carries the map's left, right and bottom borders on outward for so many cells, and its roof if it has one, so
  /// that a room shows no outer edge.
  int surround = 0;

  Rect bounds(const Affine& transform) override;
  void draw(DrawList& list, const DrawContext& context) override;
  void hide(Hidden& hidden, const DrawContext& context) const override;

 private:
  /// The cells from `min` to `max`, both included.
  struct Range {
    Cell min, max{-1, -1};
  };

  void refresh();
  void measure_depths(const Tilemap& map);
  size_t index_of(Cell cell) const;
  /// Steps to the nearest open cell, diagonals included; 0 for one that is open itself.
  int depth(Cell cell) const;
  void draw_fill(DrawList& list, const DrawContext& context, Cell cell) const;
  /// The cells in view, with an overhang's margin.
  Range seen(const DrawContext& context) const;
  /// Whether every fill and deep picture is opaque over its whole cell.
  bool opaque_fills() const;

  Handle<Tilemap> map_;
  int revision_ = -1;
  /// The box around the map as it first was, and that box with the surround and one cell more.
  Range box_, grid_;
  bool roofed_ = false;
  std::vector<std::uint8_t> depths_;
};

}  // namespace ink
