#include "support/game_test.h"

#include "engine/audio/sound.h"
#include "engine/input/devices.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "game/pages/page_manager.h"

namespace ink {

GameTest::GameTest() : GameTest(AtHome{}) {
  leave_home();
  load_slot(0);
  存储控制器::是否完成新手引导 = true;
  存储控制器::保存是否完成新手引导();
}

GameTest::GameTest(AtHome) : EngineTest("inkbeast") { boot(); }

void GameTest::boot() {
  start_game();
  ASSERT_TRUE(run_until([] { return UI界面::是否在首页; }));
}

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

Object& GameTest::shown(std::string_view widget) {
  const size_t slash = widget.find('/');
  const std::string_view first = widget.substr(0, slash);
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

}  // namespace ink
