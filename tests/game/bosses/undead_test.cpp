/*
 * Plays a boss fight in game time and checks the order of his attacks, where his sandworm and his
 * jumps come down, and how he recovers from a fall, a parry or random blows. The fixture walks the
 * hero into the trigger, takes the boss who appears and reads the two marks that bound the arena,
 * from which the tests work out their positions. Some tests watch the attacks that he chooses
 * himself, others hold him still and start one by hand. Warning signs are read from the pool's
 * objects in use, so an old sign must be gone before the next is read.
 */
#include "game/bosses/undead/undead.h"

#include <set>

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/bosses/boss_test.h"
#include "game/bosses/fight_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

constexpr float kFloor = 2;

/// His own scene, at the moment when the hero has walked in and he has begun his entrance.
class UndeadTest : public BossTest {
 protected:
  // The boss is looked up only after the hero stands at the trigger and the scene has run, since
  // he does not come before that. The marks are kept as plain positions, taken once.
  UndeadTest() : BossTest(场景::boss_亡灵, 2, kFloor) {
    put_hero(find_object("boss亡灵_战斗触发")->position().x);
    run(0.1f);
    boss = find_all<boss_亡灵>().at(0);
    enemy = boss->get<敌人_基础属性>();
    left = boss->左边位置->position();
    right = boss->右边位置->position();
  }

  // Everything tagged as an enemy that has an enemy's attributes and is not the boss. Tagged
  // objects without those attributes are passed over.
  static std::vector<Object*> sandworms() {
    std::vector<Object*> worms;
    for (Object* enemy : find_all_tagged(标签::敌人)) {
      if (enemy->get<敌人_基础属性>() && !enemy->get<boss_亡灵>()) worms.push_back(enemy);
    }
    return worms;
  }

  Handle<boss_亡灵> boss;
  Vec2 left, right;
};

TEST_F(UndeadTest, HeComesOnceAndHisDeathOpensTheArena) {
  EXPECT_TRUE(find_camera_follow()->是否切换到第二镜头位置);
  const Handle<Object> wall = find_object("左结界");
  EXPECT_TRUE(wall->active());
  find_object<boss战斗触发>("boss亡灵_战斗触发")->开始战斗();
  EXPECT_EQ(find_all<boss_亡灵>().size(), 1u);
  // The other tests use left.y as the height of the floor and left.x as the lower bound, so both
  // are confirmed here.
  EXPECT_NEAR(left.y, kFloor, 0.01f);
  EXPECT_LT(left.x, right.x);

  hold_still();
  enemy->敌人受伤({.传入攻击力 = 100000});
  EXPECT_FALSE(find_camera_follow()->是否切换到第二镜头位置);
  EXPECT_FALSE(wall->active());
}

TEST_F(UndeadTest, HeUsesEveryAttackNeverTheSameTwiceRunningAndNeverStalls) {
  const std::set<std::string> openings{"攻击_1", "攻击_2", "攻击_3", "攻击_4准备冲刺", "攻击_5准备跳跃"};
  std::set<std::string> seen;
  std::string playing, last_opening;
  bool jumping = false;
  for (int changes = 0; changes < 300 && !HasFailure(); ++changes) {
    wait_for([&] { return clip() != playing; }, 15);
    playing = clip();
    seen.insert(playing);
    if (playing == "idle") {
      // Only idle clears this. The first crouch of a multi-jump is compared with the attack before
      // it, and the later ones are skipped until he has come to rest.
      jumping = false;
      put_hero(std::clamp(boss->position().x - 3, left.x + 1, right.x - 1));
    }
    // A multi-jump crouches again between its landings, within the one attack.
    if (!openings.contains(playing) || std::exchange(jumping, jumping || playing == "攻击_5准备跳跃")) continue;
    // Stores this opening and compares it with the one before in a single step, so the first
    // attack is compared with an empty name and passes.
    EXPECT_NE(playing, std::exchange(last_opening, playing));
  }
  for (const char* name : {"攻击_1", "攻击_2", "攻击_3", "攻击_4冲刺中", "攻击_4冲刺结束", "攻击_5跳跃中",
                           "攻击_5跳跃落地未结束", "攻击_5跳跃落地"}) {
    EXPECT_TRUE(seen.contains(name)) << name;
  }
}

// A hero beyond either end of the arena, as one who has just been launched past it may be for a moment.
TEST_F(UndeadTest, TheSandwormComesUpUnderTheHeroAfterItsSignAndWithinTheArena) {
  hold_still();
  // Four units beyond either mark must be brought back to that mark, while a place between them is
  // used as it is.
  const struct {
    float hero_x;
    float expected;
  } cases[] = {{left.x - 4, left.x}, {right.x + 4, right.x}, {(left.x + right.x) / 2, (left.x + right.x) / 2}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.hero_x);
    // A worm left from the case before would spoil both the check that none is there yet and the
    // count of one.
    for (Object* worm : sandworms()) worm->destroy();
    run(0.05f);
    put_hero(each.hero_x);
    fire("攻击_3");
    run(0.05f);
    // The hero leaves once the sign is out. In the first two cases a sign or a worm that followed
    // the hero would turn up in the middle instead of at the mark.
    put_hero((left.x + right.x) / 2);
    ASSERT_EQ(out(池::提醒信号).size(), 1u);
    EXPECT_NEAR(out(池::提醒信号)[0]->position().x, each.expected, 0.01f);
    run(0.4f);
    EXPECT_TRUE(sandworms().empty()) << "before the sign has shown for half a second";
    // The two checks stand on either side of the half second: at about 0.45 seconds after the
    // event there is no worm, at about 0.65 there is one.
    run(0.2f);
    ASSERT_EQ(sandworms().size(), 1u);
    EXPECT_NEAR(sandworms()[0]->position().x, each.expected, 1.01f);
    对象池::全部返回();
  }
}

TEST_F(UndeadTest, KnockedOffTheFloorHeIsPutBackOnItAsHisNextAttackStarts) {
  hold_still();
  boss->set_enabled(true);
  const struct {
    float x;
    float expected;
  } cases[] = {{left.x - 3, left.x}, {right.x + 3, right.x}, {left.x + 5, left.x + 5}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.x);
    // He is moved only between attacks, because it is the start of the next one that puts him
    // back.
    wait_for([&] { return !enemy->是否攻击状态(); }, 20);
    // Through the floor, as a launch or a push may put him.
    boss->get<CapsuleCollider>()->set_enabled(false);
    // With neither collider nor gravity he stays where he is set, so nothing but the start of his
    // attack can bring him back to the floor.
    boss->get<Body>()->gravity_scale = 0;
    boss->set_position({each.x, left.y - 1.5f});
    wait_for([&] { return enemy->是否攻击状态(); }, 5);
    EXPECT_NEAR(boss->position().x, each.expected, 0.2f);
    EXPECT_NEAR(boss->position().y, left.y, 0.2f);
    boss->get<Body>()->gravity_scale = 3.2f;
    boss->get<CapsuleCollider>()->set_enabled(true);
  }
  wait_for([&] { return !enemy->是否攻击状态(); }, 20);
  boss->get<CapsuleCollider>()->set_enabled(false);
  boss->get<Body>()->gravity_scale = 0;
  boss->set_position({left.x + 3, left.y - 0.9f});
  wait_for([&] { return enemy->是否攻击状态(); }, 5);
  EXPECT_NEAR(boss->position().y, left.y - 0.9f, 0.05f) << "less than a unit below is still on the floor";
}

// Each landing comes down where the hero stands as the sign shows, a second before it strikes.
TEST_F(UndeadTest, AJumpLandsOnceOrFiveTimesEachOnTheHerosPlaceOfThatMoment) {
  std::set<int> landings_seen;
  // Stops as soon as both kinds of jump have been seen, and gives up after twelve.
  for (int jumps = 0; jumps < 12 && landings_seen.size() < 2 && !HasFailure(); ++jumps) {
    wait_for_clip("攻击_5准备跳跃");
    int landings = 0;
    for (;;) {
      wait_for([&] { return !out(池::提醒信号).empty(); }, 3);
      const float x = out(池::提醒信号)[0]->position().x;
      EXPECT_NEAR(boss->position().x, x, 0.01f);
      // Sends the hero to the half away from this landing, two units inside its end. With marks at
      // 10 and 30, a sign at 25 sends the hero to 12 and one at 15 to 28.
      put_hero(x > (left.x + right.x) / 2 ? left.x + 2 : right.x - 2);
      const double signed_at = game_time();
      wait_for([&] { return clip() == "攻击_5跳跃落地未结束" || clip() == "攻击_5跳跃落地"; }, 2);
      EXPECT_NEAR(game_time() - signed_at, 1, 0.05);
      ++landings;
      // The last landing has a clip of its own; the other one means that a further sign will
      // follow.
      if (clip() == "攻击_5跳跃落地") break;
      // Without this wait the next round would find the old sign still out and count the same
      // landing twice.
      wait_for([&] { return out(池::提醒信号).empty(); }, 2);
    }
    landings_seen.insert(landings);
    EXPECT_TRUE(landings == 1 || landings == 5) << landings;
  }
  EXPECT_EQ(landings_seen, (std::set<int>{1, 5}));
}

TEST_F(UndeadTest, AParryEndsHisDashAndHisLeapAndNothingCarriesHimOn) {
  for (const char* opening : {"攻击_4冲刺中", "攻击_5跳跃中"}) {
    SCOPED_TRACE(opening);
    wait_for_clip(opening);
    run(0.2f);
    // The clip of being parried is played directly, so it cuts in 0.2 seconds after the dash or
    // leap began, whatever the hero is doing.
    enemy->skeletonAnimation->play("injured_tanfang");
    run(0.1f);
    EXPECT_FALSE(boss->是否冲刺中());
    const Vec2 stopped = boss->position();
    // Longer than the second between a sign and its landing, so a landing still pending from the
    // broken leap would show by now.
    run(1.2f);
    EXPECT_NEAR(boss->position().x, stopped.x, 0.05f);
    EXPECT_NE(clip(), "攻击_5跳跃落地未结束");
    EXPECT_NE(clip(), "攻击_5跳跃落地");
    wait_for([&] { return enemy->是否攻击状态(); }, 5);
  }
}

TEST_F(UndeadTest, NoBlowFrostOrParryAtAnyMomentLeavesHimStuck) {
  // The hero is kept a unit inside the marks, while he may be carried up to a unit beyond them.
  strike_at_random(3, left.x + 1, right.x - 1, 0, [&] {
    EXPECT_LE(boss->position().x, right.x + 1);
    EXPECT_GE(boss->position().x, left.x - 1);
  });
}

// His wind-up is the warning: from the start of the clip, the hero has time to jump or step back.
TEST_F(UndeadTest, EachBlowHurtsAHeroWhoStandsStillOnlyAfterHisWindUp) {
  hold_still();
  for (const char* attack : {"攻击_1", "攻击_2"}) {
    SCOPED_TRACE(attack);
    put_hero(boss->position().x - 1.5f);
    const float before = hero->属性_最大生命值 - hero->属性_当前生命值;
    enemy->开始攻击();
    enemy->play_action(attack);
    // The wait starts with the clip, so its length is the warning that the hero gets: more than
    // 0.6 seconds.
    EXPECT_GT(wait_for([&] { return hero->属性_最大生命值 - hero->属性_当前生命值 > before; }, 3), 0.6);
    // The attack has to end and a second pass before the next one, so that no late hit falls into
    // the next measurement.
    wait_for_clip("idle", 4);
    run(1);
  }
}

}  // namespace
}  // namespace ink
