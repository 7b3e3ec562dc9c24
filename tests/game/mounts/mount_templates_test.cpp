// The game's own mounts, from their templates and rigs: each comes out by itself and can be ridden; the serpents lay
// out their bodies and drag them along, joined at any speed; a walker, a flyer and a serpent are each ridden until
// their time runs out.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "game/mounts/mount_fixture.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

struct Beast {
  const char* name;
  bool walks;
};
constexpr Beast kBeasts[] = {
    {"林间巡游者", true}, {"鹿神", true},      {"森林守护神", true}, {"麒麟幼仔", true},     {"小麒麟", true},
    {"圣麒麟", true},     {"卡皮巴拉", true},  {"水豚行者", true},   {"天界卡皮巴拉", true}, {"鸡你太美", true},
    {"雷霆战鸡", true},   {"鸡霸天下", true},  {"饕餮", true},       {"鲲", false},          {"星辉鲲", false},
    {"九天鲲鹏", false},  {"青龙幼仔", false}, {"小青龙", false},    {"青龙", false},        {"火龙幼仔", false},
    {"小火龙", false},    {"炎龙之王", false}, {"虎蛟", false},      {"雷霆虎蛟", false},    {"混沌虎蛟", false},
    {"御剑飞行", false},  {"小飞机", false},   {"操纵机器人", true},
};

/// Each serpent's body: the fewest middle segments that give it its second pair of legs, and its legs.
struct Serpent {
  const char* name;
  int least;
  int legs;
};
constexpr Serpent kSerpents[] = {
    {"小青龙", 18, 4},   {"青龙", 18, 4}, {"青龙幼仔", 12, 4}, {"火龙幼仔", 12, 4}, {"小火龙", 20, 4},
    {"炎龙之王", 20, 4}, {"虎蛟", 8, 1},  {"雷霆虎蛟", 8, 1},  {"混沌虎蛟", 8, 1},
};

class MountTemplates : public MountTest {
 protected:
  /// One of the game's own, out of its entrance by its own clip.
  坐骑_控制& summon(std::string_view name, Vec2 at) {
    坐骑_控制& mount = *make(fmt::format("{{extends: 坐骑_{}, at: [{}, {}]}}", name, at.x, at.y)).get<坐骑_控制>();
    EXPECT_TRUE(run_until([&] { return !mount.是否无法骑行; }, 3)) << name;
    return mount;
  }

  /// Rides it to the right for a moment, then until its time is out and its end has played.
  void ride_out(坐骑_控制& mount) {
    ride(mount);
    EXPECT_EQ(hero->当前控制, 控制对象::坐骑) << mount.坐骑名称;
    const float start = mount.position().x;
    press_control("A");
    run(0.4f);
    release_control("A");
    EXPECT_LT(mount.position().x, start - 1) << mount.坐骑名称;
    EXPECT_EQ(hero->position(), mount.角色绑定位置->position());

    const Handle<坐骑_控制> handle = mount;
    const float time = static_cast<float>(mount.属性_生命值);
    ASSERT_TRUE(run_until([&] { return !handle || !handle->是否切换到坐骑控制; }, time + 1)) << mount.坐骑名称;
    EXPECT_EQ(hero->当前控制, 控制对象::角色);
    EXPECT_EQ(hero->object().parent(), nullptr);
    EXPECT_TRUE(run_until([&] { return !handle; }, 3)) << "its end never came";
  }
};

TEST_F(MountTemplates, EveryMountComesOutByItselfAndStandsReadyToRide) {
  for (const Beast& beast : kBeasts) {
    SCOPED_TRACE(beast.name);
    坐骑_控制& mount = summon(beast.name, {20, beast.walks ? kFloor + 0.5f : 4.0f});
    EXPECT_EQ(mount.坐骑名称, beast.name);
    EXPECT_EQ(mount.是否可以点击跳跃, beast.walks);
    EXPECT_TRUE(mount.object().child("坐骑触发器"));
    EXPECT_TRUE(mount.坐骑通用脚本->指示标->active());
    EXPECT_GT(mount.属性_生命值, 1);
    // The seat is over the ground, and the rider's head room over the seat.
    EXPECT_GT(mount.角色绑定位置->position().y, mount.坐骑通用脚本->中点位置->position().y);
    EXPECT_GT(mount.坐骑通用脚本->头顶位置->position().y, mount.角色绑定位置->position().y + 1);
    if (beast.walks) {
      EXPECT_TRUE(mount.是否站在地上 || std::abs(mount.position().y - kFloor) < 0.1f) << mount.position().y;
    }
    // A bubble shown when it is petted goes again by itself.
    mount.坐骑通用脚本->坐骑对话显示();
    EXPECT_TRUE(run_until([&] { return !mount.坐骑通用脚本->坐骑对话->active(); }, 3));
    mount.object().destroy();
    run_frames(1);
  }
}

TEST_F(MountTemplates, ASerpentLaysOutItsBodyAndDragsItAlongOnlyWhileMoving) {
  for (const Serpent& serpent : kSerpents) {
    SCOPED_TRACE(serpent.name);
    坐骑_控制& mount = summon(serpent.name, {20, 4});
    const int n = mount.初始身体数量;
    EXPECT_GE(n, serpent.least);
    // The head, n - 1 middle segments and seven pieces of tail, and the legs beside them.
    ASSERT_EQ(static_cast<int>(mount.身体部件.size()), n + 7);
    EXPECT_EQ(mount.身体部件[0].get(), &mount.object());
    EXPECT_EQ(static_cast<int>(mount.记录身体部件对象.size()), n + 6 + serpent.legs);
    // Each drawn behind the one before.
    EXPECT_LT(mount.身体部件.back()->get<Renderer>()->order, mount.身体部件[1]->get<Renderer>()->order);

    // At rest the body keeps its place; moving, each segment closes on its leader and faces it.
    const Vec2 laid = mount.身体部件[1]->position();
    run(0.3f);
    EXPECT_EQ(mount.身体部件[1]->position(), laid);
    mount.刚体->velocity = {0, 3};
    run(0.3f);
    const Vec2 to_leader = mount.身体连接位置() - mount.身体部件[1]->position();
    EXPECT_GT(mount.身体部件[1]->position().y, laid.y);
    EXPECT_NEAR(mount.身体部件[1]->rotation(), std::atan2(to_leader.y, to_leader.x) * 180 / 3.14159265f, 1);

    std::vector<Handle<Object>> body = mount.记录身体部件对象;
    mount.HandleAnimationEvent("销毁");
    run_frames(2);
    for (const Handle<Object>& part : body) EXPECT_FALSE(part);
  }
}

TEST_F(MountTemplates, ASerpentsBodyHoldsTogetherAtAnySpeedItReaches) {
  // A wild one runs at three times its pace on the taming ground, some 25 units a second; this is over twice that.
  constexpr float kSpeed = 60;
  for (const Serpent& serpent : kSerpents) {
    SCOPED_TRACE(serpent.name);
    坐骑_控制& mount = summon(serpent.name, {20, 6});
    const auto size = [&](size_t i) { return std::abs(mount.身体部件[i]->local_scale().x); };
    // How far each piece is from its leader, for the spacing and the two pieces' size beside the first piece's: the
    // tail's smaller pieces stand nearer.
    float most_stretched = 0;
    for (int frame = 0; frame < 120; ++frame) {
      // Back and forth and up and down, so that the body bends and turns about too.
      const float across = frame / 40 % 2 == 0 ? 1.0f : -1.0f, up = frame / 8 % 2 == 0 ? 1.0f : -1.0f;
      mount.刚体->velocity = normalized(Vec2{across, up}) * kSpeed;
      run_frames(1);
      // As drawn: the head between two steps, its body where the frame left it.
      for (size_t i = 1; i < mount.身体部件.size(); ++i) {
        const Vec2 leader = i == 1 ? mount.身体连接位置() : mount.身体部件[i - 1]->position();
        const float room = mount.身体间距 * (size(i) + size(i == 1 ? i : i - 1)) / (2 * size(1));
        most_stretched = std::max(most_stretched, distance(mount.身体部件[i]->position(), leader) / room);
      }
    }
    EXPECT_LE(most_stretched, 1.001f);
    mount.object().destroy();
    run_frames(1);
  }
}

TEST_F(MountTemplates, TheTutorialsTigerJiaoIsCalledUpRiddenAndThrowsItsRiderWhenItsTimeIsOut) {
  角色_技能& skills = *hero->get<角色_技能>();
  skills.引导召唤虎蛟();
  ASSERT_TRUE(skills.记录召唤神兽);
  坐骑_控制& mount = *skills.记录召唤神兽->get<坐骑_控制>();
  EXPECT_EQ(mount.坐骑名称, "混沌虎蛟");
  ASSERT_TRUE(run_until([&] { return !mount.是否无法骑行; }, 3));
  std::vector<Handle<Object>> body = mount.记录身体部件对象;
  ride_out(mount);
  for (const Handle<Object>& part : body) EXPECT_FALSE(part);
}

TEST_F(MountTemplates, AWalkerAndAFlyerAreRiddenUntilTheirTimeIsOut) {
  for (const auto& [name, at] : {std::pair{"鹿神", Vec2{26, kFloor + 0.5f}}, std::pair{"鲲", Vec2{26, 4}}}) {
    SCOPED_TRACE(name);
    ride_out(summon(name, at));
    run(1);
  }
}

}  // namespace
}  // namespace ink
