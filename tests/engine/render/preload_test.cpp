// What a scene names is found through its templates, and found again as content grows, and read ahead a budget at a
// time.
#include "engine/render/preload.h"

#include <fmt/core.h>

#include <set>
#include <string>

#include "engine/animation/rig_data.h"
#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "engine/content/node.h"
#include "engine/render/picture.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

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

// A rig that a template names brings the sheets that it draws from, its own or those it inherits, read without its
// bones and clips: a walk over what a scene names need not read every rig whole. Only a rig that is unknown or extends
// itself is a fault there.
TEST_F(Preload, ARigBringsItsSheetsWithoutBeingReadWhole) {
  add_entries("rigs", R"(
架底: {sheet: walls, bones: {ring: {}}}
架环: {sheet: rings, bones: {ring: {}}}
架承: {extends: 架底, clips: {起: {0: 无此姿}}}
架换: {extends: 架底, sheet: rings}
架二: {extends: [架底, 架环]}
架空: {extends: 架底, sheet: ~}
架自: {extends: 架自}
)");
  const std::vector<const Texture*> walls = sheet_textures("walls"), rings = sheet_textures("rings");
  const struct {
    std::string rig;
    std::vector<const Texture*> sheets;
  } cases[] = {{"架底", walls}, {"架承", walls}, {"架换", rings}, {"架二", rings}, {"架空", {}}};
  for (const auto& [rig, sheets] : cases) {
    SCOPED_TRACE(rig);
    add_entries("templates", fmt::format("挂{}: {{Skeleton: {{rig: {}}}}}", rig, rig));
    const std::string figure = "挂" + rig;
    const std::vector<const Texture*> found = textures_named_by({}, std::span(&figure, 1));
    EXPECT_EQ(std::set(found.begin(), found.end()), std::set(sheets.begin(), sheets.end()));
  }
  EXPECT_THROW(Rig::named("架承"), ContentError);
  // What is read alone is what the rig, read whole, holds.
  for (const std::string rig : {"架底", "架换", "架二", "架空"})
    EXPECT_EQ(Rig::sheets_of(rig), Rig::named(rig).data().sheets) << rig;
  add_entries("templates", "挂架自: {Skeleton: {rig: 架自}}");
  const std::string looped = "挂架自";
  EXPECT_THROW(textures_named_by({}, std::span(&looped, 1)), ContentError);
}

TEST_F(Preload, ReadingAheadBeginsOneReadOnABytesBudgetAndGoesOnWhereItStopped) {
  const std::string scene = "读前的房间";
  add_entries("scenes", "读前的房间: {children: {窗: {extends: 读前的窗}, 环: {Sprite: {picture: rings/ring}}}}");
  add_entries("templates", "读前的窗: {Sprite: {picture: walls/window}}");
  // The scene is read with the templates that it extends, and each sheet is a read of its own.
  const auto unread = [&] {
    return (unparsed_bytes("scenes", scene) > 0) + (unread_sheet_bytes("walls") > 0) +
           (unread_sheet_bytes("rings") > 0);
  };
  // Sheets last for the process, and an earlier test may have read them.
  ASSERT_GT(unread(), 0);
  for (int left = unread(); left > 0; --left) {
    ReadingBudget budget{.bytes = 1};
    EXPECT_EQ(read_ahead(budget, std::span(&scene, 1), {}), left == 1);
    EXPECT_EQ(unread(), left - 1);
  }
  // Once all is read, an empty budget is enough, and what was found is what the scene names.
  ReadingBudget none;
  EXPECT_TRUE(read_ahead(none, std::span(&scene, 1), {}));
  EXPECT_THAT(textures_named_by(std::span(&scene, 1), {}),
              UnorderedElementsAre(Picture::find("walls/window").texture(), Picture::find("rings/ring").texture()));
}

}  // namespace
}  // namespace ink
