/*
 * Rides the fixture's test beasts and checks what their attacks and passives bring out of the
 * object pool. A typical test sets the mount's attack with armed(), seats the hero, calls 攻击() and
 * plays the clip events by hand. After some time has run, out_of_pool() lists the copies in use
 * and hit_box_of() reads the values they were given. Those counts depend on what earlier steps
 * left out of the pool, so the steps of a test keep their order.
 */
#include <gmock/gmock.h>

#include "game/hero/hero_hit_box.h"
#include "game/mounts/mount_common.h"
#include "game/mounts/mount_fixture.h"
#include "game/mounts/mount_shots.h"
#include "game/pool/object_pool.h"
#include "game/summons/lock_on.h"
#include "support/pooled.h"

namespace ink {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;
using MountAttacks = MountTest;
using MountPassives = MountTest;
using MountShots = MountTest;

const 角色攻击碰撞& hit_box_of(const Object* copy) { return *copy->get_in_children<角色攻击碰撞>(); }

/// Rides a beast of that name with the attack it has in the game.
坐骑_控制& armed(坐骑_控制& mount, bool taps, bool holds = false) {
  // Written after beast() has ended the entrance. The three figures differ, so a value copied into
  // the wrong field shows up.
  mount.是否可以点击攻击 = taps;
  mount.是否可以长按攻击 = holds;
  mount.当前攻击力 = 50;
  mount.当前暴击率 = 7;
  mount.当前护甲穿透 = 3;
  return mount;
}

TEST_F(MountAttacks, TheNearestEnemyInReachIsFoundWhicheverRayMeetsItFirst) {
  坐骑_控制& mount = beast("测试飞兽");
  run_frames(2);
  EXPECT_FALSE(mount.是否发现敌人);
  EXPECT_FALSE(mount.检测敌人位置);

  // This enemy is 4 away and the next about 2.7 (the root of 2.5² + 1²), so the nearer one is also
  // the later one made.
  Object& far = enemy_at(mount.position() + Vec2{-4, 0});
  Object& near = enemy_at(mount.position() + Vec2{2.5f, 1});
  run_frames(2);
  EXPECT_TRUE(mount.是否发现敌人);
  EXPECT_EQ(mount.检测敌人位置.get(), &near);

  // A fan of one ray looks straight ahead, and so no longer sees the nearer enemy above the line.
  mount.射线数量 = 1;
  // After the same call the plane's bullet below flies to lower x, so the single ray now points at
  // the enemy 4 to the left.
  mount.翻转方向(false);
  run_frames(2);
  EXPECT_EQ(mount.检测敌人位置.get(), &far);
}

TEST_F(MountAttacks, TheDeersFourthTapInAChainLoosesTheBigVolleyAndTheFifthResetsTheChain) {
  坐骑_控制& mount = armed(beast("鹿神", true, {23, kFloor}), true);
  ride(mount);
  // Plays one whole attack and returns its arrows, listed before the end event. A count of 5 on
  // each tap also needs the previous volley to be back in the pool by then.
  const auto tap = [&] {
    mount.攻击();
    EXPECT_TRUE(mount.是否停止坐骑操作);
    mount.HandleAnimationEvent("箭特效");
    run(0.45f);
    const std::vector<Object*> arrows = out_of_pool(池::箭特效);
    mount.HandleAnimationEvent("攻击状态结束");
    run(0.3f);
    return arrows;
  };
  for (int i = 1; i <= 3; ++i) EXPECT_THAT(tap(), SizeIs(5)) << i;
  EXPECT_THAT(out_of_pool(池::鹿神光箭), IsEmpty());

  // The fourth attack is written out because tap() returns the arrows alone, and the light arrows
  // have to be counted before the attack ends.
  mount.攻击();
  mount.HandleAnimationEvent("箭特效");
  run(0.45f);
  const std::vector<Object*> volley = out_of_pool(池::箭特效);
  ASSERT_THAT(volley, SizeIs(7));
  // Every arrow carries the deer's values, the first one too.
  for (const Object* arrow : volley) {
    EXPECT_EQ(hit_box_of(arrow).攻击力, 50);
    EXPECT_EQ(hit_box_of(arrow).护甲穿透, 3);
    EXPECT_EQ(hit_box_of(arrow).坐骑名称, "鹿神");
  }
  EXPECT_THAT(out_of_pool(池::鹿神光箭), SizeIs(3));
  // 15 is three tenths of the mount's 50.
  EXPECT_EQ(hit_box_of(out_of_pool(池::鹿神光箭)[0]).攻击力, 15);
  mount.HandleAnimationEvent("攻击状态结束");
  EXPECT_EQ(mount.攻击次数, 4);
  run(0.3f);

  // The count stood at 4 after the big volley; this tap shoots a plain five again and leaves it at
  // 0.
  EXPECT_THAT(tap(), SizeIs(5));
  EXPECT_EQ(mount.攻击次数, 0);
}

TEST_F(MountAttacks, AKunBlowsItsFirstBubbleOnlyWhenTheKeyIsHeld) {
  坐骑_控制& mount = armed(beast("星辉鲲"), false, true);
  // The 0.3 s waited after the early release is longer than this interval, so a bubble merely
  // delayed would still be caught.
  mount.自动攻击时间 = 0.2f;
  ride(mount);
  mount.攻击();
  mount.攻击抬手();
  run(0.3f);
  EXPECT_THAT(out_of_pool(池::鲲攻击气泡), IsEmpty());

  // Held this time: nothing at 0.03 s, the first bubble by 0.08 s, and the second by 0.28 s, one
  // interval later.
  mount.攻击();
  run(0.03f);
  EXPECT_THAT(out_of_pool(池::鲲攻击气泡), IsEmpty());
  run(0.05f);
  ASSERT_THAT(out_of_pool(池::鲲攻击气泡), SizeIs(1));
  const 鲲攻击气泡& bubble = *out_of_pool(池::鲲攻击气泡)[0]->get<鲲攻击气泡>();
  EXPECT_EQ(bubble.传入坐骑名称, "星辉鲲");
  EXPECT_EQ(bubble.传入攻击力, 50);
  run(0.2f);
  EXPECT_THAT(out_of_pool(池::鲲攻击气泡), SizeIs(2));
  mount.攻击抬手();
  run(0.6f);
  EXPECT_THAT(out_of_pool(池::鲲攻击气泡), IsEmpty());
}

TEST_F(MountShots, AKunBubbleBurstsOnAnEnemyWithTheKunsValues) {
  坐骑_控制& mount = armed(beast("星辉鲲"), false, true);
  ride(mount);
  mount.攻击();
  run(0.07f);
  ASSERT_THAT(out_of_pool(池::鲲攻击气泡), SizeIs(1));
  enemy_at(out_of_pool(池::鲲攻击气泡)[0]->position());
  run_frames(3);
  // The key is still down, so one later bubble may be out after the first has burst.
  EXPECT_THAT(out_of_pool(池::鲲攻击气泡), SizeIs(::testing::Le(1)));
  ASSERT_THAT(out_of_pool(池::技能爆炸攻击), SizeIs(1));
  ASSERT_THAT(out_of_pool(池::星光攻击), SizeIs(1));
  EXPECT_EQ(hit_box_of(out_of_pool(池::星光攻击)[0]).攻击力, 50);
  EXPECT_EQ(hit_box_of(out_of_pool(池::技能爆炸攻击)[0]).暴击率, 7);
  EXPECT_THAT(out_of_pool(池::虚空咬击), IsEmpty());
}

TEST_F(MountAttacks, TheTigerJiaoBreathesFireAtHalfSpeedUntilTheKeyIsLet_go) {
  坐骑_控制& mount = armed(beast("雷霆虎蛟"), false, true);
  ride(mount);
  // Read once she is seated, as the measure for both changes. No frame runs between the calls and
  // the checks, so 攻击() and 攻击抬手() must take effect at once.
  const float speed = mount.属性_移动速度x;
  mount.攻击();
  EXPECT_EQ(mount.属性_移动速度x, speed / 2);
  EXPECT_TRUE(mount.坐骑通用脚本->坐骑攻击碰撞->active());
  EXPECT_TRUE(mount.是否攻击状态);
  mount.攻击抬手();
  EXPECT_EQ(mount.属性_移动速度x, speed);
  EXPECT_FALSE(mount.坐骑通用脚本->坐骑攻击碰撞->active());
  EXPECT_FALSE(mount.是否攻击状态);
}

TEST_F(MountAttacks, TheVehiclesFireByThemselvesForTheirSkillSlot) {
  // A sword left with another slot by its last use is handed slot 0 all the same.
  对象池::获得(池::飞剑, {0, 0}, {.移动角度 = 0})->get_in_children<角色攻击碰撞>()->手动传入技能序号 = 2;
  // Puts the sword back with slot 2 still in it, ready to be handed out again. A mount that left
  // the field alone would show 2 in the last check.
  对象池::全部返回();
  坐骑_控制& swords = beast("御剑飞行");
  swords.是否自动攻击 = true;
  enemy_at(swords.position() + Vec2{3, 0});
  ride(swords);
  run_frames(2);
  EXPECT_TRUE(swords.是否发现敌人);
  ASSERT_TRUE(run_until([] { return !out_of_pool(池::飞剑).empty(); }, 1));
  ASSERT_THAT(out_of_pool(池::飞剑), SizeIs(1));
  EXPECT_EQ(hit_box_of(out_of_pool(池::飞剑)[0]).手动传入技能序号, 0);
}

TEST_F(MountAttacks, ThePlaneFiresOneBulletAlongItsHeadingWithoutCreationPower) {
  坐骑_控制& plane = beast("小飞机");
  // No enemy is placed and 攻击() is not called: this flag alone has to make the plane fire.
  plane.是否自动攻击 = true;
  plane.技能序号 = 1;
  ride(plane);
  plane.翻转方向(false);
  ASSERT_TRUE(run_until([] { return !out_of_pool(池::小飞机子弹).empty(); }, 1));
  ASSERT_THAT(out_of_pool(池::小飞机子弹), SizeIs(1));
  const Object& bullet = *out_of_pool(池::小飞机子弹)[0];
  EXPECT_EQ(hit_box_of(&bullet).手动传入技能序号, 1);
  run_frames(3);
  EXPECT_LT(bullet.position().x, plane.攻击位置->position().x);
}

TEST_F(MountPassives, TheSteelWingsWaitForAnEnemyBeforeTheySpendTheCooldown) {
  坐骑_控制& mount = armed(beast("鸡霸天下", true, {23, kFloor}), true);
  ride(mount);
  mount.攻击();
  mount.HandleAnimationEvent("collider");
  EXPECT_TRUE(mount.坐骑通用脚本->坐骑攻击碰撞->active());
  run(0.5f);
  EXPECT_THAT(out_of_pool(池::钢铁之翼), IsEmpty());
  EXPECT_TRUE(mount.被动冷却计时器.idle());
  // Both closing events end the first attack, so that the second starts afresh and differs by the
  // enemy alone.
  mount.HandleAnimationEvent("collider_over");
  mount.HandleAnimationEvent("攻击状态结束");

  enemy_at(mount.position() + Vec2{3, 1});
  run_frames(2);
  mount.攻击();
  mount.HandleAnimationEvent("collider");
  run(0.2f);
  EXPECT_TRUE(mount.被动冷却计时器.running());
  EXPECT_THAT(out_of_pool(池::钢铁之翼), SizeIs(::testing::Ge(2)));
  // Every one of the six lands about the enemy and is gone.
  ASSERT_TRUE(run_until([] { return out_of_pool(池::钢铁之翼).empty(); }, 1.5f));
}

TEST_F(MountPassives, ContactWithAnEnemyCallsTornadoesOncePerCooldown) {
  坐骑_控制& mount = armed(beast("青龙"), false);
  ride(mount);
  // The enemy's box reaches from -0.3 to 0.9 across and the mount's from -0.8 to 0.8, so they
  // overlap without an attack.
  enemy_at(mount.position() + Vec2{0.3f, 0.4f});
  run_frames(3);
  EXPECT_THAT(out_of_pool(池::骑宠龙卷风), SizeIs(3));
  EXPECT_EQ(hit_box_of(out_of_pool(池::骑宠龙卷风)[0]).攻击力, 50);
  // A second enemy makes a new contact while the cooldown runs; the count has to stay at 3.
  enemy_at(mount.position() + Vec2{-0.3f, 0.4f});
  run_frames(3);
  EXPECT_THAT(out_of_pool(池::骑宠龙卷风), SizeIs(3));
}

TEST_F(MountPassives, TheFlameKingsCooldownCallsFireAndMeteorsAndRestartsItself) {
  坐骑_控制& mount = armed(beast("炎龙之王"), false, true);
  mount.是否自动开启被动 = true;
  mount.被动冷却时间 = 0.2f;
  ride(mount);
  // Started by hand with 0.1 s, it runs out once within the 0.15 s. The restart takes the mount's
  // own 0.2 s, so a second round cannot be out yet.
  mount.被动冷却计时器.start(0.1f);
  run(0.15f);
  EXPECT_THAT(out_of_pool(池::骑宠火焰), SizeIs(1));
  EXPECT_EQ(hit_box_of(out_of_pool(池::骑宠火焰)[0]).攻击力, 15);
  EXPECT_THAT(out_of_pool(池::骑宠流星), SizeIs(3));
  EXPECT_TRUE(mount.被动冷却计时器.running());
}

TEST_F(MountPassives, OnlyATamedQilinOutsideTheHubTurnsIntoItsBigFlame) {
  struct Case {
    bool 未驯化, 主城;
    bool flame;
  };
  for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    坐骑_控制& mount = armed(beast("圣麒麟"), false);
    ride(mount);
    // Set once she sits, with no frame before the attack: a mount already untamed when boarded
    // starts the taming game.
    mount.是否神兽未驯化 = c.未驯化;
    mount.是否在主城自动移动 = c.主城;
    mount.攻击();
    EXPECT_EQ(mount.是否攻击自毁模式, c.flame);
    EXPECT_EQ(mount.坐骑通用脚本->坐骑攻击碰撞->active(), c.flame);
    // An implication: the timer must run where the flame is expected, and is not looked at in the
    // other cases.
    EXPECT_TRUE(!c.flame || mount.自动销毁计时器.running());
    // Gets her off first, as a seated hero is a child of the saddle that is about to be destroyed.
    press("I");
    mount.object().destroy();
    settle();
  }
}

TEST_F(MountShots, ALockedOnShotBurstsOutThenCurvesBackToAPointBehindIt) {
  // Empties the scene of pooled copies, so that the one golden burst counted below is this shot's.
  对象池::全部返回();
  const Handle<Object> arrow = 对象池::获得(池::鹿神光箭, {20, 4});
  ASSERT_TRUE(arrow);
  arrow->get<追踪锁定移动>()->传入目标位置 = {16, 4};
  run_frames(1);
  EXPECT_NE(arrow->position(), Vec2(20, 4));
  // Inactive means returned to the pool. The target lies 4 to the left of the start, and the burst
  // has to appear within 0.2 of it.
  ASSERT_TRUE(run_until([&] { return !arrow->active(); }, 1.5f));
  EXPECT_THAT(out_of_pool(池::金色爆开), SizeIs(1));
  EXPECT_LT(length(out_of_pool(池::金色爆开)[0]->position() - Vec2{16, 4}), 0.2f);
}

}  // namespace
}  // namespace ink
