// What a scene names is found through its templates, and found again as content grows.
#include "engine/render/preload.h"

#include <set>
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

// Templates that name each other round a loop are each walked once a game, and each still names all that the loop
// does, whichever of them is asked first and whatever passes over which.
TEST_F(Preload, TemplatesThatNameEachOtherRoundALoopNameAllOfIt) {
  add_entries("templates", "环甲: {Sprite: {picture: swatches/white}, children: {下: {SoundSource: {sound: 环乙}}}}");
  add_entries("templates", "环乙: {Sprite: {picture: rings/ring}, children: {下: {SoundSource: {sound: 环甲}}}}");
  add_entries("templates", "环外: {children: {下: {SoundSource: {sound: 环乙}}}}");
  const Texture* ring = Picture::find("rings/ring").texture();
  ASSERT_NE(ring, white);
  const std::set<const Texture*> both{white, ring};
  for (const std::string name : {"环乙", "环甲", "环外", "环乙"}) {
    SCOPED_TRACE(name);
    const std::vector<const Texture*> found = textures_named_by({}, std::span(&name, 1));
    EXPECT_EQ(std::set(found.begin(), found.end()), both);
  }
  constexpr std::string_view kSprite[] = {"Sprite"};
  const std::string outer = "环外";
  EXPECT_THAT(textures_named_by({}, std::span(&outer, 1), kSprite), IsEmpty());
}

}  // namespace
}  // namespace ink
