/*
 * Boots the game on the test engine and plays it through its static interfaces and simulated keys.
 * A test starts either on the home page or, by default, past it with slot 0 loaded and the
 * tutorial marked done. Waits for a page or scene are bounded, so one that never comes fails the
 * test instead of hanging it. A relaunch keeps the data folder; the slot number is read beforehand
 * and loaded again after the boot.
 */
#include "support/game_test.h"

#include "engine/audio/sound.h"
#include "engine/core/platform.h"
#include "engine/input/devices.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy.h"
#include "game/game.h"
#include "game/hero/hero_controller.h"
#include "game/mounts/mount_common.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/page_manager.h"
#include "game/save/save_controller.h"

namespace ink {

GameTest::GameTest() : GameTest(AtHome{}) {
  leave_home();
  load_slot(0);
  存储控制器::是否完成新手引导 = true;
  // Written to the save as well, so that it still holds after a relaunch.
  存储控制器::保存是否完成新手引导();
}

GameTest::GameTest(AtHome) : EngineTest("inkbeast") { boot(); }

void GameTest::boot() {
  start_game();
  ASSERT_TRUE(run_until([] { return UI界面::是否在首页; }));
}

const std::string& GameTest::slot_file() { return 存储控制器::存档所属位置; }

void GameTest::leave_home() {
  UI界面::首页隐藏();
  run_frames(1);
  played_sounds().clear();
}

void GameTest::enter_scene(std::string_view name) {
  UI界面::切换场景(std::string(name));
  ASSERT_TRUE(run_until([] { return !UI界面::是否正在切换场景; }));
  run_frames(2);
  ASSERT_EQ(scene_name(), name);
}

void GameTest::tap(std::string_view control, int times) {
  constexpr float kInputDelay = 0.22f;
  for (int i = 0; i < times; ++i) {
    ASSERT_TRUE(press_control(control)) << control;
    run_frames(1);
    release_control(control);
    run(kInputDelay);
  }
}

void GameTest::agree() {
  ASSERT_EQ(UI界面::打开UI页面, "确认操作页面");
  tap("D");
  tap("Space");
  run_frames(2);
}

Object& GameTest::shown(std::string_view widget) {
  const size_t slash = widget.find('/');
  const std::string_view first = widget.substr(0, slash);
  // With no page open, the name is looked up in the whole scene. A path such as "存档2/删除" finds its
  // first part, then goes on to that one's child.
  const Object* page = UI界面::查找显示中页面(UI界面::打开UI页面);
  Object* found = page ? page->descendant(first) : find_object(first);
  if (found && slash != widget.npos) found = found->child(widget.substr(slash + 1));
  if (!found || !found->active()) throw std::runtime_error(fmt::format("\"{}\" is not showing", widget));
  return *found;
}

void GameTest::click(std::string_view widget) {
  click_at(screen_place(shown(widget)).value());
  run_frames(4);
}

std::string GameTest::text_of(std::string_view widget) { return shown(widget).get<Text>()->text(); }

bool GameTest::land_on(坐骑_控制& mount) {
  constexpr int kDrops = 40;
  const Handle<角色_通用操作> hero = find_hero_controller();
  const Object& trigger = *mount.object().child("坐骑触发器");
  for (int drop = 0; drop < kDrops && !mount.是否切换到坐骑控制; ++drop) {
    // Placed anew for each drop, since the beast may have moved on in the four frames before.
    hero->set_position(trigger.position() + Vec2{0, 0.5f});
    hero->刚体->velocity = {0, -6};
    run_frames(4);
  }
  return mount.是否切换到坐骑控制;
}

void GameTest::tame(坐骑通用& game) {
  constexpr int kRounds = 30;
  for (int round = 0; round < kRounds && game.完成驯化当前次数 < game.完成驯化最大次数; ++round) {
    if (!run_until([&] { return game.是否可以输入驯兽师按键; }, 4)) break;
    // Loops over a copy, as the keys pressed here can change the list.
    for (const std::string& arrow : std::vector<std::string>(game.驯兽师按键列表)) {
      const char* key = arrow == "上" ? "W" : arrow == "下" ? "S" : arrow == "左" ? "A" : "D";
      press_control(key);
      run_frames(1);
      release_control(key);
    }
  }
  run(0.6f);
}

void GameTest::load_slot(int slot) {
  存储控制器::存档序号 = slot;
  存储控制器::读取游戏存储();
}

void GameTest::relaunch() {
  const int slot = 存储控制器::存档序号;
  restart();
  boot();
  leave_home();
  load_slot(slot);
}

void GameTest::killed_and_back_after(std::int64_t seconds, const std::function<void()>& after_boot) {
  const int slot = 存储控制器::存档序号;
  const std::int64_t killed = wall_clock();
  restart();
  boot();
  if (after_boot) after_boot();
  // Set after the boot, so that whatever time it took does not add to the given seconds.
  set_wall_clock(killed + seconds);
  load_slot(slot);
}

敌人_基础属性& GameTest::dummy_enemy(Vec2 at, Object& parent, int hp) {
  敌人_基础属性& enemy =
      *make(fmt::format("{{extends: 地面敌人, Skeleton: {{rig: 人形敌人}}, at: [{}, {}]}}", at.x, at.y), &parent)
           .get<敌人_基础属性>();
  // The stats are written after this second, so that they replace whatever the enemy's start has
  // set.
  run(1);
  enemy.是否无敌 = enemy.是否会被击退 = enemy.是否可以被击飞 = false;
  enemy.属性_生命值 = enemy.属性_最大生命值 = hp;
  enemy.属性_护甲 = 0;
  return enemy;
}

}  // namespace ink
