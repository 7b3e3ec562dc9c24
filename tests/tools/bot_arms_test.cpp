// How the bot judges what each hero's blow meets and where a gunner's shot goes, from where she stands or leaps.
#include "playtest/bot/arms.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/content/library.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/hero/sword_thirteen.h"
#include "game/names.h"
#include "game/run/hero_state.h"
#include "game/save/save_controller.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/fighter.h"
#include "support/game_test.h"

namespace ink::bot {
namespace {

constexpr Arms kGunner{.reach = {{-1.1f, 0.1f}, {1.1f, 0.8f}}, .muzzle = 0.85f};
constexpr float kRange = 6;

// From her feet at the origin: a body one unit wide and one and a half high, its feet at (x, y).
Rect body_at(float x, float y) { return {{x - 0.5f, y}, {x + 0.5f, y + 1.5f}}; }

TEST(BotArms, AShotGoesAheadUpOrSlantingOnlyWhereItsLineMeetsTheTarget) {
  const struct {
    const char* what;
    Rect target;
    bool standing;
    std::optional<int> aim;
  } cases[] = {
      {"level, ahead", body_at(4, 0), true, 0},
      {"level, behind", body_at(-4, 0), true, 0},
      {"level, out of range", body_at(8, 0), true, std::nullopt},
      {"overhead", body_at(0.3f, 3), true, 90},
      {"on the slant", body_at(3, 2.5f), true, 45},
      {"above, but off both lines", body_at(5, 1.8f), true, std::nullopt},
      {"below her muzzle and feet", body_at(3, -2), true, std::nullopt},
      {"overhead, while she leaps", body_at(0.3f, 3), false, std::nullopt},
      {"level, while she leaps", body_at(4, 0), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(aim_at(kGunner, kRange, {0, 0}, c.standing, c.target), c.aim);
  }
  EXPECT_EQ(aim_at(kGunner, 0, {0, 0}, true, body_at(2, 0)), std::nullopt) << "an empty gun fires nothing";
}

class BotReach : public GameTest {
 protected:
  /// Sword Thirteen in that room, past the tutorial, a second after he came in.
  角色_通用操作& enter_as_sword_thirteen(const char* scene) {
    存储控制器::是否完成新手引导 = true;
    角色状态::角色列表 = {Template::named(英雄::剑十三)};
    角色状态::角色生成当前序号 = 0;
    enter_scene(scene);
    run(1);
    角色_通用操作& hero = *find_hero_controller();
    EXPECT_EQ(hero.角色名称, 英雄::剑十三);
    return hero;
  }

  /// Whether a fresh bot, playing so, hurts the enemy within that many seconds.
  bool hurts(敌人_基础属性& enemy, float seconds, Skill skill = Skill::fair) {
    Random choices{1};
    Bot bot{choices, Health::sturdy, skill};
    const float before = enemy.属性_生命值;
    return run_until(
        [&] {
          bot.step();
          return enemy.属性_生命值 < before;
        },
        seconds);
  }
};

// What the bot counts as in reach, every cut of a hero's ground combo must meet: else she swings at an enemy that her
// blow passes under and never steps up to him.
TEST_F(BotReach, EveryGroundBlowMeetsWhatTheBotCountsInReach) {
  for (const char* name : {"女主", "战族少女", "机械师"}) {
    Object& body = make(fmt::format("{{extends: {}, at: [0, 0]}}", name));
    run(0.1f);
    角色_通用操作& hero = *body.get<角色_通用操作>();
    const Rect& reach = arms_of(hero).reach;
    for (int step = 1; step <= hero.攻击最大序号; ++step) {
      hero.shape_hit_box(hero.专属操作->连击攻击形状(step, false));
      // From her feet, wherever she has fallen to.
      const Rect box{hero.攻击碰撞体->bounds().min - hero.position(), hero.攻击碰撞体->bounds().max - hero.position()};
      EXPECT_TRUE(box.contains(Rect{{box.min.x, reach.min.y}, reach.max}))
          << name << " cut " << step << ": the box reaches " << box.max.x << " ahead, from " << box.min.y << " to "
          << box.max.y;
    }
    body.destroy();
    run(0.1f);
  }
}

// Sword Thirteen's blows are his spirits, thrown from behind his shoulder at the nearest enemy. What the bot counts as
// in reach must be what a thrown sword hits, or it stands throwing into the wall at his back for good.
TEST_F(BotReach, WhatTheBotCountsInSwordThirteensReachHisThrownSwordHits) {
  /// From the floor up, by default to well over his head.
  struct Wall {
    float left, right, top = 5;
  };
  const struct {
    const char* what;
    float enemy_x;
    std::optional<Wall> wall;
    Loosed loosed;
  } cases[] = {
      {"in the open", 4, std::nullopt, Loosed::meets},
      {"behind him in the open", -4, std::nullopt, Loosed::meets},
      {"his back to a wall that his spirits hang in", 4, Wall{-3, -0.5f}, Loosed::meets_once_turned},
      {"beyond a wall", 4, Wall{1.5f, 2.5f}, Loosed::misses},
      {"at his heels, past the corner of a low ledge under his spirits", -0.25f, Wall{-6, -0.55f, 1},
       Loosed::meets_once_turned},
      {"further off than he senses", 9, std::nullopt, Loosed::misses},
  };
  make("{layer: 地面, tag: 地面, at: [0, -0.5], BoxCollider: {size: [40, 1]}}");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Object& holder = make("{}");
    if (c.wall) {
      const auto [left, right, top] = *c.wall;
      make(fmt::format("{{layer: 地面, tag: 地面, at: [{}, {}], BoxCollider: {{size: [{}, {}]}}}}", (left + right) / 2,
                       top / 2, right - left, top),
           &holder);
    }
    Object& body = make("{extends: 剑十三, at: [0, 0]}", &holder);
    敌人_基础属性& enemy = dummy_enemy({c.enemy_x, 0}, holder, 1000);
    角色_通用操作& hero = *body.get<角色_通用操作>();
    const Rect target = enemy.get<Collider>()->bounds();
    EXPECT_EQ(arms_of(hero).looses_at(hero, target), c.loosed);
    EXPECT_EQ(arms_of(hero).looses_from(hero, hero.position(), target), c.loosed != Loosed::misses)
        << "as a spot to stand on, facing either way";
    if (c.loosed == Loosed::meets_once_turned) {
      hero.翻转();
      run(0.5f);
      EXPECT_EQ(arms_of(hero).looses_at(hero, target), Loosed::meets) << "turned round";
    }
    body.get<操作_剑十三>()->剑灵攻击();
    run(0.5f);
    EXPECT_EQ(enemy.属性_生命值 < 1000, c.loosed != Loosed::misses) << "hit by the sword";
    holder.destroy();
    run(0.1f);
  }
}

// An enemy further off than he senses draws no sword: it flies level at his spirits' height. One on a thin shelf whose
// top is a hair over the blade it passes under: judged in reach, in the underground palace he stood throwing under a
// jellyfish for good.
TEST_F(BotReach, ASwordFlyingLevelPassesUnderAnEnemyJustOverIt) {
  make("{layer: 地面, tag: 地面, at: [0, -0.5], BoxCollider: {size: [40, 1]}}");
  make("{layer: 地面, tag: 地面, at: [7.6, 2.175], BoxCollider: {size: [1.6, 0.03]}}");
  Object& body = make("{extends: 剑十三, at: [0, 0]}");
  敌人_基础属性& enemy = dummy_enemy({7.6f, 2.19f}, make("{}"), 1000);
  角色_通用操作& hero = *body.get<角色_通用操作>();
  run(0.5f);
  ASSERT_FALSE(hero.找到最近的敌人());
  const Rect target = enemy.get<Collider>()->bounds();
  ASSERT_GT(target.min.y, 2.15f);
  EXPECT_EQ(arms_of(hero).looses_at(hero, target), Loosed::misses);
  body.get<操作_剑十三>()->剑灵攻击();
  run(1);
  EXPECT_EQ(enemy.属性_生命值, 1000) << "the sword passed under it";
}

// An enemy further off than he senses draws no sword either way: it flies level the way he faces, and one on a step at
// his back he must turn round for. Judged in reach as he stood, in the underground palace he stood with his back to a
// fox archer for good, leaning round only for a moment now and then.
TEST_F(BotReach, ASwordThatNoEnemyDrawsFliesTheWayHeFaces) {
  make("{layer: 地面, tag: 地面, at: [0, -0.5], BoxCollider: {size: [40, 1]}}");
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    Object& holder = make("{}");
    make(fmt::format("{{layer: 地面, tag: 地面, at: [{}, 0.5], BoxCollider: {{size: [2, 1]}}}}", 7.4f * side), &holder);
    Object& body = make("{extends: 剑十三, at: [0, 0]}", &holder);
    敌人_基础属性& enemy = dummy_enemy({7.4f * side, 1}, holder, 1000);
    角色_通用操作& hero = *body.get<角色_通用操作>();
    ASSERT_TRUE(hero.是否面向右());
    ASSERT_FALSE(hero.找到最近的敌人());
    const Rect target = enemy.get<Collider>()->bounds();
    EXPECT_EQ(arms_of(hero).looses_at(hero, target), side > 0 ? Loosed::meets : Loosed::meets_once_turned);
    body.get<操作_剑十三>()->剑灵攻击();
    run(0.5f);
    EXPECT_EQ(enemy.属性_生命值<1000, side> 0) << "hit as he faces";
    if (side < 0) {
      hero.翻转();
      run(0.5f);
      EXPECT_EQ(arms_of(hero).looses_at(hero, target), Loosed::meets) << "turned round";
      body.get<操作_剑十三>()->剑灵攻击();
      run(0.5f);
      EXPECT_LT(enemy.属性_生命值, 1000) << "hit once turned";
    }
    holder.destroy();
    run(0.1f);
  }
}

// In a pit's corner, facing out of it with his chain folded back over him as a turn may leave it, his last spirit
// hangs level with the lip a little way out over the pit. Its sword flies down past the lip at the enemy beside him,
// and the bot must throw it: judged stuck in the lip, it was never thrown, and he stood in the corner for good.
TEST_F(BotReach, InAPitsCornerASwordLevelWithTheLipFliesDownPastIt) {
  make("{layer: 地面, tag: 地面, at: [0, -0.5], BoxCollider: {size: [40, 1]}}");
  // The pit's wall at his back, from a little behind his feet, its lip at his spirits' height.
  make("{layer: 地面, tag: 地面, at: [-2, 1], BoxCollider: {size: [3.2, 2]}}");
  Object& body = make("{extends: 剑十三, at: [0, 0]}");
  敌人_基础属性& enemy = dummy_enemy({0.4f, 0}, make("{}"), 1000);
  角色_通用操作& hero = *body.get<角色_通用操作>();
  hero.翻转();
  run(0.5f);
  操作_剑十三& swords = *body.get<操作_剑十三>();
  ASSERT_FALSE(swords.剑灵列表.empty());
  swords.剑灵列表.back()->set_position({0.3f, 2});
  EXPECT_EQ(arms_of(hero).looses_at(hero, enemy.get<Collider>()->bounds()), Loosed::meets);
  swords.剑灵攻击();
  run(0.5f);
  EXPECT_LT(enemy.属性_生命值, 1000) << "hit by the sword";
}

// Sword Thirteen throws from where he stands: a spot on a spike, by a vent that is only drawing breath, or on a slab
// that crumbles under him costs a newcomer HP that a player steps away from.
TEST_F(BotReach, AThrowerStandsClearOfHazardsAndLooseSlabs) {
  make("{extends: 火焰喷射口, at: [0, 0]}");
  make("{extends: 尖刺, at: [6, 0]}");
  make("{extends: 破碎地面, at: [12, 0]}");
  run(0.1f);
  const std::vector<Vec2> hazards = find_hazards();
  const struct {
    const char* what;
    Vec2 feet;
    bool poor;
  } cases[] = {
      {"over the vent", {0, 0}, true}, {"beside the vent", {0.6f, 0}, true}, {"a step from the vent", {1.6f, 0}, false},
      {"on the spike", {6, 0}, true},  {"on the slab", {12, 0}, true},       {"beyond the slab", {14, 0}, false},
      {"open ground", {9, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(is_poor_stand(c.feet, hazards), c.poor);
  }
}

// On the edge of a spot whose middle is clear of a hazard, under an enemy, he steps in to the middle and throws: were
// the spot good to go to and his stand there too poor to throw from, he would wait on it for good.
TEST_F(BotReach, AThrowerOnTheEdgeOfAGoodSpotBesideAHazardStepsInAndThrows) {
  add_entries("scenes", R"(
spike_yard:
  extends: 房间
  rows: |
    ............|
    .@........P.
    ############
)");
  角色_通用操作& hero = enter_as_sword_thirteen("spike_yard");
  const float floor = hero.position().y;
  // The spike is nearer than a step to his feet and further than one from his spot's middle, and too small to touch.
  make(fmt::format("{{extends: 尖刺, at: [4.3, {}], BoxCollider: {{size: [0.1, 0.1]}}}}", floor));
  find_hero()->set_position({5.1f, floor});
  敌人_基础属性& enemy = dummy_enemy({5.1f, floor + 2.5f}, make("{}"), 1000);
  EXPECT_TRUE(hurts(enemy, 5));
}

// On a low ledge, at its edge, with an enemy at its foot below him and his spirits hanging back over the ledge, whose
// corner stands in their way: he turns round to throw, and must wait, so turned, while his chain swings over. A
// newcomer walked back to his spot as the spirit passed in front of him, turning round again, and a moment's lean did
// not always turn him at all: he stood there for good.
TEST_F(BotReach, ANoviceTurnsRoundOnALedgeToThrowAtTheEnemyAtItsFoot) {
  add_entries("scenes", R"(
ledge_foot:
  extends: 房间
  rows: |
    ..............|
    ..............
    .@............
    ######......P.
    ##############
)");
  角色_通用操作& hero = enter_as_sword_thirteen("ledge_foot");
  const Vec2 spawn = hero.position();
  const float edge = spawn.x + 4.5f;
  // How far back from the edge he stands.
  for (const float back : {0.4f, 0.8f, 1.6f}) {
    SCOPED_TRACE(back);
    Object& holder = make("{}");
    find_hero()->set_position({edge - back, spawn.y});
    if (!hero.是否面向右()) hero.翻转();
    run(0.5f);
    敌人_基础属性& enemy = dummy_enemy({edge + 0.45f, spawn.y - 1}, holder, 1000);
    ASSERT_EQ(arms_of(hero).looses_at(hero, enemy.get<Collider>()->bounds()), Loosed::meets_once_turned);
    EXPECT_TRUE(hurts(enemy, 10, Skill::novice));
    holder.destroy();
    run(0.1f);
  }
}

// An enemy further off than he senses draws a throw the way he faces. At the foot of a block as high as his spirits,
// the one hanging at his back sticks in its corner; turned round, he would throw it away from the enemy, so he walks
// on. Judged to meet once turned, he turned to and fro beside such a block for good in the plain of broken halberds.
TEST_F(BotReach, BesideABlockAsHighAsHisSpiritsHeWalksOnToAnEnemyTooFarToSense) {
  add_entries("scenes", R"(
block_foot:
  extends: 房间
  rows: |
    ..................|
    ..................
    ..................
    .@................
    .##...............
    .##........#....P.
    ##################
)");
  角色_通用操作& hero = enter_as_sword_thirteen("block_foot");
  // He comes in on top of the block, over its left half; the enemy stands on the step beyond.
  const Vec2 corner = hero.position() + Vec2{1.5f, 0};
  const Vec2 step{corner.x + 8.3f, corner.y - 1};
  // How far out from the block he stands.
  for (const float out : {0.43f, 0.5f}) {
    SCOPED_TRACE(out);
    Object& holder = make("{}");
    find_hero()->set_position({corner.x + out, corner.y - 2});
    if (!hero.是否面向右()) hero.翻转();
    run(0.5f);
    敌人_基础属性& enemy = dummy_enemy(step, holder, 1000);
    ASSERT_FALSE(hero.找到最近的敌人());
    EXPECT_EQ(arms_of(hero).looses_at(hero, enemy.get<Collider>()->bounds()), Loosed::misses);
    EXPECT_TRUE(hurts(enemy, 10));
    holder.destroy();
    run(0.1f);
  }
}

// With his back to a wall that his spirits hang in, he turns round to throw at an enemy on the edge of what he senses;
// but the lean that turns him steps him back from it, where he senses it no more and his sword would fly into the wall,
// and walking on to it he turned again. In the underground palace a newcomer did so for good before a fox archer.
TEST_F(BotReach, AtTheEdgeOfWhatHeSensesHeWalksNearerRatherThanTurnAwayFromIt) {
  add_entries("scenes", R"(
wall_back:
  extends: 房间
  rows: |
    ...................#|
    ...................#
    ...................#
    ..................@#
    ####################
)");
  角色_通用操作& hero = enter_as_sword_thirteen("wall_back");
  const Vec2 wall{std::floor(hero.position().x) + 1, hero.position().y};
  find_hero()->set_position(wall - Vec2{0.5f, 0});
  if (hero.是否面向右()) hero.翻转();
  run(0.5f);
  敌人_基础属性& enemy = dummy_enemy(wall - Vec2{7.75f, 0}, make("{}"), 1000);
  ASSERT_TRUE(hero.找到最近的敌人());
  ASSERT_EQ(arms_of(hero).looses_at(hero, enemy.get<Collider>()->bounds()), Loosed::misses);
  EXPECT_TRUE(hurts(enemy, 10, Skill::novice));
}

}  // namespace
}  // namespace ink::bot
