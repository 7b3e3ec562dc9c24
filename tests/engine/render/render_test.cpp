#include <fstream>
#include <numbers>

#include "engine/content/library.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/render/spline_shape.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/tilemap.h"
#include "support/engine_test.h"
#include "support/screenshots.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Drawing : public EngineTest {
 protected:
  struct Probe {
    Vec2 at;
    std::string color;
  };

  void expect_colors(std::initializer_list<Probe> probes) {
    const Screenshot shot = take_screenshot();
    for (const auto& [at, color] : probes) EXPECT_EQ(color_in_world(shot, at), color) << at.x << ", " << at.y;
  }

  Object& square(std::string_view fields, std::string_view place = "[0, 0]", Object* parent = nullptr) {
    return make(fmt::format("{{at: {}, Sprite: {{picture: swatches/white, {}}}}}", place, fields), parent);
  }

  /// The screens' worth that an object adds to what a frame paints.
  /// What a list measures with the object drawn, less what it measures without.
  float measured_by(Object& object, float (DrawList::*measure)() const) {
    DrawList list;
    draw_frame(list);
    const float with = (list.*measure)();
    object.set_active(false);
    draw_frame(list);
    object.set_active(true);
    return with - (list.*measure)();
  }
  float painted_by(Object& object) { return measured_by(object, &DrawList::screens_painted); }
  float blended_by(Object& object) { return measured_by(object, &DrawList::screens_blended); }

  Object& camera = make("{Camera: {size: 5, clear_color: '#000000'}}");
};

TEST_F(Drawing, UnknownPicturesAreErrorsWithFileAndLine) {
  for (const char* component : {"Sprite: {picture: swatches/nope}", "Sprite: {picture: nowhere/white}",
                                "Sprite: {picture: white}", "TilemapRenderer: {tiles: swatches}"}) {
    add_entries("templates", fmt::format("\"{0}\":\n  {0}", component), "props.yaml");
    EXPECT_THAT([&] { examine_template(component); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("props.yaml:2"), HasSubstr("unknown picture"))));
  }
}

TEST_F(Drawing, SpritesStandOnTheirPivotAndFillTheirSize) {
  make("{at: [1, 3], Sprite: {picture: swatches/flag}}");
  make("{at: [-1, 3], Sprite: {picture: swatches/flag, flip_x: true}}");
  make("{at: [6, 2], rotation: 90, Sprite: {picture: swatches/flag}}");
  make("{Sprite: {picture: swatches/frame, size: [8, 2], mode: sliced}}");
  make("{at: [0, -4], Sprite: {picture: swatches/flag, size: [4.5, 1], mode: tiled}}");

  expect_colors({{{1.5, 3.75}, "#f00"}, {{1.5, 3.25}, "#00f"}, {{2.5, 3.75}, "#00f"}, {{1.5, 2.9}, "#000"}});
  expect_colors({{{-1.5, 3.75}, "#f00"}, {{-2.5, 3.75}, "#00f"}, {{5.25, 2.5}, "#f00"}, {{5.75, 2.5}, "#00f"}});
  expect_colors({{{3.9, 0}, "#f00"}, {{3.5, 0}, "#00f"}, {{0, 0.9}, "#f00"}, {{0, 0.65}, "#00f"}});
  expect_colors({{{2.5, -3.25}, "#f00"}, {{3.5, -3.25}, "#00f"}, {{4.4, -3.25}, "#f00"}, {{4.6, -3.25}, "#000"}});
}

// A frame stretched around a wide panel, as the selection frame is around a card, leaves out its clear middle, which
// would blend nothing over the panel however far it is stretched, and looks as it did.
TEST_F(Drawing, ASlicedFrameLeavesOutItsClearMiddle) {
  DrawList list;
  list.nine_slice(Picture::named("swatches/hollow"), {}, {{-400, -100}, {400, 100}}, kWhite, kPixelsPerUnit);
  EXPECT_NEAR(list.screens_painted(), (800.0f * 200 - 750.0f * 150) / (1920 * 1080), 1e-4) << "its border only";

  make("{Sprite: {picture: swatches/white, size: [10, 4]}}");
  make("{Sprite: {picture: swatches/hollow, size: [8, 2], mode: sliced}}");
  expect_colors({{{3.95, 0}, "#f00"}, {{0, 0.95}, "#f00"}, {{3.8, 0}, "#fff"}, {{0, 0}, "#fff"}, {{0, 0.8}, "#fff"}});
}

// What shows when its sheet is ready is left out of the frame that first asks for it, and a settled screenshot, which
// playtest's `shot` takes, shows it as a player does a moment later.
TEST_F(Drawing, ASettledScreenshotShowsWhatWaitedForItsSheet) {
  make("{at: [1, 3], Sprite: {picture: swatches/flag, shows_when_ready: true}}");
  EXPECT_EQ(color_in_world(take_screenshot(), {1.5, 3.75}), "#000");
  EXPECT_EQ(color_in_world(take_settled_screenshot(), {1.5, 3.75}), "#f00");
}

TEST_F(Drawing, SortsByLayerThenOrderThenDepthThenCreation) {
  std::vector<Object*> front_to_back{
      &square("color: '#110000', sorting_layer: front, order: -5"), &square("color: '#220000', order: 1", "[0, 0, 9]"),
      &square("color: '#330000'", "[0, 0, -1]"), &square("color: '#550000'"), &square("color: '#440000'")};
  std::swap(front_to_back[3], front_to_back[4]);
  // Switching one off and on does not bring it forward.
  front_to_back[4]->set_active(false);
  front_to_back[4]->set_active(true);

  for (int i = 0; i < 5; ++i) {
    expect_colors({{{}, fmt::format("#{}00", i + 1)}});
    front_to_back[i]->destroy();
    run_frames(1);
  }
  expect_colors({{{}, "#000"}});
}

TEST_F(Drawing, TintsMultiplyDownTheTreeAndAdditiveColoursAddUp) {
  Object& outer = make("{Tint: {color: '#ffff00'}}");
  Object& inner = make("{Tint: {color: '#ffffff88'}}", &outer);
  square("color: '#00ffff'", "[0, 0]", &inner);
  square("color: '#ff0000'", "[2, 0]");
  square("color: '#0000ff', additive: true", "[2, 0]");
  expect_colors({{{0, 0}, "#080"}, {{2, 0}, "#f0f"}});

  outer.get<Tint>()->set_enabled(false);
  expect_colors({{{0, 0}, "#088"}});
}

TEST_F(Drawing, TheViewFollowsTheCameraAsItIsDrawnAndCullsTheRest) {
  square("", "[100, 0]");
  DrawList list;
  draw_frame(list);
  EXPECT_EQ(list.draw_calls(), 0);

  camera.set_position({98, 0});
  camera.shake_offset = {0, -1};
  camera.get<Camera>()->size = 2.7f;
  EXPECT_LT(distance(world_to_screen({100, 0}), {400, 200}), 0.1f);
  EXPECT_EQ(color_on_screen(take_screenshot(), {400, 200}), "#fff");
}

TEST_F(Drawing, TheScreenIsDrawnLastWithClipsAndTexturesThatChange) {
  square("sorting_layer: front, additive: true, size: 30");
  Texture texture(1, 4);
  texture.write({0, 0, 1, 4}, std::vector<Pixel>(4, {255, 0, 0, 255}));
  drawing_screen().subscribe(&camera, [&](DrawList& list) {
    list.push_clip({{0, -400}, {500, 400}});
    list.push_clip({{-500, -100}, {200, 500}});
    list.quad(&texture, {}, kScreenRect, {{0, 0.9}, {1, 0.9}}, kWhite);
    list.pop_clip();
    list.pop_clip();
    list.fill({}, Rect::around({-700, 0}, {50, 50}), {0, 0, 1, 1});
  });

  const Screenshot shot = take_screenshot();
  EXPECT_EQ(color_on_screen(shot, {100, 300}), "#f00");
  EXPECT_EQ(color_on_screen(shot, {-700, 0}), "#00f");
  for (const Vec2& outside : {Vec2(-10, 0), Vec2(210, 0), Vec2(100, -110), Vec2(100, 410)}) {
    EXPECT_EQ(color_on_screen(shot, outside), "#fff");
  }
  texture.write({0, 2, 1, 2}, std::vector<Pixel>(2, {0, 255, 0, 255}));
  EXPECT_EQ(color_on_screen(take_screenshot(), {100, 300}), "#0f0");
}

// Once the world holds still it is painted into a picture, which then shows it pixel for pixel; as soon as it moves,
// it is painted as it is again.
TEST_F(Drawing, AStillWorldLooksTheSameAsItsPictureAndMovesOnAtOnce) {
  // Worth a picture: two screens of it, one of them blended.
  square("color: '#334455', size: 30");
  square("color: '#ffcc0030', size: 30");
  Object& red = square("color: '#ff0000', size: 2", "[-2, 1]");
  square("color: '#00ff0080', size: 3", "[-1.5, 0.5]");
  make("{at: [3, -1], rotation: 30, Sprite: {picture: swatches/white, color: '#3366cc', size: 1.5}}");
  const Screenshot moving = take_screenshot();
  for (int frame = 0; frame < 3; ++frame) paint_offscreen();
  ASSERT_FALSE(paint_offscreen().still_world().empty());
  const Screenshot still = take_screenshot();
  EXPECT_EQ(still.pixels, moving.pixels);

  red.set_position({2, 3});
  EXPECT_EQ(color_in_world(take_screenshot(), {2, 3}), "#f00");
}

TEST_F(Drawing, TilesAreTrimmedOnTheirOpenSidesAndFollowRemovals) {
  Object& room = make(R"(children:
  ground: {Tilemap: {}, TilemapRenderer: {tiles: swatch_tiles, deep_color: '#888888', shade_depth: 1}}
legend: {"#": {tiles: ground}}
rows: |
  ###
  ###
  ###)");
  expect_colors({{{1.5, 3.1}, "#0f0"}, {{1.5, 2.5}, "#00b"}, {{0.1, 1.5}, "#f00"}, {{1.5, 1.5}, "#888"}});

  room.get_in_children<Tilemap>()->remove({1, 2});
  expect_colors({{{1.5, 3.1}, "#000"}, {{1.5, 2.1}, "#0f0"}, {{2.1, 2.5}, "#f00"}, {{1.5, 1.5}, "#00b"}});
}

TEST_F(Drawing, ASurroundCarriesOnWallsFloorAndRoofButNotTheSky) {
  const auto room = [&](std::string_view top_row) -> Object& {
    return make(fmt::format(R"(children:
  ground: {{Tilemap: {{}}, TilemapRenderer: {{tiles: swatch_tiles, surround: 8, deep_color: '#ffffff'}}}}
legend: {{"#": {{tiles: ground}}}}
rows: |
  {}
  #..
  ###)",
                            top_row));
  };
  Object& open = room("#..");
  expect_colors({{{-5, 1.5}, "#fff"}, {{0.1, 1.5}, "#00f"}, {{1, -4}, "#fff"}, {{6, 1}, "#0f0"}, {{0.5, 4}, "#000"}});
  open.set_active(false);
  room("###");
  expect_colors({{{0.5, 4}, "#fff"}, {{6, 1.5}, "#000"}});
}

TEST_F(Drawing, BackdropsCoverTheViewWhereverTheCameraGoesAndDrift) {
  make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  make("{Backdrop: {picture: swatches/flag, below: '#00ff00', drift: 1}}");
  camera.set_position({-500, 0});
  expect_colors({{{-508.5, 4.9}, "#fff"}, {{-508.5, 0.75}, "#00f"}, {{-491.5, 0.75}, "#f00"}, {{-500, -4.9}, "#0f0"}});
  run(1);
  expect_colors({{{-508.5, 0.75}, "#f00"}});
}

TEST_F(Drawing, NothingIsPaintedBehindTheGroundOrTheRoofAcrossTheirWholeWidth) {
  Object& sky = make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  make(R"(children:
  ground: {Tilemap: {}, TilemapRenderer: {tiles: swatch_tiles, surround: 12}}
legend: {"#": {tiles: ground}}
rows: |
  ###
  ...
  ...
  ###)");
  camera.set_position({1.5, 2});
  // Where one cell of the ground meets the next, too.
  EXPECT_NEAR(painted_by(sky), 0.2f, 1e-4f) << "only the two open rows";
  expect_colors({{{-6, 2}, "#fff"}, {{7.05, 1.5}, "#fff"}});

  make(R"(at: [0, 1]
children:
  wall: {Tilemap: {}, TilemapRenderer: {tiles: swatch_tiles, order: -1}}
legend: {":": {tiles: wall}}
rows: |
  :::)");
  constexpr float kViewArea = 10 * 10 * 16.0f / 9;
  EXPECT_NEAR(painted_by(sky), 0.2f - 3 / kViewArea, 2.5e-3f) << "a wall that stands on the ground hides too";
}

TEST_F(Drawing, AWideSeeThroughPartOfAStripIsLeftOutWhereTheHillsInFrontHideItColumnByColumn) {
  // A band of mist a unit tall, in parts a unit wide, across the hills in front of it, which rise and fall within each.
  Object& mist = make("{at: [0, -2.5], Backdrop: {picture: swatches/white, color: '#ffffff80'}}");
  Object& opaque = make("{at: [0, -2.5], Backdrop: {picture: swatches/white}}");
  make("{at: [0, -5], Backdrop: {picture: stage/far, order: 1}}");
  mist.set_active(false);
  const float cut = painted_by(opaque);
  mist.set_active(true);
  opaque.set_active(false);
  EXPECT_LT(cut, 0.8f * 0.1f) << "the hills hide some of the band, a tenth of the view";
  EXPECT_NEAR(painted_by(mist), cut, cut * 0.05f) << "as little as when it is opaque";
  expect_colors({{{0.5, -4.5}, "#a89"}, {{0.5, -3.5}, "#000"}, {{0.5, -2.5}, "#888"}});
}

TEST_F(Drawing, TheColourBeneathAStripIsPaintedInAPieceForEachStretchHiddenAlike) {
  make("{at: [0, -2], Backdrop: {picture: stage/far, below: '#00ff00'}}");
  make(R"(at: [-2, -4]
children:
  ground: {Tilemap: {}, TilemapRenderer: {tiles: swatch_tiles}}
legend: {"#": {tiles: ground}}
rows: |
  ####)");
  DrawList list;
  draw_frame(list);
  // A few, either side of the ground and above it, rather than one for each column of the view.
  int pieces = 0;
  for (const DrawList::Batch& batch : list.batches()) {
    if (!batch.texture) pieces += static_cast<int>(batch.indices.size()) / 6;
  }
  EXPECT_LE(pieces, 5);
  expect_colors({{{-5, -4.5}, "#0f0"}, {{0, -2.5}, "#0f0"}, {{5, -3}, "#0f0"}, {{0, -3.5}, "#00f"}});
}

// Laid along the window's tiles, a strip and the colour beneath it paint only what nothing in front hides: whole tiles
// reaching into what a bier across the view hides painted 0.65 screens, all that the bier hides over again.
TEST_F(Drawing, AStripAndTheColourBeneathItPaintNothingThatIsHiddenOnTheWindowsTiles) {
  Object& strip = make("{at: [0, 1], Backdrop: {picture: swatches/white, below: '#00ff00'}}");
  // Opaque across the view, from 0.5 below the strip's foot to 1.5 above the view's.
  make("{at: [0, -2], Sprite: {picture: swatches/white, color: '#ff0000', size: [40, 3], order: 1}}");
  DrawList list;
  list.set_tiles(window_tiles(Screenshot::kWidth, Screenshot::kHeight));
  draw_frame(list);
  const float with = list.screens_painted();
  strip.set_active(false);
  draw_frame(list);
  strip.set_active(true);
  // The strip, a unit tall, and its colour a unit beneath it and a unit and a half at the foot of the view.
  EXPECT_NEAR(with - list.screens_painted(), 0.35f, 0.005f);
  expect_colors({{{0, 1}, "#fff"}, {{0, 0}, "#0f0"}, {{0, -2}, "#f00"}, {{0, -4.5}, "#0f0"}});
}

TEST_F(Drawing, AWallAlongAHallHidesAllButWhatShowsThroughItsWindows) {
  Object& sky = make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  make("{at: [0, -5.5], Backdrop: {picture: walls/window}}");
  // The windows are a quarter of the wall below and above them, and a fifth of the view's height.
  EXPECT_NEAR(painted_by(sky), 0.1f, 0.025f);
  expect_colors({{{2, 0}, "#fff"}, {{6, 0.9}, "#fff"}, {{0, 0}, "#00f"}, {{2, 3}, "#00f"}, {{2, -3}, "#00f"}});
  // Thin quads cost a software painter dearly: the columns of the wall either side of a window, alike, are one, and
  // so are those through the window, in a span above it and one below.
  EXPECT_EQ(Picture::named("walls/window").columns().size(), 8u);
}

TEST_F(Drawing, TheMiddleOfAStalkHidesWhatIsBehindItAndLeavesNoGap) {
  Object& sky = make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  Object& wall = make("{at: [0, -5.5], Backdrop: {picture: walls/window}}");
  Object& reeds = make("{at: [0, -5], Backdrop: {picture: walls/reeds, order: 1}}");
  // What the reeds paint themselves, with nothing behind them to hide.
  const float reeds_alone = [&] {
    sky.set_active(false);
    wall.set_active(false);
    const float painted = painted_by(reeds);
    sky.set_active(true);
    wall.set_active(true);
    return painted;
  }();
  // Three of each across the view, each hiding about 3.5 and 1.5 square units of the wall behind it, a little narrower
  // than it: the wall paints some 0.08 screens less.
  EXPECT_LT(painted_by(reeds), reeds_alone - 0.05f);
  EXPECT_GT(painted_by(reeds), reeds_alone - 0.11f);
  wall.set_active(false);
  EXPECT_LT(painted_by(sky), 0.95f) << "the sky, alike";
  EXPECT_GT(painted_by(sky), 0.88f);
  wall.set_active(true);
  expect_colors({{{1.3, 1}, "#f00"}, {{4, 1}, "#f00"}, {{-4.7, 1}, "#f00"}, {{0.5, 1}, "#00f"}, {{2.5, 0}, "#fff"}});
  // Neither the upright reed nor the leaning one leaves a pixel unpainted at its edges.
  for (const bool with_wall : {true, false}) {
    wall.set_active(with_wall);
    const Screenshot shot = take_screenshot();
    int black = 0;
    for (const Pixel& pixel : shot.pixels) black += pixel.r + pixel.g + pixel.b < 24 ? 1 : 0;
    EXPECT_EQ(black, 0) << (with_wall ? "before the wall" : "before the sky");
  }
}

// A sky that only runs from colour to colour is painted in plain colour, which costs a software painter far less, and
// looks as its picture would: blue at the top, orange three fifths of the way down and white at the foot.
TEST_F(Drawing, ASkyThatIsAGradientIsPaintedInPlainColourAsItsPictureWouldBe) {
  const Picture sky = Picture::named("swatches/dusk");
  ASSERT_EQ(sky.gradient().size(), 3u) << "the top, where it bends, and the foot";
  EXPECT_NEAR(sky.gradient()[1].from_top, 0.6f, 0.02f);
  EXPECT_TRUE(Picture::named("swatches/flag").gradient().empty());
  EXPECT_TRUE(Picture::named("swatches/frame").gradient().empty());

  make("{Backdrop: {picture: swatches/dusk, sky: true, sorting_layer: back}}");
  DrawList list;
  draw_frame(list);
  ASSERT_GT(list.draw_calls(), 0);
  for (const DrawList::Batch& batch : list.batches()) EXPECT_EQ(batch.texture, nullptr);
  EXPECT_NEAR(list.screens_painted(), 1, 1e-3f);

  // Its gradient runs over a rectangle two units larger than its box at the top and at the foot.
  const auto expected = [](float from_top) {
    const float along = (from_top * 100 + 2) / 104;
    const std::array<std::array<float, 3>, 3> stops{{{0x20, 0x40, 0x80}, {0xff, 0xa0, 0x40}, {0xff, 0xff, 0xff}}};
    const bool upper = along < 0.6f;
    const float t = upper ? along / 0.6f : (along - 0.6f) / 0.4f;
    const auto &from = stops[upper ? 0 : 1], &to = stops[upper ? 1 : 2];
    return std::array{from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t,
                      from[2] + (to[2] - from[2]) * t};
  };
  const Screenshot shot = take_screenshot();
  for (int row = 0; row < Screenshot::kHeight; row += 9) {
    const Pixel seen = shot.pixels[row * Screenshot::kWidth + Screenshot::kWidth / 2];
    const std::array<float, 3> want = expected((row + 0.5f) / Screenshot::kHeight);
    for (const auto& [got, colour] : {std::pair{seen.r, want[0]}, {seen.g, want[1]}, {seen.b, want[2]}}) {
      EXPECT_NEAR(got, colour, 3) << row;
    }
  }
}

TEST_F(Drawing, ASpriteThatIsClearBetweenItsStalksPaintsOnlyTheColumnsThatHoldThemUnlessItIsTurned) {
  Object& sky = make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  Object& thicket = make("{at: [-2, -2], Sprite: {picture: walls/stalks}}");
  constexpr float kScreens = 16 / (10 * 10 * 16.0f / 9);
  // Each stalk, 40 texels wide, and the columns either side that hold its edges: 8 texels wide, and placed so that
  // those within are opaque all through. Measured with nothing behind, which the stalks would hide.
  sky.set_active(false);
  EXPECT_NEAR(painted_by(thicket), kScreens * 2 * 54 / 400, 1e-4f);
  sky.set_active(true);
  expect_colors({{{-1.4, 0}, "#f00"}, {{0, 0}, "#fff"}, {{1, 1.9}, "#f00"}, {{1.9, -1.9}, "#fff"}});
  thicket.set_rotation(30);
  // Whole, from a texel before the first stalk to a texel past the last; but of that, only what the sheet keeps of
  // it, a piece about each stalk as wide as its columns: from that texel to the end of the first's, and the second's
  // to that texel.
  EXPECT_NEAR(painted_by(thicket), kScreens * 2 * 48 / 400, 1e-4f);
  expect_colors({{{-2.48, 0.03}, "#f00"}, {{-1.27, 0.73}, "#fff"}});
}

// Turned, as a swelling shock wave spins, a ring paints its band by its columns and nothing of the clear inside it, and
// shows every pixel that it shows drawn whole (a sliced sprite without slices is one quad), with no crack where its
// columns meet.
TEST_F(Drawing, ATurnedRingPaintsOnlyItsBandAndLooksAsItDoesWhole) {
  Object& ring = make("{rotation: 33, scale: 2.2, Sprite: {picture: rings/ring}}");
  const float whole = 2.2f * 2.2f * 4 / (10 * 10 * 16.0f / 9);
  const float columns = painted_by(ring);
  EXPECT_LT(columns, whole * 0.45f);
  const Screenshot by_columns = take_screenshot();
  // In one quad it paints what the sheet keeps of it: pieces coarser than its columns, which are cut along them.
  ring.get<Sprite>()->mode = SpriteMode::sliced;
  EXPECT_GT(painted_by(ring), columns * 1.2f);
  EXPECT_LE(painted_by(ring), whole * 1.01f);
  const Screenshot in_one = take_screenshot();
  int differ = 0, green = 0;
  for (size_t at = 0; at < in_one.pixels.size(); ++at) {
    const Pixel a = by_columns.pixels[at], b = in_one.pixels[at];
    differ += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
    green += b.g > 128;
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(green, 10000) << "the ring shows";
  expect_colors({{{0, 0}, "#000"}});
}

// A particle of a sparse picture is drawn as the ring above is.
TEST_F(Drawing, AParticleOfARingPaintsOnlyItsBand) {
  Object& wave = make("{Particles: {picture: rings/ring, burst: 1, lifetime: 10, speed: 0, size: 2, spin: [40, 40]}}");
  run(0.5f);
  EXPECT_LT(painted_by(wave), 2.0f * 2 * 4 / (10 * 10 * 16.0f / 9) * 0.45f);
}

// A particle of a picture whose columns leave out most of it, as a glint's thin points do, is worth drawing by them
// from one unit across, where a whole square about its points paints several times what it shows.
TEST_F(Drawing, AParticleOfAThinPictureIsDrawnByItsColumnsFromOneUnitAcross) {
  Object& glint =
      make("{Particles: {picture: rings/glint, burst: 1, lifetime: 10, speed: 0, size: 0.75, end_color: '#ffffff'}}");
  run(0.5f);
  expect_colors({{{0, 0}, "#0f0"}, {{0, 0.6}, "#0f0"}, {{-0.6, 0}, "#0f0"}, {{0.4, 0.4}, "#000"}});
  const float square = 1.5f * 1.5f / (10 * 10 * 16.0f / 9);
  EXPECT_LT(painted_by(glint), square * 0.3f);
}

TEST_F(Drawing, ATiledSpritePaintsNothingOfTheClearAroundEachRepeat) {
  Object& sky = make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  // Two repeats, the second cut short halfway across, so that it holds only the first stalk. Measured with nothing
  // behind, which the stalks would hide.
  Object& thicket = make("{at: [-3, -2], Sprite: {picture: walls/stalks, size: [6, 4], mode: tiled}}");
  constexpr float kScreens = 16 / (10 * 10 * 16.0f / 9);
  sky.set_active(false);
  // Each repeat from a texel before its first stalk to a texel past its last, and of that only the pieces that the
  // sheet keeps about the stalks, as a sprite turned shows.
  EXPECT_NEAR(painted_by(thicket), kScreens * 3 * 48 / 400.0f, 1e-4f);
  sky.set_active(true);
  expect_colors({{{-2.4, 0}, "#f00"}, {{-1, 0}, "#fff"}, {{1.2, 0}, "#fff"}, {{1.6, 0}, "#f00"}, {{2.9, 0}, "#fff"}});
}

TEST_F(Drawing, ALargeGlowPaintsOnlyItsDiscAndNothingOfItBehindTheGround) {
  Object& glow = make("{Sprite: {picture: walls/glow, sorting_layer: back}}");
  constexpr float kSquare = 16 / (10 * 10 * 16.0f / 9);
  const float alone = painted_by(glow);
  EXPECT_LT(alone, kSquare * 0.85f) << "its corners are clear";
  EXPECT_GT(alone, kSquare * std::numbers::pi_v<float> / 4);
  expect_colors({{{0, 0}, "#800"}, {{1.9, 1.9}, "#000"}, {{0, 1.9}, "#800"}});
  make(R"(at: [-10, -1]
children:
  ground: {Tilemap: {}, TilemapRenderer: {tiles: swatch_tiles, surround: 12}}
legend: {"#": {tiles: ground}}
rows: |
  ####################)");
  EXPECT_NEAR(painted_by(glow), alone / 2, alone * 0.05f) << "none of it where the ground hides it";
  expect_colors({{{0, 1.5}, "#800"}});
  // A bar in front, half a unit tall and wider than the glow, hides about 1.8 square units of it in mid-air.
  const float above_ground = painted_by(glow);
  make("{at: [0, 1], scale: [5, 0.5], Sprite: {picture: swatches/white}}");
  EXPECT_LT(painted_by(glow), above_ground - 1.4f / (10 * 10 * 16.0f / 9));
  EXPECT_GT(painted_by(glow), above_ground - 2.2f / (10 * 10 * 16.0f / 9));
  expect_colors({{{0, 1.5}, "#800"}, {{0, 1}, "#fff"}, {{0, 0.5}, "#800"}});
}

TEST_F(Drawing, ALargeSpritePaintsTheRowsOpaqueAllAcrossItsColumnsUnblendedUnlessItIsTurned) {
  Object& sky = make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  Object& wall = make("{at: [0, -5.5], Sprite: {picture: walls/window}}");
  expect_colors({{{2, 0}, "#fff"}, {{6, 0.9}, "#fff"}, {{0, 0}, "#00f"}, {{2, 3}, "#00f"}, {{2, -3}, "#00f"}});
  // With nothing behind, which the wall would hide.
  sky.set_active(false);
  const float painted = painted_by(wall);
  EXPECT_GT(painted, 0.15f);
  EXPECT_LT(blended_by(wall), painted * 0.1f) << "only the texels around the windows";
  wall.set_rotation(30);
  EXPECT_NEAR(blended_by(wall), painted_by(wall), 1e-4f);
}

TEST_F(Drawing, AnOpaqueSpriteHidesWhatIsBehindItInMidAirUnlessItCanBeSeenThroughOrLeftOut) {
  Object& sky = make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  // Four units by two, well above the bottom of the view and below its top.
  Object& flag = make("{at: [-2, -1], scale: 2, Sprite: {picture: swatches/flag}}");
  constexpr float kFlag = 8 / (10 * 10 * 16.0f / 9);
  flag.set_active(false);
  const float alone = painted_by(sky);
  flag.set_active(true);
  EXPECT_LT(painted_by(sky), alone - kFlag * 0.9f);
  EXPECT_GT(painted_by(sky), alone - kFlag);
  expect_colors({{{-1.8, 0.8}, "#f00"}, {{1, -0.5}, "#00f"}, {{-2.2, 0}, "#fff"}, {{0, 1.2}, "#fff"}});
  // Tiled in four of its own size, it hides as much.
  flag.set_active(false);
  Object& tiled = make("{at: [-2, -1], Sprite: {picture: swatches/flag, size: [4, 2], mode: tiled}}");
  EXPECT_LT(painted_by(sky), alone - kFlag * 0.9f);
  EXPECT_GT(painted_by(sky), alone - kFlag);
  tiled.set_active(false);
  flag.set_active(true);
  // Turned, seen through, added or left out of a frame while its sheet is decoded, it hides nothing.
  const std::pair<const char*, const char*> kHidingNothing[] = {
      {"rotation: 30, ", ""}, {"", ", color: '#ffffff80'"}, {"", ", additive: true"}, {"", ", shows_when_ready: true"}};
  flag.set_active(false);
  for (const auto& [object_fields, sprite_fields] : kHidingNothing) {
    SCOPED_TRACE(std::string(object_fields) + sprite_fields);
    Object& other = make(fmt::format("{{at: [-2, -1], scale: 2, {}Sprite: {{picture: swatches/flag{}}}}}",
                                     object_fields, sprite_fields));
    EXPECT_NEAR(painted_by(sky), alone, 1e-4f);
    other.set_active(false);
  }
}

TEST_F(Drawing, LinesAndShapesGoThroughTheirPoints) {
  make("{at: [50, 50], Line: {points: [[-4, 1], [0, 4]], width: 0.4}}");
  const Handle<SplineShape> pool =
      make("{at: [0, -4], SplineShape: {points: [[0, 0], [0, 1], [2, 1], [4, 1], [4, 0]], color: '#ff0000'}}")
          .get<SplineShape>();
  expect_colors({{{-2, 2.5}, "#fff"}, {{-2, 2.9}, "#000"}, {{2, -3.1}, "#f00"}, {{2, -2.1}, "#000"}});
  pool->points[2].y = 2;
  expect_colors({{{2, -2.1}, "#f00"}, {{0.2, -2.5}, "#000"}, {{4.1, -3.5}, "#000"}});
}

// A pool of lava in front hides what lies behind it as far up as its surface, as that is now, and not the sky just
// over the surface where it dips; seen through or added, it hides nothing.
TEST_F(Drawing, AnOpaquePoolHidesWhatIsBehindItUpToItsSurface) {
  Object& sky = make("{Backdrop: {picture: swatches/white, sky: true, sorting_layer: back}}");
  Object& lava = make("{SplineShape: {points: [[-4, -6], [-4, -2], [0, -2], [4, -2], [4, -6]], color: '#ff0000'}}");
  SplineShape& pool = *lava.get<SplineShape>();
  constexpr float kScreen = 10 * 10 * 16.0f / 9;
  lava.set_active(false);
  const float alone = painted_by(sky);
  lava.set_active(true);
  // From the bottom of the view, 3 units up, across 8.
  EXPECT_NEAR(painted_by(sky), alone - 24 / kScreen, 0.4f / kScreen);
  pool.points[2].y = -4;
  const float dipped = painted_by(sky);
  EXPECT_GT(dipped, alone - 24 / kScreen + 3 / kScreen);
  EXPECT_LT(dipped, alone - 8 / kScreen);
  expect_colors({{{0, -3.8}, "#fff"},
                 {{0, -4.2}, "#f00"},
                 {{-2, -3}, "#fff"},
                 {{-2, -3.5}, "#f00"},
                 {{3.9, -2.1}, "#f00"},
                 {{4.1, -3}, "#fff"}});
  for (const char* fields : {"color: '#ff000080'", "additive: true"}) {
    SCOPED_TRACE(fields);
    Object& other =
        make(fmt::format("{{SplineShape: {{points: [[-4, -6], [-4, -2], [4, -2], [4, -6]], {}}}}}", fields));
    lava.set_active(false);
    EXPECT_NEAR(painted_by(sky), alone, 1e-4f);
    other.set_active(false);
    lava.set_active(true);
  }
}

TEST_F(Drawing, ABurstStartsWhereItsObjectWasPutAndRepeatsAtEachActivation) {
  Random rules = dice();
  Object& effect = make(
      "{Particles: {picture: swatches/white, burst: 5, lifetime: 1, speed: 4, direction: 0, spread: 0, "
      "end_color: '#ffffff'}}");
  const Particles& particles = *effect.get<Particles>();
  effect.set_position({0, 2});
  effect.set_local_scale({-1, 1});
  run(0.5f);
  effect.set_position({100, 0});
  expect_colors({{{-2, 2}, "#fff"}});

  set_time_scale(0);
  run(1);
  EXPECT_EQ(particles.count(), 5);
  set_time_scale(1);
  run(0.6f);
  EXPECT_EQ(particles.count(), 0);

  effect.set_active(false);
  effect.set_active(true);
  run_frames(1);
  EXPECT_EQ(particles.count(), 5);
  EXPECT_EQ(dice().value(), rules.value());
}

TEST_F(Drawing, APrewarmedStreamIsSteadyFromItsFirstFrame) {
  const Particles& embers = *make("{Particles: {rate: 10, lifetime: 3, prewarm: true}}").get<Particles>();
  for (const float seconds : {kFrameLength, 5.0f}) {
    run(seconds);
    EXPECT_NEAR(embers.count(), 30, 2);
  }
}

TEST_F(Drawing, AScreenshotIsSavedAsAPngOrFailsAloud) {
  save_screenshot(data.path() / "shot.png");
  std::string signature;
  std::ifstream(data.path() / "shot.png") >> signature;
  EXPECT_EQ(signature, "\x89PNG");
  EXPECT_THROW(save_screenshot(data.path() / "no such folder" / "shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace ink
