#include "game/bosses/fox_immortal/fox_immortal.h"

#include <set>

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/bosses/boss_test.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/status_effects.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/world/camera_follow.h"
#include "game/world/trigger_region.h"

namespace ink {
namespace {

constexpr float kFloor = 2;
constexpr float kHolderX = 5;

// Her clips by set: close, seen and unseen.
const std::set<std::string> kClose{"attack_1", "attack_4", "attack_5"};
const std::set<std::string> kSeen{"attack_2", "attack_5", "attack_6"};
const std::set<std::string> kUnseen{"attack_7", "attack_8"};

/// She fights on the long flat floor of the necropolis arena, short of its own trigger, from a holder that is off the
/// origin, so that a local place taken for a world one shows.
class FoxImmortalTest : public BossTest {
 protected:
  FoxImmortalTest() : BossTest(场景::boss_亡灵, 4, kFloor) {
    put_hero(4);
    holder = &make("{}");
    holder->set_position({kHolderX, 0});
    boss = spawn(Template::named("boss_狐剑仙"), {.parent = holder, .position = Vec2(10, kFloor)})->get<boss_狐剑仙>();
    enemy = boss->get<敌人_基础属性>();
  }

  /// The clip that her next attack opens with, and whether she was at melee range and saw the hero as she chose it.
  struct Choice {
    std::string clip;
    bool close = false;
    bool seen = false;
  };
  Choice next_attack() {
    wait_for([&] { return !enemy->是否攻击状态(); }, 20);
    wait_for([&] { return enemy->是否攻击状态(); }, 20);
    return {clip(), enemy->是否到达近战攻击位置, enemy->是否前方有角色 || enemy->是否后方有角色};
  }

  Handle<Object> holder;
  Handle<boss_狐剑仙> boss;
};

TEST_F(FoxImmortalTest, EachSetDrawsItsOwnClipsAndTwoCloseAttacksRunningDiffer) {
  std::set<std::string> seen;
  std::string last_close;
  for (int attack = 0; attack < 60 && !HasFailure(); ++attack) {
    // Beside her, a few steps off, or far off: each set has its turn.
    const float off = std::array{1.5f, 5.0f, 14.0f}[attack % 3];
    put_hero(std::clamp(boss->position().x + (dice().chance(0.5f) ? off : -off), 1.0f, 40.0f));
    const Choice choice = next_attack();
    seen.insert(choice.clip);
    const auto& set = choice.close ? kClose : choice.seen ? kSeen : kUnseen;
    EXPECT_TRUE(set.contains(choice.clip)) << choice.clip << " close " << choice.close << " seen " << choice.seen;
    if (choice.close) {
      EXPECT_NE(choice.clip, last_close);
      last_close = choice.clip;
    } else {
      last_close.clear();
    }
  }
  for (const char* name : {"attack_1", "attack_2", "attack_4", "attack_5", "attack_6", "attack_7", "attack_8"}) {
    EXPECT_TRUE(seen.contains(name)) << name;
  }
}

TEST_F(FoxImmortalTest, HerFirstAttackComesASecondAfterHerEntranceAndAFreezeHoldsTheCountdown) {
  wait_for_clip("idle", 5);
  EXPECT_NEAR(wait_for([&] { return enemy->是否攻击状态(); }, 3), 0.99, 0.05);

  // Frozen in the middle of her next wait, she stands, and attacks that much later.
  wait_for([&] { return !enemy->是否攻击状态(); }, 20);
  const double ended = game_time();
  run(0.5f);
  enemy->敌人受伤({.传入攻击力 = 1, .传入效果 = {.是否有冰霜冻结效果 = true, .冰霜冻结时间 = 1.5f}});
  ASSERT_TRUE(enemy->held());
  const Vec2 frozen_at = boss->position();
  const double frozen = wait_for([&] { return !enemy->held(); }, 3);
  EXPECT_GT(frozen, 0.5);
  EXPECT_FALSE(enemy->是否攻击状态());
  EXPECT_NEAR(boss->position().x, frozen_at.x, 0.05f);
  wait_for([&] { return enemy->是否攻击状态(); }, 6);
  // Her waits are 1.5 to 3 s of the time she is free.
  EXPECT_GE(game_time() - ended, 1.5 + frozen - 0.1);
  EXPECT_LE(game_time() - ended, 3 + frozen + 0.1);
}

TEST_F(FoxImmortalTest, AfterAnAttackSheWalksUntilTheNextAndBacksAwayFromAHeroBesideHer) {
  wait_for([&] { return boss->是否开始移动(); }, 10);
  run(0.1f);
  EXPECT_EQ(clip(), "move");
  const float from = boss->position().x;
  run(0.3f);
  EXPECT_NE(boss->position().x, from);
  wait_for([&] { return enemy->是否攻击状态(); }, 5);
  EXPECT_FALSE(boss->是否开始移动());

  // With the hero at her side, she walks the other way from her face.
  for (int tries = 0; tries < 10; ++tries) {
    wait_for([&] { return enemy->是否攻击状态(); }, 10);
    wait_for(
        [&] {
          put_hero(boss->position().x + 1.2f);
          return boss->是否开始移动();
        },
        10);
    if (!enemy->是否到达近战攻击位置) continue;
    EXPECT_TRUE(enemy->faces_right());
    EXPECT_TRUE(boss->是否向左移动());
    return;
  }
  ADD_FAILURE() << "never at melee range as her walk began";
}

TEST_F(FoxImmortalTest, OutOfTheSmokeSheComesDownOverTheHerosWorldPlaceOrWhereSheWentWithoutOne) {
  hold_still();
  put_hero(16);
  enemy->face(true);
  boss->set_enabled(true);
  run_frames(2);
  boss->set_enabled(false);
  ASSERT_TRUE(enemy->是否前方有角色 || enemy->是否后方有角色);
  fire("attack_4_yidong");
  EXPECT_NEAR(boss->position().x, 16, 0.3f) << "her holder stands at x " << kHolderX;
  EXPECT_NEAR(boss->position().y, kFloor, 0.3f);

  put_hero(40);
  boss->set_enabled(true);
  run_frames(2);
  boss->set_enabled(false);
  const Vec2 before = boss->position();
  fire("attack_4_yidong");
  EXPECT_EQ(boss->position().x, before.x);
}

TEST_F(FoxImmortalTest, HerEventsSendTheirAttacksAsHers) {
  hold_still();
  const struct {
    const char* event;
    池 kind;
  } cases[] = {{"attack_2", 池::敌人攻击_喷火},
               {"attack_6", 池::敌人攻击_喷出火球},
               {"attack_7", 池::敌人攻击_剑气},
               {"attack_8", 池::敌人攻击_龙卷风平移}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.event);
    fire(each.event);
    const std::vector<Object*> sent = out(each.kind);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->get<敌人攻击碰撞>()->敌人基础属性.get(), enemy.get());
    if (each.kind == 池::敌人攻击_剑气) {
      EXPECT_GE(sent[0]->local_scale().y, 0.4f);
      EXPECT_LE(sent[0]->local_scale().y, 1);
    }
    对象池::全部返回();
  }
  for (池 smoke : {池::烟雾出现, 池::烟雾消失}) {
    fire(smoke == 池::烟雾出现 ? "yang_chuxian" : "yang_xiaoshi");
    EXPECT_EQ(out(smoke).size(), 1u);
  }
}

TEST_F(FoxImmortalTest, HerSwordsRunOutBothWaysAUnitAndATenthOfASecondApart) {
  hold_still();
  const float x = boss->position().x;
  fire("attack_5");
  run_frames(1);
  std::vector<Object*> swords = out(池::敌人攻击_地上的剑);
  ASSERT_EQ(swords.size(), 2u);
  EXPECT_NEAR(swords[0]->position().x, x, 0.01f);
  EXPECT_NEAR(swords[1]->position().x, x, 0.01f);
  run(0.1f);
  std::set<float> reached;
  for (Object* sword : out(池::敌人攻击_地上的剑)) reached.insert(std::round(sword->position().x - x));
  EXPECT_EQ(reached, (std::set<float>{-1, 0, 1}));
  const double until = game_time() + 1.6;
  while (game_time() < until) {
    run_frames(1);
    for (Object* sword : out(池::敌人攻击_地上的剑)) reached.insert(std::round(sword->position().x - x));
  }
  EXPECT_EQ(reached.size(), 31u) << "sixteen a side, the first pair together";
  EXPECT_EQ(*reached.begin(), -15);
  run(1);
  EXPECT_TRUE(out(池::敌人攻击_地上的剑).empty()) << "each gone within a second";
}

TEST_F(FoxImmortalTest, ParriedMidLungeSheStopsAndAttacksAgain) {
  for (int tries = 0; tries < 2000 && !boss->是否冲刺中(); ++tries) {
    put_hero(boss->position().x + 1.5f);
    run(0.05f);
  }
  ASSERT_TRUE(boss->是否冲刺中()) << "never lunged";
  enemy->skeletonAnimation->play("injured_tanfang");
  wait_for([&] { return !enemy->是否攻击状态(); }, 2);
  EXPECT_FALSE(boss->是否冲刺中());
  wait_for([&] { return enemy->是否攻击状态(); }, 5);
}

TEST_F(FoxImmortalTest, NoBlowFrostOrParryAtAnyMomentLeavesHerStuck) { strike_at_random(4, 1, 40, 0.01f); }

// Her wind-up is the warning: from the start of each clip, a hero who stands before her has time to step away.
TEST_F(FoxImmortalTest, EachBlowHurtsAHeroWhoStandsStillOnlyAfterHerWindUp) {
  hold_still();
  // Her fireballs are thrown high, at no one.
  for (const char* attack : {"attack_1", "attack_2", "attack_4", "attack_5", "attack_7", "attack_8"}) {
    SCOPED_TRACE(attack);
    enemy->face(true);
    put_hero(boss->position().x + 2);
    const float before = hero_lost();
    enemy->开始攻击();
    enemy->play_action(attack);
    EXPECT_GT(wait_for([&] { return hero_lost() > before; }, 4), 0.4);
    wait_for_clip("idle", 6);
    对象池::全部返回();
    boss->set_position({10, kFloor});
    run(1);
  }
}

// Where a room gives her a region of her own, she is its one foe, and her fall is an elite's: the region opens, and
// the level goes on.
class FoxImmortalArenaTest : public BossTest {
 protected:
  FoxImmortalArenaTest() : BossTest("战斗_4_焰峡", 4, kLedge, 房间::技能) {}
  /// Her region's trigger stands on the ledge at its mouth.
  static constexpr float kLedge = 6, kTriggerX = 73.5f;
};

TEST_F(FoxImmortalArenaTest, SheComesAloneAndHerFallOpensTheRegion) {
  Handle<区域触发敌人> region;
  for (区域触发敌人* each : find_all<区域触发敌人>()) {
    if (each->固定敌人) region = each;
  }
  ASSERT_TRUE(region);
  put_hero(kTriggerX);
  wait_for([&] { return !find_all<boss_狐剑仙>().empty(); }, 3);
  run(4);
  const auto foes = find_all<敌人_基础属性>();
  ASSERT_EQ(foes.size(), 1u);
  enemy = foes[0]->get<敌人_基础属性>();
  EXPECT_TRUE(enemy->get<boss_狐剑仙>());
  EXPECT_TRUE(局内状态::是否区域战斗);

  wait_for([&] { return !enemy->是否播放出场动画(); }, 5);
  enemy->敌人受伤({.传入攻击力 = 100000});
  run(3);
  EXPECT_FALSE(局内状态::是否区域战斗);
  EXPECT_TRUE(find_all<敌人_基础属性>().empty()) << "no wave follows her";
  EXPECT_EQ(局内状态::关卡_当前, 4);
}

// Though no hall of her own brought her in, she is framed as a boss: the camera leans toward her from wherever on
// her floor the two of them fit in one view, and keeps her fall in view a moment.
TEST_F(FoxImmortalArenaTest, TheCameraLeansTowardHerAndKeepsHerFallInView) {
  put_hero(kTriggerX);
  wait_for([&] { return !find_all<boss_狐剑仙>().empty(); }, 3);
  enemy = find_all<boss_狐剑仙>().front()->get<敌人_基础属性>();
  wait_for([&] { return !enemy->是否播放出场动画(); }, 5);
  hold_still();
  const auto view = [] {
    return Rect::around(find_camera_follow()->position(), kScreenSize * (2 * main_camera()->size / kScreenSize.y));
  };
  for (const float x : {80.0f, 84.0f}) {
    put_hero(x);
    run(1.5f);
    EXPECT_TRUE(view().contains(enemy->get<Collider>()->bounds()))
        << "her at " << enemy->position().x << " with the hero at " << x << ", in the view from " << view().min.x
        << " to " << view().max.x;
  }

  put_hero(80);
  run(1.5f);
  const Vec2 fell = enemy->center();
  enemy->敌人受伤({.传入攻击力 = 100000});
  const double died = game_time();
  while (game_time() < died + 2 && !HasFailure()) {
    run_frames(1);
    EXPECT_TRUE(view().contains(fell)) << "her fall at " << fell.x << ", in the view from " << view().min.x;
  }
}

}  // namespace
}  // namespace ink
