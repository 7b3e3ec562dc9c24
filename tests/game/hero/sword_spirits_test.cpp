#include "game/summons/sword_spirits.h"
#include "engine/physics/collider.h"
#include "game/assets/weapon.h"
#include "game/blessings/blessing_fixture.h"
#include "game/enemies/status_effects.h"
#include "game/hero/sword_thirteen.h"
#include "game/skills/hero_skills.h"
#include "game/skills/skill_states.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Sword Thirteen's script on the Heroine's body, carrying the first of his swords.
class SwordSpirits : public BlessingTest {
 protected:
  SwordSpirits() {
    hero->object().destroy();
    run_frames(1);
    hero = make("{extends: 女主, 操作_女主: remove, 操作_剑十三: {}, 角色_通用操作: {角色名称: 剑十三}}")
               .get<角色_基础属性>();
    controller = hero->角色通用操作;
    blessings = hero->角色祝福;
    run(1.5f);
    swords = hero->get<操作_剑十三>();
    carry_sword("听雪");
  }
  ~SwordSpirits() override { hero->当前武器 = hero->默认武器; }

  void carry_sword(const char* name, int spirits = 3) {
    sword.枪名称 = name;
    sword.召唤物数量 = spirits;
    sword.属性_攻击力 = 10;
    hero->切换武器(sword);
  }

  std::vector<float> gaps() const {
    std::vector<float> found;
    for (const Handle<Object>& spirit : swords->剑灵列表) found.push_back(spirit->get<剑灵>()->向后的距离);
    return found;
  }
  /// The one sword out, which must be there.
  剑灵攻击& flying() {
    const std::vector<Object*> out = out_of_pool(池::剑灵攻击);
    EXPECT_THAT(out, SizeIs(1));
    return *out.front()->get<剑灵攻击>();
  }
  bool chain_is(std::size_t length) const { return swords->剑灵列表.size() == length; }

  Handle<操作_剑十三> swords;
  枪 sword;
};

// The chain is his summon count, each spirit trailing the one before it, and only a reassembly makes it anew.
TEST_F(SwordSpirits, TheChainHangsBehindHimAsLongAsHeSummonsAndOnlyAReassemblyRebuildsIt) {
  ASSERT_EQ(hero->召唤物最大数量, 3);
  run(1);
  EXPECT_THAT(gaps(), ElementsAre(0.6f, 0.3f, 0.3f));
  const std::vector<Handle<Object>>& chain = swords->剑灵列表;
  EXPECT_EQ(chain[0]->get<剑灵>()->获取跟随位置.get(), &hero->object());
  EXPECT_EQ(chain[2]->get<剑灵>()->获取跟随位置, chain[1]);
  const Vec2 first = chain[0]->position();
  EXPECT_NEAR(first.x, hero->position().x - 0.6f, 0.01f);
  EXPECT_NEAR(first.y, hero->position().y + 2, 0.01f);
  EXPECT_TRUE(chain[2]->child("武器_听雪")->active());
  EXPECT_FALSE(chain[2]->child("武器_无痕")->active());

  const Handle<Object> last = chain.back();
  hero->刷新状态加成(刷新原因::数值变化);
  EXPECT_EQ(chain.back(), last);
  carry_sword("听雪", 4);
  EXPECT_THAT(gaps(), ElementsAre(0.6f, 0.3f, 0.3f, 0.3f));
  EXPECT_THAT(out_of_pool(池::剑灵), SizeIs(4));
}

TEST_F(SwordSpirits, AStrikeSendsTheLastSpiritAtTheNearestEnemyAndItComesBackToTheEndOfTheChain) {
  const 敌人_基础属性& enemy = straw(4);
  const Handle<Object> second = swords->剑灵列表[1];
  swords->剑灵攻击();
  EXPECT_TRUE(chain_is(2));
  剑灵攻击& sword = flying();
  EXPECT_GT(sword.object().right().x, 0.9f);
  ASSERT_TRUE(run_until([&] { return damage_to(enemy) > 0; }, 0.5f));
  ASSERT_TRUE(run_until([&] { return chain_is(3); }, 2));
  EXPECT_THAT(out_of_pool(池::剑灵攻击), IsEmpty());
  EXPECT_EQ(swords->剑灵列表[2]->get<剑灵>()->获取跟随位置, second);
  EXPECT_THAT(gaps(), ElementsAre(0.6f, 0.3f, 0.3f));

  // With every spirit out nothing flies, not even the extra swords.
  for (int i = 0; i < 3; ++i) swords->剑灵攻击();
  EXPECT_TRUE(chain_is(0));
  hero->角色技能->状态("是否九剑并辉状态").是否触发 = true;
  swords->剑灵攻击();
  run(0.5f);
  EXPECT_THAT(out_of_pool(池::剑灵攻击), SizeIs(3));
}

// Origin powers of creation only add to extra swords that something else looses, and extra swords grow no spirits.
TEST_F(SwordSpirits, ExtraSwordsFlyATenthApartAndNeverGrowTheChain) {
  carry_tags("造物", 4);
  ASSERT_EQ(blessings->造物本源之力数量(), 2);
  const std::size_t length = swords->剑灵列表.size();
  swords->剑灵攻击();
  run(0.5f);
  EXPECT_THAT(out_of_pool(池::剑灵攻击), SizeIs(1));
  ASSERT_TRUE(run_until([&] { return out_of_pool(池::剑灵攻击).empty(); }, 2));
  EXPECT_TRUE(chain_is(length));

  hero->角色技能->状态("是否九剑并辉状态").是否触发 = true;
  swords->剑灵攻击();
  run(0.05f);
  EXPECT_THAT(out_of_pool(池::剑灵攻击), SizeIs(1));
  run(0.1f);
  EXPECT_THAT(out_of_pool(池::剑灵攻击), SizeIs(2));
  run(0.2f);
  EXPECT_THAT(out_of_pool(池::剑灵攻击), SizeIs(4));
  hero->角色技能->状态("是否九剑并辉状态").是否触发 = false;
  ASSERT_TRUE(run_until([&] { return out_of_pool(池::剑灵攻击).empty(); }, 3));
  EXPECT_TRUE(chain_is(length));
}

// Each of his swords flies by its own numbers; the slower two pass through the ground.
TEST_F(SwordSpirits, EachSwordFliesOutAndBackByItsWeapon) {
  struct Case {
    const char* weapon;
    float speed, flight, back;
  };
  for (const Case& c : {Case{"听雪", 50, 0.4f, 50}, Case{"无痕", 50, 0.4f, 35}, Case{"鬼灵焰火球", 35, 0.6f, 35}}) {
    carry_sword(c.weapon);
    swords->剑灵攻击();
    剑灵攻击& sword = flying();
    EXPECT_FLOAT_EQ(sword.速度 * sword.速度倍速, c.speed) << c.weapon;
    EXPECT_FLOAT_EQ(sword.当前返回对象池时间, c.flight) << c.weapon;
    EXPECT_FLOAT_EQ(sword.返回速度, c.back) << c.weapon;
    EXPECT_EQ(sword.是否武器不会嵌入墙壁, std::string_view(c.weapon) == "鬼灵焰火球") << c.weapon;
    EXPECT_TRUE(sword.object().child(std::string("武器_") + c.weapon)->active()) << c.weapon;
    ASSERT_TRUE(run_until([&] { return chain_is(3); }, 3)) << c.weapon;
  }
}

// A sword that sticks stays its wall time less his cooldown reduction, and a copy called back while stuck starts its
// next flight afresh.
TEST_F(SwordSpirits, AStuckSwordWaitsItsWallTimeAndItsNextFlightStartsAfresh) {
  make("{layer: 地面, tag: 地面, at: [3, 2], BoxCollider: {size: [1, 6]}}");
  hero->属性_当前冷却缩减 = 20;
  swords->剑灵攻击();
  剑灵攻击& sword = flying();
  ASSERT_TRUE(run_until([&] { return sword.武器碰撞体 && !sword.武器碰撞体->enabled(); }, 0.3f));
  EXPECT_FALSE(sword.是否返回);
  run(0.75f);
  EXPECT_FALSE(sword.是否返回);
  run(0.1f);
  EXPECT_TRUE(sword.是否返回);
  EXPECT_TRUE(sword.武器碰撞体->enabled());
  ASSERT_TRUE(run_until([&] { return chain_is(3); }, 2));

  swords->剑灵攻击();
  ASSERT_TRUE(run_until([&] { return !flying().武器碰撞体->enabled(); }, 0.3f));
  swords->销毁全部剑灵攻击();
  hero->object().set_position({-10, 0});
  run(0.5f);
  swords->重新生成剑灵();
  run(0.5f);
  swords->剑灵攻击();
  剑灵攻击& again = flying();
  run(0.3f);
  EXPECT_FALSE(again.是否返回) << "the last flight's wall time ran on";
}

TEST_F(SwordSpirits, OnlyAReturningSwordIsTakenBackAndEveryOneTurnsBackAfterFiveSeconds) {
  swords->剑灵攻击();
  剑灵攻击& sword = flying();
  sword.on_trigger_enter(hero->object());
  EXPECT_FALSE(sword.是否触碰角色);
  EXPECT_TRUE(sword.object().active());

  // Held in place, it never reaches him, until the safety time turns it back with its blow on.
  sword.角色位置 = {};
  run(4.8f);
  EXPECT_TRUE(sword.是否返回);
  EXPECT_FALSE(sword.是否不跟墙壁接触);
  run(0.3f);
  EXPECT_TRUE(sword.是否不跟墙壁接触);
  EXPECT_TRUE(sword.武器碰撞体->enabled());
}

TEST_F(SwordSpirits, SwitchingAwayReturnsEverySpiritAndEverySwordInFlight) {
  straw(6);
  swords->剑灵攻击();
  swords->剑灵攻击();
  run(0.05f);
  swords->被换下();
  EXPECT_THAT(swords->剑灵列表, IsEmpty());
  EXPECT_THAT(out_of_pool(池::剑灵), IsEmpty());
  EXPECT_THAT(out_of_pool(池::剑灵攻击), IsEmpty());
}

// His own blessings: a cast readies one more sword for the next strike, and his swords come home faster.
TEST_F(SwordSpirits, HisBlessingsLooseAnExtraSwordAfterACastAndBringThemHomeFaster) {
  carry("祝福_剑随心动");
  carry("祝福_听雪余音");
  swords->剑灵攻击();
  run(0.05f);
  EXPECT_FLOAT_EQ(flying().返回速度, 50 * 1.15f);
  ASSERT_TRUE(run_until([&] { return out_of_pool(池::剑灵攻击).empty(); }, 2));

  blessings->施放技能生成效果();
  swords->剑灵攻击();
  run(0.3f);
  EXPECT_THAT(out_of_pool(池::剑灵攻击), SizeIs(2));
  ASSERT_TRUE(run_until([&] { return out_of_pool(池::剑灵攻击).empty(); }, 3));
  swords->剑灵攻击();
  run(0.3f);
  EXPECT_THAT(out_of_pool(池::剑灵攻击), SizeIs(1)) << "one cast, one extra sword";
}

// What his swords in content do to what they strike: a blow of the flying sword carries the sword's own effect, and
// the sword says how long the chain is.
TEST_F(SwordSpirits, EachOfHisSwordsStrikesWithItsOwnEffect) {
  struct Case {
    const char* weapon;
    bool 敌人_负面效果::*effect;
    std::size_t spirits;
  };
  for (const Case& c : {Case{"赤焰剑", &敌人_负面效果::是否灼烧中, 2}, Case{"霜华", &敌人_负面效果::是否冰霜减速中, 2},
                        Case{"寒魄", &敌人_负面效果::是否冰霜冻结中, 3}, Case{"蚀魂", &敌人_负面效果::是否毒素中, 2},
                        Case{"苍澜", &敌人_负面效果::是否感电中, 4}, Case{"殇月", &敌人_负面效果::是否重伤中, 3}}) {
    SCOPED_TRACE(c.weapon);
    enter_room();
    hero->object().destroy();
    hero = spawn(Template::named("剑十三"), Vec2{})->get<角色_基础属性>();
    swords = hero->get<操作_剑十三>();
    run(0.5f);
    hero->切换武器(asset<枪>(c.weapon));
    run(0.2f);
    EXPECT_TRUE(chain_is(c.spirits));
    const 敌人_基础属性& enemy = straw(3);
    run(0.1f);
    swords->剑灵攻击();
    ASSERT_TRUE(run_until([&] { return damage_to(enemy) > 0; }, 1));
    EXPECT_TRUE(enemy.get<敌人_负面效果>()->*c.effect);
  }
}

}  // namespace
}  // namespace ink
