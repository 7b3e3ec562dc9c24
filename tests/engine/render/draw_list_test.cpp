#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "engine/core/sanitizer.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "support/engine_test.h"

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

/// A sheet whose pictures lie in a layout of 100 by 100 texels, of which it keeps two pieces: the left half, at the
/// texture's top left, and the bottom right quarter, ten texels to the right of it.
struct Pieces : testing::Test {
  Pieces() { sheet.keep_in_pieces(100, 100, {{{0, 0, 50, 100}, 0, 0}, {{50, 50, 50, 50}, 60, 0}}); }

  /// The shapes' points, whatever batches they went into.
  std::vector<DrawList::Point> points() const {
    std::vector<DrawList::Point> all;
    for (const DrawList::Batch& batch : list.batches()) all.insert(all.end(), batch.points.begin(), batch.points.end());
    return all;
  }

  Texture sheet{110, 100, "pieces.png"};
  DrawList list;
};

TEST_F(Pieces, AQuadOverTheLayoutPaintsWhatLiesOverEachPieceWithItsTextureMovedThere) {
  // The layout's texture coordinates run down from the top, and the quad's y up, so the bottom right quarter of the
  // layout is the bottom right of the quad.
  list.quad(&sheet, {}, {{0, 0}, {400, 400}}, {{0, 1}, {1, 0}}, kWhite);
  const std::vector<DrawList::Point> all = points();
  ASSERT_EQ(all.size(), 8u);
  EXPECT_NEAR(list.screens_painted() * kScreenSize.x * kScreenSize.y, 400 * 400 * 0.75f, 1);
  const auto expect_quad = [&](size_t first, Rect place, Rect uv) {
    Rect seen{all[first].position, all[first].position}, seen_uv{all[first].uv, all[first].uv};
    for (size_t k = first; k < first + 4; ++k) {
      seen = including(seen, all[k].position);
      seen_uv = including(seen_uv, all[k].uv);
    }
    for (const auto& [got, want] : {std::pair(seen, place), std::pair(seen_uv, uv)}) {
      EXPECT_FLOAT_EQ(got.min.x, want.min.x);
      EXPECT_FLOAT_EQ(got.min.y, want.min.y);
      EXPECT_FLOAT_EQ(got.max.x, want.max.x);
      EXPECT_FLOAT_EQ(got.max.y, want.max.y);
    }
  };
  expect_quad(0, {{0, 0}, {200, 400}}, {{0, 0}, {50 / 110.0f, 1}});
  expect_quad(4, {{200, 0}, {400, 200}}, {{60 / 110.0f, 0}, {1, 0.5f}});
  // Each part is an upright rectangle still, which a software painter fills fastest.
  for (size_t k = 0; k < all.size(); k += 4) {
    EXPECT_EQ(all[k].position.y, all[k + 1].position.y);
    EXPECT_EQ(all[k + 1].position.x, all[k + 2].position.x);
    EXPECT_EQ(all[k + 2].position.y, all[k + 3].position.y);
    EXPECT_EQ(all[k + 3].position.x, all[k].position.x);
  }
}

TEST_F(Pieces, WhatLiesInOnePieceOnlyMovesAndWhatLiesInNoneIsLeftOut) {
  list.quad(&sheet, {}, {{0, 0}, {10, 10}}, {{0.6f, 0.9f}, {0.7f, 0.8f}}, kWhite);
  list.quad(&sheet, {}, {{20, 0}, {30, 10}}, {{0.6f, 0.3f}, {0.7f, 0.1f}}, kWhite);
  const std::vector<DrawList::Point> all = points();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_FLOAT_EQ(all[0].uv.x, 70 / 110.0f);
  EXPECT_FLOAT_EQ(all[0].uv.y, 0.4f);
  EXPECT_FLOAT_EQ(all[2].uv.x, 80 / 110.0f);
  EXPECT_FLOAT_EQ(all[2].uv.y, 0.3f);
  EXPECT_EQ(all[2].position, Vec2(10, 10));
}

TEST_F(Pieces, TurnedQuadsAndMeshesAreCutAlongTheirTextureWithoutASeam) {
  // A quad turned a third of the way round, and the same as a mesh of two triangles: each paints three quarters of
  // itself, in parts that meet exactly where they are cut apart.
  const Affine turned = Affine::of({100, 50}, 33, Vec2(1));
  const Rect place{{0, 0}, {300, 300}};
  const float whole = 300 * 300;
  list.quad(&sheet, turned, place, {{0, 1}, {1, 0}}, kWhite);
  EXPECT_NEAR(list.screens_painted() * kScreenSize.x * kScreenSize.y, 0.75f * whole, 1);
  std::vector<DrawList::Point> all = points();
  ASSERT_EQ(all.size(), 8u);
  // The left piece's right side and the right piece's left side, which both end halfway up.
  EXPECT_EQ(all[1].position, all[4].position);
  EXPECT_EQ(all[4].position, turned.point({150, 0}));

  list.clear();
  std::array<Vertex, 4> corners{};
  const std::array<Vec2, 4> at{place.min, {place.max.x, place.min.y}, place.max, {place.min.x, place.max.y}};
  const std::array<Vec2, 4> uv{Vec2{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (size_t k = 0; k < corners.size(); ++k) corners[k] = {turned.point(at[k]), uv[k], kWhite};
  const std::array indices{0, 1, 3, 1, 2, 3};
  list.triangles(&sheet, corners, indices);
  EXPECT_NEAR(list.screens_painted() * kScreenSize.x * kScreenSize.y, 0.75f * whole, 1);
  for (const DrawList::Point& point : points()) {
    // Every corner lies on the quad where its texture says, back in the layout.
    const bool left = point.uv.x * 110 < 55;
    const Vec2 texel = point.uv * Vec2(110, 100) + (left ? Vec2(0, 0) : Vec2(-10, 50));
    const Vec2 from_texture = turned.point(place.min + place.size() * Vec2(texel.x / 100, 1 - texel.y / 100));
    EXPECT_NEAR(point.position.x, from_texture.x, 1e-2f);
    EXPECT_NEAR(point.position.y, from_texture.y, 1e-2f);
  }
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

/// Paints lists as the game's hidden pictures are painted, with OpenGL where that works without a display, on a
/// screen a tenth of the canvas's size: a pixel for every 10 x 10 canvas pixels.
class Covering : public EngineTest {
 protected:
  Covering() {
    // Colour and alpha that change from texel to texel, so that a piece of it in the wrong place shows.
    std::vector<Pixel> texels;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        texels.push_back(
            {std::uint8_t(x * 16), std::uint8_t(y * 16), std::uint8_t(255 - x * 8), std::uint8_t(128 + y * 8)});
      }
    }
    stripes.write({0, 0, 16, 16}, texels);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (video) window.reset(SDL_CreateWindow("", 0, 0, 192, 108, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (window) painter.emplace(SdlOwned<SDL_Renderer>(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED)));
    keep_libraries_for_the_leak_check();
  }
  ~Covering() override {
    painter.reset();
    window.reset();
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  /// A room held still and, above it, the HUD's bar and a seal turned by that many degrees, as a page's dim finds them.
  void draw_held_room_and_hud(DrawList& list, float seal_turn) {
    list.clear({0.2f, 0.3f, 0.4f, 1});
    list.quad(&stripes, {}, Rect::around({-300, 0}, {1600, 1000}), {{0, 1}, {1, 0}}, kWhite);
    list.quad(&stripes, Affine::of({400, 100}, 20), Rect::around({}, {900, 800}), {{0, 0}, {1, 1}}, kWhite);
    list.hold_still();
    list.fill({}, {{-900, 400}, {-300, 500}}, {0.9f, 0.8f, 0.1f, 1});
    list.quad(&stripes, Affine::of({-800, 250}, seal_turn), Rect::around({}, {100, 100}), {{0, 0}, {1, 1}}, kWhite);
  }

  std::vector<Pixel> painted(const DrawList& list) {
    painter->paint(list);
    std::vector<Pixel> pixels(192 * 108);
    SDL_RenderReadPixels(painter->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 192 * sizeof(Pixel));
    return pixels;
  }

  /// How many colour channels of the one painting are further than `tolerance` from the other's.
  int channels_apart(const DrawList& one, const DrawList& other, int tolerance) {
    const std::vector<Pixel> seen = painted(one), expected = painted(other);
    int apart = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
      const Pixel a = seen[i], b = expected[i];
      for (const auto& [x, y] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}}) apart += std::abs(x - y) > tolerance;
    }
    return apart;
  }
  /// Whether a frame drawn into `list` looks, within `tolerance` a channel, as `draw_as_it_is` paints it without the
  /// covering's short cuts; true where there is no OpenGL to paint with.
  template <class Draw>
  bool looks_as_it_is(const DrawList& list, Draw&& draw_as_it_is, int tolerance = 2) {
    if (!painter || !painter->renderer()) return true;
    DrawList as_it_is;
    draw_as_it_is(as_it_is);
    return channels_apart(list, as_it_is, tolerance) == 0;
  }
  Texture stripes{16, 16};
  bool video = false;
  SdlOwned<SDL_Window> window;
  std::optional<Painter> painter;
};

// A page's panel over the room: all that lay beneath it goes unpainted, and nobody can tell.
TEST_F(Covering, WhatAnOpaquePanelWillHideIsLeftOutAndTheFrameLooksTheSame) {
  const Rect panel{{-400, -250}, {400, 250}};
  const auto draw = [&](bool leave_out) {
    DrawList list;
    list.set_tiles({{-960, 540}, 96});
    // Blended, across all of the panel and beyond it: cut around it.
    list.quad(&stripes, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
    // Turned, wholly beneath it, which goes; and partly, which stays.
    list.quad(&stripes, Affine::of({100, 0}, 30), Rect::around({}, {200, 200}), {{0, 0}, {1, 1}}, kWhite);
    list.quad(&stripes, Affine::of({-400, 100}, 30), Rect::around({}, {300, 300}), {{0, 0}, {1, 1}}, kWhite);
    // Opaque, and cut only along the tiles of the window.
    list.set_opaque(true);
    list.fill({}, {{-700, -500}, {0, 0}}, {0.5f, 0.8f, 0.2f, 1});
    list.set_opaque(false);
    if (leave_out) list.leave_out_beneath({}, panel);
    list.fill({}, panel, {0.2f, 0.1f, 0.3f, 1});
    // Drawn after it, so over it.
    list.quad(&stripes, {}, Rect::around({}, {300, 100}), {{0, 1}, {1, 0}}, kWhite);
    return list;
  };
  const DrawList whole = draw(false), cut = draw(true);

  // The panel's area of the blended screen, the turned square, and of the opaque rectangle what lies beneath the panel
  // from the first tile lines within it, x = -384 and y = -228, to the rectangle's own corner at (0, 0).
  const float panel_area = 800.0f * 500 / (1920 * 1080), square = 200.0f * 200 / (1920 * 1080);
  const float tiles = 384.0f * 228 / (1920 * 1080);
  EXPECT_NEAR(whole.screens_painted() - cut.screens_painted(), panel_area + square + tiles, 1e-3);

  if (!painter || !painter->renderer()) GTEST_SKIP() << "no OpenGL without a display";
  EXPECT_EQ(channels_apart(cut, whole, 2), 0);
}

// A panel fading in over the room fades as one: where a part of it that is solid at full alpha lies over the panel's
// own layers, those are left out, as a faded picture of the panel would show only that part there; the room beneath
// the fade still shows through it everywhere.
TEST(DrawList, AFadeLeavesOutOnlyItsOwnLayersBeneathWhatWouldHideThem) {
  const Rect panel{{-400, -250}, {400, 250}}, inset{{-200, -100}, {200, 100}};
  const Color half{0.2f, 0.1f, 0.3f, 0.5f};
  DrawList list;
  list.fill({}, kScreenRect, {0, 0, 1, 1});
  EXPECT_FALSE(list.paints_solid(half));
  ASSERT_TRUE(list.begin_fade(0.5f));
  EXPECT_FALSE(list.begin_fade(0.25f)) << "within another fade";
  EXPECT_TRUE(list.paints_solid(half)) << "it would be solid at the fade's full alpha";
  EXPECT_FALSE(list.paints_solid(half.with_alpha(0.25f)));
  list.fill({}, panel, half);
  list.leave_out_beneath({}, inset);
  list.fill({}, inset, half);
  list.end_fade();
  EXPECT_FALSE(list.paints_solid(half));
  EXPECT_FLOAT_EQ(list.screens_painted(), 1 + 800.0f * 500 / (1920 * 1080)) << "the room whole, the panel once";
  EXPECT_FALSE(list.begin_fade(0.999f)) << "painted opaque, it hides what lies beneath it as it is";
}

// A sheet kept in pieces looks exactly as it would kept whole, however its pictures are drawn.
TEST_F(Covering, WhatIsKeptInPiecesLooksTheSameAsWhatIsKeptWhole) {
  // A layout of 100 x 100 texels, clear at the top right; the texture keeps its left half and its bottom right
  // quarter, with two texels about each that repeat the layout's, as the baker keeps them.
  const auto layout_texel = [](int x, int y) {
    x = std::clamp(x, 0, 99);
    y = std::clamp(y, 0, 99);
    if (x >= 49 && y <= 50) return Pixel{std::uint8_t(x * 2), 0, 0, 0};
    return Pixel{std::uint8_t(x * 2), std::uint8_t(y * 2), std::uint8_t(255 - x), std::uint8_t(100 + (x * y) % 156)};
  };
  Texture whole(100, 100), cut(110, 100);
  std::vector<Pixel> texels;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) texels.push_back(layout_texel(x, y));
  }
  whole.write({0, 0, 100, 100}, texels);
  texels.assign(110 * 100, {});
  // The left half at (0, 0) and two columns past it; the quarter at (60, 2), and two texels about it.
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 52; ++x) texels[y * 110 + x] = layout_texel(x, y);
  }
  for (int y = 0; y < 54; ++y) {
    for (int x = 58; x < 110; ++x) texels[y * 110 + x] = layout_texel(x - 10, y + 48);
  }
  cut.write({0, 0, 110, 100}, texels);
  cut.keep_in_pieces(100, 100, {{{0, 0, 50, 100}, 0, 0}, {{50, 50, 50, 50}, 60, 2}});

  const auto draw = [&](const Texture& texture) {
    DrawList list;
    list.clear({0.1f, 0.2f, 0.3f, 1});
    list.quad(&texture, {}, Rect::around({-300, 0}, {1000, 1000}), {{0, 1}, {1, 0}}, kWhite);
    list.quad(&texture, Affine::of({500, 100}, 33), Rect::around({}, {700, 700}), {{0, 1}, {1, 0}}, kWhite);
    list.quad(&texture, {}, Rect::around({-700, -300}, {400, 300}), {{0.3f, 0.9f}, {0.8f, 0.4f}}, {1, 0.5f, 1, 0.7f});
    std::array<Vertex, 3> triangle{{{{300, -500}, {0.1f, 0.9f}, kWhite},
                                    {{900, -400}, {0.95f, 0.95f}, {1, 1, 0.5f, 1}},
                                    {{600, 500}, {0.7f, 0.05f}, kWhite}}};
    list.triangles(&texture, triangle, std::array{0, 1, 2});
    return list;
  };
  const DrawList from_whole = draw(whole), from_pieces = draw(cut);
  EXPECT_LT(from_pieces.screens_painted(), from_whole.screens_painted() - 0.1f);

  if (!painter || !painter->renderer()) GTEST_SKIP() << "no OpenGL without a display";
  EXPECT_EQ(channels_apart(from_pieces, from_whole, 1), 0);
}

// A veil of black over the whole screen, as the loading cover fades: darkening all beneath it looks the same as
// laying it over all, at every alpha, blended, opaque, additive and the background alike, and paints nothing.
TEST_F(Covering, DarkeningLooksAsBlackLaidOverAllWouldWithoutPaintingIt) {
  const auto draw = [&](float veil, bool darken) {
    DrawList list;
    list.clear({0.3f, 0.6f, 0.9f, 1});
    list.quad(&stripes, {}, Rect::around({-300, 0}, {1200, 1000}), {{0, 1}, {1, 0}}, kWhite);
    list.set_opaque(true);
    list.fill({}, {{-700, -500}, {0, 0}}, {0.5f, 0.8f, 0.2f, 1});
    list.set_opaque(false);
    // A glow that adds up to less than white: where it would saturate, it saturates less once darkened.
    list.set_additive(true);
    list.quad(&stripes, Affine::of({300, 100}, 30), Rect::around({}, {500, 500}), {{0, 0}, {1, 1}},
              {0.3f, 0.3f, 0.3f, 0.5f});
    list.set_additive(false);
    darken ? list.darken(veil) : list.fill({}, kScreenRect, {0, 0, 0, veil});
    return list;
  };
  for (const float veil : {0.1f, 0.5f, 0.9f}) {
    SCOPED_TRACE(veil);
    const DrawList laid = draw(veil, false), darkened = draw(veil, true);
    EXPECT_FLOAT_EQ(laid.screens_painted() - darkened.screens_painted(), 1);
    if (!painter || !painter->renderer()) continue;
    EXPECT_EQ(channels_apart(darkened, laid, 3), 0);
  }
  if (!painter || !painter->renderer()) GTEST_SKIP() << "no OpenGL without a display";
}

// A page's dim over the room that it holds, while a seal of the HUD between the two sweeps round from frame to frame:
// the room, the HUD as it was and the dim stay one darkened picture, and only around the seal is all painted anew, dim
// and all, where the dim was painted whole over the room as it is. Every frame looks as the room painted as it is
// would.
TEST_F(Covering, ADimOverAHeldRoomRepaintsOnlyWhereTheHudBetweenChanged) {
  const Picture dim = Picture::named("swatches/white");
  const Color shade{0.05f, 0.1f, 0.15f, 0.6f};
  const auto draw = [&](DrawList& list, int frame, bool held) {
    draw_held_room_and_hud(list, float(std::max(frame, 8)) * 9);
    if (!held || !list.veil(dim, {}, kScreenRect, shade, true)) list.stretched(dim, {}, kScreenRect, shade);
    if (held) list.hold_room_still();
    list.fill({}, Rect::around({200, -100}, {600, 400}), {0.5f, 0.1f, 0.1f, 1});
  };
  DrawList list;
  int veiled = 0;
  for (int frame = 0; frame < 16; ++frame) {
    SCOPED_TRACE(frame);
    draw(list, frame, true);
    if (frame < 2) continue;
    veiled += std::ranges::any_of(list.batches(), &DrawList::Batch::veil);
    EXPECT_LT(list.screens_painted(), 1.3f);
    EXPECT_TRUE(looks_as_it_is(list, [&](DrawList& as_it_is) { draw(as_it_is, frame, false); }));
  }
  EXPECT_EQ(veiled, 14);
  if (!painter || !painter->renderer()) GTEST_SKIP() << "no OpenGL without a display";
}

// The same when the HUD gains a part after it was folded in, as a new blessing's icon is, while the seal goes on
// sweeping: what lies between no longer matches what was folded in, shape for shape, and the dim was painted whole
// over the picture in every frame after that. It is folded in again as it is, and then only the seal is painted anew.
TEST_F(Covering, ADimOverAHeldRoomFoldsInAgainOnceTheHudBetweenGainsAPart) {
  const Picture dim = Picture::named("swatches/white");
  const Color shade{0.05f, 0.1f, 0.15f, 0.6f};
  const auto draw = [&](DrawList& list, int frame, bool held) {
    draw_held_room_and_hud(list, float(frame) * 9);
    if (frame >= 8) list.fill({}, Rect::around({-780, 260}, {60, 60}), {0.1f, 0.8f, 0.3f, 1});
    list.stretched(dim, {}, kScreenRect, shade);
    if (held) list.hold_room_still();
    list.fill({}, Rect::around({200, -100}, {600, 400}), {0.5f, 0.1f, 0.1f, 1});
  };
  DrawList list;
  for (int frame = 0; frame < 24; ++frame) {
    SCOPED_TRACE(frame);
    draw(list, frame, true);
    if (frame < 2) continue;
    if (frame >= 12) {
      EXPECT_LT(list.screens_painted(), 1.3f);
    }
    EXPECT_TRUE(looks_as_it_is(list, [&](DrawList& as_it_is) { draw(as_it_is, frame, false); }));
  }
  if (!painter || !painter->renderer()) GTEST_SKIP() << "no OpenGL without a display";
}

// The same while the dim fades in over a room that already stood still as a picture, with the seal sweeping in every
// frame: once the dim has been painted as it is, the room and the HUD are folded in again without it, and the picture
// stays as it is while the dim darkens it, where it was painted anew whole at each step of the fade.
TEST_F(Covering, AFadingDimOverAHeldRoomKeepsItsPictureWhileTheHudBetweenChanges) {
  const Picture dim = Picture::named("swatches/white");
  const auto draw = [&](DrawList& list, int frame, bool held) {
    draw_held_room_and_hud(list, float(frame) * 9);
    if (frame < 3) return;
    const Color shade{0.05f, 0.1f, 0.15f, std::min(0.05f * float(frame - 2), 0.6f)};
    if (!held || !list.veil(dim, {}, kScreenRect, shade, true)) list.stretched(dim, {}, kScreenRect, shade);
    if (held) list.hold_room_still();
    list.fill({}, Rect::around({200, -100}, {600, 400}), {0.5f, 0.1f, 0.1f, 1});
  };
  DrawList list;
  int repainted = 0, veiled = 0;
  std::uint64_t key = 0;
  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    draw(list, frame, true);
    if (frame < 3) continue;
    repainted += std::exchange(key, list.still_key()) != key;
    veiled += std::ranges::any_of(list.batches(), &DrawList::Batch::veil);
    EXPECT_TRUE(looks_as_it_is(list, [&](DrawList& as_it_is) { draw(as_it_is, frame, false); }));
  }
  EXPECT_LE(repainted, 2);
  EXPECT_GE(veiled, 16);
  if (!painter || !painter->renderer()) GTEST_SKIP() << "no OpenGL without a display";
}

// As the dim's fade ends and it is drawn whole, it folds in over the picture as the veil left it, the room and the HUD
// folded in beneath the veil: the frame paints only the dim into the picture, where it painted the room and the HUD
// again with it, three screens more.
TEST_F(Covering, ADimWholeAtTheEndOfItsFadeIsAllThatIsPaintedIntoThePicture) {
  const Picture dim = Picture::named("swatches/white");
  const auto draw = [&](DrawList& list, int frame, bool held) {
    draw_held_room_and_hud(list, 0);
    const Color shade{0.05f, 0.1f, 0.15f, std::min(0.05f * float(frame), 0.6f)};
    if (shade.a >= 0.6f || !held || !list.veil(dim, {}, kScreenRect, shade, true)) {
      list.stretched(dim, {}, kScreenRect, shade);
    }
    if (held) list.hold_room_still();
    list.fill({}, Rect::around({200, -100}, {600, 400}), {0.5f, 0.1f, 0.1f, 1});
  };
  DrawList list;
  float most = 0;
  for (int frame = 1; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    draw(list, frame, true);
    if (frame > 1) most = std::max(most, list.screens_into_picture());
    EXPECT_TRUE(looks_as_it_is(list, [&](DrawList& as_it_is) { draw(as_it_is, frame, false); }));
  }
  EXPECT_TRUE(std::ranges::none_of(list.batches(), &DrawList::Batch::veil)) << "the dim is whole";
  EXPECT_NEAR(most, 1, 1e-3) << "the dim alone";
  if (!painter || !painter->renderer()) GTEST_SKIP() << "no OpenGL without a display";
}

// The same with a row of the HUD's parts across the top of the screen, of which one goes as the dim fades in and
// another once it has: since the row had lost a shape, all of it was marked as changed and painted anew over the
// picture, from the room up, and those frames painted 1.48 screens rather than 1.13 (in the game, a band of 0.13
// screens, beneath which the page's dim was then painted as it is). Only the part that went is painted anew, and
// every frame looks as the room painted as it is would.
TEST_F(Covering, APartThatGoesFromARowOfTheHudBetweenIsAllThatIsPaintedAnew) {
  const Picture dim = Picture::named("swatches/white");
  const auto draw = [&](DrawList& list, int frame, bool held) {
    draw_held_room_and_hud(list, 0);
    for (int icon = 0; icon < 12; ++icon) {
      if ((icon == 5 && frame >= 8) || (icon == 9 && frame >= 18)) continue;
      list.fill({}, Rect::around({-850 + 150.0f * float(icon), 450}, {100, 100}), {0.3f, 0.9f, 0.6f, 1});
    }
    if (frame < 3) return;
    const Color shade{0.05f, 0.1f, 0.15f, std::min(0.05f * float(frame - 2), 0.6f)};
    if (!held || !list.veil(dim, {}, kScreenRect, shade, true)) list.stretched(dim, {}, kScreenRect, shade);
    if (held) list.hold_room_still();
    list.fill({}, Rect::around({200, -100}, {600, 400}), {0.5f, 0.1f, 0.1f, 1});
  };
  DrawList list;
  for (int frame = 0; frame < 24; ++frame) {
    SCOPED_TRACE(frame);
    draw(list, frame, true);
    if (frame < 3) continue;
    if (frame == 8 || frame == 18) {
      EXPECT_LT(list.screens_painted(), 1.2f);
    }
    EXPECT_TRUE(looks_as_it_is(list, [&](DrawList& as_it_is) { draw(as_it_is, frame, false); }));
  }
  if (!painter || !painter->renderer()) GTEST_SKIP() << "no OpenGL without a display";
}

// A page that opens over another as the first fades out, both dims fading over the room that they hold, as the bond
// page does after a shop's blessing page: with the first page's panel between the two dims, the second dim was painted
// whole over the room's picture, and the frame painted 2.5 to 2.9 screens in the game. The second darkens the first
// page's panel as it darkens the picture, and the frame looks as the two pages painted over the room would.
TEST_F(Covering, APageThatOpensAsAnotherFadesOutDarkensItsPanelWithoutPaintingItsDim) {
  const Picture dim = Picture::named("swatches/white");
  // Each page's dim and panel at its alpha; none for a page that is not up.
  const auto draw = [&](DrawList& list, float first, float second, bool held) {
    draw_held_room_and_hud(list, 0);
    for (const auto& [alpha, at] : {std::pair{first, -200.0f}, std::pair{second, 250.0f}}) {
      if (!(alpha > 0)) continue;
      const Color shade{0.11f, 0.08f, 0.16f, 0.8f * alpha};
      if (!held || alpha == 1 || !list.veil(dim, {}, kScreenRect, shade, true)) {
        list.stretched(dim, {}, kScreenRect, shade);
      }
      if (held) list.hold_room_still();
      list.quad(&stripes, {}, Rect::around({at, -50}, {700, 500}), {{0, 0}, {1, 1}}, {1, 1, 1, alpha});
    }
  };
  DrawList list;
  for (int frame = 0; frame < 6; ++frame) draw(list, 1, 0, true);
  constexpr float kPanels = 2 * 700.0f * 500 / (1920 * 1080);
  for (const auto& [first, second] : {std::pair{0.3f, 0.15f}, std::pair{0.1f, 0.3f}}) {
    SCOPED_TRACE(second);
    draw(list, first, second, true);
    EXPECT_EQ(std::ranges::count_if(list.batches(), &DrawList::Batch::veil), 2);
    EXPECT_LT(list.screens_painted(), 1 + kPanels + 0.01f) << "the picture and the two panels";
    // The panel shows through the second dim without the dim's own dark shade over it: a step or so of 255.
    EXPECT_TRUE(looks_as_it_is(
        list, [&](DrawList& as_it_is) { draw(as_it_is, first, second, false); }, 4));
  }
  if (!painter || !painter->renderer()) GTEST_SKIP() << "no OpenGL without a display";
}

TEST_F(Covering, OnlyALargeUprightCoverInASolidColourLeavesAnythingOut) {
  const auto painted_under = [&](const auto& prepare, const Affine& transform, const Rect& cover) {
    DrawList list;
    list.quad(&stripes, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
    prepare(list);
    list.leave_out_beneath(transform, cover);
    return list.screens_painted();
  };
  const auto nothing = [](DrawList&) {};
  const Rect panel{{-400, -250}, {400, 250}};
  EXPECT_LT(painted_under(nothing, {}, panel), 0.9f);
  EXPECT_FLOAT_EQ(painted_under(nothing, Affine::of({}, 10), panel), 1);
  EXPECT_FLOAT_EQ(painted_under(nothing, {}, Rect::around({}, {200, 200})), 1);
  // Clipped away, it hides nothing.
  EXPECT_FLOAT_EQ(painted_under([](DrawList& list) { list.push_clip({{600, 0}, {960, 540}}); }, {}, panel), 1);

  DrawList list;
  EXPECT_TRUE(list.paints_solid(kWhite));
  EXPECT_FALSE(list.paints_solid({1, 1, 1, 0.9f}));
  list.set_additive(true);
  EXPECT_FALSE(list.paints_solid(kWhite));
  list.set_additive(false);
  list.set_shows_when_ready(true);
  EXPECT_FALSE(list.paints_solid(kWhite));
}

// What lies beneath a mark becomes one opaque picture of the screen once it has come out the same frames running, and
// stays one while it does: nothing drawn later joins it, a second mark folds in what lies between, and any change
// makes it a list again.
TEST(DrawList, WhatComesOutTheSameFramesRunningBecomesOnePicture) {
  const Texture sheet(8, 8);
  DrawList list;
  const auto frame = [&](Color sky, bool page) {
    list.clear();
    list.fill({}, kScreenRect, sky);
    list.quad(&sheet, {}, kScreenRect, {}, kWhite);
    list.fill({}, Rect::around({100, 0}, {400, 400}), {0, 0, 1, 1});
    list.hold_still();
    if (page) {
      list.quad(&sheet, {}, kScreenRect, {}, {0, 0, 0, 0.5f});
      list.hold_still();
    }
    // Plain colour, as the sky and the box beneath are, and over neither.
    list.fill({}, Rect::around({-700, 300}, {100, 100}), kWhite);
  };
  const Color blue{0, 0, 1, 1}, red{1, 0, 0, 1};

  for (int run = 0; run < 2; ++run) {
    frame(blue, false);
    EXPECT_TRUE(list.still_world().empty()) << run;
  }
  frame(blue, false);
  ASSERT_EQ(list.still_world().size(), 3);
  ASSERT_EQ(list.draw_calls(), 2);
  EXPECT_TRUE(list.batches()[0].still);
  EXPECT_TRUE(list.batches()[0].opaque);
  EXPECT_FALSE(list.batches()[1].still);
  EXPECT_FLOAT_EQ(list.screens_painted(), 1 + 100.0f * 100 / (1920 * 1080));
  EXPECT_FLOAT_EQ(list.screens_blended(), 0);
  const float room = 2 + 400.0f * 400 / (1920 * 1080);
  EXPECT_FLOAT_EQ(list.screens_into_picture(), room) << "the frame that makes the picture paints all of it first";
  const std::uint64_t blue_sky = list.still_key();
  frame(blue, false);
  EXPECT_EQ(list.still_key(), blue_sky);
  EXPECT_FLOAT_EQ(list.screens_into_picture(), 0) << "and the next shows it as it is";

  frame(red, false);
  EXPECT_TRUE(list.still_world().empty());
  for (int run = 0; run < 2; ++run) frame(red, false);
  ASSERT_FALSE(list.still_world().empty());
  EXPECT_NE(list.still_key(), blue_sky);
  EXPECT_FLOAT_EQ(list.screens_into_picture(), room) << "a picture that changed is painted anew";

  // The page's backdrop: the picture beneath it is folded in once that too has held still.
  for (int run = 0; run < 2; ++run) {
    frame(red, true);
    EXPECT_EQ(list.draw_calls(), 3) << "the picture of the room, the backdrop and what lies over it";
  }
  frame(red, true);
  EXPECT_EQ(list.still_world().size(), 4);
  EXPECT_EQ(list.draw_calls(), 2);
  EXPECT_FLOAT_EQ(list.screens_blended(), 0);

  // Nor where the painter has no room for a picture.
  list.allow_pictures(false);
  for (int run = 0; run < 4; ++run) frame(red, true);
  EXPECT_TRUE(list.still_world().empty());
  list.allow_pictures(true);

  // What paints little more than a screen is painted as it is: its picture would cost as much.
  for (int run = 0; run < 4; ++run) {
    list.clear();
    list.fill({}, kScreenRect, blue);
    list.quad(&sheet, {}, Rect::around({0, 0}, {400, 400}), {}, kWhite);
    list.hold_still();
  }
  EXPECT_TRUE(list.still_world().empty());
}

// Over a page's dimmed backdrop, the room stands as it did when the page came up, though it moves on beneath it, for
// as long as each frame has the page; and then it is drawn as it is again.
TEST(DrawList, APageThatHoldsTheRoomShowsItAsItStoodWhileItMovesOn) {
  const Texture sheet(8, 8);
  DrawList list;
  const auto frame = [&](float box_at, bool page, const Texture* box = nullptr, float hud_at = -700) {
    list.clear();
    list.fill({}, kScreenRect, {0, 0, 1, 1});
    list.quad(&sheet, {}, kScreenRect, {}, kWhite);
    list.quad(box ? box : &sheet, {}, Rect::around({box_at, 0}, {400, 400}), {}, kWhite);
    list.hold_still();
    list.fill({}, Rect::around({hud_at, 300}, {100, 100}), kWhite);
    if (page) {
      list.quad(&sheet, {}, kScreenRect, {}, {0, 0, 0, 0.5f});
      list.hold_room_still();
      list.fill({}, Rect::around({0, 0}, {200, 200}), {1, 0, 0, 1});
    }
  };
  // Where the box stands in what the picture shows, and what it shows it in.
  const auto held_box = [&]() -> std::pair<float, const Texture*> {
    for (const DrawList::Batch& batch : list.still_world()) {
      for (size_t corner = 0; corner + 3 < batch.points.size(); corner += 4) {
        const float from = batch.points[corner].position.x, to = batch.points[corner + 2].position.x;
        if (to - from == 400) return {(from + to) / 2, batch.texture};
      }
    }
    return {NAN, nullptr};
  };
  const auto held_box_at = [&] { return held_box().first; };
  constexpr float kBox = 400.0f * 400 / (1920 * 1080), kHud = 100.0f * 100 / (1920 * 1080),
                  kPage = 200.0f * 200 / (1920 * 1080);

  // From the page's first frame, the room, what lies over it and the backdrop are one picture.
  frame(0, false);
  frame(10, true);
  ASSERT_TRUE(list.batches()[0].still);
  ASSERT_EQ(list.still_world().size(), 4) << "the sky, the room's texture, what lies over the room and the backdrop";
  EXPECT_FLOAT_EQ(held_box_at(), 10);
  EXPECT_EQ(list.draw_calls(), 2) << "the picture and the page";
  EXPECT_FLOAT_EQ(list.screens_painted(), 1 + kPage);
  const std::uint64_t held = list.still_key();
  for (const float box_at : {20, 30, 40}) {
    frame(box_at, true);
    EXPECT_EQ(list.still_key(), held);
    EXPECT_FLOAT_EQ(held_box_at(), 10);
  }

  // What lies over the room changes in the page's next frames, as a page settles, and may go on changing: after the
  // page's first frame it is painted anew over the picture only where it was and where it is, from the room up,
  // rather than painted into the picture again, which costs the whole room, or the backdrop painted over the room.
  frame(0, false);
  frame(15, true, nullptr, -700);
  EXPECT_EQ(list.draw_calls(), 2);
  EXPECT_GT(list.screens_into_picture(), 2) << "the page's first frame paints the picture";
  const std::uint64_t folded = list.still_key();
  for (const float hud_at : {-690, -680, -680, -680, -600, -590, -580}) {
    frame(15, true, nullptr, hud_at);
    EXPECT_EQ(list.still_key(), folded) << hud_at;
    EXPECT_FLOAT_EQ(list.screens_into_picture(), 0) << hud_at;
    EXPECT_LT(list.screens_painted(), 1.1f) << hud_at;
  }
  frame(15, true, nullptr, -300);
  EXPECT_EQ(list.still_key(), folded) << "the picture stays as it was folded in";
  // Each place a hair wider than the HUD's square, painted from its clear colour up: the sky, the room's texture, the
  // HUD where it is now and the backdrop.
  constexpr float kPlace = 108.0f * 108 / (1920 * 1080);
  EXPECT_FLOAT_EQ(list.screens_painted(), 1 + 2 * 4 * kPlace + kHud + kPage);
  const auto hud_now = std::ranges::count_if(list.batches(), [](const DrawList::Batch& batch) {
    return !batch.texture && batch.points.size() == 4 && batch.points[0].position == Vec2(-350, 250);
  });
  EXPECT_EQ(hud_now, 1) << "the HUD is painted where it is now";

  // Without the page, the room is as it is; with it again, it is held anew.
  frame(50, false);
  EXPECT_TRUE(list.still_world().empty());
  EXPECT_FLOAT_EQ(list.screens_painted(), 1 + 1 + kBox + kHud);
  frame(60, true);
  EXPECT_FLOAT_EQ(held_box_at(), 60);

  // A texture that the room showed goes: the room is held anew from what it shows now, and never from that.
  {
    Texture gone(8, 8);
    gone.write({0, 0, 1, 1}, std::array{Pixel{}});
    frame(0, false);
    frame(70, true, &gone);
    EXPECT_EQ(held_box().second, &gone);
  }
  frame(80, true);
  for (const DrawList::Batch& batch : list.still_world())
    EXPECT_TRUE(batch.texture == nullptr || batch.texture == &sheet);
  EXPECT_FLOAT_EQ(held_box_at(), 80);

  // A texture that lay over the room when it was folded in goes, as a page of glyphs does when the glyphs are packed
  // anew, while the room stands as still as it did: the picture is folded in again from what lies over it now, and
  // nothing that the list shows or compares reaches back to the texture that went.
  {
    auto hud = std::make_unique<Texture>(8, 8);
    hud->write({0, 0, 1, 1}, std::array{Pixel{}});
    const Texture* went = hud.get();
    const Texture packed_anew(8, 8);
    const auto still_frame = [&](float hud_at) {
      list.clear();
      list.fill({}, kScreenRect, {0, 0, 1, 1});
      list.quad(&sheet, {}, kScreenRect, {}, kWhite);
      list.quad(&sheet, {}, Rect::around({90, 0}, {400, 400}), {}, kWhite);
      list.hold_still();
      list.quad(hud ? hud.get() : &packed_anew, {}, Rect::around({hud_at, 300}, {100, 100}), {}, kWhite);
      list.quad(&sheet, {}, kScreenRect, {}, {0, 0, 0, 0.5f});
      list.hold_room_still();
    };
    frame(0, false);
    for (int run = 0; run < 8; ++run) still_frame(-700);
    for (int run = 0; run < 4; ++run) still_frame(-690 + run * 10.0f);
    ASSERT_TRUE(std::ranges::any_of(list.still_world(), [&](const auto& batch) { return batch.texture == went; }))
        << "the HUD is folded in with its texture";
    hud.reset();
    still_frame(-600);
    for (const DrawList::Batch& batch : list.still_world()) EXPECT_NE(batch.texture, went);
  }

  // A room that paints no more than its picture would is held all the same: the backdrop folds in with the picture,
  // and the two cost one screen, where painting them as they are would cost two.
  for (int run = 0; run < 4; ++run) {
    list.clear();
    list.fill({}, kScreenRect, {0, 0, 1, 1});
    list.fill({}, Rect::around({run * 10.0f, 0}, {100, 100}), kWhite);
    list.hold_still();
    list.quad(&sheet, {}, kScreenRect, {}, {0, 0, 0, 0.5f});
    list.hold_room_still();
    EXPECT_FALSE(list.still_world().empty());
  }
  EXPECT_FLOAT_EQ(list.screens_painted(), 1);
}

}  // namespace
// A page of glyphs gains a glyph in texels that were clear, as the opening's caption types a new character over the
// home page: what the pages beneath it show of that page looks the same, and their picture is not painted again. Once
// texels that were written are written again, or the page is cleared to pack it anew, it is.
TEST(DrawList, AGlyphAddedBesideTheOthersLeavesThePictureBeneathAPageAsItWas) {
  Texture glyphs(64, 64);
  const Texture sheet(8, 8);
  const std::vector<Pixel> ink(16 * 16, Pixel{255, 255, 255, 255});
  glyphs.write({0, 0, 16, 16}, ink);
  DrawList list;
  const Rect first_glyph{{0, 0}, {0.25f, 0.25f}};
  const auto frame = [&] {
    list.clear();
    list.hold_still();
    list.fill({}, kScreenRect, {0, 0, 1, 1});
    list.quad(&glyphs, {}, Rect::around({0, 300}, {100, 100}), first_glyph, kWhite);
    list.quad(&sheet, {}, kScreenRect, {}, {0, 0, 0, 0.5f});
    list.hold_room_still();
    list.quad(&glyphs, {}, Rect::around({0, -300}, {100, 100}), first_glyph, kWhite);
  };
  for (int run = 0; run < 4; ++run) frame();
  ASSERT_FALSE(list.still_world().empty());
  const std::uint64_t held = list.still_key();
  // Beside it on its shelf, shorter than it, and on a shelf of their own beneath.
  for (const TexelRect added : {TexelRect{16, 0, 16, 12}, TexelRect{32, 0, 16, 16}, TexelRect{0, 16, 16, 16}}) {
    glyphs.write(added, ink);
    frame();
    EXPECT_EQ(list.still_key(), held) << added.x << ", " << added.y;
  }

  glyphs.write({4, 4, 4, 4}, std::vector<Pixel>(16));
  frame();
  const std::uint64_t rewritten = list.still_key();
  EXPECT_NE(rewritten, held);
  glyphs.clear();
  glyphs.write({0, 0, 16, 16}, ink);
  frame();
  EXPECT_NE(list.still_key(), rewritten) << "packed anew";
}

// A page that asks first, over the page whose button was pressed, while the button springs back beneath it: the room,
// the first page and both backdrops are one picture from the second page's first frame, and the button is painted
// anew over it only where it was and where it is, however busy the room beneath. Folded in again in each frame, the
// picture cost the room and both pages again, 4.2 screens on top of the frame's own in a room of two layers, and
// 6.4 in one of four.
TEST(DrawList, APageOverAPageThatChangesBeneathItPaintsAnewOnlyWhereItChanged) {
  const Texture sheet(8, 8), far(8, 8), near(8, 8);
  DrawList list;
  const auto frame = [&](float button, bool asks) {
    list.clear();
    list.fill({}, kScreenRect, {0, 0, 1, 1});
    list.quad(&sheet, {}, kScreenRect, {}, kWhite);
    list.quad(&far, {}, kScreenRect, {}, kWhite);
    list.quad(&near, {}, kScreenRect, {}, kWhite);
    list.hold_still();
    list.quad(&sheet, {}, kScreenRect, {}, {0, 0, 0, 0.5f});
    list.hold_room_still();
    list.fill({}, Rect::around({0, 0}, {800, 600}), {1, 0, 0, 1});
    list.fill({}, Rect::around({button, 0}, {500, 300}), {0, 1, 0, 1});
    if (asks) {
      list.quad(&sheet, {}, kScreenRect, {}, {0, 0, 0, 0.5f});
      list.hold_room_still();
      list.fill({}, Rect::around({0, 100}, {300, 200}), {1, 1, 0, 1});
    }
  };
  for (int run = 0; run < 4; ++run) frame(0, false);
  frame(0, true);
  EXPECT_EQ(list.still_world().size(), 7) << "the room's four, the backdrop, the first page and the second backdrop";
  EXPECT_FLOAT_EQ(list.screens_into_picture(), 1 + (800.0f * 600 + 500 * 300) / (1920 * 1080))
      << "only the first page and the second backdrop are painted into the picture as it stood";
  const std::uint64_t folded = list.still_key();
  for (const float button : {20, 60, 120, 200, 300, 400, 400, 400}) {
    frame(button, true);
    EXPECT_EQ(list.still_key(), folded) << button;
    EXPECT_FLOAT_EQ(list.screens_into_picture(), 0) << button;
    EXPECT_LT(list.screens_painted(), 2.2f) << button;
  }
}

}  // namespace ink
