// Wherever a player goes, a piece that content has plays on a loop, and is heard.
#include "engine/scene/scene.h"
#include "game/bosses/boss.h"
#include "game/bosses/fight_trigger.h"
#include "game/bosses/xingtian/xingtian.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"
#include "game/world/trigger_region.h"
#include "support/game_test.h"

namespace ink {
namespace {

class MusicWalk : public GameTest {
 protected:
  MusicWalk() : GameTest(AtHome{}) {}

  /// Once any fade has run its course.
  void expect_a_piece(std::string_view where) {
    run(3);
    const SoundSource& music = *音效控制器::音乐的静态实例->背景音乐控制器;
    EXPECT_TRUE(music.sound && Sound::find(music.sound.name())) << where << " plays \"" << music.sound.name() << '"';
    EXPECT_TRUE(music.loop) << where;
    EXPECT_GT(music.volume(), 0) << where << " plays \"" << music.sound.name() << "\" silently";
  }

  void go(std::string_view kind) {
    场景控制器::战斗场景切换(std::string(kind));
    settle();
  }
  /// Until the scene asked for has begun.
  void settle() {
    run_frames(1);
    ASSERT_TRUE(run_until([] { return !UI界面::是否正在切换场景; }));
    run_frames(2);
  }

  /// A fight in the room, begun and won.
  void win_an_encounter() {
    音效控制器::播放背景音乐_遭遇战();
    run(1);
    音效控制器::播放背景音乐_遭遇战结束恢复播放();
  }
};

TEST_F(MusicWalk, FromTheHomePageThroughTheTutorialTheTownAndEveryLevelsRoomsAndBoss) {
  expect_a_piece("the home page");
  UI界面::首页隐藏();
  load_slot(1);
  场景控制器::前往新手引导();
  settle();
  expect_a_piece(场景::新手引导_1);
  go(房间::城隍庙);
  ASSERT_EQ(scene_name(), 场景::新手引导_2);
  const std::vector<区域触发敌人*> fights = find_all<区域触发敌人>();
  ASSERT_FALSE(fights.empty());
  音效控制器::播放背景音乐_遭遇战();
  for (区域触发敌人* fight : fights) fight->结束战斗();
  expect_a_piece("the tutorial's shrine, its fight won");
  场景控制器::完成引导前往主城();
  settle();
  expect_a_piece(场景::主城);

  场景控制器::主城前往战斗场景();
  settle();
  expect_a_piece(场景::初始房间);
  for (int level = 1; level <= 4; ++level) {
    局内状态::关卡_当前 = level;
    场景控制器::刷新当前地图列表(level, 3);
    for (const char* kind : {房间::银子, 房间::休息, 房间::商店, 房间::黑市}) {
      go(kind);
      expect_a_piece(fmt::format("level {}'s {} room, {}", level, kind, scene_name()));
    }
    go(房间::银子);
    win_an_encounter();
    expect_a_piece(fmt::format("level {}'s room {}, its fight won", level, scene_name()));
    go(房间::boss);
    // A boss who speaks first is met at the start of his dialogue, and the fight begins at its end.
    for (boss_痛风刑天_对话触发* talk : find_all<boss_痛风刑天_对话触发>()) {
      Object* hero = find_tagged(标签::角色);
      ASSERT_TRUE(hero);
      talk->on_trigger_enter(*hero);
      expect_a_piece(fmt::format("{}, in its dialogue", scene_name()));
    }
    const std::vector<boss战斗触发*> triggers = find_all<boss战斗触发>();
    ASSERT_EQ(triggers.size(), 1) << scene_name();
    boss战斗触发* trigger = triggers.front();
    trigger->开始战斗();
    trigger->开始对话后战斗();
    expect_a_piece(fmt::format("{}, its fight begun", scene_name()));
  }
  for (const char* scene : {场景::驯兽场, 场景::宝藏猎人}) {
    enter_scene(scene);
    expect_a_piece(scene);
  }
}

}  // namespace
}  // namespace ink
