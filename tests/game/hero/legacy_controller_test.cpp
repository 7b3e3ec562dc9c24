// The small controllers of the test objects: the older one, on the stats, and the test rig.
#include "game/hero/legacy_controller.h"

#include "controller_test.h"
#include "game/pages/page_manager.h"

namespace ink {
namespace {

// Replaces the base fixture's hero with a 简易角色控制 spawned from a template, which the tests drive
// with the same keys. The hero is destroyed first, so what the keys do is seen on the rig alone.
class LegacyController : public ControllerTest {
 protected:
  LegacyController() { hero->object().destroy(); }

  简易角色控制& arrive(std::string_view which, Vec2 at = kMiddle) {
    简易角色控制& rig = *spawn(Template::named(which), at)->get<简易角色控制>();
    // A new rig starts with its control stopped; keys pressed before that clears would tell
    // nothing about how it moves or attacks.
    EXPECT_TRUE(run_until([&] { return !rig.是否停止角色控制; }, 2)) << "generate_over";
    run(0.2f);
    return rig;
  }

  static std::string clip_of(const 简易角色控制& rig) { return rig.skeletonAnimation->current(); }

  /// Presses attack and gives the clip that it played.
  std::string strike(简易角色控制& rig) {
    press("J");
    return clip_of(rig);
  }

  void end_attack(简易角色控制& rig) {
    EXPECT_TRUE(run_until([&] { return !rig.是否攻击状态; }, 2));
  }
};

// 300 by the step of 0.02 s is 6 units a second. The older controller goes at the stats' speed, and a page holds it.
TEST_F(LegacyController, EachMovesAtItsSpeedAndOnlyTheOlderOneStopsForAPage) {
  const struct {
    const char* which;
    bool page_open;
    float per_second;
  } cases[] = {
      {"女主_测试记录", false, 6},
      {"女主_测试记录", true, 6},
      {"女主_旧版操作", false, 0},
      {"女主_旧版操作", true, 0},
  };
  for (const auto& [which, page_open, expected] : cases) {
    简易角色控制& rig = arrive(which);
    float speed = expected;
    // The 0 in the table's last two rows stands in until here: a rig with stats is expected at its
    // own speed times the 0.02 s step, or at rest while a page is open.
    if (const auto stats = rig.get<角色_基础属性>()) speed = page_open ? 0 : stats->属性_当前移动速度 * 0.02f;
    if (page_open) UI界面::制作人员页面显示();
    press_control("D");
    run(0.2f);
    // Measured after 0.2 s of running and over exactly 1 s, so the distance is the speed in units
    // a second.
    const float from = rig.position().x;
    run(1);
    EXPECT_NEAR(rig.position().x - from, speed, 0.15f) << which << (page_open ? " with a page" : "");
    release_control("D");
    if (page_open) UI界面::制作人员页面隐藏();
    rig.object().destroy();
    run_frames(2);
  }
}

TEST_F(LegacyController, TheGroundComboHasTwoStepsTheAirComboThreeAndAnAttackOutOfADashIsTheDashs) {
  简易角色控制& rig = arrive("女主_测试记录");
  for (const char* expected : {"attack_1", "attack_2", "attack_1"}) {
    EXPECT_EQ(strike(rig), expected);
    end_attack(rig);
  }

  press("Space");
  run(0.15f);
  for (const char* expected : {"attack_1", "attack_2", "attack_3"}) {
    EXPECT_EQ(strike(rig), expected);
    end_attack(rig);
  }
  EXPECT_TRUE(run_until([&] { return rig.是否站在地上; }, 3));
  run(0.7f);

  // Whatever step the combo is at.
  strike(rig);
  end_attack(rig);
  press("K");
  ASSERT_TRUE(run_until([&] { return rig.是否冲刺中; }, 1));
  // Waits for the dash to begin and then to end, so J comes just after it; pressed there, it must
  // give attack_sprint and not a combo step.
  ASSERT_TRUE(run_until([&] { return !rig.是否冲刺中; }, 1));
  EXPECT_EQ(strike(rig), "attack_sprint");
}

TEST_F(LegacyController, ADashPressedLateInAnAttackRunsAsItEnds) {
  简易角色控制& rig = arrive("女主_测试记录");
  strike(rig);
  // The flag marks the late part of the attack in which a dash is remembered. K must not cut the
  // attack short, but has to start the sprint clip within 0.2 s of its end.
  ASSERT_TRUE(run_until([&] { return rig.是否预加载冲刺; }, 1));
  press("K");
  EXPECT_FALSE(rig.是否冲刺中) << "not in mid-attack";
  end_attack(rig);
  EXPECT_TRUE(run_until([&] { return clip_of(rig) == "sprint"; }, 0.2f));
}

TEST_F(LegacyController, ThereIsOneJumpUntilTheGroundOrAPlatformGivesItBack) {
  for (const Vec2& at : {kMiddle, kOnPlatform}) {
    简易角色控制& rig = arrive("女主_测试记录", at);
    press("Space");
    run(0.05f);
    const float rising = rig.刚体->velocity.y;
    EXPECT_GT(rising, 0);
    press("Space");
    run_frames(1);
    // One frame of gravity alone lowers the upward speed; a second jump would have raised it
    // again.
    EXPECT_LT(rig.刚体->velocity.y, rising) << "no second jump";
    EXPECT_TRUE(run_until([&] { return rig.是否站在地上 && !rig.是否在跳跃中; }, 3));
    EXPECT_EQ(rig.跳跃序号, 0);
    EXPECT_EQ(rig.是否站在可跳穿平台, at == kOnPlatform);
    rig.object().destroy();
    run_frames(2);
  }
}

}  // namespace
}  // namespace ink
