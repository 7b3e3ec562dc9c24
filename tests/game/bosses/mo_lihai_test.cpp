/*
 * Plays one boss fight in game time and judges it by the clip he is in, the health that each side
 * loses, the objects out of the pool and the table's count of strikes. The fixture walks the hero
 * in and reaches the boss through the table's link to him. From there a test either lets him
 * choose his own attacks and waits for clips, or holds him still and sets off single attack events
 * by name. The table tests build on one another's facts: strikes count only while he plays, the
 * fifteenth knocks him down, and a stay left alone lasts fourteen seconds.
 */
#include "game/bosses/mo_lihai/mo_lihai.h"

#include <set>

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/bosses/boss_test.h"
#include "game/bosses/fight_trigger.h"
#include "game/bosses/mo_lihai/note.h"
#include "game/bosses/mo_lihai/table.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/run/sect_state.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

constexpr float kFloor = 2;

/// His own scene, at the moment when the hero has walked in and he has begun his entrance.
class MoLihaiTest : public BossTest {
 protected:
  // The order matters: the link to the boss is read from the table only after the hero has been
  // put at 21.5 and the scene has run, since his entrance starts with that.
  MoLihaiTest() : BossTest(场景::boss_魔礼海, 1, kFloor) {
    table = find_object<魔礼海台面>("魔礼海台面");
    put_hero(21.5f);
    run(0.1f);
    boss = table->魔礼海脚本;
    enemy = boss->get<敌人_基础属性>();
  }

  // A running total over the whole test, so the effect of one hit is the difference from a value
  // taken before it.
  int lost() const { return enemy->属性_最大生命值 - enemy->属性_生命值; }

  // Calls the table's own handler with the hero's attack collider, so any number of strikes lands
  // at once without a swing. Whether they count is still decided by the table.
  void strike_table(int times) {
    for (int i = 0; i < times; ++i) table->on_trigger_enter(*hero->object().child("攻击碰撞体"));
  }

  Handle<魔礼海台面> table;
  Handle<boss_天王_魔礼海> boss;
};

TEST_F(MoLihaiTest, HeComesOnceAndTheArenaHoldsTheHeroUntilHisDeathClearsTheRun) {
  EXPECT_TRUE(enemy->是否无敌);
  EXPECT_FALSE(enemy->faces_right());
  EXPECT_TRUE(find_camera_follow()->是否切换到第二镜头位置);
  hold_still();
  put_hero(19);
  run(0.1f);
  // The key stays down until the portal is reached: first it pushes the hero against the right
  // barrier for five seconds, then it walks the hero on once his death has opened the way.
  press_control("D");
  run(5);
  find_object<boss战斗触发>("boss_天王魔礼海_战斗触发")->开始战斗();
  EXPECT_EQ(find_all<boss_天王_魔礼海>().size(), 1u);
  EXPECT_LT(hero->position().x, find_object("右结界")->position().x);

  // In a run that ends with him; where the run climbs on, his level's end is that of every boss.
  局内状态::关卡_最高 = 1;
  enemy->敌人受伤({.传入攻击力 = 100000});
  EXPECT_TRUE(局内状态::是否通关);
  EXPECT_EQ(门派状态::声望, 50);
  EXPECT_FALSE(find_camera_follow()->是否切换到第二镜头位置);
  const float portal = find_object("战斗传送门")->position().x;
  wait_for([&] { return hero->position().x > portal - 1; }, 5);
  release_control("D");
  run(0.3f);
  tap("R");
  run(0.5f);
  tap("S");
  tap("Enter");
  wait_for([] { return scene_name() == 场景::归途; }, 3);
}

TEST_F(MoLihaiTest, HeUsesEveryAttackNeverStallsAndNeverRepeatsARangedOne) {
  std::set<std::string> seen;
  std::string playing, last_ranged;
  for (int changes = 0; changes < 200 && !HasFailure(); ++changes) {
    // The limit is just above the fourteen seconds that he plays on the table, the longest stay in
    // one clip that is expected here.
    wait_for([&] { return clip() != playing; }, 15);
    playing = clip();
    seen.insert(playing);
    // Two units to his left, but kept within 17 and 34: with him at 18 the hero goes to 17, not
    // 16.
    if (playing == "idle") put_hero(std::clamp(boss->position().x - 2, 17.0f, 34.0f));
    if (!is_one_of(playing, {"攻击1", "攻击2", "攻击3", "攻击5_起跳"})) continue;
    // The exchange hands back the previous ranged attack while it stores this one. Other clips
    // never reach it, so 攻击1, 攻击4, 攻击1 fails although a swing came between.
    EXPECT_NE(playing, std::exchange(last_ranged, playing));
  }
  for (const char* name : {"攻击1", "攻击2", "攻击3", "攻击4", "攻击5_攻击中", "跳_空中", "跳_落地"}) {
    EXPECT_TRUE(seen.contains(name)) << name;
  }
}

TEST_F(MoLihaiTest, NoBlowFrostOrParryAtAnyMomentLeavesHimStuck) { strike_at_random(3, 17, 34); }

TEST_F(MoLihaiTest, AParriedSwingDoesNoHarmAndHeFightsOn) {
  hold_still();
  put_hero(boss->position().x - 2.5f);
  enemy->开始攻击();
  enemy->play_action("攻击4");
  // He has to be enabled again before the parry, because the last wait needs him to begin another
  // attack by himself.
  boss->set_enabled(true);
  run(0.41f);
  tap("J");
  wait_for_clip("injured_tanfang", 0.3f);
  wait_for([&] { return enemy->是否攻击状态(); }, 3);
  EXPECT_EQ(hero_lost(), 0);
}

TEST_F(MoLihaiTest, FifteenStrikesOnTheTableKnockHimDownButOnlyWhileHePlays) {
  wait_for_clip("攻击5_落地");
  EXPECT_TRUE(enemy->是否无敌);
  // More than enough to knock him down if they counted, yet he must go on from his landing to
  // playing.
  strike_table(20);
  wait_for_clip("攻击5_攻击中");
  EXPECT_FALSE(enemy->是否无敌);

  put_hero(table->position().x - 2);
  hero->是否无敌状态 = true;
  run(0.5f);
  // One real swing proves that the hero's attack reaches the table. With the 13 after it the count
  // is 14 and he plays on; the next makes 15, which knocks him down and sets the count back to 0.
  tap("J");
  wait_for([&] { return table->当前击中次数 == 1; }, 1);
  strike_table(13);
  EXPECT_EQ(clip(), "攻击5_攻击中");
  strike_table(1);
  EXPECT_EQ(table->当前击中次数, 0);
  wait_for_clip("攻击5_掉落", 1);
  wait_for_clip("攻击5_掉落地面", 2);
  wait_for([&] { return !enemy->是否攻击状态(); }, 4);
  EXPECT_NEAR(boss->position().y, kFloor, 0.1f);

  // The fall ended his time on the table: he goes on to other attacks, and only a new leap ends one there.
  bool leapt = false;
  // Longer than a full stay of fourteen seconds, so a timer left over from the broken stay would
  // run out in here and show as the clip of leaving the table without a new leap.
  for (double until = game_time() + 16; game_time() < until;) {
    run_frames(1);
    leapt = leapt || clip() == "攻击5_起跳";
    ASSERT_TRUE(leapt || clip() != "攻击5_攻击结束起跳");
  }
}

// Struck off the table, high over the floor, he tumbles down in the view from top to toe, wherever she stands.
TEST_F(MoLihaiTest, KnockedOffTheTableHeIsSeenWholeAsHeFalls) {
  // The camera's size is half the height of its view. The factor makes the rectangle twice that
  // size high in the screen's proportions, so a size of 5 gives a height of 10.
  const auto view = [] {
    return Rect::around(find_camera_follow()->position(), kScreenSize * (2 * main_camera()->size / kScreenSize.y));
  };
  hero->是否无敌状态 = true;
  for (const float beside : {-2.0f, 2.5f}) {
    SCOPED_TRACE(beside);
    wait_for_clip("攻击5_落地");
    strike_table(20);
    wait_for_clip("攻击5_攻击中");
    put_hero(table->position().x + beside);
    run(2);
    strike_table(15);
    while (clip() != "攻击5_掉落地面" && !HasFailure()) {
      run_frames(1);
      const Rect figure = enemy->skeletonAnimation->bounds(enemy->object().drawn_transform());
      ASSERT_LE(figure.max.y, view().max.y)
          << "him in " << clip() << ", up to " << figure.max.y << " in the view up to " << view().max.y;
    }
  }
}

TEST_F(MoLihaiTest, GivenNoTimeToHangOverTheTableHeLandsOnItAtOnce) {
  boss->攻击5移动位置时间 = 0;
  wait_for_clip("攻击5_起跳");
  EXPECT_LT(wait_for_clip("攻击5_攻击中"), 2);
}

TEST_F(MoLihaiTest, LeftAloneHePlaysForFourteenUnfrozenSecondsAndTheTableForgetsItsStrikes) {
  wait_for_clip("攻击5_攻击中");
  // One short of the fifteen that knock him down, which leaves a count for the end of his stay to
  // clear.
  strike_table(14);
  enemy->敌人受伤({.传入攻击力 = 1, .传入效果 = {.是否有冰霜冻结效果 = true, .冰霜冻结时间 = 4}});
  EXPECT_GT(wait_for([&] { return !enemy->held(); }), 1);

  // The blow froze him as soon as he began to play, so almost none of his time was used before the
  // thaw and all fourteen seconds are still to come.
  const double thawed = game_time();
  wait_for([&] { return out(池::天王魔礼海雷电).size() == 2; });
  EXPECT_EQ(boss->position(), boss->台面位置->position());
  for (Object* bolt : out(池::天王魔礼海雷电)) EXPECT_NEAR(bolt->position().y, kFloor, 0.1f);
  wait_for_clip("攻击5_攻击结束起跳");
  EXPECT_NEAR(game_time() - thawed, 14, 0.1);
  wait_for_clip("攻击5_攻击结束落地", 3);
  EXPECT_FALSE(table->可攻击台面);
  EXPECT_EQ(table->当前击中次数, 0);
}

TEST_F(MoLihaiTest, ANextPhaseIsDueAtItsShareOfHPOnlyWhenTheBossHasOne) {
  const struct {
    int phases;
    float share;
    bool due;
  } cases[] = {{1, 0.1f, false}, {2, 0.61f, false}, {2, 0.6f, true}, {2, 0.1f, true}};
  for (const auto& each : cases) {
    boss->阶段数 = each.phases;
    enemy->属性_生命值 = static_cast<int>(std::lround(enemy->属性_最大生命值 * each.share));
    EXPECT_EQ(boss->该换阶段(), each.due) << each.phases << " phases at " << each.share;
  }
  // His health is still at a tenth from the last case, so by health alone a change would be due
  // again. It is not, because the second of two phases is the last.
  boss->进入下一阶段();
  EXPECT_EQ(boss->阶段(), 2);
  EXPECT_FALSE(boss->该换阶段());
}

TEST_F(MoLihaiTest, EachMissileHurtsAHeroWhoStandsStillAfterTimeToReact) {
  hold_still();
  for (const char* event : {"音符攻击", "音符攻击多个", "雷电", "雷电_两边", "击中石头"}) {
    SCOPED_TRACE(event);
    put_hero(enemy->skeletonAnimation->bone_position("石柱").x - 1.5f);
    const float before = hero_lost();
    // The loss is compared with a value taken for this event, and the three seconds at the end let
    // the rest of one attack pass before the next value is read.
    fire(event);
    EXPECT_GT(wait_for([&] { return hero_lost() > before; }, 2), 0.35);
    run(3);
  }
  EXPECT_EQ(lost(), 0);
}

TEST_F(MoLihaiTest, AStruckNoteFliesBackWithHisOwnAttackAndIsHisAgainNextTime) {
  hold_still();
  fire("音符攻击");
  const Handle<Object> note = out(池::音符攻击).at(0);
  wait_for([&] { return note->position().x < hero->position().x + 2.4f; }, 2);
  tap("J");
  wait_for([&] { return !note->active(); }, 2);
  // Armour weakens his own note as it would any attack in this formula: an attack of 100 against
  // an armour of 25 costs him 80.
  EXPECT_EQ(lost(), enemy->属性_攻击力 * 100 / (100 + enemy->属性_护甲));
  EXPECT_EQ(hero_lost(), 0);

  const int before = lost();
  // The pool hands out the copy that has waited longest.
  while (!note->active()) {
    // Returning everything and firing again goes on until the very copy that was struck is out
    // once more. Another copy could not show whether the strike was forgotten.
    对象池::全部返回();
    fire("音符攻击");
  }
  run(2);
  EXPECT_GT(hero_lost(), 0);
  EXPECT_EQ(lost(), before);
}

TEST_F(MoLihaiTest, ANoteStruckAsItLeavesHisLuteStillHitsHim) {
  hold_still();
  put_hero(boss->position().x - 1);
  fire("音符攻击");
  run(0.05f);
  // The handler is called directly so that the strike falls at this moment, with the note barely
  // on its way.
  out(池::音符攻击).at(0)->get<音符攻击>()->on_trigger_enter(*hero->object().child("攻击碰撞体"));
  run(2);
  EXPECT_GT(lost(), 0);
}

}  // namespace
}  // namespace ink
