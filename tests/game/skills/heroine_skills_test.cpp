// The Heroine's own skills, cast from the bag with their real clips and the objects that they throw.
#include <fmt/format.h>

#include <cmath>

#include "engine/audio/sound.h"
#include "engine/content/library.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/enemies/enemy.h"
#include "game/hero/combat_test.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/heroine.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/summons/skill_objects.h"

namespace ink {
namespace {

// A hit shows as health below this figure, which is set high so that a dummy outlasts the darts
// and palms that strike it.
constexpr int kDummyHp = 1'000'000;

// Energy is set to 6 once, in the constructor. Nothing here fills it up again, so a test that
// casts repeatedly has to put it back itself.
class HeroineSkills : public CombatTest {
 protected:
  HeroineSkills() {
    skills = hero->角色技能;
    heroine = hero->get<操作_女主>();
    hero->属性_当前能量 = 6;
  }

  /// The same skill in all three slots, cast from the first.
  void carry(std::string_view name) {
    // With the same pointer in all three slots, a cast that moves the rotation on from slot 0 to
    // slot 1 still finds this skill there, so a test can cast again without resetting the index.
    技能* skill = &asset<技能>(name);
    背包::技包_当前携带().物品列表 = {skill, skill, skill};
    hero->技能序号 = 0;
  }
  /// Casts, and lets the clip run out.
  void cast() {
    // The wait ends as soon as the attack state clears and fails after 2 seconds. What outlives
    // the clip, such as a planted sword, is still out when this returns.
    skills->施放技能();
    EXPECT_TRUE(run_until([&] { return !controller->是否攻击状态; }, 2));
  }

  /// The active copies of a kind.
  static std::vector<Object*> copies(池 kind) {
    // Copies that have gone back can still be children of the pool, so being active is checked as
    // well as the kind. The list is a snapshot and does not follow later throws or returns.
    std::vector<Object*> found;
    for (Object* copy : 对象池::物体().children()) {
      if (copy->active() && 对象池::种类(*copy) == kind) found.push_back(copy);
    }
    return found;
  }

  敌人_基础属性& dummy(Vec2 at) { return dummy_enemy(at, holder, kDummyHp); }

  Handle<角色_技能> skills;
  Handle<操作_女主> heroine;
  Object& holder = make("{}");
};

TEST_F(HeroineSkills, EachSkillsClipThrowsItsObjectsSoundsAndTurnsTheRotation) {
  // The count is how many copies appear in the 60 frames after the wind-up, not how many are out
  // together.
  struct Case {
    std::string_view skill;
    池 kind;
    int count;
  };
  for (const Case& c : {Case{"剑影", 池::剑影的剑, 1},
                        {"剑诀", 池::剑诀的剑, 1},
                        {"月光斩", 池::月光斩, 3},
                        {"旋风斩", 池::旋风斩, 1},
                        {"疾风剑舞", 池::疾风剑舞, 5},
                        {"回旋刃", 池::回旋刃, 3},
                        {"飞镖", 池::飞镖, 3},
                        {"雷霆一闪", 池::剑击中刀光, 1}}) {
    SCOPED_TRACE(c.skill);
    // Copies and sounds left from the case before would spoil the counts and the sound check
    // below.
    对象池::全部返回();
    played_sounds().clear();
    carry(c.skill);
    const int before = static_cast<int>(copies(c.kind).size());
    skills->施放技能();
    // Nothing is thrown before the wind-up is over.
    run(0.1f);
    EXPECT_EQ(copies(c.kind).size(), before);
    // Each throw lasts a moment at least, and the moonlight slashes come one after another.
    int thrown = 0;
    // Adding up the rises from frame to frame counts throws that do not overlap: 0, 1, 0, 1, 0, 1
    // gives three, though one copy at most was out. A fall counts as zero, so copies going back
    // take nothing off.
    for (int frame = 0, last = before; frame < 60; ++frame) {
      run_frames(1);
      const int now = static_cast<int>(copies(c.kind).size());
      thrown += std::max(0, now - last);
      last = now;
    }
    EXPECT_EQ(thrown, c.count);
    EXPECT_TRUE(run_until([&] { return !controller->是否攻击状态; }, 2));
    EXPECT_EQ(hero->技能序号, 1);
    EXPECT_TRUE(std::ranges::any_of(played_sounds(), [](const PlayedSound& s) { return s.name.starts_with("技能_"); }));
    hero->属性_当前能量 = 6;
    // The sword art lasts beyond its own clip, so it is called off here before the next skill is
    // tried.
    skills->剑诀取消效果();
    run(0.2f);
  }
}

TEST_F(HeroineSkills, TheSwordArtFliesHerBackToHerSwordOnASecondCastOrWhenItsTimeIsUp) {
  carry("剑诀");
  // Read before the first cast, while the sword's bonus is not yet on, so that both passes can
  // check that the speed comes back to exactly this.
  const int speed = hero->属性_当前移动速度;
  for (const bool second_cast : {true, false}) {
    SCOPED_TRACE(second_cast);
    cast();
    ASSERT_EQ(copies(池::剑诀的剑).size(), 1u);
    Object& sword = *copies(池::剑诀的剑).front();
    EXPECT_NEAR(sword.position().x, hero->position().x, 0.3f) << "at her feet";
    EXPECT_GT(hero->属性_当前移动速度, speed);
    // She is moved 6 units off, so the landing check further down can pass only if she really flew
    // back.
    hero->object().set_position(hero->position() + Vec2(6, 0));
    run(0.2f);
    const Vec2 planted = sword.position();
    // Taken after the first cast has been paid for, so the 2 expected below is the price of the
    // second press alone.
    const int energy = hero->属性_当前能量;
    if (second_cast) {
      skills->施放技能();
      EXPECT_EQ(hero->属性_当前能量, energy - 2) << "a repeat, like any other";
      EXPECT_EQ(hero->技能序号, 1) << "no clip, so the rotation stays";
    } else {
      // A false result means that the full 4.5 seconds went by without a flight. With the 0.2
      // seconds already run, she has to set off between about 4.7 and 5.7 seconds after the clip
      // ended.
      EXPECT_FALSE(run_until([&] { return skills->是否剑诀移动; }, 4.5f));
      EXPECT_TRUE(run_until([&] { return skills->是否剑诀移动; }, 1));
      EXPECT_EQ(hero->属性_当前能量, energy) << "the call back is free";
    }
    EXPECT_TRUE(hero->是否无敌状态);
    EXPECT_TRUE(run_until([&] { return !skills->是否剑诀移动; }, 1));
    EXPECT_NEAR(glm::distance(hero->position(), planted), 0, 0.35f);
    // One check covers three things that must end with the flight: her invincibility, the attack
    // state and the sword itself.
    EXPECT_FALSE(hero->是否无敌状态 || controller->是否攻击状态 || sword.active());
    EXPECT_EQ(hero->属性_当前移动速度, speed);
    hero->属性_当前能量 = 6;
    run(0.3f);
  }
}

TEST_F(HeroineSkills, TheGhostStepWithNoEnemyAheadSlipsForwardAndStillStealsLife) {
  carry("鬼影步");
  // No dummy is placed in this test, so the step has no target and the distance gained must come
  // from the slip alone.
  const float from = hero->position().x;
  cast();
  EXPECT_FALSE(skills->是否触发鬼影步);
  EXPECT_GT(hero->position().x, from + 0.5f);
  EXPECT_EQ(hero->技能序号, 1) << "the clip played";
  EXPECT_GE(hero->属性_当前生命偷取, 30);
  // The clip is already over when this wait starts, so the stolen life has to outlast the clip and
  // still be gone 3.2 seconds later.
  run(3.2f);
  EXPECT_LT(hero->属性_当前生命偷取, 30);
}

TEST_F(HeroineSkills, ShadowSwordsHangHarmlessThenHomeOnHerTogetherAndGoBack) {
  carry("剑影");
  cast();
  ASSERT_EQ(copies(池::剑影的剑).size(), 1u);
  // The kill effect is called by hand, so no enemy has to die. The points lie 3 and about 3.16
  // units from her middle, and the two calls bring the cast's one sword to three.
  skills->击败敌人生成效果(hero->中点() + Vec2(3, 0));
  skills->击败敌人生成效果(hero->中点() + Vec2(-3, 1));
  const std::vector<Object*> swords = copies(池::剑影的剑);
  ASSERT_EQ(swords.size(), 3u);
  run(0.5f);
  for (Object* sword : swords) {
    EXPECT_FALSE(sword->get<Collider>()->enabled()) << "harmless while it waits";
    EXPECT_LT(glm::distance(sword->position(), hero->中点()), 1.7f) << "held on its line";
  }
  // The colliders are read right after the state ends, with no frame run between, so a sword that
  // set off late would fail here.
  EXPECT_TRUE(run_until([&] { return !skills->是否状态中("剑影"); }, 2));
  for (Object* sword : swords) EXPECT_TRUE(sword->get<Collider>()->enabled()) << "all home at once";
  EXPECT_TRUE(run_until([&] { return copies(池::剑影的剑).empty(); }, 1));
  // The window has closed: a kill now adds none.
  skills->击败敌人生成效果(hero->中点() + Vec2(3, 0));
  EXPECT_TRUE(copies(池::剑影的剑).empty());
}

TEST_F(HeroineSkills, BoomerangBladesFanOutHangAndComeBackToHer) {
  carry("回旋刃");
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left);
    controller->翻转方向(!left);
    skills->施放技能();
    ASSERT_TRUE(run_until([&] { return copies(池::回旋刃).size() == 3; }, 1));
    std::vector<int> angles;
    // Adding 360 before taking the remainder makes -20 into 340. A fan of 0 and 20 degrees to
    // either side therefore sorts as 0, 20, 340 when she faces right, and as 160, 180, 200 when
    // she faces left.
    for (Object* blade : copies(池::回旋刃))
      angles.push_back((static_cast<int>(std::lround(blade->rotation())) + 360) % 360);
    std::ranges::sort(angles);
    EXPECT_EQ(angles, (left ? std::vector{160, 180, 200} : std::vector{0, 20, 340}));
    run(0.5f);
    const Object& blade = *copies(池::回旋刃).front();
    const Vec2 hanging = blade.position();
    // The sign turns the offset round for the left pass, so "ahead" is positive whichever way she
    // faces.
    EXPECT_GT((hanging.x - hero->中点().x) * (left ? -1.0f : 1.0f), 2) << "thrown ahead of her";
    run(1.5f);
    EXPECT_NEAR(glm::distance(blade.position(), hanging), 0, 0.01f) << "still";
    EXPECT_TRUE(run_until([&] { return copies(池::回旋刃).empty(); }, 1.5f)) << "back in her hand";
    hero->属性_当前能量 = 6;
  }
}

TEST_F(HeroineSkills, DartsFlyStraightAlongTheirFanOrHomeOnTheEnemyTheRaysFound) {
  carry("飞镖");
  cast();
  std::vector<int> angles;
  for (Object* dart : copies(池::飞镖))
    angles.push_back(static_cast<int>(std::lround(angle_of(dart->get<Body>()->velocity))));
  std::ranges::sort(angles);
  EXPECT_EQ(angles, (std::vector{-45, 0, 45}));
  EXPECT_TRUE(run_until([&] { return copies(池::飞镖).empty(); }, 1)) << "straight darts drop soon";
  // Two origin powers of creation make five, still over a quarter turn, and facing left the fan turns with her.
  controller->翻转方向(false);
  heroine->生成飞镖(5);
  run_frames(2);
  std::vector<float> left;
  // The fan to the left straddles 180 degrees, where an angle can jump to negative. Shifted into 0
  // to 360, -135 becomes 225 and the sorted order follows the fan.
  for (Object* dart : copies(池::飞镖)) left.push_back(std::fmod(angle_of(dart->get<Body>()->velocity) + 360, 360.0f));
  std::ranges::sort(left);
  ASSERT_EQ(left.size(), 5u);
  // Five darts leave four gaps in 90 degrees, so the step is 22.5: 135, 157.5, 180, 202.5 and 225.
  for (size_t d = 0; d < left.size(); ++d) EXPECT_NEAR(left[d], 135 + 22.5f * static_cast<float>(d), 0.01f);
  controller->翻转方向(true);
  EXPECT_TRUE(run_until([&] { return copies(池::飞镖).empty(); }, 1));

  敌人_基础属性& enemy = dummy({-4, 0});
  run_frames(2);
  ASSERT_TRUE(heroine->检测敌人) << "the full circle of rays finds it behind her";
  hero->属性_当前能量 = 6;
  run(0.3f);
  cast();
  ASSERT_EQ(copies(池::飞镖).size(), 3u);
  EXPECT_TRUE(run_until([&] { return copies(池::飞镖).empty(); }, 2)) << "each reaches it";
  // Straight darts vanish within a second too, so an empty pool does not prove a hit. The lost
  // health does.
  EXPECT_LT(enemy.属性_生命值, kDummyHp);
}

TEST_F(HeroineSkills, AFireBladePalmSlidesItsWayAndMarksTheFirstEnemyItHits) {
  // The dummy stands to the right, so the pass to the left slides away from it and the mark has to
  // come from the second palm.
  敌人_基础属性& enemy = dummy({4, 0});
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left);
    const Handle<Object> palm = 对象池::获得(池::火刃掌, hero->中点());
    // The sign of the x scale gives the palm its way, so it is set before the first frame runs.
    palm->set_local_scale({left ? -1.0f : 1.0f, 1});
    run_frames(2);
    EXPECT_EQ(palm->get<Body>()->velocity.x > 0, !left);
    EXPECT_TRUE(run_until([&] { return !palm->active(); }, 1));
  }
  EXPECT_EQ(skills->记录火刃掌标记敌人.get(), &enemy);
  EXPECT_LT(enemy.属性_生命值, kDummyHp);
}

}  // namespace
}  // namespace ink
