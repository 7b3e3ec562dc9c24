// The sword array: which zone a cast chooses, what each zone lends or takes while it stands, and that nothing outlives
// it.
#include <functional>

#include "engine/physics/collider.h"
#include "game/assets/assets.h"
#include "game/blessings/blessing_fixture.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_hit_box.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"
#include "game/summons/sword_thirteen_objects.h"

namespace ink {
namespace {

class SwordArray : public BlessingTest {
 protected:
  /// An array of that zone taken at x; it shows from the next frame on.
  Object& array(const std::string& zone, float x = 0) {
    Object& copy = *对象池::获得(池::剑阵_剑十三, {x, 0.8f});
    copy.get<剑阵>()->激活阵法 = zone;
    run(0.2f);
    return copy;
  }
  Object& zone_of(Object& copy, const std::string& zone) { return *copy.child(zone); }
  void leave(Object& copy) { hero->object().set_position({copy.position().x + 8, 0}); }
  void come_back(Object& copy) { hero->object().set_position({copy.position().x, 0}); }
};

// Each zone's value while the hero or an enemy stands in it; stepping out, or the zone's end, puts it back.
TEST_F(SwordArray, EachZoneLendsOrTakesItsValueOnlyWhileItsTargetIsInside) {
  hero->属性_基础攻击力 = 25;
  敌人_基础属性& enemy = *make(
                              "{extends: 地面敌人, at: [0.5, 0], Skeleton: {rig: 人形敌人}, "
                              "敌人_基础属性: {基础攻击力: 27, 基础移动速度: 300}}")
                              .get<敌人_基础属性>();
  run(0.1f);
  ASSERT_EQ(enemy.基础攻击力, 27);
  ASSERT_EQ(enemy.基础移动速度, 300);
  const int attack = enemy.属性_攻击力;
  struct Row {
    const char* zone;
    std::function<float()> value;
    float inside;
  };
  const std::vector<Row> rows{
      {"凌风阵", [&] { return hero->剑阵移动速度加成 + hero->剑阵闪避加成; }, 65},
      {"破锋阵", [&] { return static_cast<float>(hero->剑阵增加攻击力) + (hero->是否剑阵赋值破甲 ? 1000 : 0); }, 1012},
      {"铁壁阵", [&] { return hero->剑阵免伤加成; }, 30},
      {"摄魂阵", [&] { return static_cast<float>(enemy.剑阵削减攻击力); }, -5},
      {"锁魂阵", [&] { return enemy.剑阵减速移动速度; }, -180},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.zone);
    Object& copy = array(row.zone);
    EXPECT_FLOAT_EQ(row.value(), row.inside);
    run(1);
    EXPECT_TRUE(copy.active());
    run(2.4f);
    EXPECT_FALSE(copy.active()) << "about 3.35 s in all";
    EXPECT_FLOAT_EQ(row.value(), 0) << "it outlived its zone";
  }
  EXPECT_EQ(hero->属性_当前攻击力, 25);
  EXPECT_EQ(enemy.属性_攻击力, attack);

  // Two attack zones overlapping: leaving either takes the bonus away, as each sets rather than adds.
  Object& first = array("破锋阵", 0);
  array("破锋阵", 1.2f);
  EXPECT_EQ(hero->属性_当前攻击力, 37);
  hero->object().set_position({-1.6f, 0});
  run(0.1f);
  EXPECT_TRUE(first.child("破锋阵")->active());
  EXPECT_EQ(hero->剑阵增加攻击力, 0);
  EXPECT_EQ(hero->属性_当前攻击力, 25);
}

TEST_F(SwordArray, TheHealingZoneHealsASecondAfterEnteringThenEachHalfSecond) {
  hero->属性_当前生命值 = 50;
  Object& copy = array("回春阵");
  run(0.75f);
  EXPECT_EQ(hero->属性_当前生命值, 50);
  run(0.1f);
  EXPECT_EQ(hero->属性_当前生命值, 55);
  run(0.5f);
  EXPECT_EQ(hero->属性_当前生命值, 60);

  // Out and in again: the first heal waits its second anew.
  leave(copy);
  run(0.1f);
  come_back(copy);
  run(0.8f);
  EXPECT_EQ(hero->属性_当前生命值, 60);
  run(0.3f);
  EXPECT_EQ(hero->属性_当前生命值, 65);
}

TEST_F(SwordArray, AnUnknownNameShowsNoZoneAndAHitBoxKeepsTheArmourBreakItWasArmedWith) {
  Object& none = array("八卦阵");
  for (const char* zone : {"凌风阵", "回春阵", "摄魂阵", "破锋阵", "铁壁阵", "锁魂阵"}) {
    EXPECT_FALSE(zone_of(none, zone).active()) << zone;
  }

  Object& copy = array("破锋阵", 6);
  hero->object().set_position({6, 0});
  run(0.1f);
  ASSERT_TRUE(hero->是否剑阵赋值破甲);
  // His own blows read it as their hit box opens, and keep what they read.
  Object& blade = controller->攻击碰撞体->object();
  const auto breaks = [&] { return blade.get<角色攻击碰撞>()->是否有破甲效果; };
  blade.set_active(true);
  leave(copy);
  run(0.1f);
  EXPECT_TRUE(breaks());
  blade.set_active(false);
  blade.set_active(true);
  EXPECT_FALSE(breaks());
}

// Sideways before up and down, and only past 0.6.
TEST_F(SwordArray, TheCastChoosesItsZoneByTheStick) {
  on_shared_clip("四剑剑阵");
  struct Row {
    float x, y;
    const char* zone;
  };
  for (const Row& row : std::vector<Row>{{0.7f, 0.9f, "回春阵"},
                                         {-0.7f, -0.9f, "凌风阵"},
                                         {0.6f, 0.9f, "铁壁阵"},
                                         {0, -0.61f, "破锋阵"},
                                         {0.6f, -0.6f, "摄魂阵"}}) {
    SCOPED_TRACE(row.zone);
    controller->输入左右按键 = row.x;
    controller->输入上下按键 = row.y;
    hero->角色技能->技能(asset<技能>("四剑剑阵"));
    Handle<Object> taken;
    for (Object* copy : 对象池::物体().children()) {
      if (copy->active() && 对象池::种类(*copy) == 池::剑阵_剑十三) taken = copy;
    }
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->get<剑阵>()->激活阵法, row.zone);
    对象池::返回(taken.get());
    run(0.2f);
  }
}

}  // namespace
}  // namespace ink
