// A hero on a small training ground, driven by keys.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/input/devices.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "support/game_test.h"

namespace ink {

class ControllerTest : public GameTest {
 protected:
  static constexpr float kFloor = 1;
  /// Open floor on both sides.
  static constexpr Vec2 kMiddle{20, kFloor};
  /// On the upper of two platforms, and the height of the lower.
  static constexpr Vec2 kOnPlatform{6, 6};
  static constexpr float kLowerPlatform = 4;
  /// The face of the wall on the right.
  static constexpr float kWall = 39;

  ControllerTest() {
    make(R"(
      children:
        地面: {layer: 地面, tag: 地面, Tilemap: {}, TilemapCollider: {}}
        平台: {layer: 可跳穿平台, tag: 可跳穿平台, Tilemap: {}, TilemapCollider: {one_way: true}}
      legend: {"#": {tiles: 地面}, "=": {tiles: 平台}}
      rows: |
        .......................................#
        .......................................#
        ....====...............................#
        .......................................#
        ....====...............................#
        .......................................#
        .......................................#
        ########################################
    )");
    enter("{extends: 女主, at: [20, 1]}");
  }

  /// Replaces the hero, and waits until the new one is ready for everything.
  void enter(std::string_view yaml) {
    if (hero) hero->object().destroy();
    run_frames(1);
    hero = make(yaml).get<角色_通用操作>();
    stats = hero->get<角色_基础属性>();
    run(1.1f);
  }

  /// Down for one frame.
  void press(std::string_view key) {
    press_control(key);
    run_frames(1);
    release_control(key);
  }

  /// Runs until the hero has stood free for a moment, and gives the greatest height on the way.
  float settle() {
    float highest = 0;
    int calm_frames = 0;
    EXPECT_TRUE(run_until([&] {
      highest = std::max(highest, height());
      const bool calm = hero->是否站在地上 && !hero->是否停止角色控制 && !hero->是否攻击状态 && !hero->是否冲刺中;
      calm_frames = calm ? calm_frames + 1 : 0;
      return calm_frames > 8;
    }));
    return highest;
  }
  void rise_to_apex() {
    EXPECT_TRUE(run_until([&] { return velocity().y <= 0; }));
  }

  /// Presses attack, waits until another press would count, and gives the clip that it played.
  std::string strike() {
    press("J");
    std::string played = clip();
    run_frames(1);
    EXPECT_TRUE(run_until([&] { return !hero->是否攻击状态; }, 1));
    return played;
  }

  const std::string& clip() const { return hero->get<Skeleton>()->current(); }
  float x() const { return hero->position().x; }
  float height() const { return hero->position().y - kFloor; }
  Vec2 velocity() const { return hero->刚体->velocity; }

  Handle<角色_通用操作> hero;
  Handle<角色_基础属性> stats;
};

}  // namespace ink
