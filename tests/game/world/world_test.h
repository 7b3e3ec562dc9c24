// The fixture for tests of what rooms are made of.
#pragma once

#include "game/hero/combat_test.h"

namespace ink {

class WorldTest : public CombatTest {
 protected:
  void stand_at(Vec2 place) {
    hero->set_position(place);
    run(0.1f);
  }

  /// A blow that covers a cell around the place, for a moment.
  void strike(Vec2 place) {
    Object& blow = make("{tag: 角色攻击碰撞, layer: 角色攻击, BoxCollider: {trigger: true}}");
    blow.set_position(place);
    run(0.05f);
    blow.destroy();
    run_frames(1);
  }
};

}  // namespace ink
