/*
 * Checks the sound controller's static play calls against the log of played sounds and the state
 * of its two music sources. Tests play something, step game time and drain the log with
 * take_played(), so each check sees only what was played since the last one. Timing matters
 * throughout: a clip that follows itself too soon is dropped, and the way back from an encounter
 * fades step by step.
 */
#include "game/sound/sound_controller.h"

#include "game/save/cross_platform_save.h"
#include "game/save/save_controller.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SoundController : public EngineTest {
 protected:
  // The members below are spawned before this body runs, so this is the controller's first frame,
  // in which it loads the saved volumes.
  SoundController() : EngineTest("inkbeast") { run_frames(1); }

  std::vector<std::string> take_played() {
    std::vector<std::string> names;
    for (const PlayedSound& sound : std::exchange(played_sounds(), {})) names.push_back(sound.name);
    return names;
  }

  Handle<音效控制器> controller = spawn(Template::named("音效控制器"))->get<音效控制器>();
  // These two refer to the sources of the first controller, so they must not be used after a
  // restart().
  SoundSource& music = *controller->背景音乐控制器;
  SoundSource& ambience = *controller->背景音乐2控制器;
};

TEST_F(SoundController, EveryRowHasItsClip) {
  EXPECT_FALSE(sound_table_rows().empty());
  for (const SoundTableRow& row : sound_table_rows()) EXPECT_TRUE(Sound::find(row.clip)) << row.clip;
}

TEST_F(SoundController, AClipKeepsItsGapInGameTime) {
  音效控制器::播放箱子碎掉大声();
  // Dropped, since it shares its clip with the loud call just before; the sword hit is another
  // clip and has its own gap.
  音效控制器::播放箱子碎掉();
  音效控制器::播放刀剑击中();
  EXPECT_THAT(take_played(), ElementsAre("箱子碎掉", StartsWith("刀剑击中")));
  set_time_scale(0);
  // At time scale 0 this second adds no game time, so the gap has not passed.
  run(1);
  音效控制器::播放箱子碎掉();
  EXPECT_THAT(take_played(), ElementsAre());
  set_time_scale(1);
  run(0.12f);
  音效控制器::播放箱子碎掉();
  EXPECT_THAT(take_played(), ElementsAre("箱子碎掉"));
}

TEST_F(SoundController, VolumesMultiplyAndStopAtOne) {
  controller->全局音量 = 0.5f;
  controller->音效大小 = 0.8f;
  controller->音乐大小 = 0.6f;
  音效控制器::播放UI移动();
  // Overall 0.5, effects 0.8 and the sound's own 0.4 make 0.16.
  EXPECT_FLOAT_EQ(played_sounds().back().volume, 0.5f * 0.8f * 0.4f);
  音效控制器::播放爆炸(9);
  EXPECT_EQ(played_sounds().back().volume, 1);

  音效控制器::播放背景音乐_战斗("战斗4");
  EXPECT_EQ(music.sound.name(), "背景音乐_战斗3");
  EXPECT_TRUE(music.loop);
  音效控制器::背景音乐静音();
  EXPECT_EQ(music.volume() + controller->背景音乐自身音量(), 0);
  音效控制器::背景音乐播放();
  // Muting kept the piece's own share of 0.2, so 0.5 x 0.6 x 0.2 = 0.06 comes back.
  EXPECT_FLOAT_EQ(music.volume(), 0.5f * 0.6f * 0.2f);
  EXPECT_FLOAT_EQ(controller->背景音乐自身音量(), 0.2f);
}

TEST_F(SoundController, TheFirstFrameLoadsTheSavedVolumes) {
  CrossPlatformSave::Save("背景音乐", 0.25f, 存储控制器::存档全局位置);
  restart();
  controller = spawn(Template::named("音效控制器"))->get<音效控制器>();
  run_frames(1);
  EXPECT_EQ(controller->音乐大小, 0.25f);
  EXPECT_EQ(controller->音效大小, 1);
}

TEST_F(SoundController, TheEleventhEffectTakesTheFirstOnesSource) {
  const std::vector<SoundSource*> sources = controller->object().all_in_children<SoundSource>();
  const auto sounding = [&] {
    return std::ranges::any_of(sources, [](SoundSource* source) { return source->sound.name() == "爆炸"; });
  };
  音效控制器::播放爆炸();
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(sounding()) << i;
    // Passes the clip's gap, or the next bite would be dropped and take no source. The explosion
    // and nine bites fill ten sources, and the tenth bite takes the explosion's.
    run(0.12f);
    音效控制器::播放咬();
  }
  EXPECT_FALSE(sounding());
}

TEST_F(SoundController, AnEncounterFadesBackToTheBattleMusicEvenWhenAStepLandsOnZero) {
  controller->切换背景音乐时间 = kFrameLength;
  音效控制器::播放背景音乐_战斗("战斗1");
  音效控制器::播放岩浆熔岩();
  音效控制器::播放背景音乐_遭遇战();
  take_played();
  音效控制器::播放背景音乐_遭遇战结束恢复播放();
  run_frames(9);
  // The volume falls by 0.05 a frame from 0.5: nine steps leave 0.05, and the tenth reaches zero
  // and starts the battle piece.
  EXPECT_NEAR(music.volume(), 0.05f, 1e-5f);
  EXPECT_THAT(take_played(), ElementsAre());
  run_frames(1);
  EXPECT_THAT(take_played(), ElementsAre("背景音乐_战斗1"));
  run_frames(20);
  EXPECT_EQ(music.volume(), 0.5f);
  EXPECT_EQ(ambience.volume(), 0);
}

// The tutorial's fight is won to the town's piece, which played before it: the fade once ended on nothing.
TEST_F(SoundController, OutsideARunAnEncounterFadesBackToThePieceBeforeIt) {
  controller->切换背景音乐时间 = kFrameLength;
  音效控制器::播放背景音乐主城();
  音效控制器::播放背景音乐_遭遇战();
  音效控制器::播放背景音乐_遭遇战结束恢复播放();
  run_frames(12);
  EXPECT_EQ(music.sound.name(), "背景音乐_主城");
  EXPECT_TRUE(music.loop);
  EXPECT_FLOAT_EQ(music.volume(), 0.2f);
}

TEST_F(SoundController, APieceBegunDuringTheFadeIsLeftToPlay) {
  音效控制器::播放背景音乐_战斗("战斗1");
  音效控制器::播放背景音乐_遭遇战结束恢复播放();
  run(0.5f);
  take_played();
  音效控制器::播放首页();
  run(2);
  EXPECT_THAT(take_played(), ElementsAre("首页"));
  EXPECT_EQ(music.volume(), 0.2f);
}

TEST_F(SoundController, TheFadeBringsBackNeitherMutedLavaNorAnUnknownBattle) {
  音效控制器::播放岩浆熔岩();
  音效控制器::背景音乐2静音();
  音效控制器::播放背景音乐_战斗("战斗1");
  // The later request replaces the remembered battle, so the fade has no piece to return to and
  // ends on none.
  音效控制器::播放背景音乐_战斗("战斗6");
  音效控制器::播放背景音乐_遭遇战结束恢复播放();
  run(0.3f);
  EXPECT_EQ(ambience.volume(), 0);
  run(1.2f);
  EXPECT_FALSE(music.sound);
}

TEST_F(SoundController, ASecondCopyRemovesItselfAndWithNoneNothingPlays) {
  const Handle<Object> copy = spawn(Template::named("音效控制器"));
  run_frames(1);
  // The handle turns empty once its object is gone.
  EXPECT_FALSE(copy);
  EXPECT_EQ(音效控制器::音乐的静态实例.get(), controller.get());

  restart();
  // No controller has been spawned since the restart, so these static calls must do nothing.
  音效控制器::播放爆炸();
  音效控制器::播放首页();
  音效控制器::播放背景音乐_战斗("战斗1");
  EXPECT_THAT(take_played(), ElementsAre());
}

}  // namespace
}  // namespace ink
