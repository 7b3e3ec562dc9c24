#include "support/game_test.h"

namespace ink {

GameTest::GameTest() : EngineTest("inkbeast") {
  boot();
  load_slot(0);
  存储控制器::是否完成新手引导 = true;
  存储控制器::保存是否完成新手引导();
}

void GameTest::boot() {
  for (const char* manager : {"UI界面", "场景控制器", "存储控制器", "音效控制器", "对象池"}) {
    if (const Template source = Template::find(manager)) spawn(source);
  }
  run_frames(1);
}

void GameTest::load_slot(int slot) {
  存储控制器::存档序号 = slot;
  存储控制器::读取游戏存储();
}

void GameTest::relaunch() {
  const int slot = 存储控制器::存档序号;
  restart();
  boot();
  load_slot(slot);
}

}  // namespace ink
