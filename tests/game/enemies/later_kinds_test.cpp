// The kinds of the later levels, each in what it alone does.
#include <cmath>
#include <set>

#include "engine/animation/skeleton.h"
#include "engine/physics/body.h"
#include "game/enemies/bestiary.h"
#include "game/enemies/enemy_anchors.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/status_effects.h"
#include "game/enemies/tumour_laser.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class LaterKindsTest : public BestiaryTest {
 protected:
  /// One that attacks from where it stands, and never walks into the hero's reach.
  void summon_rooted(std::string_view kind, Vec2 where) {
    summon(kind, where);
    // The speed in use is worked out from the base speed, so changing the base does nothing until
    // it is worked out again.
    enemy->基础移动速度 = 0;
    enemy->敌人移动速度赋值();
  }
  // Sends the event as if the clip had reached it, so a test can try one attack's effect without
  // waiting for the enemy to choose it.
  void fire(std::string_view event) { enemy->skeletonAnimation->events.emit(std::string(event)); }
  /// Runs until that clip plays, trying the next attacks.
  bool plays(std::string_view wanted, float seconds = 30) {
    return run_until([&] { return clip() == wanted; }, seconds);
  }
};

TEST_F(LaterKindsTest, ARatNeverBlocksTwiceRunningAndBacksAwayFacingTheHero) {
  make_hero_a_dummy();
  for (const char* kind : {"敌人_战斗鼠", "敌人_骨头鼠"}) {
    summon(kind, {-1, 0});
    std::vector<std::string> clips;
    // A block counts as a move of its own beside the attacks, so both are waited for.
    while (clips.size() < 12 && run_until([&] { return enemy->是否攻击状态() || enemy->是否格挡; })) {
      clips.push_back(clip());
      if (clip() == "格挡") {
        run(0.3f);
        // The hero is on its right: it moves left while still facing her.
        EXPECT_LT(enemy->刚体->velocity.x, 0) << kind;
        EXPECT_TRUE(enemy->faces_right()) << kind;
      }
      ASSERT_TRUE(attack_ends());
    }
    // Without at least one block, the check that no two are neighbours would pass on nothing.
    EXPECT_THAT(clips, Contains("格挡")) << kind;
    for (size_t i = 1; i < clips.size(); ++i) EXPECT_FALSE(clips[i] == "格挡" && clips[i - 1] == "格挡") << kind;
  }
}

TEST_F(LaterKindsTest, ARatLaunchedOutOfItsBlockStopsBackingAway) {
  make_hero_a_dummy();
  summon("敌人_战斗鼠", {-1, 0});
  ASSERT_TRUE(plays("格挡"));
  run(0.2f);
  // The launch comes in the middle of the block, while the backward speed is still being applied.
  enemy->被击飞(击飞方式::方向, 1);
  run(0.05f);
  EXPECT_FALSE(enemy->是否格挡);
  ASSERT_TRUE(run_until([&] { return !enemy->是否被击飞中(); }, 3));
  // Landed, it walks back to the hero or stands; it does not go on backing off.
  const float landed = enemy->position().x;
  run(1);
  // The small allowance is for settling on the ground; a rat still backing off would go far beyond
  // it in a second.
  EXPECT_GE(enemy->position().x, landed - 0.05f);
}

TEST_F(LaterKindsTest, TheBoneRatsBlastsRunAlongTheGroundTheWayItFacesNow) {
  summon("敌人_骨头鼠", {-10, 0});
  run(1);
  // Held, it cannot turn by itself.
  enemy->敌人负面效果脚本->是否禁锢中 = true;
  // The first blast must come up at this muzzle position, which is read before the event and
  // cannot drift, since the rat is held.
  const float start = enemy->敌人通用脚本->远程攻击生成位置->position().x;
  fire("骨头鼠爆炸");
  run(0.05f);
  ASSERT_EQ(in_flight(池::骨头鼠爆炸).size(), 1u);
  EXPECT_NEAR(in_flight(池::骨头鼠爆炸)[0]->position().x, start, 0.01f);
  // The turn falls between the second blast and the third, so it shows that the direction is read
  // anew for each step.
  enemy->face(false);
  run(0.1f);
  ASSERT_EQ(in_flight(池::骨头鼠爆炸).size(), 2u);
  run(0.1f);
  std::vector<float> xs;
  for (Object* blast : in_flight(池::骨头鼠爆炸)) xs.push_back(blast->position().x);
  // The pool's order says nothing about place, so the positions are sorted before they are
  // compared.
  std::ranges::sort(xs);
  // The second went forward, stepped before the turn; the third came back from there.
  EXPECT_THAT(xs, testing::ElementsAre(testing::FloatNear(start, 0.01f), testing::FloatNear(start, 0.01f),
                                       testing::FloatNear(start + 1.5f, 0.01f)));
  run(0.5f);
  // The row has ended and its blasts have gone back to the pool.
  EXPECT_TRUE(in_flight(池::骨头鼠爆炸).empty());
}

TEST_F(LaterKindsTest, TheDesertGeneralCutsOnlyAtAHeroInFrontAndSummonsNothingOutsideAFight) {
  summon("敌人_荒漠末将", {1.5f, 0});
  // It looks right while the hero is on its left, and in ten seconds it must not swing at her even
  // though she is near enough.
  enemy->face(true);
  run(10);
  EXPECT_FALSE(enemy->是否攻击状态());
  EXPECT_EQ(clip(), "idle");

  make_hero_a_dummy();
  // From 1.5 away it uses its first cut and from 4 away its second, so the distance makes the
  // choice.
  summon("敌人_荒漠末将", {-1.5f, 0});
  EXPECT_THAT(attacks(1), ElementsAre("攻击1"));
  summon("敌人_荒漠末将", {-4, 0});
  EXPECT_THAT(attacks(1), ElementsAre("攻击2"));
  // Summoned worms would be added to the holder, so an unchanged number of children shows that the
  // event did nothing without a fight.
  const size_t before = holder->children().size();
  fire("召唤小沙虫");
  run(0.5f);
  EXPECT_EQ(holder->children().size(), before);
}

TEST_F(LaterKindsTest, TheFatDragonAlternatesItsRangedAttacksAndWaitsByTheRoomsDifficulty) {
  make_hero_a_dummy();
  // At difficulty 1 the pause is 3.5 s and at 3 it is 2.5 s. The difficulty is set before the
  // summoning, so it is in place whenever the dragon reads it.
  for (const auto& [difficulty, pause] : {std::pair{1, 3.5}, {3, 2.5}}) {
    局内状态::难度系数 = difficulty;
    summon_rooted("敌人_肥龙", {-5, 0});
    EXPECT_THAT(attacks(3), ElementsAre("attack_2", "attack_1", "attack_2")) << difficulty;
    EXPECT_NEAR(pause_between_attacks(), pause, 0.05) << difficulty;
  }
}

TEST_F(LaterKindsTest, TheFatDragonsLavaStreamEndsWhenItsClipIsCutShort) {
  make_hero_a_dummy();
  summon_rooted("敌人_肥龙", {-5, 0});
  ASSERT_TRUE(run_until([&] { return !in_flight(池::岩浆).empty(); }, 20));
  ASSERT_EQ(clip(), "attack_1");
  run(0.1f);
  // More than two globs after 0.1 s show that the stream is in full flow when the launch cuts it.
  EXPECT_GT(in_flight(池::岩浆).size(), 2u);
  enemy->被击飞(击飞方式::方向, 1);
  run(0.05f);
  // The count is taken just after the launch, so globs spat before it are included and only later
  // ones could raise it.
  const size_t spat = 对象池::物体().children().size();
  run(0.5f);
  EXPECT_LE(对象池::物体().children().size(), spat);
}

TEST_F(LaterKindsTest, ABrutesChargeEndsWithAParry) {
  make_hero_a_dummy();
  summon("敌人_巨鳄", {-6.5f, 0});
  ASSERT_TRUE(plays("攻击_3冲刺", 10));
  // The charge is well under way before it is parried, so there is motion to stop.
  run(0.2f);
  enemy->播放弹反动画(true, hero->position());
  run(1.2f);
  EXPECT_NE(clip(), "攻击_3冲刺");
  // The hero is at x = 0 and the charge came from the left, so a negative position means that it
  // stopped short of her.
  EXPECT_LT(enemy->position().x, 0) << "the parried charge ran on through the hero";
}

TEST_F(LaterKindsTest, ACrocodileThatSeesNobodySetsOffOnItsRoundsASecondAfterAppearing) {
  // At 20 away the hero is beyond its sight, so nothing but its rounds can set it moving.
  summon("敌人_巨鳄", {-20, 0});
  ASSERT_TRUE(run_until([&] { return enemy->状态() == 敌人状态::闲置; }));
  // The clock starts when the entrance ends, so the second of waiting does not include the
  // entrance.
  const double appeared = game_time();
  ASSERT_TRUE(run_until([&] { return enemy->刚体->velocity.x != 0; }, 3));
  EXPECT_NEAR(game_time() - appeared, 1, 0.05);
  EXPECT_EQ(clip(), "move");
}

TEST_F(LaterKindsTest, TheLizardCoatsItsBladeAtMostOnceInTwentySeconds) {
  make_hero_a_dummy();
  summon("敌人精英_巨蜥", {-6.5f, 0});
  ASSERT_TRUE(plays("淬毒"));
  ASSERT_TRUE(attack_ends());
  EXPECT_TRUE(enemy->是否有负面效果);
  EXPECT_EQ(enemy->负面效果名称, "毒素");
  // The weapon slot now shows the poisoned blade, and the plain one must come back when the effect
  // wears off.
  EXPECT_EQ(enemy->skeletonAnimation->attachment("武器"), enemy->skeletonAnimation->rig.attachment("武器_淬毒"));
  // The next two attacks come while the coating is still on or its wait still runs, so neither may
  // be another coating.
  EXPECT_THAT(attacks(2), Not(Contains("淬毒")));
  ASSERT_TRUE(run_until([&] { return !enemy->是否有负面效果; }, 20));
  EXPECT_EQ(enemy->skeletonAnimation->attachment("武器"), enemy->skeletonAnimation->rig.attachment("武器_普通"));
}

TEST_F(LaterKindsTest, OnlyTheFireArcherDrawsWhileItIsHurt) {
  make_hero_a_dummy();
  for (const auto& [kind, draws] : {std::pair{"敌人_火焰弓箭手", true}, {"敌人_狐狸弓箭手", false}}) {
    summon(kind, {-6, 0});
    // One whole attack is let through first, so that the cooldown is running when the flinches
    // begin.
    ASSERT_TRUE(attack_begins()) << kind;
    ASSERT_TRUE(attack_ends()) << kind;
    // Kept hurt past its cooldown.
    const bool drew = run_until(
        [&] {
          if (clip() == "attack_ready") return true;
          // The flinch is renewed whenever it ends, so the archer is hurt nearly all the time and
          // a draw can only come from one that ignores it.
          if (!enemy->是否播放受伤动画()) enemy->flinch();
          return false;
        },
        5);
    EXPECT_EQ(drew, draws) << kind;
  }
}

TEST_F(LaterKindsTest, AnArcherInReachStrikesTwoTimesInFiveAndOtherwiseRollsAwayToShoot) {
  make_hero_a_dummy();
  summon("敌人_狐狸弓箭手", {-1, 0});
  int strikes = 0, rolls = 0;
  // Each round is one choice made in the hero's reach: a blow, or a roll followed by a shot.
  while (strikes + rolls < 30) {
    ASSERT_TRUE(run_until(
        [&] {
          // Put back in her reach whenever it has rolled out of it.
          if (clip() == "idle") enemy->object().set_position({-1, 0});
          return clip() == "attack_ready";
        },
        10));
    // The draw comes before either choice, so the clip that follows it tells which one was made.
    ASSERT_TRUE(run_until([&] { return clip() != "attack_ready"; }, 2));
    if (clip() == "attack_2") ++strikes;
    if (clip() == "sprint") {
      ++rolls;
      EXPECT_LT(enemy->刚体->velocity.x, 0) << "it rolls away from her";
      ASSERT_TRUE(run_until([&] { return clip() != "sprint"; }, 2));
      // The roll has to lead straight into the shot.
      EXPECT_EQ(clip(), "attack_1");
    }
  }
  // Two in five of 30 rounds is 12. The choice is random, so 6 to 18 are accepted.
  EXPECT_NEAR(strikes / 30.0, 0.4, 0.2);
}

TEST_F(LaterKindsTest, TheVenerableMayRepeatAnAttackAndHisFogRollsTheWayHeFaces) {
  make_hero_a_dummy();
  summon("敌人_肥溃尊者", {-1.5f, 0});
  const std::vector<std::string> clips = attacks(12);
  // Most likely two neighbours in twelve attacks are alike when repeats are allowed; if they were
  // forbidden, there could be none.
  EXPECT_TRUE(std::ranges::adjacent_find(clips) != clips.end());

  summon("敌人_肥溃尊者", {-12, 0});
  enemy->敌人负面效果脚本->是否禁锢中 = true;
  // He is held, then turned left, away from the hero, so fog that sought her would go the wrong
  // way.
  enemy->face(false);
  // The first one's fog may still be rolling.
  const std::vector<Object*> earlier = in_flight(池::紫色毒雾);
  fire("紫色毒雾");
  run(0.05f);
  std::vector<Object*> fogs = in_flight(池::紫色毒雾);
  // Fog that was out before the event is left out, so that the one remaining is surely his.
  std::erase_if(fogs, [&](Object* each) { return std::ranges::count(earlier, each) > 0; });
  ASSERT_EQ(fogs.size(), 1u);
  const Object& fog = *fogs[0];
  const float from = fog.position().x;
  run(1);
  EXPECT_LT(fog.position().x, from - 1);
}

// Either row starts 5 above where he stands in the world, off-centre as the room's holder may be, runs the way he
// faced as it began, and fires straight down.
TEST_F(LaterKindsTest, TheVenerablesRowsOfGrowthsStartAboveHimAndRunTheWayHeFacedAsTheyBegan) {
  make_hero_a_dummy();
  // The shifted holder makes local and world positions differ by (6, 3), so a row laid in the
  // wrong space would miss its places.
  holder->set_position({6, 3});
  summon("敌人_肥溃尊者", {-12, 0});
  enemy->敌人负面效果脚本->是否禁锢中 = true;
  enemy->face(false);
  const Vec2 start = enemy->position() + Vec2(0, 5);
  std::set<size_t> seen;
  // Which row comes is left to chance, so the event is sent until both have been seen, 20 times at
  // most.
  for (int tries = 0; seen.size() < 2 && tries < 20; ++tries) {
    // Growths from the last pass have to be gone, because the count alone tells the two rows
    // apart.
    ASSERT_TRUE(run_until([&] { return in_flight(池::肿瘤激光).empty(); }, 5));
    fire("肿瘤激光_横排");
    // He turns right at once, yet the row must go on running left, as he faced when the event
    // came.
    enemy->face(true);
    run_frames(9);
    // The row of eight is laid at once; the row of six one every 0.3 s.
    const size_t count = in_flight(池::肿瘤激光).size() == 8 ? 8 : 6;
    if (count == 6) {
      EXPECT_EQ(in_flight(池::肿瘤激光).size(), 1u);
      // The sixth growth comes 5 × 0.3 = 1.5 s after the first, and the nine frames already run
      // make up the rest.
      run(1.45f);
    }
    std::vector<Object*> row = in_flight(池::肿瘤激光);
    ASSERT_EQ(row.size(), count);
    seen.insert(count);
    // The row runs left, so sorting from the right puts the growths in the order of their distance
    // from the start.
    std::ranges::sort(row, std::greater{}, [](Object* growth) { return growth->position().x; });
    const float spacing = count == 8 ? 1.5f : 2;
    for (size_t i = 0; i < row.size(); ++i) {
      // The places are start.x - spacing × i: the last of eight is 7 × 1.5 = 10.5 away and the
      // last of six 5 × 2 = 10.
      EXPECT_NEAR(row[i]->position().x, start.x - spacing * static_cast<float>(i), 0.01f) << count;
      EXPECT_NEAR(row[i]->position().y, start.y, 0.01f) << count;
    }
    run(0.9f);
    // The last growth in the row is the one looked at; in the row of six it is also the youngest,
    // so its beam comes latest.
    const Handle<Object> beam = row.back()->get<肿瘤激光>()->激光;
    ASSERT_TRUE(beam->active());
    EXPECT_NEAR(beam->right().y, -1, 0.01f) << count;
    // He faces left again, as the next pass expects when it sends the event.
    enemy->face(false);
  }
  EXPECT_EQ(seen, (std::set<size_t>{6, 8}));
}

// The growth from his staff comes out at its head and turns its beam on the hero.
TEST_F(LaterKindsTest, TheVenerablesStaffGrowthFiresAtTheHero) {
  make_hero_a_dummy();
  summon("敌人_肥溃尊者", {-12, 0});
  enemy->敌人负面效果脚本->是否禁锢中 = true;
  fire("肿瘤激光");
  // The growth is out as soon as the event has been sent, with no frame in between, so its place
  // can be compared with the staff directly.
  const std::vector<Object*> growths = in_flight(池::肿瘤激光);
  ASSERT_EQ(growths.size(), 1u);
  const Vec2 muzzle = enemy->敌人通用脚本->远程攻击生成位置->position();
  EXPECT_NEAR(growths[0]->position().x, muzzle.x, 0.01f);
  EXPECT_NEAR(growths[0]->position().y, muzzle.y, 0.01f);
  run(0.85f);
  const Handle<Object> beam = growths[0]->get<肿瘤激光>()->激光;
  ASSERT_TRUE(beam->active());
  // Somewhere between her shins and her middle.
  const Vec2 to_hero = hero->position() + Vec2(0, 0.6f) - beam->position();
  // The two directions are compared as angles in radians, so how far away she stands does not
  // matter.
  EXPECT_NEAR(std::atan2(beam->right().y, beam->right().x), std::atan2(to_hero.y, to_hero.x), 0.05f);
}

}  // namespace
}  // namespace ink
