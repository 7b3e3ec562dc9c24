// The Mechanic's magazine and guns, on a Heroine who carries his script.
#include <algorithm>
#include <functional>

#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "game/assets/weapon.h"
#include "game/blessings/blessing_fixture.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/mechanic.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/summons/skill_objects.h"

namespace ink {
namespace {

class MechanicGuns : public BlessingTest {
 protected:
  MechanicGuns() {
    add_entries("templates", R"(初始子弹: {Body: {type: kinematic}, 自动移动: {}}
散弹子弹: {Body: {type: kinematic}, 自动移动: {}}
追踪枪子弹: {Body: {type: kinematic}, 追踪枪子弹: {}})");
    guns = &hero->object().add<操作_机械师>();
    guns->敌人 = controller->敌人;
    run_frames(1);
    gun.枪名称 = "初始枪";
    gun.枪弹夹数量 = 4;
    gun.枪上子弹时间 = 1;
    gun.枪换弹夹时间 = 2;
    hero->切换武器(gun);
    guns->换上武器(gun);
  }
  ~MechanicGuns() override { hero->当前武器 = hero->默认武器; }

  void shoot() {
    hero->get<Skeleton>()->events.emit(std::string("子弹"));
    run_frames(2);
  }
  void hold(bool held) { controller->是否长按攻击中 = held; }

  枪 gun;
  操作_机械师* guns = nullptr;
};

TEST_F(MechanicGuns, EachShotRestartsTheReloadAndTheLastOneStartsTheWholeMagazine) {
  // However quick his hands, a bullet takes 0.3 s and the whole magazine 1 s.
  blessings->手速比拼装弹速度百分比加成 = 90;
  shoot();
  EXPECT_EQ(guns->当前子弹数量, 3);
  EXPECT_NEAR(guns->恢复子弹数量计时器.left(), 0.3f, 0.05f);
  EXPECT_TRUE(guns->恢复全部子弹数量计时器.idle());
  for (int i = 0; i < 3; ++i) shoot();
  EXPECT_EQ(guns->当前子弹数量, 0);
  EXPECT_TRUE(guns->恢复子弹数量计时器.idle());
  EXPECT_NEAR(guns->恢复全部子弹数量计时器.left(), 1, 0.05f);
  run(1.05f);
  EXPECT_EQ(guns->当前子弹数量, 4);
  EXPECT_FALSE(hero->角色通用脚本->子弹恢复图标 && hero->角色通用脚本->子弹恢复图标->active_self());

  // Without the blessing, a pause brings the bullets back one a second, and shooting again puts the next off.
  blessings->手速比拼装弹速度百分比加成 = 0;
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
  const auto unlimited = [&] { hero->角色技能->状态("无限子弹").开始(*hero->角色技能); };
  for (const auto& start : {std::function<void()>(void_bullets), std::function<void()>(unlimited)}) {
    guns->恢复全部子弹();
    start();
    shoot();
    EXPECT_EQ(guns->当前子弹数量, 4);
    EXPECT_TRUE(guns->恢复子弹数量计时器.running());
    blessings->是否触发虚空子弹 = false;
    hero->角色技能->状态("无限子弹").结束(*hero->角色技能);
  }
}

TEST_F(MechanicGuns, TheShotgunFansOnePelletMoreForEachOriginPower) {
  hero->当前武器名称 = "散弹";
  carry_tags("造物", 4);
  shoot();
  std::vector<float> angles;
  for (Object* pellet : copies_of(池::散弹子弹)) angles.push_back(pellet->rotation());
  std::ranges::sort(angles);
  ASSERT_EQ(angles.size(), 5u);
  for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], -15 + 7.5f * static_cast<float>(i), 0.01f);
}

TEST_F(MechanicGuns, TheGatlingFiresAtItsRateButNeverFasterThanTenTimesASecond) {
  hero->当前武器名称 = "千机轮转";
  struct Case {
    float rate, bonus, interval;
  };
  for (const Case& c : {Case{1, 0, 0.3f}, {0.5f, 100, 0.3f}, {2, 0, 0.15f}, {100, 0, 0.1f}}) {
    SCOPED_TRACE(c.rate);
    gun.枪攻速 = c.rate;
    blessings->攻速加成百分比 = c.bonus;
    guns->机关枪发射子弹计时器.stop();
    hold(true);
    run_frames(1);
    hold(false);
    EXPECT_NEAR(guns->机关枪发射子弹计时器.left(), c.interval, 0.001f);
  }
  // The last of those shots leaves a frame after it is fired.
  run_frames(1);
  对象池::全部返回();
  gun.枪攻速 = 1;
  blessings->攻速加成百分比 = 0;
  guns->机关枪发射子弹计时器.stop();
  hold(true);
  run(0.95f);
  hold(false);
  run_frames(2);
  EXPECT_EQ(out(池::初始子弹), 4) << "at 0, 0.3, 0.6 and 0.9 s";
}

// Changing gun while a stream is out takes the stream away, so that it does not burn on for the rest of the room.
TEST_F(MechanicGuns, AStreamShowsOnlyWhileItsOwnGunFires) {
  角色通用& anchors = *hero->角色通用脚本;
  anchors.红色喷火特效 = make("{}");
  anchors.低温喷射枪 = make("{}");
  struct Case {
    const char* held_gun;
    bool fire, frost;
  };
  for (const Case& c : {Case{"喷火枪", true, false}, {"低温喷射枪", false, true}, {"初始枪", false, false}}) {
    SCOPED_TRACE(c.held_gun);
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
  straw(2.5f);
  run_frames(2);
  ASSERT_TRUE(guns->是否前方有敌人);
  shoot();
  EXPECT_EQ(out(池::初始子弹), 1);
  const std::vector<Object*> darts = copies_of(池::追踪枪子弹);
  ASSERT_EQ(darts.size(), 2u);
  for (Object* dart : darts) EXPECT_TRUE(dart->get<追踪枪子弹>()->是否追踪);
}

}  // namespace
}  // namespace ink
