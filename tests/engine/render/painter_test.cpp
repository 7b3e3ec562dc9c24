#include "engine/render/painter.h"

#include <chrono>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/content/library.h"
#include "engine/core/sanitizer.h"
#include "engine/render/picture.h"
#include "engine/render/sheet_reader.h"
#include "engine/render/window.h"
#include "support/engine_test.h"

namespace ink {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

/// The watched texture's file turns from red to blue once it is loaded, so blue shows that it was let go.
class Textures : public EngineTest {
 protected:
  Textures() {
    add_entries("scenes", "one: {}\ntwo: {}");
    save_png(watched.file(), {kRed}, 1);
    paint(watched);
    save_png(watched.file(), {kBlue}, 1);
  }

  Pixel paint(const Texture& texture, bool when_ready = false) {
    DrawList list;
    list.set_shows_when_ready(when_ready);
    list.quad(&texture, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
    painter.paint(list);
    SDL_RenderFlush(painter.renderer());
    return *static_cast<const Pixel*>(surface->pixels);
  }

  /// Frames go on, as the game's do, until those are decoded behind the scenes.
  void paint_until_decoded(const std::vector<const Texture*>& page) {
    int frames = 0;
    for (; painter.decoding(page) && frames < 1000; ++frames) {
      run_frames(1);
      painter.paint(DrawList());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(frames, 1000);
  }

  void visit(std::string_view scene) {
    load_scene(scene);
    run_frames(1);
    painter.paint(DrawList());
  }

  SdlOwned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 16, 9, 32, SDL_PIXELFORMAT_RGBA32)};
  Painter painter{SdlOwned<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface.get()))};
  Texture watched{1, 1, data.path() / "watched.png"};
  /// Over the budget by itself.
  Texture huge{3500, 3500};
};

TEST_F(Textures, ATextureOutlastsOneSceneThatDoesNotUseItButNotTwo) {
  visit("one");
  EXPECT_EQ(paint(watched), kRed);
  visit("two");
  visit("one");
  EXPECT_EQ(paint(watched), kBlue);
}

TEST_F(Textures, OverTheBudgetOnlyWhatThisSceneHasLatelyPaintedIsSafe) {
  run_frames(1);
  paint(huge);
  EXPECT_EQ(paint(watched), kRed);
  run(11);
  paint(huge);
  EXPECT_EQ(paint(watched), kBlue);

  save_png(watched.file(), {kRed}, 1);
  visit("one");
  paint(huge);
  EXPECT_EQ(paint(watched), kRed);

  save_png(watched.file(), {kBlue}, 1);
  run(1);
  paint(Texture(4096, 4096));
  EXPECT_EQ(paint(watched), kBlue) << "far over it, a second is long";
}

TEST_F(Textures, WhatTheProgramFilledInAndDidWithoutIsLetGoOfAtOnce) {
  auto page = std::make_unique<Texture>(512, 512);
  page->write({0, 0, 1, 1}, std::vector{kRed});
  paint(*page);
  const size_t with_it = texture_stats().resident_bytes;
  page.reset();
  painter.paint(DrawList());
  EXPECT_EQ(texture_stats().resident_bytes, with_it - 512 * 512 * sizeof(Pixel));
}

// The picture of what holds still is made once, rather than in the first frame that holds still, such as a page's
// first, which paints the room into it; it is kept while nothing does, for as long as the sheets leave room for it,
// and made again once they do.
TEST_F(Textures, ThePictureOfWhatHoldsStillIsMadeOnceAndKeptWhileThereIsRoom) {
  constexpr size_t kPicture = 16 * 9 * sizeof(Pixel);
  DrawList list;
  const auto frame = [&](bool holds_still) {
    list.clear();
    list.fill({}, kScreenRect, {0, 0, 1, 1});
    list.quad(&watched, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
    if (holds_still) list.hold_still();
    painter.paint(list);
  };
  frame(false);
  const int made = texture_stats().pictures_made;
  const size_t moving = texture_stats().resident_bytes;
  EXPECT_EQ(moving, kPicture + sizeof(Pixel)) << "made before anything holds still";
  for (int run = 0; run < 2; ++run) frame(true);
  // What the painter fills is counted, the picture painted anew included: the frame that makes it paints the sky and
  // the sheet into it, then shows it, and the next only shows it.
  const double before = texture_stats().screens_painted;
  frame(true);
  ASSERT_FALSE(list.still_world().empty());
  EXPECT_NEAR(texture_stats().screens_painted - before, 3, 1e-3);
  frame(true);
  EXPECT_NEAR(texture_stats().screens_painted - before, 4, 1e-3);
  frame(false);
  frame(true);
  EXPECT_EQ(texture_stats().pictures_made, made);
  EXPECT_EQ(texture_stats().resident_bytes, moving);

  // A sheet that fills the budget leaves no room for it.
  auto crowd = std::make_unique<Texture>(4096, 2560);
  crowd->write({0, 0, 1, 1}, std::vector{kRed});
  paint(*crowd);
  EXPECT_EQ(texture_stats().resident_bytes, kTextureBudget + sizeof(Pixel));
  crowd.reset();
  frame(false);
  EXPECT_EQ(texture_stats().resident_bytes, moving);
  EXPECT_EQ(texture_stats().pictures_made, made + 1);
}

// A page that opens over another, which holds the room, paints only what it folds in over the picture as it stood:
// the page beneath and its own backdrop, not the room and the first backdrop again. The picture comes out as one
// painted whole from the clear colour up would.
TEST_F(Textures, APageOverAnotherPaintsIntoThePictureOnlyWhatItFoldsIn) {
  DrawList list;
  const Rect page = Rect::around({-480, 0}, {480, 540});
  const auto frame = [&](bool second) {
    list.clear();
    list.fill({}, kScreenRect, {0, 0, 1, 1});
    list.fill({}, Rect::around({0, 0}, {960, 540}), {1, 0, 0, 1});
    list.hold_still();
    list.fill({}, kScreenRect, {0, 0, 0, 0.5f});
    list.hold_room_still();
    list.fill({}, page, {0, 1, 0, 0.75f});
    if (second) {
      list.fill({}, kScreenRect, {0, 0, 0, 0.5f});
      list.hold_room_still();
      list.fill({}, Rect::around({480, 0}, {480, 540}), {1, 1, 0, 1});
    }
    painter.paint(list);
  };
  for (int run = 0; run < 3; ++run) frame(false);
  const double before = texture_stats().screens_painted;
  frame(true);
  ASSERT_EQ(list.picture_from(), 2) << "over the room and the first backdrop";
  const float quarter = 0.125f;
  EXPECT_NEAR(texture_stats().screens_painted - before, quarter + 1 + 1 + quarter, 1e-3)
      << "the first page and the second backdrop into the picture, the picture, and the second page";

  SdlOwned<SDL_Surface> whole{SDL_CreateRGBSurfaceWithFormat(0, 16, 9, 32, SDL_PIXELFORMAT_RGBA32)};
  Painter afresh{SdlOwned<SDL_Renderer>(SDL_CreateSoftwareRenderer(whole.get()))};
  afresh.paint(list);
  SDL_RenderFlush(painter.renderer());
  SDL_RenderFlush(afresh.renderer());
  const auto pixels = [](const SDL_Surface& of) {
    const auto* first = static_cast<const Pixel*>(of.pixels);
    return std::vector<Pixel>(first, first + 16 * 9);
  };
  EXPECT_EQ(pixels(*surface), pixels(*whole));
}

// A page whose first frame would paint more than the budget, the room into its picture and the page over it, holds
// that frame back, and the next: it paints the picture in bands of rows, each within the budget, and nothing onto the
// screen, which goes on showing the last frame presented. Then the page shows over a picture that comes out as one
// painted whole would, though its backdrop changed between the bands.
TEST_F(Textures, APageThatWouldPaintOverTheBudgetHoldsItsFirstFramesBackWhileItsPictureIsPaintedInBands) {
  painter.hold_back_over(2.5f);
  const auto frame = [&](DrawList& list, bool page, float dim) {
    list.clear();
    list.fill({}, kScreenRect, {0, 0, 1, 1});
    for (const Color layer : {Color{1, 0, 0, 0.5f}, Color{0, 1, 0, 0.5f}, Color{1, 1, 1, 0.25f}}) {
      list.fill({}, kScreenRect, layer);
    }
    if (!page) return;
    list.hold_still();
    list.fill({}, kScreenRect, {0, 0, 0, dim});
    list.hold_room_still();
    list.fill({}, Rect::around({0, 0}, {480, 270}), {1, 1, 0, 1});
  };
  const auto pixels = [](const SDL_Surface& of) {
    const auto* first = static_cast<const Pixel*>(of.pixels);
    return std::vector<Pixel>(first, first + 16 * 9);
  };
  DrawList list;
  for (const float second_dim : {0.5f, 0.625f}) {
    SCOPED_TRACE(second_dim);
    painter.paint(DrawList());
    frame(list, false, 0);
    painter.paint(list);
    SDL_RenderFlush(painter.renderer());
    ASSERT_FALSE(painter.held_back());
    const std::vector<Pixel> room = pixels(*surface);
    int held = 0;
    for (int index = 0; index < 6; ++index) {
      frame(list, true, index == 0 ? 0.5f : second_dim);
      const double before = texture_stats().screens_painted;
      painter.paint(list);
      SDL_RenderFlush(painter.renderer());
      EXPECT_LE(texture_stats().screens_painted - before, 2.5 + 1e-3) << "frame " << index;
      if (!painter.held_back()) break;
      ++held;
      EXPECT_EQ(pixels(*surface), room) << "the window shows the frame before";
    }
    EXPECT_FALSE(painter.held_back());
    EXPECT_GE(held, 2) << "4.5 screens into the picture, besides what the frame paints";

    SdlOwned<SDL_Surface> whole{SDL_CreateRGBSurfaceWithFormat(0, 16, 9, 32, SDL_PIXELFORMAT_RGBA32)};
    Painter afresh{SdlOwned<SDL_Renderer>(SDL_CreateSoftwareRenderer(whole.get()))};
    afresh.paint(list);
    SDL_RenderFlush(afresh.renderer());
    EXPECT_EQ(pixels(*surface), pixels(*whole));
  }
}

// Each band of a sheet of seals reads its own rows of the file, and each seal lies whole within one.
TEST_F(Textures, ASheetOfSealsIsHeldInBandsOfWholeSeals) {
  const std::vector<const Texture*> bands = sheet_textures("stamps");
  ASSERT_GT(bands.size(), 1u);
  const Texture whole(bands.front()->width(), bands.front()->file_height(), bands.front()->file());
  std::vector<Pixel> all(size_t(whole.width()) * whole.height());
  ASSERT_TRUE(SheetReader(whole).read(all));
  int row = 0;
  for (const Texture* band : bands) {
    EXPECT_EQ(band->first_row(), row);
    std::vector<Pixel> own(size_t(band->width()) * band->height());
    ASSERT_TRUE(SheetReader(*band).read(own));
    EXPECT_TRUE(std::ranges::equal(own, std::span(all).subspan(size_t(row) * whole.width(), own.size()))) << row;
    row += band->height();
  }
  EXPECT_EQ(row, whole.height());

  for (const std::string_view id : {"甲", "丁", "丑"}) {
    const Picture seal = Picture::named(fmt::format("stamps/{}", id));
    const Texture& band = *seal.texture();
    ASSERT_TRUE(std::ranges::find(bands, &band) != bands.end()) << id;
    // In the band's own rows, whole.
    const float top = seal.uv().max.y * band.height(), bottom = seal.uv().min.y * band.height();
    EXPECT_GE(top, 0) << id;
    EXPECT_LE(bottom, band.height()) << id;
  }
}

TEST_F(Textures, ASheetThatIsCutShortIsReportedOnceAndNotPainted) {
  const Texture tall(1, 300, data.path() / "tall.png");
  save_png(tall.file(), std::vector(300, kRed), 1);
  std::filesystem::resize_file(tall.file(), std::filesystem::file_size(tall.file()) - 20);
  paint(tall);
  EXPECT_NE(paint(tall), kRed);
  EXPECT_THAT(take_errors(), testing::ElementsAre(testing::HasSubstr("tall.png")));
}

// What may show a few frames late is left out while its sheet is decoded behind the scenes, and no frame waits for it;
// once the sheet is ready, it shows at once.
TEST_F(Textures, WhatShowsWhenReadyIsLeftOutUntilItsSheetIsDecodedBehindTheScenes) {
  // Large enough that decoding it takes longer than a paint: a small one may be decoded and handed over before the
  // paint that asked for it has drawn, and rightly show at once.
  constexpr int kSide = 1024;
  const Texture late(kSide, kSide, data.path() / "late.png");
  save_png(late.file(), std::vector(kSide * kSide, kRed), kSide);
  const TextureStats before = texture_stats();
  EXPECT_NE(paint(late, true), kRed);
  int frames = 1;
  for (; paint(late, true) != kRed && frames < 1000; ++frames)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_LT(frames, 1000);
  EXPECT_EQ(texture_stats().sheets_waited_for, before.sheets_waited_for);
  EXPECT_EQ(texture_stats().sheets_decoded_ahead, before.sheets_decoded_ahead + 1);
  EXPECT_EQ(paint(watched, true), kRed) << "one that is ready shows in the first frame that asks for it";
}

// A scene loaded behind its cover, whose frames paint only the cover, has its sheets decoded behind the scenes while
// they go on, and says so from the moment it expects them; once they are in, the first frame that shows the scene
// waits for none. Where the cover lets part of the scene show, that part is decoded at once.
TEST_F(Textures, WhatAScenesCoverHidesIsDecodedBehindTheScenesWhileTheCoverStays) {
  // Large enough that decoding it takes a while.
  constexpr int kSide = 1024;
  const Texture behind(kSide, kSide, data.path() / "behind.png"), peeking(1, 1, data.path() / "peeking.png");
  save_png(behind.file(), std::vector(kSide * kSide, kRed), kSide);
  save_png(peeking.file(), {kBlue}, 1);
  const std::vector<const Texture*> scene{&behind, &peeking};
  const TextureStats before = texture_stats();
  expect_textures(scene, {}, true);
  EXPECT_TRUE(painter.decoding(scene)) << "before the first paint takes them";

  DrawList covered;
  covered.quad(&peeking, {}, {kScreenRect.min, kScreenRect.min + Vec2(10, 10)}, {{0, 1}, {1, 0}}, kWhite);
  covered.quad(&behind, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
  // The cover, opaque over the whole screen, leaves out the scene beneath it but for the corner drawn after.
  covered.leave_out_beneath({}, kScreenRect);
  covered.quad(nullptr, {}, kScreenRect, {}, Color{0, 0, 0, 1});
  covered.quad(&peeking, {}, {kScreenRect.min, kScreenRect.min + Vec2(10, 10)}, {{0, 1}, {1, 0}}, kWhite);
  painter.paint(covered);
  EXPECT_TRUE(painter.decoding(std::vector<const Texture*>{&behind}));
  EXPECT_FALSE(painter.decoding(std::vector<const Texture*>{&peeking})) << "it was painted";
  int frames = 1;
  for (; painter.decoding(scene) && frames < 1000; ++frames) {
    run_frames(1);
    painter.paint(covered);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_LT(frames, 1000);
  EXPECT_EQ(paint(behind), kRed);
  EXPECT_EQ(texture_stats().sheets_waited_for, before.sheets_waited_for);
  EXPECT_EQ(texture_stats().sheets_decoded_ahead, before.sheets_decoded_ahead + 1);
}

// What is expected soon is still to come from the moment it is expected, before a paint has taken it: a blessing
// page that opened in the frame that its orb appeared took none of its sheets for coming, and waited for all of them.
TEST_F(Textures, WhatIsExpectedSoonIsStillToComeBeforeAPaintHasTakenIt) {
  constexpr int kSide = 512;
  const Texture sheet(kSide, kSide, data.path() / "soon.png");
  save_png(sheet.file(), std::vector(kSide * kSide, kRed), kSide);
  painter.paint(DrawList());
  const std::vector<const Texture*> page{&sheet};
  expect_soon(page);
  EXPECT_TRUE(painter.decoding(page)) << "in the frame that expects it";
  paint_until_decoded(page);
  const int waited = texture_stats().sheets_waited_for;
  EXPECT_EQ(paint(sheet), kRed);
  EXPECT_EQ(texture_stats().sheets_waited_for, waited);
}

// A page about to open waits for what it may show while that waits for what has been let go of to make room, and not
// once it is in, nor where waiting would make none.
TEST_F(Textures, WhatIsExpectedSoonIsStillToComeWhileWhatWasLetGoOfMakesRoom) {
  Texture crowd(3500, 3500);
  crowd.write({0, 0, 1, 1}, std::vector{kRed});
  expect_textures({&crowd});
  paint(crowd);
  // Large enough that decoding it takes longer than a paint: a small one may be decoded and handed over before the
  // paint that asked for it has drawn, and rightly show at once.
  constexpr int kSide = 1024;
  const Texture late(kSide, kSide, data.path() / "late.png");
  save_png(late.file(), std::vector(kSide * kSide, kRed), kSide);
  expect_soon({&late});
  painter.paint(DrawList());
  const std::vector<const Texture*> page{&late};
  EXPECT_FALSE(painter.decoding(page));

  expect_no_more(std::vector<const Texture*>{&crowd});
  for (int frame = 0; frame < 3; ++frame) {
    run_frames(1);
    paint(crowd);
  }
  EXPECT_FALSE(painter.decoding(page)) << "what goes on being painted stays";
  run_frames(2);
  painter.paint(DrawList());
  EXPECT_TRUE(painter.decoding(page));
  paint_until_decoded(page);
  const int waited = texture_stats().sheets_waited_for;
  EXPECT_EQ(paint(late), kRed);
  EXPECT_EQ(texture_stats().sheets_waited_for, waited);
}

/// A painter of the window's first size, whose picture of what holds still takes a window's worth of the budget.
class WideWindow : public Textures {
 protected:
  static constexpr size_t kPicture = sizeof(Pixel) * 1280 * 720;
  static size_t bytes(const Texture& texture) { return sizeof(Pixel) * texture.width() * texture.height(); }

  /// Gives a sheet's file that colour all over, to be decoded from there.
  static void fill_file(const Texture& sheet, Pixel colour) {
    save_png(sheet.file(), std::vector<Pixel>(size_t(sheet.width()) * sheet.height(), colour), sheet.width());
  }

  SdlOwned<SDL_Surface> wide_surface{SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32)};
  Painter wide{SdlOwned<SDL_Renderer>(SDL_CreateSoftwareRenderer(wide_surface.get()))};
};

TEST_F(WideWindow, WhatIsExpectedSoonLeavesRoomForThePictureOfTheRoomUntilAPageAboutToOpenAsksForIt) {
  // A window's worth of picture, and a room that leaves room for it and for a page's sheet beside its sheets alone,
  // but not for both.
  Texture room(3072, 3072);
  room.write({0, 0, 1, 1}, std::vector{kRed});
  const Texture page_sheet(512, 512, data.path() / "page.png");
  fill_file(page_sheet, kRed);
  const size_t room_bytes = bytes(room), sheet = bytes(page_sheet);
  ASSERT_GT(room_bytes + sheet + kPicture, kTextureBudget);
  ASSERT_LE(room_bytes + sheet + (2 << 20), kTextureBudget);

  const auto paint_room = [&] {
    DrawList list;
    list.quad(&room, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
    wide.paint(list);
    EXPECT_LE(texture_stats().resident_bytes, kTextureBudget);
  };
  expect_textures({&room});
  paint_room();
  expect_soon({&page_sheet});
  for (int frame = 0; frame < 5; ++frame) {
    run_frames(1);
    paint_room();
  }
  EXPECT_EQ(texture_stats().resident_bytes, room_bytes + kPicture) << "the picture of the room stays";

  const std::vector<const Texture*> opening{&page_sheet};
  EXPECT_TRUE(wide.decoding(opening)) << "a page that asks for it waits for it";
  int frames = 0;
  for (; wide.decoding(opening) && frames < 1000; ++frames) {
    run_frames(1);
    paint_room();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_LT(frames, 1000);
  EXPECT_EQ(texture_stats().resident_bytes, room_bytes + sheet) << "the picture gave way";
  const int waited = texture_stats().sheets_waited_for;
  DrawList list;
  list.quad(&page_sheet, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
  wide.paint(list);
  EXPECT_EQ(texture_stats().sheets_waited_for, waited);
}

// Under a page that holds the room, where the picture of the room would not fit beside what the page asks for, what
// the scene expects and nothing has painted for a while makes room for it, and is decoded again behind the scenes
// once the page is gone, before anything paints it. The picture had given way, and the town was painted whole beneath
// the talent hall's page, 4.2 screens a frame.
TEST_F(WideWindow, WhatTheRoomExpectsBeyondTheViewMakesRoomForThePictureOfTheRoomThatAPageHolds) {
  Texture room(2560, 2560);
  room.write({0, 0, 1, 1}, std::vector{kRed});
  const Texture beyond(2048, 1024, data.path() / "beyond.png");
  fill_file(beyond, kRed);
  const Texture page_sheet(1024, 1024, data.path() / "page.png");
  fill_file(page_sheet, kBlue);
  const size_t room_bytes = bytes(room), beyond_bytes = bytes(beyond), sheet = bytes(page_sheet);
  ASSERT_GT(room_bytes + beyond_bytes + sheet + kPicture, kTextureBudget);
  ASSERT_LE(room_bytes + sheet + kPicture, kTextureBudget);

  DrawList list;
  const auto paint_frame = [&](bool page) {
    run_frames(1);
    list.clear();
    wide.prepare(list);
    list.quad(&room, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
    list.hold_still();
    if (page) {
      list.hold_room_still();
      list.quad(&page_sheet, {}, {{0, 0}, {kScreenSize.x / 2, kScreenSize.y / 2}}, {{0, 1}, {1, 0}}, kWhite);
    }
    wide.paint(list);
    EXPECT_LE(texture_stats().resident_bytes, kTextureBudget);
  };
  const auto decode = [&](const Texture& texture) {
    const std::vector<const Texture*> sheets{&texture};
    int frames = 0;
    for (; wide.decoding(sheets) && frames < 1000; ++frames) {
      paint_frame(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(frames, 1000);
  };
  expect_textures({&room, &beyond});
  let_unseen_make_room(true);
  for (int frame = 0; frame < 200; ++frame) paint_frame(false);
  decode(beyond);
  expect_soon({&page_sheet});
  for (int frame = 0; frame < 10; ++frame) paint_frame(true);
  const int waited = texture_stats().sheets_waited_for;
  ASSERT_FALSE(list.still_world().empty());
  EXPECT_EQ(texture_stats().resident_bytes, room_bytes + sheet + kPicture) << "the room is one picture beneath it";

  for (int frame = 0; frame < 40; ++frame) paint_frame(false);
  decode(beyond);
  const int decoded = texture_stats().sheets_decoded;
  list.clear();
  list.quad(&beyond, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
  wide.paint(list);
  EXPECT_EQ(texture_stats().sheets_waited_for, waited) << "nothing waited for a sheet";
  EXPECT_EQ(texture_stats().sheets_decoded, decoded) << "what was let go of came back behind the scenes";
}

/// A window's painter on OpenGL, where nobody sees. Skipped where OpenGL cannot paint without a display.
class WindowTextures : public EngineTest {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    video_ = true;
    window_.reset(SDL_CreateWindow("", 0, 0, 16, 9, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    SdlOwned<SDL_Renderer> renderer(window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED)
                                            : nullptr);
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 || std::string_view(info.name) != "opengl") {
      GTEST_SKIP() << "no OpenGL renderer";
    }
    // The driver's own allocations outlive what the leak check can see of its libraries.
    keep_libraries_for_the_leak_check();
    painter_.emplace(std::move(renderer), true);
  }
  void TearDown() override {
    painter_.reset();
    window_.reset();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  /// The texture over the whole window, a texel to a pixel.
  std::vector<Pixel> paint(const Texture& texture, Color background = {0, 0, 0, 1}, bool when_ready = false) {
    DrawList list;
    list.clear(background);
    list.set_shows_when_ready(when_ready);
    list.quad(&texture, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
    painter_->paint(list);
    std::vector<Pixel> pixels(16 * 9);
    EXPECT_EQ(
        SDL_RenderReadPixels(painter_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 16 * sizeof(Pixel)),
        0);
    return pixels;
  }

  bool video_ = false;
  SdlOwned<SDL_Window> window_;
  std::optional<Painter> painter_;
};

TEST_F(WindowTextures, KeepTheirColoursThroughTheFirstUploadAndLaterOnes) {
  const auto texel = [](int x, int y, int band) {
    return Pixel{std::uint8_t(x * 16), std::uint8_t(y * 28), std::uint8_t(255 - x * 16 - band), 255};
  };
  const auto drawn = [&](int band) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 16; ++x) pixels.push_back(texel(x, y, y >= 3 && y < 6 ? band : 0));
    }
    return pixels;
  };
  Texture texture(16, 9);
  texture.write({0, 0, 16, 9}, drawn(0));
  EXPECT_EQ(paint(texture), drawn(0));
  const std::vector<Pixel> changed = drawn(15);
  texture.write({0, 3, 16, 3}, std::span(changed).subspan(3 * 16, 3 * 16));
  EXPECT_EQ(paint(texture), drawn(15)) << "only the rows written again change";
}

TEST_F(WindowTextures, ASheetKeepsItsColoursDecodedAtOnceOrBehindTheScenes) {
  std::vector<Pixel> colours;
  for (int i = 0; i < 16 * 9; ++i)
    colours.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7), 255});
  const Texture at_once(16, 9, data.path() / "at_once.png"), behind(16, 9, data.path() / "behind.png");
  save_png(at_once.file(), colours, 16);
  save_png(behind.file(), colours, 16);
  EXPECT_EQ(paint(at_once), colours);
  std::vector<Pixel> shown = paint(behind, {0, 0, 0, 1}, true);
  for (int frames = 1; shown != colours && frames < 1000; ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    shown = paint(behind, {0, 0, 0, 1}, true);
  }
  EXPECT_EQ(shown, colours);
}

TEST_F(WindowTextures, TheFrameThatHasTheDriverMakeItsWaysOfDrawingShowsAsTheOthersDo) {
  // Half see-through over a light background, so that a blending left behind, or a pixel of the driver's own, would
  // show.
  std::vector<Pixel> pixels(16 * 9, Pixel{200, 40, 90, 128});
  Texture texture(16, 9);
  texture.write({0, 0, 16, 9}, pixels);
  const Color light{0.9f, 0.9f, 0.8f, 1};
  const std::vector<Pixel> first = paint(texture, light);
  for (int frame = 2; frame <= 3; ++frame) EXPECT_EQ(paint(texture, light), first) << "frame " << frame;
}

}  // namespace
}  // namespace ink
