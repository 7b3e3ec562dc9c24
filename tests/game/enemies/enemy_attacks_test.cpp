// Hit boxes, projectiles and beams.
#include "engine/physics/collider.h"
#include "engine/render/line.h"
#include "game/enemies/beam.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/mover.h"
#include "game/pool/object_pool.h"
#include "sparring_test.h"

namespace ink {
namespace {

// Zero armour keeps the hero's own defence out of the losses that these tests compare.
class EnemyAttackTest : public SparringTest {
 protected:
  EnemyAttackTest() { hero->属性_当前护甲 = 0; }

  /// Queues a plain projectile as that kind, so that the pool hands it out next, whatever the kind's template is. It
  /// ends as `changes` say.
  Object& stock(池 kind, std::string_view changes = "") {
    // The changes are pasted into a YAML flow mapping. With none, the text ends in a comma, which
    // YAML allows there.
    Object& copy = make(fmt::format("{{extends: 敌人弹丸, {}}}", changes), &对象池::物体());
    // Handing the copy back under `kind` files it there, whatever it was built from. The test for
    // reused projectiles checks that the next one taken is this very object.
    对象池::返回(kind, &copy);
    return copy;
  }

  // A box 3 wide centred on x = -20 covers -21.5 to -18.5. As a trigger it overlaps the hero
  // without pushing her about.
  Object& box_on_hero(std::string_view fields) {
    return make(
        fmt::format("{{at: [-20, 1], layer: 敌人攻击, BoxCollider: {{trigger: true, size: [3, 30]}}, "
                    "敌人攻击碰撞: {{{}}}}}",
                    fields));
  }

  // It sits at (0, 5), the point where the impact table spawns its shots, so the two overlap from
  // the start.
  Object& obstacle(std::string_view yaml) {
    return make(fmt::format("{{at: [0, 5], BoxCollider: {{trigger: true}}, {}}}", yaml));
  }
  static constexpr char kSword[] = "tag: 角色攻击碰撞, layer: 角色攻击, 角色攻击碰撞: {是否角色攻击: true}";
};

TEST_F(EnemyAttackTest, TheMeleeBoxCarriesItsOwnersAttackAndStatusEffect) {
  敌人_基础属性& enemy = enemy_at(-21, "是否有负面效果: true, 负面效果名称: 毒素");
  // The box is switched on by hand, so the test depends on no attack clip or its timing.
  enemy.敌人通用脚本->敌人攻击碰撞->set_active(true);
  play(0.2f);
  EXPECT_EQ(hero_lost(), 20);
  EXPECT_TRUE(enemy.是否对角色造成伤害);
  EXPECT_EQ(hero->get<敌人_负面效果>()->毒素伤害, 6);

  // Off and on again starts a new swing. The box then no longer carries the effect, though nothing
  // here touched the enemy's own setting.
  enemy.敌人通用脚本->敌人攻击碰撞->set_active(false);
  enemy.敌人通用脚本->敌人攻击碰撞->set_active(true);
  EXPECT_FALSE(enemy.敌人通用脚本->敌人攻击碰撞脚本->是否有负面效果);
}

TEST_F(EnemyAttackTest, AReusedProjectileHitsForWhoeverFiresItNow) {
  Object& shot = stock(池::火焰弹, "弹丸结局: {是否击中角色爆开: true}");
  float expected = 0;
  // The two attacks differ, so a shot that remembered its first owner would show. The total must
  // be ranged(30) after the first pass and ranged(30) + ranged(7) after the second.
  for (const int attack : {30, 7}) {
    敌人_基础属性& enemy = enemy_at(0, fmt::format("基础攻击力: {}", attack));
    // It starts 2 to the right of the hero's middle and flies left at 180 degrees. The address
    // check proves that both enemies fire the same object.
    ASSERT_EQ(take_enemy_attack(enemy, 池::火焰弹, hero->中点() + Vec2(2, 0), {.移动角度 = 180}), &shot);
    play(1);
    EXPECT_EQ(hero_lost(), expected += ranged(attack));
  }
  // Taken straight from the pool, it has no owner, and the attack of 7 from its last flight must
  // not linger.
  对象池::获得(池::火焰弹, hero->中点());
  play(0.2f);
  EXPECT_EQ(hero_lost(), expected) << "nobody fired it";
}

TEST_F(EnemyAttackTest, AHazardHurtsAgainAndAgainUnlessItIsHarmless) {
  // This harmless hazard stays in place for the second half as well, where it must still add
  // nothing.
  box_on_hero("是否障碍物: true, 是否会一直造成伤害: true, 是否不对角色造成伤害: true");
  play(1.5f);
  EXPECT_EQ(hero_lost(), 0);
  box_on_hero("是否障碍物: true, 是否会一直造成伤害: true, 攻击力: 4");
  // Three hits in 2.5 s fit one at the first touch and one more after each full second.
  play(2.5f);
  EXPECT_EQ(hero_lost(), 3 * ranged(4));
}

TEST_F(EnemyAttackTest, ADelayedBoxHurtsOnlyInItsWindow) {
  // Both times count from the box's appearance: it opens at 0.5 s and closes at 1 s. At 0.4 s it
  // has done nothing. At 0.4 + 0.7 = 1.1 s it has hit once and is off, whereas a closing time
  // counted from the opening would leave it on until 1.5 s.
  Object& box = box_on_hero(
      "是否障碍物: true, 是否延迟显示碰撞盒: true, 延迟显示碰撞盒时间: 0.5, 是否自动隐藏碰撞盒: true, 隐藏碰撞盒时间: "
      "1");
  play(0.4f);
  EXPECT_EQ(hero_lost(), 0);
  play(0.7f);
  EXPECT_EQ(hero_lost(), ranged(10));
  EXPECT_FALSE(box.get<Collider>()->enabled());
}

// Each row puts one kind against one obstacle. An empty `leaves` means that the shot must fly on;
// otherwise it must go back to the pool and leave exactly one burst of the kind named.
TEST_F(EnemyAttackTest, EachKindIsSpentByItsOwnImpactsAsItsTemplateSays) {
  const char* ground = "tag: 地面, layer: 地面";
  const char* air_wall = "tag: 空气墙, layer: 空气墙";
  const struct {
    池 kind;
    const char* meets;
    std::optional<池> leaves;
  } cases[] = {
      {池::气泡弹, air_wall, 池::气泡弹爆开},
      {池::火焰弹, kSword, 池::红色法术球爆炸效果},
      {池::敌人攻击_喷出火球, ground, 池::红色法术球爆炸效果},
      {池::敌人攻击_喷出火球, kSword, {}},
      {池::毒液, ground, 池::毒液击中爆开},
      {池::沙虫毒液, kSword, 池::黄色毒液击中爆开},
      {池::蝎子岩浆, air_wall, {}},
      {池::岩浆, kSword, 池::黄色毒液击中爆开},
      {池::肿瘤怪的肿瘤, kSword, 池::毒液击中爆开},
      {池::音符攻击, air_wall, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} meets {}", name_of(each.kind), each.meets));
    const Handle<Object> shot = 对象池::获得(each.kind, {0, 5});
    ASSERT_TRUE(shot);
    // Not every kind has a mover, so the angle is set only where there is one.
    if (const auto mover = shot->get<自动移动>()) mover->设置移动角度(0);
    Object& target = obstacle(each.meets);
    play(0.1f);
    EXPECT_EQ(shot->active(), !each.leaves);
    if (each.leaves) {
      EXPECT_EQ(out(*each.leaves), 1);
    }
    // Several rows leave the same burst, so the old obstacle and whatever is still out of the pool
    // must go before the next row, or its count of 1 would be wrong. The extra frame lets the
    // destruction take effect.
    target.destroy();
    对象池::全部返回();
    run_frames(1);
  }
}

TEST_F(EnemyAttackTest, AParriedArrowDropsHarmlessly) {
  Object& arrow = stock(池::敌人攻击_箭, "Body: {gravity_scale: 0.1}, 弹丸结局: {是否可被弹反: true}");
  obstacle(kSword);
  对象池::获得(池::敌人攻击_箭, {2, 5}, {.移动角度 = 180});
  // Turned by 180 degrees the arrow would be upside down, so its height is mirrored to keep it
  // upright.
  EXPECT_EQ(arrow.local_scale(), Vec2(1, -1));
  // The arrow starts at x = 2 and meets the sword at x = 0. A switched-off collider is the sign
  // that it was parried and can touch nobody.
  ASSERT_TRUE(run_until([&] { return !arrow.get<Collider>()->enabled(); }, 1));
  EXPECT_EQ(time_scale(), 0.5f);
  play(0.5f);
  // It has lost all its sideways speed and only falls, drawn by the slight gravity that it was
  // stocked with.
  EXPECT_EQ(arrow.get<Body>()->velocity.x, 0);
  EXPECT_LT(arrow.get<Body>()->velocity.y, 0);
}

TEST_F(EnemyAttackTest, AnArrowSticksOnlyOnItsWayDownAndIsWholeAgainWhenReused) {
  Object& arrow =
      stock(池::敌人攻击_箭,
            "Body: {gravity_scale: 1}, 自动移动: {是否会插入墙壁后不动物体: true}, 弹丸结局: {是否到时爆开: true}");
  // The platform's middle is at y = 2 and the arrow is shot straight up from y = 1, so it has to
  // pass through before it can come down on top. Had it stuck on the way up, it would rest below
  // 2.
  block({0, 2}, {4, 0.2f}, "可跳穿平台");
  对象池::获得(池::敌人攻击_箭, {0, 1}, {.移动角度 = 90});
  ASSERT_TRUE(run_until([&] { return !arrow.get<Collider>()->enabled(); }, 3));
  EXPECT_GT(arrow.position().y, 2);
  // The stuck arrow lasts about a second: still there after 0.9 s, gone after 1.1 s.
  play(0.9f);
  EXPECT_TRUE(arrow.active());
  play(0.2f);
  EXPECT_FALSE(arrow.active());

  // Sticking switched the collider off, so the next use has to bring it back, along with the
  // gravity from its template.
  对象池::获得(池::敌人攻击_箭, {0, 9});
  EXPECT_TRUE(arrow.get<Collider>()->enabled());
  EXPECT_EQ(arrow.get<Body>()->gravity_scale, 1);
}

TEST_F(EnemyAttackTest, AGrenadeGoesOffOnceByItsFuseOrOnAnEnemy) {
  // With two explosions in stock, a grenade that went off twice could take the second one, and the
  // count below would be 2.
  for (int i = 0; i < 2; ++i) {
    对象池::返回(池::手榴弹爆炸,
                 &make("{角色攻击碰撞: {}, CircleCollider: {trigger: true}, at: [0, 50]}", &对象池::物体()));
  }
  Object& grenade = stock(池::手榴弹, "layer: 角色攻击, 敌人攻击碰撞: remove");
  enemy_at();
  // From a height of 9 it meets nobody and its fuse ends it within 1.1 s. From 1 it touches the
  // enemy at x = 0 and goes off within 0.1 s.
  for (const auto& [height, seconds] : {std::pair{9.0f, 1.1f}, {1.0f, 0.1f}}) {
    对象池::获得(池::手榴弹, {0, height});
    play(seconds);
    EXPECT_FALSE(grenade.active());
    // It has already gone off, so this further call must not bring out another explosion.
    grenade.get<自动移动>()->手榴弹返回对象池();
    EXPECT_EQ(out(池::手榴弹爆炸), 1);
    对象池::全部返回();
  }
}

class BeamTest : public EnemyAttackTest {
 protected:
  // The enemy turns first, because the last argument tells the beam which side it faces
  // afterwards.
  void fire() {
    enemy.翻转();
    enemy.敌人通用脚本->激光显示(15, 0, hero->中点(), !enemy.faces_right());
  }

  敌人_基础属性& enemy = enemy_at(-10);
  // This reads `enemy`, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  激光& beam = *enemy.敌人通用脚本->激光->get<激光>();
};

TEST_F(BeamTest, WarnsThenHitsOnceAndSwitchesItselfOffWhicheverWayItFaces) {
  // The enemy stands at -10, so the hero is first on its left and then on its right.
  for (const float x : {-20.0f, -3.0f}) {
    put_hero(x);
    // The loss adds up over both passes, so each pass compares with its own starting value.
    const float lost = hero_lost();
    fire();
    play(1);
    // After 1 s there is only the warning line, which already reaches the hero but does no harm.
    // By 2.2 s the beam has hit exactly once and gone out.
    EXPECT_TRUE(beam.激光点预警物体->live());
    EXPECT_NEAR(beam.激光点预警物体->points.at(1).x, x, 0.5f);
    EXPECT_EQ(hero_lost(), lost);
    play(1.2f);
    EXPECT_EQ(hero_lost(), lost + ranged(15));
    EXPECT_FALSE(beam.live());
  }
}

TEST_F(BeamTest, StopsAtWallsButNotAtOtherEnemiesOrAttacks) {
  // This enemy and its open hit box stand in the beam's path, between the one that fires at -10
  // and the wall.
  enemy_at(-12).敌人通用脚本->敌人攻击碰撞->set_active(true);
  block({-16, 1}, {1, 2});
  fire();
  play(1.3f);
  // The wall is 1 wide around x = -16, so the beam coming from the right ends on its face at
  // -15.5, short of the hero.
  EXPECT_NEAR(beam.激光击中点->position().x, -15.5f, 0.05f);
  EXPECT_EQ(hero_lost(), 0);
}

TEST_F(BeamTest, OneThatWasCutShortStartsOver) {
  block({-16, 1}, {1, 2});
  // The cuts fall at different stages: 0.5 s is within the warning, and the later ones are around
  // and after the moment it fires. None may leave a timer running that would bring the next beam
  // forward.
  for (const float cut_at : {0.5f, 1.03f, 1.3f, 1.8f}) {
    SCOPED_TRACE(cut_at);
    fire();
    play(cut_at);
    beam.object().set_active(false);
    fire();
    play(1);
    // A fresh beam is still only warning after 1 s and attacks by 1.3 s, whatever stage the last
    // one had reached.
    EXPECT_TRUE(beam.live() && !beam.是否发射激光);
    play(0.3f);
    EXPECT_TRUE(beam.是否攻击状态);
    // This lets the beam finish, so that the next pass starts with it off.
    play(1);
  }
}

TEST_F(BeamTest, AHerosBeamHurtsEnemies) {
  // The beam starts at -22, behind the hero, and passes her on its way to the enemy. Only the
  // enemy pays: 1000 - 40 = 960.
  make("{extends: 敌人激光, active: true, at: [-22, 0.8], 激光: {是否敌人攻击: false, 攻击力: 40}}");
  play(2.2f);
  EXPECT_EQ(enemy.属性_生命值, 960);
  EXPECT_EQ(hero_lost(), 0);
}

}  // namespace
}  // namespace ink
