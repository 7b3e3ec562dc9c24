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
    add_assets(R"(
天赋:
  天赋_锻体: {天赋名称: 锻体}
  天赋_武技: {天赋名称: 武技}
  天赋_迅速补给: {天赋名称: 迅速补给}
  天赋_灵战再生: {天赋名称: 灵战再生}
  天赋_天宫赐福: {天赋名称: 天宫赐福}
  天赋_化茧成蝶: {天赋名称: 化茧成蝶}
  天赋_骑宠猛攻: {天赋名称: 骑宠猛攻}
  天赋_零元购: {天赋名称: 零元购}
  不存在的天赋: {天赋名称: 锻体}
)");
  }

  /// Unlocks these talents at these values, as the talent page leaves them, and lets the hero work them out.
  void unlock(std::initializer_list<std::pair<const char*, float>> talents) {
    for (const auto& [name, value] : talents) {
      天赋& talent = asset<天赋>(name);
      talent.天赋升级数值 = value;
      背包::天赋背包_已解锁().add(&talent);
    }
    hero->角色天赋->天赋加成();
  }
};

TEST_F(TalentsTest, EachTalentAddsItsValueCutWholeWhereItsRuleSaysAndTwoOfOneNameBothCount) {
  const int base_hp = hero->属性_最大生命值;
  unlock({{"天赋_锻体", 10},
          {"天赋_武技", 33},
          {"天赋_迅速补给", 99},
          {"天赋_骑宠猛攻", 12.5f},
          {"天赋_零元购", 1},
          {"不存在的天赋", 50}});
  // A tenth of the base HP, and the talent whose key matches no rule adds nothing though its name does.
  EXPECT_EQ(hero->属性_最大生命值, base_hp + hero->属性_基础生命值 / 10);
  EXPECT_EQ(hero->角色天赋->天赋攻击力加成, static_cast<int>(33 * hero->属性_基础攻击力 * 0.01f));
  EXPECT_EQ(hero->角色天赋->天赋生命回复加成, 0) << "99 of a hundredth is cut to nothing";
  EXPECT_EQ(天赋祝福加成::天赋增加骑宠攻击力, 12.5f);
  EXPECT_TRUE(hero->角色天赋->是否天赋解锁赊账);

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
  hero->属性_当前生命值 = static_cast<float>(hero->属性_最大生命值 - 3);
  run(2.5f);
  EXPECT_EQ(hero->属性_当前生命值, hero->属性_最大生命值 - 3) << "still waiting";
  run(1.6f);
  EXPECT_EQ(hero->属性_当前生命值, hero->属性_最大生命值 - 2);
  hero->角色天赋->受伤重置自动回复时间();
  run(2.9f);
  EXPECT_EQ(hero->属性_当前生命值, hero->属性_最大生命值 - 2);
  run(4);
  EXPECT_EQ(hero->属性_当前生命值, hero->属性_最大生命值) << "and no further";
}

TEST_F(TalentsTest, TheRevivalAndTheBlessingsComeOnlyInARunsFirstRoom) {
  unlock({{"天赋_天宫赐福", 1}, {"天赋_化茧成蝶", 1}});
  EXPECT_FALSE(天赋祝福加成::是否拥有天赋复活) << "bought in the hub";
  EXPECT_FALSE(find_object<物品_祝福>("祝福"));

  局内状态::是否进入战斗准备房间 = true;
  new_hero();
  run_frames(2);
  EXPECT_TRUE(天赋祝福加成::是否拥有天赋复活);
  const auto blessings = find_object<物品_祝福>("祝福");
  ASSERT_TRUE(blessings);
  EXPECT_EQ(blessings->祝福数量, 3);
}

}  // namespace
}  // namespace ink
