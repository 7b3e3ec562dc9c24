/*
 * Checks that a hero's state survives a change of rooms, where a new hero object replaces the old
 * one. A test sets values on one hero, stores them, calls new_hero() and reads them into the
 * replacement. new_hero() also points the fixture's handles at that replacement, so what was set
 * through them has to be stored before the call.
 */
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "support/game_test.h"

namespace ink {
namespace {

class SavedHeroTest : public GameTest {
 protected:
  SavedHeroTest() {
    leap.技能名称 = "腾跃";
    surge.技能名称 = "腾跃·破空";
    leap.技能进化类型 = {&surge};
    背包::技能背包_全部().add(&leap);
    背包::技能背包_全部().add(&surge);
    背包::技包_女主().add(&leap);
    new_hero();
  }

  /// As the next scene would.
  void new_hero() {
    if (stats) stats->object().set_active(false);
    stats = spawn(Template::named("女主"))->get<角色_基础属性>();
    skills = stats->角色技能;
    blessings = stats->角色祝福;
  }

  /// Hers, and what it evolves into, which her bags do not offer.
  技能 leap, surge, innate;
  Handle<角色_基础属性> stats;
  Handle<角色_技能> skills;
  Handle<角色_祝福> blessings;
};

TEST_F(SavedHeroTest, TheNextRoomsHeroTakesOverWhatWasSavedAndKeepsTheRest) {
  stats->属性_当前生命值 = 41.5f;
  stats->属性_当前血瓶 = 2;
  skills->附魔背包1等级 = {1, 3, 2};
  blessings->飞贼层数 = 4;
  // The change of scene does the saving; no save call is made here.
  场景控制器::战斗场景切换(房间::休息);

  new_hero();
  stats->药剂师增加免伤 = 7;
  存储控制器::读取角色属性();
  存储控制器::读取角色祝福(*blessings);
  EXPECT_EQ(stats->属性_当前生命值, 41.5f);
  EXPECT_EQ(stats->属性_当前血瓶, 2);
  EXPECT_EQ(stats->药剂师增加免伤, 7);
  EXPECT_THAT(skills->附魔背包1等级, testing::ElementsAre(1, 3, 2));
  EXPECT_EQ(blessings->飞贼层数, 4);
}

TEST_F(SavedHeroTest, AnApothecaryBonusOutOfItsRangeLeavesTheHeroAbleToMove) {
  // Both ends of int, where a bonus used unchecked could overflow or turn the speed negative.
  for (const int saved : {-2147483647 - 1, 2147483647}) {
    CrossPlatformSave::Save("药剂师增加移动速度", saved, 存储控制器::存档所属位置);
    new_hero();
    存储控制器::读取角色属性();
    stats->角色移动速度赋值();
    EXPECT_GE(stats->药剂师增加移动速度, 0);
    EXPECT_GT(stats->属性_当前移动速度, 0);
    EXPECT_LE(stats->属性_当前移动速度, 100 * stats->属性_基础移动速度);
  }
  EXPECT_THAT(complaints().warnings, testing::Each(testing::HasSubstr("药剂师增加移动速度")));
  // Each also passes on an empty list, so the count is what proves that both values were reported.
  EXPECT_EQ(complaints().warning_count, 2);
}

TEST_F(SavedHeroTest, AMissingSkillKeyEmptiesTheSlotButAnEmptyNameLeavesIt) {
  // Nothing has been stored yet, so the key is absent.
  skills->技能2 = &innate;
  存储控制器::读取角色技能(*skills);
  EXPECT_EQ(skills->技能2, nullptr);

  skills->技能1 = &leap;
  // 技能2 is null by now and goes in as an empty name, which leaves innate in place on reading.
  存储控制器::保存角色技能();
  new_hero();
  skills->技能2 = &innate;
  存储控制器::读取角色技能(*skills);
  EXPECT_EQ(skills->技能1, &leap);
  EXPECT_EQ(skills->技能2, &innate);
}

TEST_F(SavedHeroTest, ASkillThatOneOfHersEvolvesIntoIsHers) {
  skills->技能2 = &surge;
  存储控制器::保存角色技能();
  new_hero();
  存储控制器::读取角色技能(*skills);
  EXPECT_EQ(skills->技能2, &surge);
  EXPECT_EQ(complaints().warning_count, 0);
}

}  // namespace
}  // namespace ink
