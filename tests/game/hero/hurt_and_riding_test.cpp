/*
 * Puts the hero through wounds, knock-ups, death, healing and riding, then checks that control,
 * clips and flags end as they should; a last test covers her display. The three suites share one
 * fixture, ControllerTest, under different names. A test acts through keys or by calling hero and
 * stats directly, lets simulated time pass with run, run_until or settle, and then reads the
 * state, so many checks depend on how much time went by before them.
 */
#include "controller_test.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_hit_box.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/world/claw_machine.h"

namespace ink {
namespace {

using HeroHurt = ControllerTest;
using HeroRiding = ControllerTest;
using HeroDisplay = ControllerTest;

TEST_F(HeroHurt, FlinchesBrieflyButNotInMidAttack) {
  hero->播放受伤动画(false, false);
  EXPECT_EQ(clip(), "injured");
  EXPECT_TRUE(hero->是否停止角色控制);
  EXPECT_TRUE(run_until([&] { return !hero->是否停止角色控制; }, 1));

  press("J");
  hero->播放受伤动画(true, false);
  EXPECT_EQ(clip(), "attack/attack_1");
}

TEST_F(HeroHurt, KnockUpEndsOnAnyLanding) {
  hero->播放受伤动画(true, false);
  EXPECT_GT(settle(), 2);
  EXPECT_FALSE(hero->是否播放击飞动画);

  // Under a ceiling this low she never leaves the ground.
  make("{at: [20, 3.06], layer: 地面, BoxCollider: {size: [4, 1]}}");
  hero->播放受伤动画(true, false);
  EXPECT_TRUE(run_until([&] { return clip() == "fly_4"; }, 1));
  settle();
  EXPECT_FALSE(hero->是否播放击飞动画);
}

TEST_F(HeroHurt, DialogueThatCutsAHurtShortGivesControlBack) {
  for (const char* cut : {"injured", "fly_1", "fly_4"}) {
    // The clip's first letter picks the kind of hurt: both fly clips need a knock-up, injured a
    // plain flinch. The flags are checked before settle, so control has to come back at once, not
    // on landing.
    hero->播放受伤动画(cut[0] == 'f', false);
    ASSERT_TRUE(run_until([&] { return clip() == cut; })) << cut;
    hero->角色停止移动并切换回闲置();
    EXPECT_FALSE(hero->是否停止角色控制 || hero->是否播放击飞动画 || hero->是否播放受伤动画) << cut;
    settle();
  }
}

TEST_F(HeroHurt, KnockUpSurvivesATimedStopEndingAndABounce) {
  stats->角色短暂停止操作(0.1f);
  hero->播放受伤动画(true, false);
  // The timed stop of 0.1 s runs out within these 0.3 s, while she is still knocked up. If its end
  // gave control back, the J below would start an attack.
  run(0.3f);
  press("J");
  EXPECT_FALSE(hero->是否攻击状态);
  hero->击中跳跃(1);
  EXPECT_LT(settle(), 5.5f);
  run(0.5f);
  EXPECT_FALSE(hero->是否播放击飞动画);
}

TEST_F(HeroHurt, KilledInAnAirAttackSheFallsAndStaysDown) {
  press("Space");
  rise_to_apex();
  press("J");
  stats->角色受伤({.传入敌人攻击力 = 9999});
  run(2);
  // This call gives a merely hurt hero her control back; a dead one must keep the death clip and
  // stay stopped.
  hero->角色停止移动并切换回闲置();
  EXPECT_NEAR(height(), 0, 0.05f);
  EXPECT_EQ(clip(), "死亡闲置");
  EXPECT_TRUE(hero->是否停止角色控制);
}

TEST_F(HeroHurt, NoMuddleOfKeysHitsAndPagesLeavesHerStuck) {
  const std::vector<const char*> keys{"A", "D", "W", "S", "Space", "J", "J", "K"};
  const std::vector<std::function<void()>> mishaps{
      [&] { stats->角色受伤({.传入敌人攻击力 = 1}); },
      [&] { stats->角色受伤({.传入是否击飞 = true, .传入敌人攻击力 = 1}); },
      [&] { hero->击中跳跃(1); },
      [&] { hero->角色停止移动(); },
      [&] { hero->角色停止移动并切换回闲置(); },
      [&] { stats->角色短暂停止操作(0.3f); },
      [&] { UI界面::是否打开UI界面 = !UI界面::是否打开UI界面; },
  };
  for (int round = 0; round < 100 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    hero->set_position({dice().chance(0.5f) ? kWall - 2 : kOnPlatform.x + 2, kFloor});
    // Refilled each round, so that hits from many rounds cannot add up to a death, which would
    // leave her down for good.
    stats->属性_当前生命值 = 100;
    for (int i = 0; i < 20; ++i) {
      const char* key = dice().pick(keys);
      dice().chance(0.5f) ? void(press_control(key)) : void(release_control(key));
      if (dice().chance(0.25f)) dice().pick(mishaps)();
      run_frames(dice().chance(0.05f) ? 45 : dice().whole(1, 5));
    }
    for (const char* key : keys) release_control(key);
    run_frames(1);
    // A mishap toggles this flag, so an odd number of them leaves it set. With the keys released
    // too, no input or page holds her during the 3.5 s she has to recover.
    UI界面::是否打开UI界面 = false;
    run(3.5f);

    // Off the end of the training ground.
    if (height() < -1) continue;
    EXPECT_EQ(clip(), "idle");
    EXPECT_TRUE(hero->是否站在地上);
    EXPECT_NEAR(velocity().x, 0, 0.01f);
    EXPECT_GT(hero->刚体->gravity_scale, 1);
    EXPECT_EQ(hero->object().layer(), Layer::named(图层::角色));
    EXPECT_FALSE(hero->是否停止角色控制 || hero->是否攻击状态 || hero->是否冲刺冷却);
    EXPECT_FALSE(stats->是否无敌状态 || stats->是否弹反状态 || hero->角色攻击碰撞脚本->object().active());
  }
}

TEST_F(HeroHurt, PotionHealsInSipsUpToItsTotalOrFullHealth) {
  const int potions = stats->属性_当前血瓶;
  const float full = stats->属性_当前生命值;
  press("H");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_生命值已满"));

  // Sips of 10 against a total of 25: the third sip passes the total and is not cut, so 30 comes
  // back and the 35 missing become 5. The second press falls while the first potion is still at
  // work and must not use up another.
  stats->属性_当前生命回复 = 10;
  stats->当前血瓶回复生命值 = 25;
  stats->属性_当前生命值 = full - 35;
  for (int i = 0; i < 2; ++i) {
    run_frames(1);
    press("H");
  }
  EXPECT_EQ(stats->属性_当前血瓶, potions - 1);
  EXPECT_EQ(stats->属性_当前生命值, full - 35);
  run(3);
  EXPECT_EQ(stats->属性_当前生命值, full - 5);

  // Only 5 is missing now, less than one sip, so health must stop at full and the healing end
  // early.
  press("H");
  run(1);
  EXPECT_EQ(stats->属性_当前生命值, full);
  EXPECT_FALSE(hero->是否血瓶回复生命值中);
}

TEST_F(HeroHurt, StuckInAWallStopsTheGame) {
  make("{at: [20, 1.5], layer: 地面, BoxCollider: {trigger: true}}");
  run(3);
  // A moment outside restarts the count: 3 s before it and 4.5 s after do not stop the game,
  // though together they exceed the 5.5 s in one stretch that do.
  hero->set_position({25, kFloor});
  run(0.1f);
  hero->set_position(kMiddle);
  run(4.5f);
  EXPECT_EQ(time_scale(), 1);
  run(1);
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(UI界面::页面是否显示(页面::检测卡墙重启页面));
}

TEST_F(HeroRiding, ABeastThatPressesHerIntoALedgeLeavesHerUnstuckUntilSheGetsOffThere) {
  Object& beast = make(
      R"({at: [22, 1], Skeleton: {}, Body: {type: kinematic}, 坐骑_控制: {角色绑定位置: 鞍},
      坐骑通用: {}, children: {坐骑触发器: {BoxCollider: {trigger: true}}, 鞍: {at: [0, 1]}}})");
  run_frames(2);
  beast.get<坐骑_控制>()->HandleAnimationEvent("出场结束");
  hero->set_position({22, 3});
  ASSERT_TRUE(run_until([&] { return hero->当前控制 == 控制对象::坐骑; }));
  // The box spans y 1.5 to 3.5 and so covers the saddle at (22, 2). The 6 s that follow are longer
  // than it takes to stop the game when she is on foot.
  make("{at: [22, 2.5], layer: 地面, BoxCollider: {trigger: true, size: [3, 2]}}");
  run(6);
  EXPECT_EQ(time_scale(), 1);
  EXPECT_FALSE(UI界面::页面是否显示(页面::检测卡墙重启页面));

  // Left inside it, she is.
  hero->切换角色控制(hero->position(), true);
  // A trigger does not hold her up; without gravity she stays inside it instead of falling out.
  hero->刚体->gravity_scale = 0;
  run(5.5f);
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(UI界面::页面是否显示(页面::检测卡墙重启页面));
}

TEST_F(HeroRiding, MountsByDroppingOnAndHopsOff) {
  Object& beast = make(
      R"({at: [22, 1], Skeleton: {}, Body: {type: kinematic}, 坐骑_控制: {角色绑定位置: 鞍, 角色做出动画名称: 坐下},
      坐骑通用: {}, children: {坐骑触发器: {BoxCollider: {trigger: true}}, 鞍: {at: [0, 1]}}})");
  run_frames(2);
  beast.get<坐骑_控制>()->HandleAnimationEvent("出场结束");
  press_control("D");
  ASSERT_TRUE(run_until([&] { return x() > 21.8f; }));
  release_control("D");
  EXPECT_FALSE(hero->当前控制 == 控制对象::坐骑);

  press("Space");
  ASSERT_TRUE(run_until([&] { return hero->当前控制 == 控制对象::坐骑; }));
  beast.translate({3, 0});
  run(0.2f);
  // The saddle sits 1 above the beast, so moving the beast from (22, 1) by 3 to the right must
  // carry her to (25, 2).
  EXPECT_EQ(hero->position(), Vec2(25, 2));
  EXPECT_EQ(clip(), "坐骑/坐下");
  // A hazard that bounces whoever touches it leaves her in the saddle: bounced there, she would rise for ever.
  hero->击中跳跃(1);
  run(1);
  EXPECT_EQ(hero->position(), Vec2(25, 2));

  hero->切换角色控制({}, false);
  EXPECT_GT(settle(), 3);
  EXPECT_FALSE(hero->当前控制 == 控制对象::坐骑 || hero->object().parent());
}

TEST_F(HeroRiding, TreasureMachineHoldsHerUntilItLetsGo) {
  Object& machine = make("{at: [22, 2]}");
  machine.add<宝藏猎人机器>().角色绑定位置 = machine;
  hero->切换宝藏猎人机器控制(machine);
  for (const char* key : {"Space", "K", "J", "D"}) {
    press(key);
    run(0.1f);
    EXPECT_EQ(hero->position(), Vec2(22, 2)) << key;
    EXPECT_EQ(clip(), "坐骑/坐下") << key;
  }
  hero->宝藏猎人机器切换到角色控制();
  settle();
  EXPECT_NEAR(height(), 0, 0.05f);
}

TEST_F(HeroDisplay, ShowsForAWhileAndNeverMirrored) {
  角色通用& display = *hero->角色通用脚本;
  hero->翻转方向(false);
  EXPECT_GT(display.canvas尺寸->scale().x, 0);

  display.刷新角色当前能量显示(2);
  display.怒气值显示(49, 100);
  display.角色对话("你好");
  // The list counts from 0: with energy 2, entry 1 is the last one lit.
  EXPECT_TRUE(display.当前能量列表[1]->active() && !display.当前能量列表[2]->active());
  EXPECT_EQ(display.当前怒气值->color, kWhite);
  run(3);
  EXPECT_TRUE(display.对话->active() && !display.能量->active());
  display.怒气值显示但不启用隐藏计时器(50, 100);
  // 49 of 100 left the colour white and 50 changes it, so the turn comes at half.
  EXPECT_NE(display.当前怒气值->color, kWhite);
  run(2.1f);
  EXPECT_FALSE(display.对话->active() || display.怒气值->active());
}

}  // namespace
}  // namespace ink
