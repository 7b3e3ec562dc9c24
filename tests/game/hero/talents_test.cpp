/*
 * Unlocks talents and checks what they add to the hero and to the static bonuses in 天赋祝福加成. A
 * talent goes into the bag of unlocked ones, and 天赋加成 works every bonus out afresh from that bag,
 * so a change to the bag or to a talent shows only after the next call. The bag, the talent assets
 * and the static bonuses are shared, not owned by the hero, which is why the tests empty the bag
 * and set levels and values themselves.
 */
#include "game/hero/talents.h"

#include "combat_test.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/run/bonuses.h"
#include "game/run/run_state.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

class TalentsTest : public CombatTest {
 protected:
  TalentsTest() {
    // A talent whose key matches no rule while its displayed name is that of a real one, to show
    // that the key decides.
    add_assets("天赋: {不存在的天赋: {天赋名称: 锻体}}");
    // Every slot knows the body's talent; these tests choose their own.
    背包::天赋背包_已解锁().clear();
  }

  /// Unlocks these talents at these values, as the talent page leaves them, and lets the hero work them out.
  void unlock(std::initializer_list<std::pair<const char*, float>> talents) {
    for (const auto& [name, value] : talents) {
      // Level and value are written to the shared asset and the bag gets its address, so they stay
      // on the asset even after the bag is cleared.
      天赋& talent = asset<天赋>(name);
      talent.天赋当前等级 = 1;
      talent.天赋升级数值 = value;
      背包::天赋背包_已解锁().add(&talent);
    }
    hero->角色天赋->天赋加成();
  }
};

TEST_F(TalentsTest, EachTalentAddsItsValueCutWholeWhereItsRuleSaysAndTwoOfOneNameBothCount) {
  // Taken before anything is unlocked, so the talents' share can be told apart and its removal
  // checked.
  const int base_hp = hero->属性_最大生命值;
  unlock({{"天赋_锻体", 10},
          {"天赋_武技", 33},
          {"天赋_迅速补给", 99},
          {"天赋_骑宠猛攻", 12.5f},
          {"天赋_零元购", 1},
          {"不存在的天赋", 50}});
  // A tenth of the base HP, and the talent whose key matches no rule adds nothing though its name does.
  EXPECT_EQ(hero->属性_最大生命值, base_hp + hero->属性_基础生命值 / 10);
  // Cut, not rounded: with a base attack of 10, 33% is 3.3 and adds 3.
  EXPECT_EQ(hero->角色天赋->天赋攻击力加成, static_cast<int>(33 * hero->属性_基础攻击力 * 0.01f));
  EXPECT_EQ(hero->角色天赋->天赋生命回复加成, 0) << "99 of a hundredth is cut to nothing";
  EXPECT_EQ(天赋祝福加成::天赋增加骑宠攻击力, 12.5f);
  EXPECT_TRUE(hero->角色天赋->是否天赋解锁赊账);

  // The bag keeps the same talent twice and each entry counts. The tenth is cut before it is
  // doubled: a base of 55 would give 5 + 5 = 10, not 11.
  背包::天赋背包_已解锁().add(&asset<天赋>("天赋_锻体"));
  hero->角色天赋->天赋加成();
  EXPECT_EQ(hero->角色天赋->天赋生命值加成, 2 * (hero->属性_基础生命值 / 10));

  // Taken away, they are gone at the next working out.
  背包::天赋背包_已解锁().clear();
  hero->角色天赋->天赋加成();
  EXPECT_EQ(hero->属性_最大生命值, base_hp);
  EXPECT_EQ(天赋祝福加成::天赋增加骑宠攻击力, 0);
  EXPECT_FALSE(hero->角色天赋->是否天赋解锁赊账);
}

TEST_F(TalentsTest, OutOfAFightSheHealsOneATickUntilFullAndEachHitPutsItOff) {
  unlock({{"天赋_灵战再生", 3}});
  // Three short of full leaves room for one heal before the hit and two after it, with the last
  // one ending exactly at the maximum.
  hero->属性_当前生命值 = static_cast<float>(hero->属性_最大生命值 - 3);
  run(2.5f);
  EXPECT_EQ(hero->属性_当前生命值, hero->属性_最大生命值 - 3) << "still waiting";
  run(1.6f);
  EXPECT_EQ(hero->属性_当前生命值, hero->属性_最大生命值 - 2);
  // The hit starts the wait over, so the 2.9 s that follow fall just short of the talent's 3 and
  // bring nothing.
  hero->角色天赋->受伤重置自动回复时间();
  run(2.9f);
  EXPECT_EQ(hero->属性_当前生命值, hero->属性_最大生命值 - 2);
  run(4);
  EXPECT_EQ(hero->属性_当前生命值, hero->属性_最大生命值) << "and no further";
}

/// What each talent moves, read where the game reads it.
struct TalentProbe {
  const char* name;
  // Whole numbers are cast and the one flag reads as 1 or 0, so a single comparison with zero
  // serves every talent. Those that act through the static bonuses ignore the hero.
  float (*reads)(const 角色_基础属性& hero);
};

// clang-format off
constexpr TalentProbe kProbes[] = {
    {"天赋_锻体", [](const 角色_基础属性& h) { return static_cast<float>(h.角色天赋->天赋生命值加成); }},
    {"天赋_轻功", [](const 角色_基础属性& h) { return static_cast<float>(h.角色天赋->天赋移动速度加成); }},
    {"天赋_武技", [](const 角色_基础属性& h) { return static_cast<float>(h.角色天赋->天赋攻击力加成); }},
    {"天赋_致命一击", [](const 角色_基础属性& h) { return static_cast<float>(h.角色天赋->天赋暴击率加成); }},
    {"天赋_穿透防御", [](const 角色_基础属性& h) { return static_cast<float>(h.角色天赋->天赋护甲穿透加成); }},
    {"天赋_坚固护甲", [](const 角色_基础属性& h) { return static_cast<float>(h.角色天赋->天赋护甲加成); }},
    {"天赋_灵药", [](const 角色_基础属性& h) { return static_cast<float>(h.角色天赋->天赋血瓶加成); }},
    {"天赋_凌波微步", [](const 角色_基础属性& h) { return static_cast<float>(h.角色天赋->天赋闪避加成); }},
    {"天赋_迅速补给", [](const 角色_基础属性& h) { return h.角色天赋->天赋生命回复加成; }},
    {"天赋_千锤百炼", [](const 角色_基础属性& h) { return h.角色天赋->天赋白盾加成; }},
    {"天赋_铁布衫", [](const 角色_基础属性& h) { return h.角色天赋->天赋免伤加成; }},
    {"天赋_禁忌术", [](const 角色_基础属性& h) { return h.角色天赋->天赋生命偷取加成; }},
    {"天赋_天眼通", [](const 角色_基础属性& h) { return h.角色天赋->天赋远程伤害加成; }},
    {"天赋_天蚕软甲", [](const 角色_基础属性& h) { return h.角色天赋->天赋受到远程伤害减少百分比; }},
    {"天赋_秘法", [](const 角色_基础属性& h) { return h.角色天赋->天赋增加能量回复百分比; }},
    {"天赋_紫金葫", [](const 角色_基础属性& h) { return h.角色天赋->紫金葫保留最大灵性; }},
    {"天赋_灵战再生", [](const 角色_基础属性& h) { return h.角色天赋->天赋脱战回复生命值时间; }},
    {"天赋_零元购", [](const 角色_基础属性& h) { return h.角色天赋->是否天赋解锁赊账 ? 1.0f : 0.0f; }},
    {"天赋_战利品", [](const 角色_基础属性&) { return 天赋祝福加成::天赋额外掉落灵性概率; }},
    {"天赋_技能大师", [](const 角色_基础属性&) { return 天赋祝福加成::天赋增加技能攻击力; }},
    {"天赋_骑宠猛攻", [](const 角色_基础属性&) { return 天赋祝福加成::天赋增加骑宠攻击力; }},
    {"天赋_强力骑宠", [](const 角色_基础属性&) { return 天赋祝福加成::天赋增加骑宠生命值; }},
    {"天赋_商店会员", [](const 角色_基础属性&) { return 天赋祝福加成::天赋商店会员折扣; }},
};
// clang-format on

TEST_F(TalentsTest, EachOfTheSectsTalentsActsOnlyOnceLearnedFromItsFirstLevelAndNoLongerOnceGone) {
  for (const auto& [name, reads] : kProbes) {
    天赋& talent = asset<天赋>(name);
    // Being in the bag is not enough: at level 0 a talent must add nothing.
    背包::天赋背包_已解锁().add(&talent);
    hero->角色天赋->天赋加成();
    EXPECT_EQ(reads(*hero), 0) << name << " unlocked but not learned";

    // The inner assignment sets the level to 1 and passes it on, so the value stored is the one
    // for that level. Setting the level alone would leave the old value in place.
    talent.天赋升级数值 = talent.等级数值(talent.天赋当前等级 = 1);
    hero->角色天赋->天赋加成();
    EXPECT_GT(reads(*hero), 0) << name << " at its first level";

    // The asset keeps its level and value, so a reading of zero shows that the bag alone decides
    // what counts.
    背包::天赋背包_已解锁().clear();
    hero->角色天赋->天赋加成();
    EXPECT_EQ(reads(*hero), 0) << name << " forgotten";
  }
}

TEST_F(TalentsTest, TheRevivalAndTheBlessingsComeOnlyInARunsFirstRoom) {
  // Working the talents out outside a run's first room must neither grant the revival nor lay out
  // blessings.
  unlock({{"天赋_天宫赐福", 1}, {"天赋_化茧成蝶", 1}});
  EXPECT_FALSE(天赋祝福加成::是否拥有天赋复活) << "bought in the hub";
  EXPECT_FALSE(find_object<物品_祝福>("祝福"));

  // Set before the new hero is made, since her talents look at it as she comes into the room.
  局内状态::是否进入战斗准备房间 = true;
  new_hero();
  run_frames(2);
  EXPECT_TRUE(天赋祝福加成::是否拥有天赋复活);
  const auto blessings = find_object<物品_祝福>("祝福");
  // Asserted, because the count is read through this handle next.
  ASSERT_TRUE(blessings);
  EXPECT_EQ(blessings->祝福数量, 3);
}

}  // namespace
}  // namespace ink
