// A beast's blows are its own: they hit with its attack, not its rider's, and count as a beast's, so that the taotie
// grows on what it devours.
#include "game/blessings/blessing_fixture.h"
#include "game/mounts/mount_controller.h"
#include "game/run/bonuses.h"

namespace ink {
namespace {

using BeastBlows = BlessingTest;

TEST_F(BeastBlows, ATaotieRiddenAtEnemiesHitsWithItsOwnAttackAndGrowsOnItsKills) {
  坐骑_控制& taotie = summon("饕餮");
  ride();
  hero->属性_当前攻击力 = 1;
  taotie.当前暴击率 = 0;
  const int attack = taotie.当前攻击力;
  ASSERT_GT(attack, 1);

  Handle<敌人_基础属性> first = straw(1.5f);
  this->attack();
  EXPECT_GE(damage_to(*first), attack);
  first->object().destroy();

  天赋祝福加成::饕餮击杀敌人数量 = 9;
  straw(1.5f, 1);
  this->attack();
  run(0.5f);
  EXPECT_EQ(天赋祝福加成::饕餮击杀敌人数量, 10);
  EXPECT_EQ(天赋祝福加成::饕餮被动增加神兽攻击力, 1);
  EXPECT_EQ(taotie.当前攻击力, attack + 1);
}

}  // namespace
}  // namespace ink
