#include "engine/render/painter.h"

#include "engine/content/library.h"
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

  Pixel paint(const Texture& texture) {
    DrawList list;
    list.quad(&texture, {}, kScreenRect, {{0, 1}, {1, 0}}, kWhite);
    painter.paint(list);
    SDL_RenderFlush(painter.renderer());
    return *static_cast<const Pixel*>(surface->pixels);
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

TEST_F(Textures, ASheetThatIsCutShortIsReportedOnceAndNotPainted) {
  const Texture tall(1, 300, data.path() / "tall.png");
  save_png(tall.file(), std::vector(300, kRed), 1);
  std::filesystem::resize_file(tall.file(), std::filesystem::file_size(tall.file()) - 20);
  paint(tall);
  EXPECT_NE(paint(tall), kRed);
  EXPECT_THAT(take_errors(), testing::ElementsAre(testing::HasSubstr("tall.png")));
}

}  // namespace
}  // namespace ink
