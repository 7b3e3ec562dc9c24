// What the tests of each boss share: waiting on his clips, playing his events, and the pooled copies that are out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "game/bosses/boss.h"
#include "game/enemies/enemy.h"
#include "game/pool/object_pool.h"
#include "support/game_test.h"

namespace ink {

class BossTest : public GameTest {
 protected:
  const std::string& clip() const { return enemy->skeletonAnimation->current(); }

  /// The game seconds that passed until then.
  double wait_for(const std::function<bool()>& done, float limit = 200) {
    const double began = game_time();
    while (!done() && game_time() < began + limit) run_frames(1);
    EXPECT_TRUE(done()) << "still in " << clip();
    return game_time() - began;
  }
  double wait_for_clip(std::string_view name, float limit = 200) {
    return wait_for([&] { return clip() == name; }, limit);
  }

  /// After his entrance he only stands there, facing the hero, and the test plays his events.
  void hold_still() {
    wait_for_clip("idle");
    enemy->get<Boss>()->set_enabled(false);
  }
  void fire(const std::string& event) { enemy->skeletonAnimation->events.emit(event); }

  static std::vector<Object*> out(池 kind) {
    std::vector<Object*> copies = 对象池::物体().children();
    std::erase_if(copies, [&](Object* copy) { return !copy->active() || 对象池::种类(*copy) != kind; });
    return copies;
  }

  Handle<敌人_基础属性> enemy;
};

}  // namespace ink
