// What the tests of each boss share: his arena entered with a hero who does not fall, and ways to wait for his clips
// and to play his events.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/bosses/boss.h"
#include "game/bosses/fight_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/run/run_state.h"
#include "support/game_test.h"
#include "support/pooled.h"

namespace ink {

/// Fells a boss with one last blow, whatever his armour.
inline void last_blow(敌人_基础属性& boss) {
  boss.属性_生命值 = 1;
  boss.敌人受伤({.传入攻击力 = 100000});
}

/// The figure that the fight's trigger has put down in the fallen boss's place, if it shows one toppling.
inline Handle<Skeleton> toppling_figure(const boss战斗触发& trigger) {
  const Handle<Object> fallen = trigger.落败身影;
  const Handle<Skeleton> figure = fallen && fallen->active() ? fallen->get<Skeleton>() : nullptr;
  EXPECT_TRUE(figure && figure->current() == "collapse") << "nothing toppled in his place";
  return figure;
}

class BossTest : public GameTest {
 protected:
  BossTest(const char* scene, int level, float floor, const char* room = 房间::boss) : floor_(floor) {
    局内状态::关卡_当前 = level;
    局内状态::当前房间类型 = room;
    enter_scene(scene);
    run(2);
    hero = find_hero();
    hero->属性_最大生命值 = hero->属性_当前生命值 = 100000;
  }

  void put_hero(float x) { hero->set_position({x, floor_}); }

  const std::string& clip() const { return enemy->skeletonAnimation->current(); }
  float hero_lost() const { return hero->属性_最大生命值 - hero->属性_当前生命值; }
  void fire(const std::string& event) { enemy->skeletonAnimation->events.emit(event); }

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

  /// For 200 s the hero stands at random within `reach` of him, kept between `from` and `to`, and cuts at him, frosts
  /// him now and then, and parries him by chance; he never stays in one clip for 25 s, and each step passes `check`.
  void strike_at_random(float reach, float from, float to, float parry_chance = 0,
                        const std::function<void()>& check = {}) {
    enemy->属性_最大生命值 = enemy->属性_生命值 = 10000000;
    std::string playing;
    double changed = game_time();
    for (int i = 0; i < 2000 && !::testing::Test::HasFailure(); ++i) {
      if (i % 10 == 0) put_hero(std::clamp(enemy->position().x + dice().fraction(-reach, reach), from, to));
      if (dice().chance(0.02f)) {
        enemy->敌人受伤({.传入攻击力 = 1, .传入效果 = {.是否有冰霜冻结效果 = true, .冰霜冻结时间 = 1}});
      }
      if (parry_chance > 0 && dice().chance(parry_chance)) enemy->skeletonAnimation->play("injured_tanfang");
      dice().chance(0.5f) ? tap("J") : run(0.1f);
      if (clip() != std::exchange(playing, clip())) changed = game_time();
      ASSERT_LT(game_time() - changed, 25) << playing;
      if (check) check();
    }
  }

  static std::vector<Object*> out(池 kind) { return out_of_pool(kind); }

  Handle<角色_基础属性> hero;
  Handle<敌人_基础属性> enemy;

 private:
  float floor_;
};

}  // namespace ink
