#include "engine/render/picture_writer.h"

#include <SDL_image.h>

#include <string>

#include <gtest/gtest.h>
#include "engine/core/temporary_folder.h"
#include "engine/render/window.h"

namespace ink {
namespace {

/// The red of the picture's one pixel, as read back from its file.
int red_of(const std::filesystem::path& file) {
  SDL_Surface* const image = IMG_Load(file.c_str());
  if (!image) return -1;
  SDL_Surface* const rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(image);
  const int red = static_cast<const Pixel*>(rgba->pixels)->r;
  SDL_FreeSurface(rgba);
  return red;
}

TEST(PictureWriter, WritesEveryPictureGivenMoreThanTheQueueHolds) {
  const TemporaryFolder folder;
  constexpr int kPictures = 3 * PictureWriter::kMostWaiting;
  {
    PictureWriter writer;
    for (int i = 0; i < kPictures; ++i) {
      writer.write(folder.path() / (std::to_string(i) + ".png"), {Pixel{static_cast<uint8_t>(i), 0, 0, 255}}, 1);
    }
    writer.finish();
    for (int i = 0; i < kPictures; ++i) EXPECT_EQ(red_of(folder.path() / (std::to_string(i) + ".png")), i);
    // The last ones, given without a finish, are written before it goes.
    writer.write(folder.path() / "last.png", {Pixel{200, 0, 0, 255}}, 1);
  }
  EXPECT_EQ(red_of(folder.path() / "last.png"), 200);
}

TEST(PictureWriter, APictureThatCannotBeWrittenIsReportedAndTheOthersAreStillWritten) {
  const TemporaryFolder folder;
  PictureWriter writer;
  writer.write(folder.path() / "no such folder" / "lost.png", {Pixel{1, 0, 0, 255}}, 1);
  // The failure is told of by the next call, whichever comes after the thread has met it: once.
  int reported = 0;
  const auto told = [&](const auto& call) {
    try {
      call();
    } catch (const std::exception&) {
      ++reported;
    }
  };
  told([&] { writer.write(folder.path() / "kept.png", {Pixel{2, 0, 0, 255}}, 1); });
  told([&] { writer.finish(); });
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(red_of(folder.path() / "kept.png"), 2);
  EXPECT_NO_THROW(writer.finish());
}

}  // namespace
}  // namespace ink
