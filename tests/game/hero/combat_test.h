// The fixture for tests of what the hero deals, takes and touches.
#pragma once

#include "engine/content/asset.h"
#include "engine/core/strings.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "support/game_test.h"
#include "support/pooled.h"

namespace ink {

struct 技能;

/// The Heroine at the origin, ready to act, on a floor with nothing else on it.
class CombatTest : public GameTest {
 protected:
  CombatTest() {
    make("{layer: 地面, tag: 地面, at: [0, -1], BoxCollider: {size: [200, 2]}}");
    new_hero();
  }

  /// As each scene does.
  void new_hero() {
    if (hero) hero->object().destroy();
    run_frames(1);
    hero = spawn(Template::named("女主"), Vec2{})->get<角色_基础属性>();
    run(1.5f);
    controller = hero->角色通用操作;
    blessings = hero->角色祝福;
  }

  /// Another hero's skill as the Heroine can cast it, on the shared gesture, since her rig lacks that hero's own clips;
  /// a stand-in while the game has no such skill yet.
  static 技能& on_shared_clip(std::string_view name);

  /// How many copies of a kind are out of the pool.
  static int out(池 kind) { return static_cast<int>(out_of_pool(kind).size()); }

  Handle<角色_基础属性> hero;
  Handle<角色_通用操作> controller;
  Handle<角色_祝福> blessings;
};

}  // namespace ink
