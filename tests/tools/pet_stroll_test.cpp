#include "playtest/pet_stroll.h"

#include "engine/content/asset.h"
#include "engine/core/platform.h"
#include "engine/scene/scene.h"
#include "game/assets/hero_definition.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/sect_state.h"
#include "support/game_test.h"

namespace ink {
namespace {

class PetStrollTest : public GameTest {};

// The word that a hero has joined comes up as she enters the town, and holds her there until it is read: the stroll
// reads it to its end and goes on to the pet's scene and back, with or without it.
TEST_F(PetStrollTest, GoesToThePetsSceneAndBackPastAHeroJoiningInTown) {
  asset<角色定义>(英雄::机械师).角色模板 = Template::named(英雄::女主);
  for (const bool joining : {true, false}) {
    SCOPED_TRACE(joining);
    if (joining) 门派状态::声望增加(门派状态::达到普通门派声望);
    enter_scene(场景::主城);
    application().quit_requested = false;
    PetStroll stroll;
    bool read = false;
    for (int frame = 0; frame < 60 * 60 && !application().quit_requested; ++frame) {
      stroll.step();
      run_frames(1);
      read |= scene_name() == 场景::主城 && UI界面::打开UI页面 == name_of(页面::对话页面);
    }
    EXPECT_EQ(read, joining);
    EXPECT_TRUE(stroll.visited());
    EXPECT_TRUE(stroll.back_in_town());
    EXPECT_TRUE(application().quit_requested);
  }
  application().quit_requested = false;
}

}  // namespace
}  // namespace ink
