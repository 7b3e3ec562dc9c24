/*
 * Drives the heroine with pressed, held and released keys over simulated frames, then reads her
 * position, speed, clip, collider and state flags. A press is a tap, while press_control keeps a
 * key down until release_control, so several tests depend on a key still being held. settle() lets
 * her come to rest and returns the height her jump reached. The flag for an open page is static
 * and shared, so a test that goes on to play must clear it first.
 */
#include "controller_test.h"
#include "game/pages/page_manager.h"

namespace ink {
namespace {

using HeroMovement = ControllerTest;

TEST_F(HeroMovement, RunsAtFullSpeedAtOnceAndStopsDead) {
  press_control("A");
  // The first frames are left out of the measured second, so that it covers full speed only: 6.5
  // units.
  run_frames(3);
  EXPECT_FALSE(hero->是否面向右());
  EXPECT_EQ(clip(), "移动");
  const float from = x();
  run(1);
  EXPECT_NEAR(from - x(), 6.5f, 0.14f);

  release_control("A");
  run_frames(3);
  EXPECT_EQ(velocity().x, 0);
  EXPECT_EQ(clip(), "idle");
}

TEST_F(HeroMovement, APageThatOpensInMidStrideStopsHer) {
  // D is never released, so only the page can be what stops her.
  press_control("D");
  run(0.2f);
  UI界面::制作人员页面显示();
  const float from = x();
  run(1);
  EXPECT_NEAR(x(), from, 0.2f);
  EXPECT_EQ(clip(), "idle");
}

// The maps are built to these heights.
TEST_F(HeroMovement, OneJumpClearsTwoTilesAndTwoClearFourButThereIsNoThird) {
  press("Space");
  EXPECT_NEAR(settle(), 2.45f, 0.2f);

  // Each press comes at the top of the last rise, where a jump gains most. A third jump would add
  // about 2.4 and end far outside the tolerance.
  for (int i = 0; i < 3; ++i) {
    press("Space");
    rise_to_apex();
  }
  EXPECT_NEAR(settle(), 4.85f, 0.3f);
}

TEST_F(HeroMovement, DashGoesLevelGivesTheJumpBackAndCoolsDown) {
  // Both jumps are used up first, so the one after the dash can only have come from the dash.
  for (int i = 0; i < 2; ++i) {
    press("Space");
    rise_to_apex();
  }
  press("K");
  const Vec2 from = hero->position();
  ASSERT_TRUE(run_until([&] { return !hero->是否冲刺中; }));
  EXPECT_NEAR(x() - from.x, 3.5f, 0.3f);
  // The height is compared exactly: gravity must not touch her at all while she dashes.
  EXPECT_FLOAT_EQ(hero->position().y, from.y);

  press("K");
  EXPECT_FALSE(hero->是否冲刺中);
  // Two jumps reach about 4.85 and a third adds about 2.45, less what she fell meanwhile, so
  // anything above 6.5 proves that the jump was given back.
  press("Space");
  EXPECT_GT(settle(), 6.5f);
  press("K");
  EXPECT_TRUE(hero->是否冲刺中);
}

TEST_F(HeroMovement, DashCutShortStillCoolsDownAndStopsCountingAsADash) {
  press("K");
  // Ends the dash from outside, so the cooldown, gravity and dash state must recover without the
  // dash running its course.
  hero->角色停止移动并切换回闲置();
  run(hero->当前冲刺冷却时间 + 0.1f);
  EXPECT_FALSE(hero->是否冲刺冷却);
  EXPECT_GT(hero->刚体->gravity_scale, 1);
  EXPECT_EQ(strike(), "attack/attack_1");
}

TEST_F(HeroMovement, JumpOutOfADashIsAWholeJumpOnEveryFrame) {
  // The jump is tried from the very frame of the dash up to 14 frames in; each must reach the
  // height of a jump from standing.
  for (int delay = 0; delay < 15; ++delay) {
    hero->set_position(kMiddle);
    press("K");
    run_frames(delay);
    press("Space");
    EXPECT_NEAR(settle(), 2.45f, 0.2f) << delay;
  }
}

// A hop off spikes lightens gravity for her, whatever she is doing; while she charges only the ramp brings it back.
TEST_F(HeroMovement, AHopLightensGravityUntilTheRampBringsItBack) {
  // A reference, so that the conditions below read the gravity of the current frame.
  const float& gravity = hero->刚体->gravity_scale;
  for (const bool charging : {false, true}) {
    SCOPED_TRACE(charging);
    if (charging) {
      press_control("J");
      ASSERT_TRUE(run_until([&] { return hero->是否蓄力状态; }));
    }
    Object& spikes = make("{extends: 尖刺}");
    spikes.set_position(hero->position());
    ASSERT_TRUE(run_until([&] { return gravity == 0.5f; }, 0.5f));
    // The spikes go as soon as they have worked, or she would land on them and hop again.
    spikes.destroy();
    EXPECT_TRUE(run_until([&] { return gravity >= hero->记录重力大小_掉落; }, 0.3f));
    EXPECT_TRUE(run_until([&] { return hero->是否站在地上 && !hero->是否在跳跃中; }, 2));
    if (charging) {
      EXPECT_TRUE(hero->是否蓄力状态);
      release_control("J");
    }
    settle();
    run(1);
  }
}

TEST_F(HeroMovement, DropsThroughOnePlatformAndLandsCrouched) {
  hero->set_position(kOnPlatform);
  press_control("S");
  run(0.2f);
  press("Space");
  run(1);
  // S stays down all the while, yet she stops at the next platform: one press drops her through
  // one platform only.
  EXPECT_NEAR(hero->position().y, kLowerPlatform, 0.05f);
  EXPECT_EQ(clip(), "蹲下");
}

TEST_F(HeroMovement, StandsTallHoweverTheCrouchEnds) {
  const Vec2 standing = hero->人物碰撞体->size;
  press_control("S");
  run(0.1f);
  EXPECT_LT(hero->人物碰撞体->size.y, 1);
  // S is still held, so here it is walking that ends the crouch; in the second half it is S let go
  // in mid-fall.
  press_control("D");
  run(0.1f);
  EXPECT_EQ(hero->人物碰撞体->size, standing);
  release_control("D");

  hero->set_position(kOnPlatform);
  run(0.2f);
  press("Space");
  ASSERT_TRUE(run_until([&] { return hero->是否在跳跃中; }));
  release_control("S");
  run(0.05f);
  EXPECT_EQ(hero->人物碰撞体->size, standing);
}

TEST_F(HeroMovement, StandsStillOnALedgeForAsLongAsAFootIsOverIt) {
  // Each ledge is its corner and the direction that leads off it. From the corner at x = 8 she
  // must stand at 8.05 and 8.18, and fall at 8.235.
  const std::pair<Vec2, float> ledges[] = {{{8, kOnPlatform.y}, 1}, {{kWall, 8}, -1}};
  for (const auto& [edge, outwards] : ledges) {
    for (const float beyond : {0.05f, 0.18f}) {
      hero->set_position(edge + kRight * outwards * beyond);
      run(0.3f);
      const Vec2 place = hero->position();
      run(2);
      EXPECT_LT(distance(hero->position(), place), 0.01f) << edge.x << " " << beyond;
      EXPECT_NEAR(place.y, edge.y, 0.1f);
      EXPECT_EQ(clip(), "idle");
    }
    hero->set_position(edge + kRight * outwards * 0.235f);
    run(1.5f);
    EXPECT_NEAR(height(), 0, 0.05f) << "she hangs on no corner";
  }
}

TEST_F(HeroMovement, APageThatOpensInMidStrideLeavesHerStanding) {
  for (const bool page_stops_her : {false, true}) {
    press_control("A");
    run(0.2f);
    UI界面::是否打开UI界面 = true;
    // The key comes up while the page is open, whether or not the page also stopped her; once it
    // closes she must not run on as if the key were still down.
    if (page_stops_her) hero->角色停止移动();
    const float from = x();
    release_control("A");
    run(1);
    UI界面::是否打开UI界面 = false;
    run(0.1f);
    EXPECT_NEAR(x(), from, 0.5f);
    EXPECT_EQ(clip(), "idle");
  }
}

TEST_F(HeroMovement, HoldsAWallJumpsUpItAndDashesAway) {
  hero->set_position({kWall - 1, kFloor});
  press_control("D");
  for (const float above : {2.0f, 4.0f}) {
    press("Space");
    // Waits until she has stopped rising, so that the half second after it tests the hold and not
    // the jump. The second jump starts from the wall, which is how she gets above 4.
    ASSERT_TRUE(run_until([&] { return clip() == "抓墙" && velocity().y <= 0; }));
    run(0.5f);
    EXPECT_GT(height(), above);
  }
  press("K");
  run(0.1f);
  EXPECT_FALSE(hero->是否面向右());
  EXPECT_LT(x(), kWall - 1.5f);
}

// The wall holds her only while she pushes into it in the air: a jump that brushes it, or a push on the ground, slides
// past, and letting the key go lets her drop.
TEST_F(HeroMovement, HoldsAWallOnlyWhileSheLeansIntoItInTheAir) {
  hero->set_position({kWall - 1, kFloor});
  // A tap turns her to face the wall, so the jump without a push fails to hold for want of the
  // push, not for facing away.
  press("D");
  ASSERT_TRUE(hero->是否面向右());
  const auto never_holds = [&](float seconds) { return !run_until([&] { return clip() == "抓墙"; }, seconds); };

  press_control("D");
  EXPECT_TRUE(never_holds(0.5f)) << "on the ground";
  release_control("D");

  press("Space");
  EXPECT_TRUE(never_holds(1.5f)) << "in the air, not pushing";
  EXPECT_TRUE(hero->是否站在地上);

  press_control("D");
  press("Space");
  ASSERT_TRUE(run_until([&] { return clip() == "抓墙"; }));
  release_control("D");
  run_frames(2);
  EXPECT_NE(clip(), "抓墙");
  settle();
  EXPECT_LT(height(), 0.1f);
}

TEST_F(HeroMovement, IgnoresKeysUnderAPageAndForgetsAnAttackReleasedThere) {
  press_control("J");
  run(0.4f);
  const Vec2 from = hero->position();
  UI界面::是否打开UI界面 = true;
  release_control("J");
  for (const char* key : {"Space", "K", "J", "D"}) {
    press(key);
    run(0.1f);
    EXPECT_LT(distance(hero->position(), from), 0.02f) << key;
    EXPECT_FALSE(hero->是否攻击状态) << key;
  }
  UI界面::是否打开UI界面 = false;
  // The release was made under the page, so without care the hold would go on and become a charge
  // in this time.
  run(1.5f);
  EXPECT_FALSE(hero->是否蓄力状态);

  // The same release once the charge is complete: it must not loose the attack either.
  press_control("J");
  ASSERT_TRUE(run_until([&] { return hero->是否蓄力状态; }));
  UI界面::是否打开UI界面 = true;
  release_control("J");
  run_frames(1);
  EXPECT_FALSE(hero->是否攻击状态);
}

}  // namespace
}  // namespace ink
