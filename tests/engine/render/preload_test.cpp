// What a scene names is found through its templates, and found again as content grows.
#include "engine/render/preload.h"

#include <string>

#include "engine/content/library.h"
#include "engine/render/picture.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Preload : public EngineTest {
 protected:
  const Texture* white = Picture::find("swatches/white").texture();
};

TEST_F(Preload, WhatIsFoundHoldsForWhatItPassesOverAndForContentAddedSince) {
  const std::string scene = "后来的房间", lamp = "后来的灯";
  EXPECT_THAT(textures_named_by(std::span(&scene, 1), {}), IsEmpty());
  add_entries("scenes", "后来的房间: {children: {灯: {extends: 后来的灯}}}");
  add_entries("templates", "后来的灯: {Sprite: {picture: swatches/white}}");
  EXPECT_THAT(textures_named_by(std::span(&scene, 1), {}), ElementsAre(white));
  constexpr std::string_view kSprite[] = {"Sprite"};
  EXPECT_THAT(textures_named_by(std::span(&scene, 1), {}, kSprite), IsEmpty());
  EXPECT_THAT(textures_named_by({}, std::span(&lamp, 1)), ElementsAre(white));
  EXPECT_THAT(textures_only_sprites_show(std::span(&scene, 1), {}), ElementsAre(white));
}

}  // namespace
}  // namespace ink
