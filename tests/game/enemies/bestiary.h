// The fixture for the ordinary enemies: their real templates against the Heroine on a flat floor.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_stats.h"
#include "game/run/run_state.h"
#include "support/game_test.h"
#include "support/pooled.h"

namespace ink {

class BestiaryTest : public GameTest {
 protected:
  BestiaryTest() {
    局内状态::关卡_当前 = 1;
    make("{tag: 地面, layer: 地面, BoxCollider: {size: [60, 2], offset: [0, -1]}}");
    holder = &make("{}");
    hero = spawn(Template::named("女主"), Vec2{0, 0})->get<角色_基础属性>();
    run(0.2f);
  }

  void summon(std::string_view kind, Vec2 where) {
    if (enemy) enemy->object().destroy();
    enemy = spawn(Template::named(kind), {.parent = holder, .position = where})->get<敌人_基础属性>();
  }

  /// Makes the hero a target that stays put and outlasts any test.
  void make_hero_a_dummy() {
    hero->是否无敌状态 = true;
    hero->无敌状态计时器.stop();
  }

  const std::string& clip() const { return enemy->skeletonAnimation->current(); }
  bool attack_begins() {
    return run_until([&] { return enemy->是否攻击状态(); });
  }
  bool attack_ends() {
    return run_until([&] { return !enemy->是否攻击状态(); });
  }
  /// The clips of its next attacks.
  std::vector<std::string> attacks(int count) {
    std::vector<std::string> clips;
    while (std::ssize(clips) < count && attack_begins()) {
      clips.push_back(clip());
      EXPECT_TRUE(attack_ends());
    }
    return clips;
  }
  /// From the end of the attack that comes next to the start of the one after.
  double pause_between_attacks() {
    attacks(1);
    const double ended = game_time();
    EXPECT_TRUE(attack_begins());
    return game_time() - ended;
  }
  static std::vector<Object*> in_flight(池 kind) { return out_of_pool(kind); }

  Handle<Object> holder;
  Handle<角色_基础属性> hero;
  Handle<敌人_基础属性> enemy;
};

}  // namespace ink
