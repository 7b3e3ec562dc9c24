/*
 * Tests what blessings, bonds and tags do to the hero's stats, to enemies and to pooled objects.
 * They are carried through the fixture, then triggered by moves such as attack() and hurt() or by
 * calling the hero's blessing script directly, and the outcome is read from her stats or from
 * out_of_pool(). To see what lasts, a test changes the room with enter_room() or just the hero
 * with new_hero(); the first also empties the pool and refills her health.
 */
#include "game/assets/bags.h"
#include "game/blessings/blessing_fixture.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_anchors.h"
#include "game/run/bonuses.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Blessings = BlessingTest;

TEST_F(Blessings, TagsGrantOriginPowersInSteps) {
  struct Row {
    const char* tag;
    int count;
    std::function<float()> stat;
    float gain;
  };
  const auto health = [&] { return hero->属性_最大生命值; };
  const auto steal = [&] { return hero->属性_当前生命偷取; };
  const Row rows[] = {
      {"体质", 1, health, 30},
      {"体质", 2, health, 30},
      {"体质", 3, health, 60},
      {"狂战", 2, steal, 0},
      {"狂战", 5, steal, 3},
      {"狂战", 6, steal, 6},
      {"剑灵", 4, [&] { return hero->属性_当前冷却缩减; }, 10},
      {"玄冰", 2, [&] { return hero->属性_当前白盾; }, 20},
      {"裁决", 3, [&] { return hero->属性_当前暴击率; }, 15},
      {"烈焰", 6, [&] { return hero->属性_当前攻击力; }, std::trunc(hero->属性_基础攻击力 * 0.2f)},
      {"神速", 2, [&] { return hero->属性_当前移动速度; }, std::trunc(hero->属性_基础移动速度 * 0.1f)},
      {"神农", 1, [&] { return hero->属性_当前生命回复; }, hero->属性_基础生命回复 * 0.1f},
      {"造物", 4, [&] { return hero->召唤物最大数量; }, 2},
  };
  for (const Row& row : rows) {
    // The bearer still holds the tags of the row before, so they are taken away before the first
    // reading. For 体质 the gains of 30, 30 and 60 at one, two and three tags show that the second
    // tag adds nothing.
    carry_tags(row.tag, 0);
    const float before = row.stat();
    carry_tags(row.tag, row.count);
    EXPECT_NEAR(row.stat() - before, row.gain, 0.001f) << row.tag << row.count;
  }
}

TEST_F(Blessings, ThunderTagsChainLightningAndCreationTagsAddTornadoes) {
  carry_tags("雷霆", 6);
  敌人_基础属性& near = straw(4);
  const 敌人_基础属性& far = straw(6);
  blessings->普通攻击击中敌人生成效果(near);
  run(0.25f);
  EXPECT_THAT(out_of_pool(池::闪电链), SizeIs(2));
  EXPECT_GT(damage_to(near), 0);
  EXPECT_EQ(damage_to(far), 0);

  carry("祝福_风暴核心");
  // Four creation tags allow two more summons, as in the table of the first test, so the tornado
  // at 10 gets one on each side at a distance of 2.
  carry_tags("造物", 4);
  blessings->冲刺瞬间生成效果({10, 0}, *hero->角色中点位置);
  std::vector<float> places;
  for (const Object* tornado : out_of_pool(池::龙卷风)) places.push_back(tornado->position().x);
  EXPECT_THAT(places, testing::UnorderedElementsAre(8, 10, 12));
}

TEST_F(Blessings, OverlappingRecomputesCountOnceAlsoWhileTimeIsFrozen) {
  carry("祝福_强化心脏");
  carry("祝福_坚韧");
  const int health = hero->属性_最大生命值;
  EXPECT_EQ(health, hero->属性_基础生命值 + 20 + 10 + 30);
  EXPECT_EQ(天赋祝福加成::祝福生命值加成, 10) << "a mount's share is capped";

  // With time stopped only frames pass, and the refresh has to finish all the same. The second
  // call comes two frames after the first; a bonus counted twice would raise the maximum.
  set_time_scale(0);
  blessings->祝福加成刷新();
  run_frames(2);
  blessings->祝福加成刷新();
  run_frames(8);
  EXPECT_EQ(hero->属性_最大生命值, health);

  drop("祝福_强化心脏");
  drop("祝福_坚韧");
  EXPECT_EQ(hero->属性_最大生命值, hero->属性_基础生命值);
  EXPECT_EQ(blessings->本源之力状态(本源::体质).标签数量, 0);
}

TEST_F(Blessings, ARemovedBondStopsActing) {
  carry("祝福_强化心脏", 3);
  carry("羁绊_再生");
  carry("羁绊_无情处决");
  hurt(50);
  run(8);
  ASSERT_GT(hero->属性_当前移动速度, hero->属性_基础移动速度);
  ASSERT_TRUE(blessings->是否触发无情处决);

  drop("羁绊_再生");
  drop("羁绊_无情处决");
  // Takes her below her maximum, so that regeneration still at work would show.
  hurt(1);
  const float health = hero->属性_当前生命值;
  run(8);
  EXPECT_EQ(hero->属性_当前生命值, health);
  EXPECT_EQ(hero->属性_当前移动速度, hero->属性_基础移动速度);
  EXPECT_FALSE(blessings->是否触发无情处决);
}

TEST_F(Blessings, StacksOutlastARoomButNotARun) {
  carry("祝福_灵魂残响");
  carry("祝福_龙灵生息");
  const int attack = hero->属性_当前攻击力;
  // 240 and the 20 that a boss adds make 260, past the 250 at which her attack rises.
  blessings->龙灵生息叠加层数 = 240;
  blessings->击败敌人生成效果({.敌人类型 = 敌人种类::boss});
  const int awakened = hero->属性_当前攻击力;
  EXPECT_GT(awakened, attack);
  存储控制器::保存角色祝福();

  enter_room();
  EXPECT_EQ(blessings->叠加层数("龙灵生息"), 260);
  EXPECT_EQ(blessings->叠加层数("灵魂残响"), 1);
  EXPECT_EQ(hero->属性_当前攻击力, awakened);

  // A layer of 0 stands for the start of a run, where the saved stacks are dropped.
  局内状态::关卡层数_当前 = 0;
  enter_room();
  EXPECT_EQ(blessings->叠加层数("龙灵生息"), 0);
  EXPECT_EQ(blessings->叠加层数("灵魂残响"), 0);
}

TEST_F(Blessings, TheThiefsHoardComesOnce) {
  carry("祝福_飞贼");
  // From 98, four kills pass the point where the hoard of 250 is paid. They bring 4 spirit
  // besides, and no second hoard.
  blessings->飞贼层数 = 98;
  for (int kill = 0; kill < 4; ++kill) blessings->击败敌人生成效果({});
  EXPECT_EQ(资源状态::资源_灵性, 4 + 250);
}

TEST_F(Blessings, TheIceShieldLetsOnlyTheExcessThroughAndFormsAgain) {
  carry("祝福_寒冰护盾");
  enter_room();
  const int cap = hero->属性_最大生命值 / 5;
  // With a cap of 20, say, a hit of 15 leaves 5 in the shield, so the hit of 10 after it costs 5
  // HP and breaks it.
  EXPECT_EQ(hurt(cap - 5), 0);
  EXPECT_EQ(hurt(10), 5);
  EXPECT_FALSE(hero->角色通用脚本->寒冰护盾->active());

  run(blessings->冷却("寒冰护盾")->冷却当前时间 + 0.1f);
  EXPECT_TRUE(hero->角色通用脚本->寒冰护盾->active());
  EXPECT_EQ(hurt(cap - 1), 0);
}

TEST_F(Blessings, PassingBonusesEnd) {
  for (const char* name : {"祝福_风之奔袭", "祝福_疾行庇佑", "祝福_保命技巧", "祝福_盗吞兽", "祝福_掠夺之力",
                           "祝福_坚韧", "祝福_双生护体", "祝福_伴生雷球", "祝福_赤焰", "羁绊_疾风之心"}) {
    carry(name);
  }
  const auto stats = [&] {
    return std::vector<float>{static_cast<float>(hero->属性_当前攻击力), static_cast<float>(hero->属性_当前移动速度),
                              static_cast<float>(hero->属性_当前暴击率), static_cast<float>(hero->属性_当前护甲),
                              hero->属性_当前生命偷取};
  };
  const auto before = stats();
  attack();
  dash();
  blessings->任意击中敌人生成效果();
  blessings->闪避成功生成效果();
  blessings->击败敌人生成效果({.是否对角色造成伤害 = true, .敌人攻击力 = 20});
  hurt(60);
  EXPECT_NE(stats(), before);

  // The stats must come back to the same values, so a bonus that is taken off twice fails here as
  // well as one that stays.
  run(11);
  EXPECT_EQ(stats(), before);
  EXPECT_THAT(out_of_pool(池::盗吞兽), IsEmpty());
  EXPECT_THAT(out_of_pool(池::伴生雷球), IsEmpty());
  EXPECT_FALSE(hero->角色通用脚本->赤焰->active());
  EXPECT_FALSE(blessings->是否有双生护体护盾);
}

TEST_F(Blessings, TheRedFlameBurnsEvenlyHoweverCriticalTheHeroIs) {
  carry("祝福_赤焰");
  hero->属性_当前暴击率 = 100;
  const 敌人_基础属性& enemy = straw(1);
  hurt(1);
  run(6);
  EXPECT_THAT(damage_to(enemy), testing::AllOf(testing::Ge(40), testing::Le(55)));
}

TEST_F(Blessings, TheyActWithoutTheirHud) {
  carry("祝福_强化心脏");
  const int health = hero->属性_最大生命值;
  find_object("羁绊祝福页面")->destroy();
  enter_room();
  EXPECT_EQ(hero->属性_最大生命值, health);
  EXPECT_THAT(complaints().warnings, testing::ElementsAre(testing::HasSubstr("羁绊祝福页面")));
}

TEST_F(Blessings, AShortCooldownKeepsOneDevourer) {
  carry("祝福_盗吞兽", 10);
  attack();
  attack();
  EXPECT_THAT(out_of_pool(池::盗吞兽), SizeIs(1));
  run(10);
  EXPECT_THAT(out_of_pool(池::盗吞兽), IsEmpty());
}

TEST_F(Blessings, CompanionsGoWithTheHero) {
  carry("祝福_盗吞兽");
  carry("祝福_伴生雷球");
  attack();
  dash();
  ASSERT_THAT(out_of_pool(池::伴生雷球), SizeIs(3)) << "two, and one for the two creation tags";
  // Not enter_room(), which would empty the pool itself and hide a companion that stayed behind.
  new_hero();
  EXPECT_THAT(out_of_pool(池::盗吞兽), IsEmpty());
  EXPECT_THAT(out_of_pool(池::伴生雷球), IsEmpty());
}

TEST_F(Blessings, HealthAboveTheBaseComesAlongToTheNextRoom) {
  carry("祝福_强化心脏");
  carry("祝福_寒冰护盾");
  const float health = hero->属性_当前生命值 = static_cast<float>(hero->属性_最大生命值 - 1);
  存储控制器::保存角色属性();
  // enter_room() would refill her health, so the hero is replaced directly. The saved value is one
  // below the raised maximum, hence (health + 1) / 5 is a fifth of that maximum.
  new_hero();
  EXPECT_EQ(hero->属性_当前生命值, health);
  EXPECT_FLOAT_EQ(blessings->寒冰护盾吸收最大伤害, (health + 1) / 5);
}

TEST_F(Blessings, TheGazeFindsEnemiesAfterAWeakPointHitAndAmongOtherObjects) {
  carry("祝福_凝视");
  敌人_基础属性& enemy = straw(3);
  // The straw gets twenty siblings that are no enemies, which the search for a target has to pass
  // over.
  for (int i = 0; i < 20; ++i) make_object("杂物", enemy.object().parent());
  const Handle<Object> weak_point = enemy.object().child("弱点");
  weak_point->set_active(true);
  weak_point->set_position({1.2f, 0.8f});
  attack();
  ASSERT_GT(damage_to(enemy), 0);
  EXPECT_TRUE(run_until([&] { return enemy.敌人负面效果脚本->是否凝视标记中; }));
}

TEST_F(Blessings, CastsArmTheirEffects) {
  for (const char* name : {"祝福_法力增幅", "祝福_战意激增", "羁绊_流星群"}) carry(name);
  const int base = hero->属性_当前攻击力;
  blessings->施放技能生成效果();
  EXPECT_TRUE(blessings->是否触发法力增幅);
  EXPECT_THAT(out_of_pool(池::流星群), SizeIs(10));
  attack();
  EXPECT_GT(hero->属性_当前攻击力, base);
  attack();
  EXPECT_EQ(hero->属性_当前攻击力, base);
  blessings->施放技能生成效果();
  EXPECT_FALSE(blessings->是否触发法力增幅);
}

}  // namespace
}  // namespace ink
