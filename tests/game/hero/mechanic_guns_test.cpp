// The Mechanic's magazine and guns, on a Heroine who carries his script.
#include <algorithm>
#include <functional>

#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/blessings/blessing_fixture.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/mechanic.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/summons/skill_objects.h"

namespace ink {
namespace {

using HeroTemplatesOfTheMechanic = BlessingTest;

// The script under test is added by hand to the Heroine's body and given a small gun of four
// rounds, one second a bullet and two seconds a magazine. Tests change gun after it is equipped
// and expect the script to follow, so the member has to outlive its use by the hero.
class MechanicGuns : public BlessingTest {
 protected:
  MechanicGuns() {
    guns = &hero->object().add<操作_机械师>();
    guns->敌人 = controller->敌人;
    run_frames(1);
    gun.枪名称 = "初始枪";
    gun.枪弹夹数量 = 4;
    gun.枪上子弹时间 = 1;
    gun.枪换弹夹时间 = 2;
    hero->切换武器(gun);
    // 切换武器 alone loads the magazine on his own template, as the later test shows; this script
    // joined a body already built, so it is told of the gun directly.
    guns->换上武器(gun);
  }
  // gun dies with the fixture, so the hero goes back to the default weapon before the base class
  // tears down.
  ~MechanicGuns() override { hero->当前武器 = hero->默认武器; }

  // Emits the skeleton event that a shot hangs on, so no attack clip has to play, then gives two
  // frames for the bullets to leave the pool.
  void shoot() {
    hero->get<Skeleton>()->events.emit(std::string("子弹"));
    run_frames(2);
  }
  void hold(bool held) { controller->是否长按攻击中 = held; }

  枪 gun;
  操作_机械师* guns = nullptr;
};

// The blessing's 90% would cut one second to 0.1 and two seconds to 0.2; both fall under their
// floors, so the timers must show 0.3 and 1.
TEST_F(MechanicGuns, EachShotRestartsTheReloadAndTheLastOneStartsTheWholeMagazine) {
  // However quick his hands, a bullet takes 0.3 s and the whole magazine 1 s.
  blessings->手速比拼装弹速度百分比加成 = 90;
  shoot();
  EXPECT_EQ(guns->当前子弹数量, 3);
  EXPECT_NEAR(guns->恢复子弹数量计时器.left(), 0.3f, 0.05f);
  EXPECT_TRUE(guns->恢复全部子弹数量计时器.idle());
  // These shots follow one another well inside 0.3 s, so no bullet comes back between them and the
  // count goes 3, 2, 1, 0.
  for (int i = 0; i < 3; ++i) shoot();
  EXPECT_EQ(guns->当前子弹数量, 0);
  EXPECT_TRUE(guns->恢复子弹数量计时器.idle());
  EXPECT_NEAR(guns->恢复全部子弹数量计时器.left(), 1, 0.05f);
  run(1.05f);
  EXPECT_EQ(guns->当前子弹数量, 4);
  EXPECT_FALSE(hero->角色通用脚本->子弹恢复图标 && hero->角色通用脚本->子弹恢复图标->active_self());

  // Without the blessing, a pause brings the bullets back one a second, and shooting again puts the next off.
  blessings->手速比拼装弹速度百分比加成 = 0;
  // Two shots take 4 to 2. The 0.9 s pause is short of the one second a bullet needs, so the third
  // leaves 1. One bullet is back after 1.05 s, two more after another 2 s, and at 4 the timer
  // stops.
  shoot();
  shoot();
  run(0.9f);
  shoot();
  EXPECT_EQ(guns->当前子弹数量, 1);
  run(1.05f);
  EXPECT_EQ(guns->当前子弹数量, 2);
  run(2);
  EXPECT_EQ(guns->当前子弹数量, 4);
  EXPECT_TRUE(guns->恢复子弹数量计时器.idle());
}

TEST_F(MechanicGuns, UnlimitedBulletsSpendNothingButStillRestartTheReload) {
  const auto void_bullets = [&] { blessings->是否触发虚空子弹 = true; };
  const auto unlimited = [&] { hero->角色技能->状态("是否无限子弹状态").开始(*hero->角色技能); };
  // The two lambdas have different types, so they are wrapped in std::function to share one list.
  for (const auto& start : {std::function<void()>(void_bullets), std::function<void()>(unlimited)}) {
    // Each round starts from a full magazine, so that a spent bullet would show as 3.
    guns->恢复全部子弹();
    start();
    shoot();
    EXPECT_EQ(guns->当前子弹数量, 4);
    EXPECT_TRUE(guns->恢复子弹数量计时器.running());
    // Both effects are ended whichever was started, or the first would carry the second round for
    // it.
    blessings->是否触发虚空子弹 = false;
    hero->角色技能->状态("是否无限子弹状态").结束(*hero->角色技能);
  }
}

TEST_F(MechanicGuns, TheShotgunFansOnePelletMoreForEachOriginPower) {
  hero->当前武器名称 = "散弹";
  // Four tags make two origin powers. With the gun's own three pellets that is five, 7.5 degrees
  // apart: -15, -7.5, 0, 7.5 and 15.
  carry_tags("造物", 4);
  shoot();
  std::vector<float> angles;
  for (Object* pellet : out_of_pool(池::散弹子弹)) angles.push_back(pellet->rotation());
  // The pool hands pellets out in no promised order, so the angles are sorted before they are
  // compared with the fan.
  std::ranges::sort(angles);
  ASSERT_EQ(angles.size(), 5u);
  for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], -15 + 7.5f * static_cast<float>(i), 0.01f);
}

TEST_F(MechanicGuns, TheGatlingFiresAtItsRateButNeverFasterThanTenTimesASecond) {
  hero->当前武器名称 = "千机轮转";
  struct Case {
    float rate, bonus, interval;
  };
  // The interval is 0.3 s divided by the rate with its bonus: 0.5 with 100% more is 1, giving 0.3,
  // and 2 gives 0.15. A rate of 100 would give 0.003 and is held at 0.1.
  for (const Case& c : {Case{1, 0, 0.3f}, {0.5f, 100, 0.3f}, {2, 0, 0.15f}, {100, 0, 0.1f}}) {
    SCOPED_TRACE(c.rate);
    gun.枪攻速 = c.rate;
    blessings->攻速加成百分比 = c.bonus;
    // With the timer stopped the next held frame fires at once, so what is left on it is the
    // interval of this case and not of the last.
    guns->机关枪发射子弹计时器.stop();
    hold(true);
    run_frames(1);
    hold(false);
    EXPECT_NEAR(guns->机关枪发射子弹计时器.left(), c.interval, 0.001f);
  }
  gun.枪攻速 = 1;
  blessings->攻速加成百分比 = 0;
  guns->机关枪发射子弹计时器.stop();
  hold(true);
  int fired = 0;
  float last = 0;
  for (float t = 0; t < 0.95f; t += frame_time()) {
    run_frames(1);
    // A running countdown only falls, so a rise means a shot has just restarted it. Starting last
    // at 0 lets the first shot count too.
    if (guns->机关枪发射子弹计时器.left() > last) ++fired;
    last = guns->机关枪发射子弹计时器.left();
  }
  hold(false);
  EXPECT_EQ(fired, 4) << "at 0, 0.3, 0.6 and 0.9 s";
}

// Changing gun while a stream is out takes the stream away, so that it does not burn on for the rest of the room.
TEST_F(MechanicGuns, AStreamShowsOnlyWhileItsOwnGunFires) {
  角色通用& anchors = *hero->角色通用脚本;
  // Only whether the effects are active matters here, so empty objects stand in for them.
  anchors.红色喷火特效 = make("{}");
  anchors.低温喷射枪 = make("{}");
  struct Case {
    const char* held_gun;
    bool fire, frost;
  };
  for (const Case& c : {Case{"喷火枪", true, false}, {"低温喷射枪", false, true}, {"初始枪", false, false}}) {
    SCOPED_TRACE(c.held_gun);
    // Every case begins with the flamethrower's stream already out, so the change of gun happens
    // in the middle of firing.
    hero->当前武器名称 = "喷火枪";
    hold(true);
    run_frames(2);
    hero->当前武器名称 = c.held_gun;
    run_frames(2);
    EXPECT_EQ(anchors.红色喷火特效->active_self(), c.fire);
    EXPECT_EQ(anchors.低温喷射枪->active_self(), c.frost);
    hold(false);
    run_frames(2);
    EXPECT_FALSE(anchors.红色喷火特效->active_self());
    EXPECT_FALSE(anchors.低温喷射枪->active_self());
  }
}

TEST_F(MechanicGuns, TheHomingGunSendsTwoDartsAtWhatItSawAhead) {
  hero->当前武器名称 = "追踪枪";
  // The enemy must be noticed before the shot, hence the two frames and the assertion ahead of it.
  straw(2.5f);
  run_frames(2);
  ASSERT_TRUE(guns->是否前方有敌人);
  shoot();
  EXPECT_EQ(out(池::初始子弹), 1);
  const std::vector<Object*> darts = out_of_pool(池::追踪枪子弹);
  ASSERT_EQ(darts.size(), 2u);
  for (Object* dart : darts) EXPECT_TRUE(dart->get<追踪枪子弹>()->是否追踪);
}

// His own template, with his guns as content has them: each gun fires its own bullets, and a new gun comes loaded.
TEST_F(HeroTemplatesOfTheMechanic, EachOfHisGunsFiresWhatItShould) {
  Object& body = *spawn(Template::named("机械师"), Vec2{});
  run(1.5f);
  角色_基础属性& stats = *body.get<角色_基础属性>();
  操作_机械师& mechanic = *body.get<操作_机械师>();
  EXPECT_EQ(stats.角色名字, "疾走兔爷");
  EXPECT_EQ(stats.当前武器名称, "初始枪");
  const std::pair<const char*, 池> shots[] = {{"初始枪", 池::初始子弹},       {"江湖手铳", 池::初始子弹},
                                              {"破风铳", 池::破风铳子弹},     {"鬼火", 池::鬼火子弹},
                                              {"散弹", 池::散弹子弹},         {"爆弹", 池::爆弹子弹},
                                              {"追踪枪", 池::追踪枪子弹},     {"穿透之风", 池::穿透之风子弹},
                                              {"黄金之风", 池::黄金之风子弹}, {"超能激光", 池::超能激光子弹}};
  for (const auto& [name, kind] : shots) {
    SCOPED_TRACE(name);
    枪* gun = 背包::武器背包_全部().find(name);
    ASSERT_NE(gun, nullptr);
    stats.切换武器(*gun);
    EXPECT_EQ(mechanic.当前子弹数量, gun->枪弹夹数量);
    // Only a rise in the count is asked for, since a gun may send several bullets at once.
    const int before = static_cast<int>(out_of_pool(kind).size());
    body.get<Skeleton>()->events.emit(std::string("子弹"));
    run_frames(2);
    EXPECT_GT(static_cast<int>(out_of_pool(kind).size()), before);
    EXPECT_EQ(mechanic.当前子弹数量, gun->枪弹夹数量 - 1);
    // Bullets still flying would blur the next count, above all where two guns share one kind, as
    // 初始枪 and 江湖手铳 do.
    对象池::全部返回();
  }
  // These three fire while attack is held and not on the bullet event, so they are left out of the
  // table above.
  for (const char* held : {"千机轮转", "喷火枪", "低温喷射枪"})
    EXPECT_TRUE(背包::武器背包_全部().find(held)->是否长按攻击);
  stats.切换武器(*背包::武器背包_全部().find("初始枪"));
}

// A shot's recoil is a short step back, whichever gun fires it, so that shooting at the edge of a ledge does not fling
// him off it.
TEST_F(HeroTemplatesOfTheMechanic, EachGunsRecoilIsAShortStepBack) {
  Object& body = *spawn(Template::named("机械师"), Vec2{});
  run(1.5f);
  角色_基础属性& stats = *body.get<角色_基础属性>();
  角色_通用操作& controller = *body.get<角色_通用操作>();
  for (枪* gun : 背包::武器背包_全部().物品列表) {
    // The bag holds the weapons of other heroes as well.
    if (!gun->是否机械师的枪) continue;
    SCOPED_TRACE(gun->枪名称);
    stats.切换武器(*gun);
    const float before = body.position().x;
    controller.攻击通用();
    controller.play_once("attack/attack_远程_0度");
    run(0.6f);
    // The bound is on distance alone, in either direction, and is taken after the clip has had 0.6
    // s to fire and push him.
    EXPECT_LT(std::abs(body.position().x - before), 1);
    对象池::全部返回();
  }
  stats.切换武器(*背包::武器背包_全部().find("初始枪"));
}

}  // namespace
}  // namespace ink
