#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace ink {
namespace {

TEST(DrawList, ShapesThatDoNotOverlapShareACallWhateverTheirOrder) {
  const Texture body(8, 8), weapon(8, 8);
  DrawList list;
  for (int i = 0; i < 8; ++i) {
    const Rect place = Rect::around({-800 + 200 * i, 0}, {100, 100});
    list.quad(&body, {}, place, {}, kWhite);
    list.quad(&weapon, {}, place, {}, kWhite);
  }
  list.fill({}, Rect::around({2000, 0}, {100, 100}), kWhite);
  list.fill({}, Rect::around({NAN, 0}, {100, 100}), kWhite);

  EXPECT_EQ(list.draw_calls(), 2);
  EXPECT_EQ(list.triangle_count(), 32);
}

TEST(DrawList, MergingNeverPutsAShapeUnderAnEarlierOneThatItOverlaps) {
  const Texture textures[] = {{8, 8}, {8, 8}, {8, 8}};
  Random random(7);
  DrawList list;
  std::vector<Rect> shapes;
  for (int i = 0; i < 250; ++i) {
    shapes.push_back(Rect::around({random.fraction(-900, 900), random.fraction(-500, 500)}, {150, 90}));
    list.set_additive(random.chance(0.2f));
    // The texture coordinate carries the shape's number.
    list.quad(&textures[random.whole(0, 3)], {}, shapes.back(), {Vec2(i), Vec2(i)}, kWhite);
  }

  std::vector<int> painted;
  for (const DrawList::Batch& batch : list.batches()) {
    for (size_t i = 0; i < batch.points.size(); i += 4) painted.push_back(to_int(batch.points[i].uv.x));
  }
  ASSERT_EQ(painted.size(), shapes.size());
  for (size_t later = 0; later < painted.size(); ++later) {
    for (size_t earlier = 0; earlier < later; ++earlier) {
      const int under = painted[earlier], over = painted[later];
      ASSERT_TRUE(under < over || !shapes[under].overlaps(shapes[over])) << under << " is under " << over;
    }
  }
  EXPECT_LT(list.draw_calls(), 60);
}

TEST(DrawList, CountsThePaintedAreaWithOverlapsAndWithinTheClipAndBlendsOnlyWhatMayShowThrough) {
  const Texture sheet(8, 8);
  DrawList list;
  list.fill({}, kScreenRect, kWhite);
  list.push_clip({{0, -540}, {960, 540}});
  list.quad(&sheet, {}, kScreenRect, {}, kWhite);
  list.pop_clip();
  list.set_opaque(true);
  list.quad(&sheet, Affine::of({}, 45), Rect::around({}, {200, 200}), {}, kWhite);
  list.set_opaque(false);
  list.fill({}, Rect::around({0, 0}, {192, 108}), {1, 1, 1, 0.5f});

  EXPECT_NEAR(list.screens_painted(), 1 + 0.5f + 40000.0f / (1920 * 1080) + 0.01f, 1e-4);
  EXPECT_NEAR(list.screens_blended(), 0.5f + 0.01f, 1e-4);
  std::vector<std::pair<bool, bool>> batches;
  for (const DrawList::Batch& batch : list.batches()) batches.emplace_back(batch.texture != nullptr, batch.opaque);
  EXPECT_EQ(batches, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}, {true, true}, {false, false}}));
}

}  // namespace
}  // namespace ink
