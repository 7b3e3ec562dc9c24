/*
 * Covers ragged columns of rectangles with pieces that follow a tile grid, and checks the result
 * by sampling points and by walking the grid tile by tile. The columns come from a seeded
 * generator, so a failure can be repeated. One list says what must be painted and a larger one
 * what may be painted, and the cover has to lie between the two. The last test sends the same
 * columns through a draw list and checks texture coordinates and quad counts.
 */
#include "engine/render/tile_cover.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/draw_list.h"

namespace ink {
namespace {

// The origin is the top left corner of the grid: tiles run right from x = -960 and down from y =
// 540.
constexpr TileGrid kGrid{{-960, 540}, 96};

// Points on an edge count as outside, so where two pieces meet, a point on the seam would be in
// neither.
bool inside(const Rect& rect, Vec2 point) {
  return rect.min.x < point.x && point.x < rect.max.x && rect.min.y < point.y && point.y < rect.max.y;
}
int count_inside(std::span<const Rect> rects, Vec2 point) {
  return static_cast<int>(std::ranges::count_if(rects, [&](const Rect& rect) { return inside(rect, point); }));
}
// Accepts a block of several tiles as well as one. The size test rules out slivers with both edges
// on the same grid line, which would pass the grid test alone.
bool whole_tile(const Rect& rect) {
  const auto on_grid = [](float at, float origin) {
    const float tiles = (at - origin) / kGrid.size;
    return std::abs(tiles - std::round(tiles)) < 1e-4f;
  };
  return on_grid(rect.min.x, kGrid.origin.x) && on_grid(rect.max.x, kGrid.origin.x) &&
         on_grid(rect.min.y, kGrid.origin.y) && on_grid(rect.max.y, kGrid.origin.y) &&
         rect.size().x >= kGrid.size - 1e-3f && rect.size().y >= kGrid.size - 1e-3f;
}

/// Columns side by side under a ragged skyline, cut from below by a ragged floor, as a strip's opaque rows are.
struct Skyline {
  // Both lists hold the same columns with the same tops. `whole` reaches down to -530, below any
  // ragged floor, so it contains `cut`.
  std::vector<Rect> cut, whole;

  explicit Skyline(std::uint64_t seed) {
    Random random(seed);
    // Columns 13.5 wide do not fit evenly into tiles of 96, so tiles are mostly straddled by
    // column edges.
    for (float x = -931; x < 700; x += 13.5f) {
      const float top = random.fraction(100, 480), floor = random.fraction(-500, -200);
      whole.push_back({{x, -530}, {x + 13.5f, top}});
      cut.push_back({{x, floor}, {x + 13.5f, top}});
    }
  }
};

TEST(TileCover, PaintsEveryPointOnceAndWholeTilesInPiecesOfTheirOwn) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    const Skyline skyline(seed);
    for (const bool with_room : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (with_room ? ", with room" : ""));
      const std::span<const Rect> room = with_room ? std::span<const Rect>(skyline.whole) : std::span<const Rect>();
      const std::vector<Rect> cover = cover_tiles(skyline.cut, room, kGrid);
      // What must be painted is, once; nothing is painted beyond what may be.
      for (float x = -955.25f; x < 720; x += 7) {
        for (float y = -535.25f; y < 540; y += 7) {
          const int painted = count_inside(cover, {x, y});
          if (count_inside(skyline.cut, {x, y}) > 0) {
            ASSERT_EQ(painted, 1) << x << ", " << y;
          } else {
            // Without room nothing may be painted here; with room, at most once and within the
            // full columns.
            ASSERT_LE(painted, with_room ? count_inside(skyline.whole, {x, y}) : 0) << x << ", " << y;
          }
        }
      }
      // Every tile within the columns is painted by one piece of whole tiles.
      int whole_tiles = 0;
      for (float left = kGrid.origin.x; left < 700; left += kGrid.size) {
        for (float top = kGrid.origin.y; top > -540; top -= kGrid.size) {
          const Rect tile{{left, top - kGrid.size}, {left + kGrid.size, top}};
          // True when at each sampled x some single rectangle spans the full height of the tile.
          // The offset of 0.37 keeps the samples off the column edges.
          const auto covers = [&](std::span<const Rect> rects) {
            for (float x = tile.min.x + 0.37f; x < tile.max.x; x += 1) {
              if (std::ranges::none_of(rects, [&](const Rect& rect) {
                    return rect.min.x < x && x < rect.max.x && rect.min.y <= tile.min.y && tile.max.y <= rect.max.y;
                  })) {
                return false;
              }
            }
            return true;
          };
          const bool wanted =
              covers(skyline.cut) ||
              (with_room && covers(skyline.whole) && std::ranges::any_of(skyline.cut, [&](const Rect& rect) {
                 // A floor below the tile's bottom means that this column must be painted right
                 // through it. For the tile from -324 to -228, a column with its floor at -400
                 // qualifies it, and a neighbour with its floor at -250 is filled up from the
                 // room.
                 return rect.min.x < tile.max.x && tile.min.x < rect.max.x && rect.min.y < tile.min.y;
               }));
          if (!wanted) continue;
          ++whole_tiles;
          EXPECT_TRUE(std::ranges::any_of(cover,
                                          [&](const Rect& piece) {
                                            return whole_tile(piece) && piece.min.x <= tile.min.x &&
                                                   piece.min.y <= tile.min.y && tile.max.x <= piece.max.x &&
                                                   tile.max.y <= piece.max.y;
                                          }))
              << "the tile at " << left << ", " << top;
        }
      }
      // Keeps the loop from passing because it found hardly any tiles to check.
      EXPECT_GT(whole_tiles, with_room ? 60 : 10);
    }
  }
}

TEST(TileCover, WithoutAGridTheRectanglesStandAsTheyAre) {
  const Skyline skyline(4);
  const std::vector<Rect> cover = cover_tiles(skyline.cut, {}, {});
  ASSERT_EQ(cover.size(), skyline.cut.size());
  for (size_t i = 0; i < cover.size(); ++i) EXPECT_EQ(cover[i].max, skyline.cut[i].max);
}

TEST(TileCover, ADrawListShowsTheTextureWhereTheReferencePutsItAndLeavesBlendedShapesWhole) {
  const Texture texture(64, 64);
  const Skyline skyline(5);
  const Rect reference{{-1000, -600}, {1000, 600}}, uv{{0, 1}, {1, 0}};
  for (const float alpha : {1.0f, 0.5f}) {
    DrawList list;
    list.set_tiles(kGrid);
    list.set_opaque(true);
    list.cover(&texture, skyline.cut, skyline.whole, reference, uv, {1, 1, 1, alpha});
    size_t quads = 0;
    for (const DrawList::Batch& batch : list.batches()) {
      quads += batch.points.size() / 4;
      for (const DrawList::Point& point : batch.points) {
        // At (500, 300) the point is three quarters along both sides of the reference, so u is
        // 0.75 and v, which runs downwards, is 0.25.
        const Vec2 expected = uv.min + (point.position - reference.min) / reference.size() * (uv.max - uv.min);
        ASSERT_NEAR(point.uv.x, expected.x, 1e-5f);
        ASSERT_NEAR(point.uv.y, expected.y, 1e-5f);
      }
    }
    // The list is marked opaque in both rounds, so the alpha of the colour alone decides whether
    // the shapes are divided along tiles.
    if (alpha < 1) {
      EXPECT_EQ(quads, skyline.cut.size());
    } else {
      EXPECT_NE(quads, skyline.cut.size());
    }
  }
}

}  // namespace
}  // namespace ink
