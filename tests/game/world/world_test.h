// A flat room with the hero in it, for the tests of what rooms are made of.
#pragma once

#include "game/hero/hero_stats.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"
#include "support/game_test.h"

namespace ink {

class WorldTest : public GameTest {
 protected:
  /// The floor's top is at y = 0, and the hero stands at the origin.
  WorldTest() {
    make("{extends: 房间, children: {地板: {tag: 地面, layer: 地面, at: [0, -1], BoxCollider: {size: [200, 2]}}, 左边界: remove, 出生: 生成角色位置}}");
    run(0.2f);
    hero = find_hero();
  }

  void stand_at(Vec2 place) {
    hero->set_position(place);
    run(0.1f);
  }

  /// A blow that covers a cell around the place, for a moment.
  void strike(Vec2 place) {
    Object& blow = make("{tag: 角色攻击碰撞, layer: 角色攻击, at: [0, 90], BoxCollider: {trigger: true}}");
    blow.set_position(place);
    run(0.05f);
    blow.destroy();
    run_frames(1);
  }

  static int active_copies(池 kind) {
    return std::ranges::count_if(对象池::物体().child_span(), [&](Object* copy) { return copy->active() && 对象池::种类(*copy) == kind; });
  }

  Handle<角色_基础属性> hero;
};

}  // namespace ink
