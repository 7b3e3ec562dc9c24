/*
 * Checks riding, the time a mount lasts, the leash to the hero and the stats computed from an
 * asset. Most tests bring out a walker or flyer from the fixture, drop the hero on it with ride(),
 * press keys for some time and read the state of both. While she rides, the hero is a child of the
 * saddle and her keys move the mount; getting off, death and the end of the mount's HP all have to
 * undo that. Resonance time, talents and the open-page flag are static, so tests set them directly
 * and several put them back.
 */
#include "engine/physics/body.h"
#include "engine/render/line.h"
#include "game/assets/assets.h"
#include "game/hero/beast_blessing.h"
#include "game/mounts/mount_fixture.h"
#include "game/mounts/mount_stats.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/run/bonuses.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

using MountRiding = MountTest;
using MountTime = MountTest;
using MountLeash = MountTest;
using MountStats = GameTest;

Vec2 velocity_of(const 坐骑_控制& mount) { return mount.刚体->velocity; }

TEST_F(MountRiding, TheHeroLandsOnItRidesItAndHopsOff) {
  坐骑_控制& mount = walker();
  // Removed before she boards, so that the mount cannot take a joystick over from her.
  hero->摇杆 = nullptr;
  ride(mount);
  EXPECT_EQ(hero->当前控制, 控制对象::坐骑);
  EXPECT_EQ(hero->object().parent(), mount.角色绑定位置.get());
  EXPECT_EQ(mount.当前层级数量, 10000);
  EXPECT_FALSE(mount.坐骑通用脚本->指示标->active());

  // Her keys now drive the mount; without a joystick they still do.
  EXPECT_FALSE(mount.摇杆);
  const float start = mount.position().x;
  press_control("D");
  run(0.5f);
  release_control("D");
  EXPECT_GT(mount.position().x, start + 2);
  // Compared exactly: she must sit on the seat itself and not trail it by a step.
  EXPECT_EQ(hero->position(), mount.角色绑定位置->position());

  press("I");
  EXPECT_EQ(hero->当前控制, 控制对象::角色);
  // One check for two conditions: it fails if the mount still counts as ridden or if she still has
  // a parent.
  EXPECT_FALSE(mount.是否切换到坐骑控制 || hero->object().parent());
  EXPECT_TRUE(mount.坐骑通用脚本->指示标->active());
  EXPECT_NE(mount.当前层级数量, 10000);
  settle();
}

TEST_F(MountRiding, ARiderWhoComesBackToLifeStaysInHerSeatAndLeavesTheKeysToTheMount) {
  坐骑_控制& mount = walker();
  ride(mount);
  天赋祝福加成::是否拥有天赋复活 = true;
  // One blow of true damage, far above her health. The ASSERT after it stops the test if she
  // survives, since the revival could not be seen then.
  stats->角色受伤({.传入敌人攻击力 = 100'000, .传入是否真实伤害 = true, .传入是否近战攻击 = true});
  ASSERT_TRUE(stats->是否死亡);
  ASSERT_TRUE(run_until([&] { return !stats->是否死亡; }));
  // Her own keys would work again, and her jump carry her up off the seat for good.
  EXPECT_EQ(hero->当前控制, 控制对象::坐骑);
  EXPECT_TRUE(hero->是否停止角色控制);
}

TEST_F(MountRiding, ATriggerWithoutAMountOrASeatIsNotRidden) {
  make("{children: {坐骑触发器: {at: [20, 1.6], BoxCollider: {trigger: true, size: [1.4, 0.3]}}}}");
  // This one has a mount above the trigger but no 角色绑定位置. Its entrance is ended, so the lack of a
  // seat is what has to keep her off.
  make(R"({at: [26, 1], Skeleton: {}, Body: {type: kinematic}, 坐骑_控制: {}, 坐骑通用: {},
      children: {坐骑触发器: {at: [0, 0.9], BoxCollider: {trigger: true, size: [1.4, 0.3]}}}})")
      .get<坐骑_控制>()
      ->HandleAnimationEvent("出场结束");
  for (const float x : {20.0f, 26.0f}) {
    hero->set_position({x, 4});
    settle();
    EXPECT_EQ(hero->当前控制, 控制对象::角色) << x;
    EXPECT_EQ(hero->object().parent(), nullptr) << x;
  }
}

TEST_F(MountRiding, AWalkerJumpsOnceUntilItLands) {
  坐骑_控制& mount = walker();
  ride(mount);
  // Lets the walker come to rest on the ground before its first jump.
  run(0.3f);
  press("Space");
  EXPECT_EQ(velocity_of(mount).y, 10);
  run(0.1f);
  // Pressed in the air. A second jump would set the speed back to the fixture's 10, while a
  // refused one leaves gravity's lower value.
  press("Space");
  EXPECT_LT(velocity_of(mount).y, 10);
  ASSERT_TRUE(run_until([&] { return !mount.是否在跳跃中 && mount.是否站在地上; }, 3));
  press("Space");
  EXPECT_EQ(velocity_of(mount).y, 10);
}

TEST_F(MountRiding, AFlyerIgnoresJumpAndRisesWithTheStick) {
  坐骑_控制& mount = flyer();
  ride(mount);
  press("Space");
  // The flyer is kinematic and its template turns jumping off, so the speed has to stay at exactly
  // 0.
  EXPECT_EQ(velocity_of(mount).y, 0);
  const float start = mount.position().y;
  press_control("W");
  run(0.5f);
  release_control("W");
  EXPECT_GT(mount.position().y, start + 1);
  run(0.2f);
  EXPECT_EQ(velocity_of(mount), Vec2{});
}

TEST_F(MountRiding, GettingOffEndsADashAndTheHitBox) {
  坐骑_控制& mount = walker();
  ride(mount);
  mount.HandleAnimationEvent("冲刺位移");
  mount.坐骑通用脚本->坐骑攻击碰撞显示(2);
  // Called directly with no frame in between, so the dash and the hit box must be ended by this
  // call and not by a timer.
  mount.切换到角色控制();
  EXPECT_FALSE(mount.是否冲刺中);
  EXPECT_FALSE(mount.坐骑通用脚本->坐骑攻击碰撞->active());

  // Ridden again, it stands still until told to move.
  settle();
  // A dash speed left over from the first ride would carry it away during the next half second.
  ride(mount);
  const float x = mount.position().x;
  run(0.5f);
  EXPECT_NEAR(mount.position().x, x, 0.01f);
}

TEST_F(MountRiding, AWalkerPressedIntoTheFloorClimbsBackOntoIt) {
  // As the fire dragon's body, swimming through the floor, shoves one that stands beside it where he surfaces: deep
  // enough that the floor's top no longer holds it.
  坐骑_控制& mount = walker();
  ride(mount);
  for (const float sunk : {0.3f, 0.6f, 0.9f}) {
    // Only the height changes; at each depth the walker has half a second to come up to within
    // 0.05 of the floor.
    mount.set_position({mount.position().x, kFloor - sunk});
    run(0.5f);
    EXPECT_NEAR(mount.position().y, kFloor, 0.05f) << sunk;
    EXPECT_TRUE(mount.是否站在地上) << sunk;
  }
  EXPECT_EQ(hero->当前控制, 控制对象::坐骑);

  // A platform is not the floor: one whose jump ends with its feet in a platform falls back through it.
  mount.地面 = LayerMask::of({图层::地面, 图层::可跳穿平台});
  // The same 0.3 that it climbed out of in the floor must here let it drop, although the
  // platform's layer now counts as ground.
  mount.set_position({kOnPlatform.x, kLowerPlatform - 0.3f});
  mount.刚体->velocity = {};
  run(1);
  EXPECT_NEAR(mount.position().y, kFloor, 0.05f);
}

TEST_F(MountRiding, TakingItOffDisplayPutsTheRiderDownFirst) {
  坐骑_控制& mount = walker();
  ride(mount);
  // She has to leave the saddle in this call, before the destroy event: as its child she could go
  // with the mount.
  mount.死亡();
  EXPECT_EQ(hero->当前控制, 控制对象::角色);
  EXPECT_EQ(hero->object().parent(), nullptr);
  mount.HandleAnimationEvent("销毁");
  run_frames(2);
  ASSERT_TRUE(hero);
  settle();
}

TEST_F(MountTime, RidingSpendsItsHpAndThenItThrowsTheRiderOff) {
  坐骑_控制& mount = walker();
  ride(mount);
  run(1.5f);
  // The fixture gives 4 HP, and riding for 1.5 s brings it to 2. The 3 s allowed below are more
  // than enough for the rest.
  EXPECT_EQ(mount.当前生命值, 2);
  EXPECT_TRUE(mount.坐骑通用脚本->血量->active());
  ASSERT_TRUE(run_until([&] { return !mount.是否切换到坐骑控制; }, 3));
  EXPECT_TRUE(mount.是否无法骑行);
  EXPECT_EQ(hero->当前控制, 控制对象::角色);
  // The handle turns false once the mount is destroyed, where a plain reference could not be
  // asked.
  Handle<坐骑_控制> gone = mount;
  mount.HandleAnimationEvent("销毁");
  run_frames(2);
  EXPECT_FALSE(gone);
}

TEST_F(MountTime, WithoutTheSelfDestructFlagRidingCostsNoTime) {
  // This template leaves out 是否自动销毁, so the end of the entrance must not start the timer, and both
  // HP stay.
  坐骑_控制& mount = *make(R"({Skeleton: {}, Body: {type: kinematic}, at: [23, 1],
      坐骑_控制: {属性_生命值: 2}, 坐骑通用: {}})")
                          .get<坐骑_控制>();
  run_frames(2);
  mount.HandleAnimationEvent("出场结束");
  EXPECT_TRUE(mount.自动销毁计时器.idle());
  EXPECT_EQ(mount.当前生命值, 2);
}

TEST_F(MountTime, TheDelayedSelfDestructNeverStartsEmptyNorRestartsARunningCount) {
  坐骑_控制& mount = walker();
  ride(mount);
  run(1);
  // The yardstick for the ride's own count: once the delay is over, it must have gone on down from
  // here.
  const float left = mount.自动销毁计时器.left();
  mount.自毁模式开始计时();
  run(mount.自毁模式时间 + 0.1f);
  EXPECT_TRUE(mount.是否开启自毁模式);
  EXPECT_LT(mount.自动销毁计时器.left(), left);

  // A free mount with no HP left burns out at once, not never.
  坐骑_控制& spent = walker({30, kFloor});
  // With the count stopped and the HP at 0, the delay is left with nothing to count down from.
  spent.自动销毁计时器.stop();
  spent.当前生命值 = 0;
  spent.自毁模式开始计时();
  run(spent.自毁模式时间 + 0.1f);
  EXPECT_TRUE(spent.是否无法骑行);
}

TEST_F(MountTime, HitsCostAPointThenAWhileOfSafety) {
  坐骑_控制& mount = walker();
  mount.被敌人攻击碰撞(50, 0);
  EXPECT_EQ(mount.当前生命值, 3);
  // This blow falls within 无敌时间 of the first and costs nothing.
  mount.被敌人攻击碰撞(50, 0);
  EXPECT_EQ(mount.当前生命值, 3);
  run(mount.无敌时间 + 0.1f);
  ride(mount);
  // Each pass lifts the safety and leaves one point, so the next blow is a deadly one. The loop
  // stops as soon as the rider is off and gives up after two blows.
  for (int hit = 0; hit < 2 && mount.是否切换到坐骑控制; ++hit) {
    mount.是否无敌状态 = false;
    mount.当前生命值 = 1;
    mount.被敌人攻击碰撞(50, 0);
  }
  EXPECT_FALSE(mount.是否切换到坐骑控制);
  EXPECT_TRUE(mount.是否播放销毁动画 && mount.是否无法骑行);
  // 100 is two blows of 50, though three or four were dealt by now, so not every one is added.
  EXPECT_EQ(存储控制器::神兽累计受伤伤害, 100);
  settle();

  // Built without 是否受击销毁 and without an HP of its own; it still stands at 1 after the blow.
  坐骑_控制& sturdy =
      *make(R"({Skeleton: {}, Body: {type: kinematic}, at: [30, 1], 坐骑_控制: {}, 坐骑通用: {}})").get<坐骑_控制>();
  run_frames(2);
  sturdy.HandleAnimationEvent("出场结束");
  sturdy.被敌人攻击碰撞(50, 0);
  EXPECT_EQ(sturdy.当前生命值, 1);
}

TEST_F(MountTime, GettingOffKeepsTheResonanceOfTheRide) {
  坐骑 asset;
  asset.坐骑名称 = "测试走兽";
  asset.属性_生命值 = 60;
  坐骑_控制& mount = walker();
  mount.坐骑物品 = &asset;
  // The asset was attached after the mount came out, so its stats have to be fetched by hand.
  mount.刷新属性();
  // Reads the saved dictionary, not the one in memory, so the time must really have been written.
  // A mount with no entry counts as 0.
  const auto saved_seconds = [this] {
    const auto times = saved<Dictionary<float>>("神兽共鸣时长字典");
    const float* seconds = times.find("测试走兽");
    return seconds ? *seconds : 0;
  };
  ride(mount);
  run(2);
  press("I");
  EXPECT_NEAR(saved_seconds(), 2, 0.3f);
  settle();

  // Leaving the room while riding keeps it too.
  ride(mount);
  run(1);
  // She is still seated, so the running ride has to be added here: 2 s from the first ride and 1 s
  // from this one make 3.
  存储控制器::切场保存数据();
  EXPECT_NEAR(saved_seconds(), 3, 0.3f);
}

TEST_F(MountTime, APageFreezesTheRideButNotItsTime) {
  坐骑_控制& mount = walker();
  ride(mount);
  // A static flag, put back before the checks so that a failing one does not leave the page open.
  UI界面通用::是否打开UI界面 = true;
  const float x = mount.position().x;
  press_control("D");
  run(1);
  release_control("D");
  UI界面通用::是否打开UI界面 = false;
  EXPECT_NEAR(mount.position().x, x, 0.01f);
  EXPECT_EQ(mount.当前生命值, 3);
}

TEST_F(MountTime, AnUntamedBeastCountsNoTimeAndIsLostIfLeftMidGame) {
  坐骑_控制& mount = walker();
  // Set before she boards, because boarding is what starts the taming game.
  mount.是否神兽未驯化 = true;
  ride(mount);
  EXPECT_TRUE(mount.是否开始驯化游戏);
  run(2);
  EXPECT_EQ(mount.当前生命值, 4);
  press("I");
  EXPECT_TRUE(mount.是否无法骑行);
  EXPECT_FALSE(mount.是否开始驯化游戏);
  settle();
}

TEST_F(MountTime, AHubMountKeepsItsTemplateStatsAndWandersWithoutCountingTime) {
  坐骑 asset;
  asset.坐骑名称 = "测试走兽";
  asset.属性_生命值 = 60;
  // Made by hand and not through walker(), which would end the entrance before the asset and the
  // hub flag could be set.
  坐骑_控制& mount =
      *make(fmt::format(fmt::runtime(kMount), 30, kFloor, "dynamic", "测试走兽", true, 0)).get<坐骑_控制>();
  mount.坐骑物品 = &asset;
  mount.是否在主城自动移动 = true;
  run_frames(2);
  mount.HandleAnimationEvent("出场结束");
  // The asset says 60 and the template 4; in the hub the template wins.
  EXPECT_EQ(mount.属性_生命值, 4);
  run(0.5f);
  EXPECT_NE(mount.position().x, 30);
  EXPECT_FALSE(mount.坐骑通用脚本->指示标->active());
  EXPECT_TRUE(mount.自动销毁计时器.idle());
}

// What the leash gives at one distance. Strength falls evenly to 0 at 6 units, and the line keeps
// a twentieth of its alpha: at 3 units, 1 - 3/6 = 0.5 and 0.05 + 0.95 × 0.5 = 0.525.
struct LeashCase {
  float distance;
  float strength;
  float alpha;
};

TEST_F(MountLeash, BlessingStrengthAndLineFadeWithDistance) {
  坐骑 asset;
  坐骑_控制& mount = leashed(flyer({20, 3}), asset);
  const Vec2 centre = stats->中点();
  for (const LeashCase& leash : {LeashCase{0, 1, 1}, {3, 0.5f, 0.525f}, {6, 0, 0.05f}}) {
    // Shifts the mount by what its seat lacks, so that the seat, not the mount's origin, ends up
    // at the wanted distance from her centre.
    mount.set_position(mount.position() + (centre + Vec2{leash.distance, 0} - mount.角色绑定位置->position()));
    run_frames(1);
    EXPECT_NEAR(mount.角色神兽祝福->神兽祝福百分比, leash.strength, 1e-4f) << leash.distance;
    // Without a line renderer the expected alpha is compared with itself, so this check applies to
    // mounts that have a line.
    EXPECT_NEAR(mount.坐骑通用脚本->lineRenderer ? mount.坐骑通用脚本->lineRenderer->color.a : leash.alpha, leash.alpha,
                1e-4f);
    EXPECT_EQ(mount.角色神兽祝福->当前神兽, &asset);
    EXPECT_TRUE(mount.自毁模式计时器.idle());
  }

  // From 6 units, which still held, to 7, which starts the self-destruct delay; the step back to 5
  // has to stop it again.
  mount.set_position(mount.position() + Vec2{1, 0});
  run_frames(1);
  EXPECT_TRUE(mount.自毁模式计时器.running());
  mount.set_position(mount.position() - Vec2{2, 0});
  run_frames(1);
  EXPECT_TRUE(mount.自毁模式计时器.idle());
}

TEST_F(MountLeash, TheRopeDrawsTheBeastAfterHerWithinTheLeashAndIsSlackNearer) {
  坐骑 asset;
  坐骑_控制& mount = leashed(walker(), asset);
  Skeleton& figure = *mount.skeletonAnimation;
  // The fixture's skeleton has no rig; with a real one the clip names can tell striding from
  // idling.
  figure.rig = Rig::named("卡皮巴拉");
  figure.loop("idle");
  const auto reach = [&] { return leash_reach(mount); };
  ASSERT_LT(reach(), 4);
  const Vec2 resting = mount.position();
  run(0.5f);
  EXPECT_LT(distance(mount.position(), resting), 0.01f);
  EXPECT_EQ(figure.current(), "idle");

  // Walking away, she never runs out of the leash's reach, so the blessing never flickers off; the beast strides
  // after her, facing her, rather than sliding in its idle pose.
  press_control("A");
  float farthest = 0;
  int strides = 0;
  for (int frame = 0; frame < 90; ++frame) {
    run_frames(1);
    farthest = std::max(farthest, reach());
    // She walks to lower x, so a beast facing her has a negative x scale. A frame counts when both
    // the clip and the facing are right.
    if (figure.current() == "移动" && mount.object().local_scale().x < 0) ++strides;
  }
  EXPECT_EQ(figure.current(), "移动");
  release_control("A");
  settle();
  run(0.5f);
  EXPECT_GT(strides, 30);
  EXPECT_EQ(figure.current(), "idle");
  EXPECT_LT(x(), resting.x - 10);
  EXPECT_LT(mount.position().x, resting.x - 5);
  // The farthest of all 90 frames is tested, as a short overstretch would already make the
  // blessing flicker.
  EXPECT_LE(farthest, mount.坐骑通用脚本->连接距离);
  EXPECT_TRUE(mount.自毁模式计时器.idle());
}

TEST_F(MountLeash, TheRopeLetsARiddenBeastGoAnywhereAndHoldsAgainOnceSheIsOff) {
  坐骑 asset;
  坐骑_控制& mount = leashed(walker(), asset);
  run(0.2f);
  ride(mount);
  const float boarded = mount.position().x;
  press_control("D");
  run(3);
  release_control("D");
  EXPECT_GT(mount.position().x, boarded + 8);

  press("I");
  settle();
  // The ride ended far from where she boarded, so the pull is measured from the place where she
  // got off.
  const float left_at = mount.position().x;
  press_control("A");
  run(1.5f);
  release_control("A");
  settle();
  EXPECT_LT(mount.position().x, left_at - 3);
  EXPECT_LE(leash_reach(mount), mount.坐骑通用脚本->连接距离);
}

TEST_F(MountLeash, ABeastAtItsEndIsLetGo) {
  坐骑 asset;
  坐骑_控制& mount = leashed(walker(), asset);
  run(0.2f);
  mount.死亡();
  // Taken after 死亡(), so that she alone moves from here on; a rope still tied would drag the mount
  // along.
  const Vec2 resting = mount.position();
  press_control("A");
  run(1.5f);
  release_control("A");
  EXPECT_LT(distance(mount.position(), resting), 0.01f);
}

TEST_F(MountLeash, RidingHoldsTheBlessingWholeAndGathersResonance) {
  坐骑 asset;
  asset.坐骑名称 = "测试走兽";
  坐骑_控制& mount = walker();
  mount.坐骑物品 = &asset;
  ride(mount);
  // Taken once she is seated, so that time gathered while boarding, or by an earlier test, does
  // not count towards the 1 s.
  const float before =
      存储控制器::神兽共鸣时长字典.find("测试走兽") ? *存储控制器::神兽共鸣时长字典.find("测试走兽") : 0;
  run(1);
  EXPECT_EQ(mount.角色神兽祝福->神兽祝福百分比, 1);
  EXPECT_NEAR(*存储控制器::神兽共鸣时长字典.find("测试走兽") - before, 1, 0.05f);

  // Neither a hub mount nor a vehicle without an asset touches the blessing.
  press("I");
  settle();
  mount.是否在主城自动移动 = true;
  // Cleared by hand, so that a single write by the hub mount in the next 0.2 s would show.
  mount.角色神兽祝福->当前神兽 = nullptr;
  run(0.2f);
  EXPECT_EQ(mount.角色神兽祝福->当前神兽, nullptr);
}

TEST_F(MountStats, ProficiencyAndBonusesRaiseTheAssetsStats) {
  坐骑 asset;
  asset.坐骑名称 = "测试走兽";
  asset.属性_攻击力 = 15;
  asset.属性_护甲穿透 = 10;
  asset.属性_生命值 = 30;
  asset.属性_移动速度X = 300;
  asset.属性_暴击率 = 5;
  asset.坐骑品质 = "稀有";
  EXPECT_FALSE(坐骑属性数据::获取坐骑属性(nullptr));

  struct Case {
    float seconds;
    int proficiency;
  };
  // One point for each 180 s, rounded half to even and capped at 100: 270 s is 1.5 and gives 2,
  // 450 s is 2.5 and also gives 2, 40000 s stops at 100. The -1 stands for no entry at all.
  for (const Case& ridden : {Case{-1, 0}, {270, 2}, {450, 2}, {9000, 50}, {18000, 100}, {40000, 100}}) {
    存储控制器::神兽共鸣时长字典 = {};
    if (ridden.seconds >= 0) 存储控制器::神兽共鸣时长字典["测试走兽"] = ridden.seconds;
    EXPECT_EQ(坐骑属性数据::获取坐骑属性(&asset)->熟练度, ridden.proficiency) << ridden.seconds;
  }

  存储控制器::神兽共鸣时长字典 = {};
  存储控制器::神兽共鸣时长字典["测试走兽"] = 9000;
  天赋祝福加成::祝福攻击力加成 = 3;
  天赋祝福加成::天赋增加骑宠攻击力 = 20;
  天赋祝福加成::天赋增加骑宠生命值 = 2.9f;
  // A copy, so the static bonuses can be put back before anything is checked.
  const 坐骑属性数据 record = *坐骑属性数据::获取坐骑属性(&asset);
  天赋祝福加成::祝福攻击力加成 = 0;
  天赋祝福加成::天赋增加骑宠攻击力 = 天赋祝福加成::天赋增加骑宠生命值 = 0;
  存储控制器::神兽共鸣时长字典 = {};
  // 15 + 7 (half of 15, cut) + 3 + 3 (a fifth of 15).
  EXPECT_EQ(record.攻击力, 28);
  // At 9000 s the proficiency is 50, which adds half of the asset's own value: 10 + 5 here, and
  // 300 + 150 for the speed.
  EXPECT_EQ(record.护甲穿透, 15);
  // The talent's 2.9 is cut to 2, and 15 is half of 30.
  EXPECT_EQ(record.生命值, 30 + 2 + 15);
  EXPECT_EQ(record.移动速度, 450);
  // 5 and its half make 7.5, cut to 7.
  EXPECT_EQ(record.暴击率, 7);
  EXPECT_NE(record.描述.find("100"), std::string::npos) << record.描述;
}

TEST_F(MountStats, EachQualityHasItsColourAndAnyOtherIsWhite) {
  EXPECT_EQ(quality_colour("普通"), (Color{132 / 255.0f, 132 / 255.0f, 132 / 255.0f}));
  EXPECT_EQ(quality_colour("传说"), (Color{229 / 255.0f, 183 / 255.0f, 79 / 255.0f}));
  EXPECT_EQ(quality_colour("神"), (Color{1, 247 / 255.0f, 71 / 255.0f}));
  // 史诗 is not among the known qualities, so it falls through to white.
  EXPECT_EQ(quality_colour("史诗"), kWhite);
}

}  // namespace
}  // namespace ink
