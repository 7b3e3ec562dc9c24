// A beast's blows are its own: they hit with its attack, not its rider's, and count as a beast's, so that the taotie
// grows on what it devours.
#include <fmt/format.h>

#include <optional>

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

// The ground kinds stand 0.95 to 1.4 tall, and the fliers that keep low hover level with the rider's seat: most of
// each plain volley that a deer looses at either hits it.
TEST_F(BeastBlows, ADeersPlainArrowsHitTheGroundEnemiesAndTheLowFliersBeforeIt) {
  for (const char* deer : {"林间巡游者", "鹿神", "森林守护神"}) {
    // A height over the floor stands a ground enemy that tall; none hangs a flier at the seat.
    for (const std::optional<float> height : {std::optional{0.95f}, std::optional{1.4f}, std::optional<float>{}}) {
      SCOPED_TRACE(fmt::format("{} at {}", deer, height ? fmt::format("an enemy {} tall", *height) : "a flier"));
      enter_room();
      坐骑_控制& mount = summon(deer);
      ride();
      mount.当前暴击率 = 0;
      const float ahead = mount.position().x + 4;
      Object& body = height ? make(fmt::format("{{extends: 地面敌人, at: [{}, 0], Skeleton: {{rig: 人形敌人}}, "
                                               "CapsuleCollider: {{size: [0.9, {}], offset: [0, {}]}}}}",
                                               ahead, *height, *height / 2))
                            : make(fmt::format("{{extends: 飞行敌人, at: [{}, {}], Skeleton: {{rig: 人形敌人}}}}",
                                               ahead, mount.角色绑定位置->position().y));
      敌人_基础属性& enemy = *body.get<敌人_基础属性>();
      enemy.是否无敌 = enemy.是否会被击退 = enemy.是否可以被击飞 = false;
      enemy.属性_护甲 = 0;
      enemy.属性_生命值 = enemy.属性_最大生命值 = kStrawHealth;
      run(0.3f);

      // Three taps, short of the fourth that adds the homing light arrows: fifteen plain arrows, a frame or more
      // apart where they arrive.
      int hits = 0;
      for (int shot = 0; shot < 3; ++shot) {
        tap("J");
        for (int frame = 0; frame < 60; ++frame) {
          const int health = enemy.属性_生命值;
          run_frames(1);
          if (enemy.属性_生命值 < health) ++hits;
        }
      }
      EXPECT_GE(hits, 8) << "of 15";
      body.destroy();
    }
  }
}

}  // namespace
}  // namespace ink
