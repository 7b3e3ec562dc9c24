/*
 * Builds small batches of triangles, has them cut to a clip rectangle, and examines the index list
 * that comes back. The returned indices refer to the batch's own vertex list, which can gain
 * corners during a cut, so positions, colours and texture coordinates are read from the batch
 * after the call. A batch is filled first and cut afterwards. Expected texture and shading values
 * are worked out from where a corner lies in the uncut picture, so they hold whichever corners the
 * cut makes.
 */
#include "engine/render/screen_cut.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ink {
namespace {

constexpr SDL_FRect kScreen{0, 0, 1280, 720};

/// A batch being built, as the painter has it: corners in pixels, y down.
struct Batch {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  /// An upright picture from `uv0` at its top left to `uv1` at its bottom right, shaded from `left` to `right`.
  void quad(SDL_FPoint from, SDL_FPoint to, SDL_FPoint uv0 = {0, 0}, SDL_FPoint uv1 = {1, 1},
            SDL_Color left = {255, 255, 255, 255}, SDL_Color right = {255, 255, 255, 255}) {
    // Taken before the corners are added, so the indices stay right when the batch already holds
    // other shapes.
    const int first = int(vertices.size());
    vertices.push_back({from, left, uv0});
    vertices.push_back({{to.x, from.y}, right, {uv1.x, uv0.y}});
    vertices.push_back({to, right, uv1});
    vertices.push_back({{from.x, to.y}, left, {uv0.x, uv1.y}});
    // Two triangles meet along the diagonal from the first corner to the third. With `first` at 4
    // the indices are 4, 5, 6, 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  void triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    const int first = int(vertices.size());
    for (const SDL_FPoint& at : {a, b, c}) vertices.push_back({at, {255, 255, 255, 255}, {0, 0}});
    indices.insert(indices.end(), {first, first + 1, first + 2});
  }
  // Hands back the kept indices and leaves `indices` as built, so that a test can compare the two.
  // `only_quads` is overwritten by each call.
  std::vector<int> cut(const SDL_FRect& clip = kScreen) {
    std::vector<int> kept;
    only_quads = cut_to(clip, vertices, indices, kept);
    return kept;
  }
  // The result of the latest cut: true for a lone quad, false once a lone triangle is among what
  // is kept.
  bool only_quads = false;
};

// Half the absolute cross product of two sides, so the winding does not matter. `corner` must
// point at three consecutive indices; a triangle with a repeated corner gives 0.
float area(const std::vector<SDL_Vertex>& vertices, const int* corner) {
  const SDL_FPoint &a = vertices[corner[0]].position, &b = vertices[corner[1]].position,
                   &c = vertices[corner[2]].position;
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

TEST(ScreenCut, AQuadPartlyOffTheScreenIsCutToItWithItsTextureAndShadingCarriedOver) {
  Batch batch;
  // 2000 wide from 200 left of the screen; the texture and the shading run evenly across it.
  batch.quad({-200, -100}, {1800, 500}, {0, 0.25f}, {1, 0.75f}, {0, 0, 0, 255}, {200, 100, 0, 55});
  const std::vector<int> kept = batch.cut();

  ASSERT_EQ(kept.size(), 6u);
  EXPECT_TRUE(batch.only_quads);
  float covered = 0;
  // The sum alone could hide an overlap that makes up for a gap, so the loop below also pins every
  // corner to the edges of the visible part.
  for (size_t i = 0; i < kept.size(); i += 3) covered += area(batch.vertices, &kept[i]);
  EXPECT_FLOAT_EQ(covered, 1280 * 500);
  for (const int index : kept) {
    const SDL_Vertex& vertex = batch.vertices[index];
    EXPECT_TRUE(vertex.position.x == 0 || vertex.position.x == 1280) << vertex.position.x;
    EXPECT_TRUE(vertex.position.y == 0 || vertex.position.y == 500) << vertex.position.y;
    // The shares refer to the uncut 2000 by 600 picture. At x = 0 `across` is 0.1, giving red 20
    // and alpha 235; at x = 1280 it is 0.74, giving red 148 and alpha 107.
    const float across = (vertex.position.x + 200) / 2000, down = (vertex.position.y + 100) / 600;
    EXPECT_NEAR(vertex.tex_coord.x, across, 1e-6f);
    EXPECT_NEAR(vertex.tex_coord.y, 0.25f + 0.5f * down, 1e-6f);
    EXPECT_NEAR(vertex.color.r, 200 * across, 0.5f);
    EXPECT_NEAR(vertex.color.g, 100 * across, 0.5f);
    EXPECT_NEAR(vertex.color.a, 255 - 200 * across, 0.5f);
  }
}

TEST(ScreenCut, WhatLiesWhollyOutsideGoesAndWhatLiesWhollyWithinStaysAsItWas) {
  Batch batch;
  batch.quad({-900, 0}, {-10, 300});               // left of the screen
  batch.quad({100, 100}, {300, 200});              // within
  batch.triangle({0, 800}, {50, 900}, {10, 760});  // below
  batch.triangle({10, 10}, {60, 10}, {10, 60});    // within
  // Counted before the cut, because a cut that makes corners appends them to this same list.
  const size_t made = batch.vertices.size();
  const std::vector<int> kept = batch.cut();

  EXPECT_EQ(batch.vertices.size(), made) << "nothing needed new corners";
  EXPECT_FALSE(batch.only_quads);
  // Six indices for the inner quad, three for the inner triangle and three of padding.
  ASSERT_EQ(kept.size(), 12u);
  // The inner quad was made second, so its indices are 6 to 11 of the batch; the inner triangle's
  // are 15 to 17.
  EXPECT_EQ(std::vector<int>(kept.begin(), kept.begin() + 6),
            std::vector<int>(batch.indices.begin() + 6, batch.indices.begin() + 12));
  EXPECT_EQ(std::vector<int>(kept.begin() + 6, kept.begin() + 9),
            std::vector<int>(batch.indices.begin() + 15, batch.indices.end()));
  EXPECT_EQ(area(batch.vertices, &kept[9]), 0) << "the lone triangle is followed by one of no area";
}

TEST(ScreenCut, OnlyAQuadThatChangesEvenlyIsCut) {
  Batch turned;  // a square turned by 30 degrees across the left edge
  // Half the side is 100, so the corners lie near (-17, 163), (157, 263), (57, 437) and (-117,
  // 337), on both sides of x = 0.
  const float c = std::cos(0.5236f) * 100, s = std::sin(0.5236f) * 100;
  const SDL_FPoint middle{20, 300};
  turned.triangle({middle.x - c + s, middle.y - s - c}, {middle.x + c + s, middle.y + s - c},
                  {middle.x + c - s, middle.y + s + c});
  // The corners come in the order that `quad` uses, but as six separate vertices, since `triangle`
  // shares none.
  turned.triangle({middle.x + c - s, middle.y + s + c}, {middle.x - c - s, middle.y - s + c},
                  {middle.x - c + s, middle.y - s - c});
  EXPECT_EQ(turned.cut(), turned.indices) << "a turned quad stays whole";

  Batch uneven;  // one corner shaded apart from the rest, as a lit tile's can be
  uneven.quad({-50, 0}, {50, 100});
  // Vertex 2 is the bottom right corner. The right edge now darkens downwards while the left edge
  // does not, so no single even change describes the shading.
  uneven.vertices[2].color = {40, 40, 40, 255};
  EXPECT_EQ(uneven.cut(), uneven.indices) << "cutting it would change its shading";

  Batch mirrored;  // mirrored and turned a quarter: its texture still changes evenly
  mirrored.quad({-50, 0}, {50, 100});
  // Here u follows y and v falls as x grows, so a cut at x = 0 must give v = 0.5 and leave u
  // alone.
  for (SDL_Vertex& vertex : mirrored.vertices)
    vertex.tex_coord = {vertex.position.y / 100, 1 - (vertex.position.x + 50) / 100};
  const std::vector<int> kept = mirrored.cut();
  ASSERT_EQ(kept.size(), 6u);
  for (const int index : kept) {
    const SDL_Vertex& vertex = mirrored.vertices[index];
    EXPECT_GE(vertex.position.x, 0);
    EXPECT_NEAR(vertex.tex_coord.x, vertex.position.y / 100, 1e-6f);
    EXPECT_NEAR(vertex.tex_coord.y, 1 - (vertex.position.x + 50) / 100, 1e-6f);
  }
}

TEST(ScreenCut, QuadsKeepToPairsThatBeginAtEverySixthIndex) {
  Batch batch;
  batch.triangle({10, 10}, {60, 10}, {10, 60});
  // This quad begins at index 3 of the batch, and the later one at index 15, so neither starts on
  // a multiple of six until padding is put in.
  batch.quad({-100, 0}, {100, 100});
  batch.triangle({10, 10}, {60, 10}, {10, 60});
  batch.triangle({10, 10}, {60, 10}, {10, 60});
  batch.quad({1200, 600}, {1300, 800});
  batch.triangle({10, 10}, {60, 10}, {10, 60});
  const std::vector<int> kept = batch.cut();

  ASSERT_EQ(kept.size() % 6, 0u);
  // Triangle and padding, quad, two triangles, quad, triangle and padding.
  ASSERT_EQ(kept.size(), 30u);
  // The quads land at 6 and 18: after a padded triangle, and after the first quad and the two
  // triangles that share one group of six.
  for (const size_t quad : {6u, 18u}) {
    for (size_t i = quad; i < quad + 6; ++i) {
      const SDL_FPoint& at = batch.vertices[kept[i]].position;
      EXPECT_TRUE(at.x >= 0 && at.x <= 1280 && at.y >= 0 && at.y <= 720) << i;
    }
  }
  for (const size_t padding : {3u, 27u}) EXPECT_EQ(area(batch.vertices, &kept[padding]), 0) << padding;
}

TEST(ScreenCut, AClipWithinTheScreenCutsAsTheScreenDoes) {
  Batch batch;
  batch.quad({0, 0}, {1280, 720});
  // The rectangle is given by corner and size, so its right edge is at 300.5. The half pixels show
  // that the cut does not round to whole ones.
  const std::vector<int> kept = batch.cut({100.5f, 50, 200, 100});
  ASSERT_EQ(kept.size(), 6u);
  for (const int index : kept) {
    const SDL_Vertex& vertex = batch.vertices[index];
    EXPECT_TRUE(vertex.position.x == 100.5f || vertex.position.x == 300.5f);
    EXPECT_NEAR(vertex.tex_coord.x, vertex.position.x / 1280, 1e-6f);
  }
  // An empty batch yields no indices, not even padding.
  EXPECT_TRUE(Batch{}.cut().empty());
}

}  // namespace
}  // namespace ink
