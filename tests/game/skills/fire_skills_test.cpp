// The fire skills as the Heroine casts them, with the fireballs and bursts of the game's own content.
#include "engine/animation/skeleton.h"
#include "engine/content/asset.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/enemies/enemy.h"
#include "game/hero/combat_test.h"
#include "game/hero/hero_hit_box.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr int kDummyHp = 1'000'000;

class FireSkills : public CombatTest {
 protected:
  FireSkills() {
    skills = hero->角色技能;
    hero->属性_基础攻击力 = hero->属性_当前攻击力 = 100;
    hero->属性_当前暴击率 = 0;
  }

  /// An enemy without armour that stays where it is put.
  敌人_基础属性& dummy(float x) {
    敌人_基础属性& enemy =
        *make(fmt::format("{{extends: 地面敌人, Skeleton: {{rig: 人形敌人}}, at: [{}, 0]}}", x)).get<敌人_基础属性>();
    run(1);
    enemy.是否无敌 = enemy.是否会被击退 = enemy.是否可以被击飞 = false;
    enemy.属性_生命值 = enemy.属性_最大生命值 = kDummyHp;
    enemy.属性_护甲 = 0;
    return enemy;
  }

  /// Casts that skill from every slot, and waits for what it threw to land or burn out.
  void cast(std::string_view name) {
    技能* skill = &asset<技能>(name);
    背包::技包_当前携带().物品列表 = {skill, skill, skill};
    hero->属性_当前能量 = 6;
    skills->施放技能();
    ASSERT_TRUE(controller->是否攻击状态);
  }

  /// The one copy of a kind that is out.
  static Object* one_out(池 kind) {
    for (Object* copy : 对象池::物体().children()) {
      if (copy->active() && 对象池::种类(*copy) == kind) return copy;
    }
    return nullptr;
  }

  Handle<角色_技能> skills;
};

TEST_F(FireSkills, AFireballFliesTheWaySheFacesFromHerHand) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    controller->翻转方向(right);
    cast("火球术");
    EXPECT_TRUE(run_until([] { return out(池::火球术) == 1; }, 1)) << "on the clip's event";
    Object* fireball = one_out(池::火球术);
    const float from = fireball->position().x;
    EXPECT_NEAR(from, skills->技能生成点->position().x, 0.3f);
    run(0.3f);
    EXPECT_GT((fireball->position().x - from) * (right ? 1 : -1), 2) << "it flies ahead of her";
    run(2);
    EXPECT_FALSE(fireball->active()) << "it burns out";
  }
}

TEST_F(FireSkills, OnlyTheFlameBurstsLeaveABurstWhereTheyHitCountingForTheSlotThatThrewThem) {
  敌人_基础属性& enemy = dummy(5);
  struct Case {
    const char* skill;
    int bursts;
    float size;
  };
  int plain = 0;
  for (const Case& each : {Case{"大火球术", 0, 0}, {"炎爆术", 1, 1}, {"大炎爆术", 1, 1.5f}}) {
    SCOPED_TRACE(each.skill);
    enemy.属性_生命值 = kDummyHp;
    hero->技能序号 = 1;
    cast(each.skill);
    ASSERT_TRUE(run_until([&] { return enemy.属性_生命值 < kDummyHp; }, 2));
    run_frames(2);
    EXPECT_EQ(out(池::大火球术), 0) << "spent on the enemy";
    ASSERT_EQ(out(池::炎爆), each.bursts);
    if (each.bursts > 0) {
      Object* burst = one_out(池::炎爆);
      EXPECT_FLOAT_EQ(burst->local_scale().x, each.size);
      // The clip has turned the rotation on by now, but the burst hits with the enchantments of the slot that threw.
      EXPECT_EQ(hero->技能序号, 2);
      const auto box = burst->get<角色攻击碰撞>();
      EXPECT_TRUE(box->是否手动传入技能序号);
      EXPECT_EQ(box->手动传入技能序号, 1);
    }
    run(1);
    const int dealt = kDummyHp - enemy.属性_生命值;
    if (each.bursts == 0) {
      plain = dealt;
    } else {
      EXPECT_GT(dealt, plain) << "the burst hurts the enemy too";
    }
    // Until the burning is over.
    run(6);
  }
}

// A fireball that hits an enemy flashes its blast on the enemy, as every hit of fire does, and leaves no second one
// where it was spent: the two painted the same blast twice over, a flower of fire and its glow. One that hits nothing
// still bursts where it burns out.
TEST_F(FireSkills, AFireballThatHitsAnEnemyBurstsOnce) {
  敌人_基础属性& enemy = dummy(5);
  for (const char* skill : {"火球术", "大火球术"}) {
    SCOPED_TRACE(skill);
    enemy.属性_生命值 = kDummyHp;
    cast(skill);
    ASSERT_TRUE(run_until([&] { return enemy.属性_生命值 < kDummyHp; }, 2));
    EXPECT_EQ(out(池::红色法术球爆炸效果), 1);
    run(6);
  }
  enemy.object().set_active(false);
  cast("火球术");
  ASSERT_TRUE(run_until([] { return out(池::红色法术球爆炸效果) == 1; }, 3)) << "it burns out in a burst";
}

}  // namespace
}  // namespace ink
