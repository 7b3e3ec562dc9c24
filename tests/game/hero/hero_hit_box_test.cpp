/*
 * Feeds contacts to the hero's hit boxes and reads the damage, marks, pooled effects and time
 * scale that follow. Most tests skip physics: strike switches a box off and on to begin a fresh
 * use, then calls on_trigger_enter for each target in the order given. effect builds a loose box
 * from YAML fields, and take passes such a box through the object pool so that it counts as a copy
 * of one kind. Dummies start from a fixed large HP, and damage_to reads the loss and refills it,
 * so one dummy serves several measurements.
 */
#include "game/hero/hero_hit_box.h"
#include "game/assets/assets.h"

#include <limits>

#include "combat_test.h"
#include "engine/audio/sound.h"
#include "engine/content/library.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/status_effects.h"
#include "game/hero/talents.h"
#include "game/hero/war_clan_girl.h"
#include "game/pool/object_pool.h"
#include "game/run/bonuses.h"
#include "game/run/hero_state.h"
#include "game/run/scene_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

// Far above the hits that land on a dummy here, so none dies and the missing HP is the whole
// damage.
constexpr int kDummyHp = 1'000'000;

class HeroHitBoxTest : public CombatTest {
 protected:
  HeroHitBoxTest() {
    // Attack 100 lets damage read as a percentage, and no critical chance keeps hits exact; a
    // critical at 170 deals 100 + 170 = 270.
    hero->属性_基础攻击力 = hero->属性_当前攻击力 = 100;
    hero->属性_当前暴击率 = 0;
    hero->属性_当前暴击伤害百分比 = 170;
  }

  敌人_基础属性& dummy(float x) { return dummy_enemy({x, 0}, holder, kDummyHp); }
  /// Since it was last asked.
  static int damage_to(敌人_基础属性& enemy) { return kDummyHp - std::exchange(enemy.属性_生命值, kDummyHp); }

  角色攻击碰撞& blade() { return *hero->角色攻击碰撞脚本; }
  /// One activation of a hit box that touches these, in order.
  static void strike(角色攻击碰撞& box, std::initializer_list<Object*> targets) {
    // Switching off first makes the next line a real activation even for a box that is already
    // active, and per-use state begins afresh on activation.
    box.object().set_active(false);
    box.object().set_active(true);
    for (Object* target : targets) box.on_trigger_enter(*target);
    box.object().set_active(false);
  }

  // The box sits at height 50, away from the dummies at height 0, so physics adds no contacts to
  // those passed by hand. Doubled braces are fmt's escape for the literal ones in the YAML.
  角色攻击碰撞& effect(std::string_view fields) {
    return *make(fmt::format("{{extends: 角色伤害效果, at: [0, 50], CircleCollider: {{trigger: true}}, "
                             "对象返回对象池: remove, 角色攻击碰撞: {{{}}}}}",
                             fields))
                .get<角色攻击碰撞>();
  }
  /// A copy of that kind, just taken from the pool.
  角色攻击碰撞& take(池 kind, std::string_view fields) {
    角色攻击碰撞& box = effect(fields);
    // Handing the box in first lets the pool give this very object back as a copy of that kind;
    // the check below fails if another object comes out instead.
    对象池::返回(kind, &box.object());
    EXPECT_EQ(对象池::获得(kind), &box.object());
    return box;
  }

  Object& holder = make("{}");
};

TEST_F(HeroHitBoxTest, ARealSwingLandsOnceWithAllItsFeedback) {
  敌人_基础属性& enemy = dummy(1.3f);
  hero->属性_当前能量 = 0;
  controller->攻击();
  controller->攻击抬手();
  // Stops on the frame of the hit, while time is still slowed and the flash and text are still
  // out.
  ASSERT_TRUE(run_until([&] { return enemy.属性_生命值 < kDummyHp; }, 1));
  EXPECT_LT(time_scale(), 1);
  EXPECT_EQ(out(池::剑击中刀光), 1);
  EXPECT_EQ(out(池::伤害文本), 1);
  EXPECT_TRUE(played_sounds().back().name.starts_with("刀剑击中"));
  run(1);
  // A second after the first contact the total is still one hit of 100.
  EXPECT_EQ(damage_to(enemy), 100);
  EXPECT_EQ(hero->属性_当前能量条, 2);
  EXPECT_EQ(time_scale(), 1);
}

TEST_F(HeroHitBoxTest, CriticalHitsBuildWithinASwingButNeverCarryOver) {
  敌人_基础属性 &first = dummy(5), &second = dummy(7);
  hero->属性_当前暴击率 = 100;
  // A critical raises the box's own attack, and the next target in the same use starts from there:
  // 100 becomes 270, then 270 × 2.7 is 729.
  strike(blade(), {&first.object(), &second.object()});
  EXPECT_EQ(damage_to(first), 270);
  EXPECT_EQ(damage_to(second), 729);

  角色攻击碰撞& plain = effect("攻击力: 10, 暴击率: 100, 暴击伤害百分比: 100");
  for (int use = 0; use < 2; ++use) {
    // The attack returns to 10 on activation, so both uses deal 10 + 100% = 20, and not 20 and
    // then 40.
    strike(plain, {&first.object()});
    EXPECT_EQ(damage_to(first), 20);
  }

  // Doubled, this would be 4,000,000,000, past the range of int, so the attack has to stop at the
  // maximum. The target is invulnerable, yet the box's attack is still raised.
  角色攻击碰撞& huge = effect("攻击力: 2000000000, 暴击率: 100, 暴击伤害百分比: 100");
  first.是否无敌 = true;
  strike(huge, {&first.object()});
  EXPECT_EQ(huge.攻击力, std::numeric_limits<int>::max());
}

// The hero's own script hears of each hit of hers and of every critical one: the War-Clan Girl's rage fills by them.
TEST_F(HeroHitBoxTest, HerOwnScriptHearsOfHerHitsAndOfCriticalOnes) {
  // Of the fixture's handles hero alone is replaced; controller and blessings are not, so this
  // test works through hero.
  hero->object().destroy();
  hero = make("{extends: 女主, 操作_女主: remove, 操作_战族少女: {}}").get<角色_基础属性>();
  run(1.5f);
  const auto critical_rate = [&](int rate) {
    hero->属性_基础暴击率 = rate;
    hero->角色暴击率赋值();
  };
  const 操作_战族少女& rage = *hero->get<操作_战族少女>();
  敌人_基础属性& enemy = dummy(5);

  critical_rate(0);
  strike(blade(), {&enemy.object()});
  EXPECT_EQ(rage.属性_当前怒气值, 2.5f);
  critical_rate(100);
  strike(blade(), {&enemy.object()});
  // The critical hit added 12.5: 2.5 for a hit of her own and 10 for being critical. The loose box
  // below adds the 10 alone.
  EXPECT_EQ(rage.属性_当前怒气值, 15);
  // A blow that is not her own counts only when it is critical.
  strike(effect("攻击力: 10, 暴击率: 100"), {&enemy.object()});
  EXPECT_EQ(rage.属性_当前怒气值, 25);
}

TEST_F(HeroHitBoxTest, OneSwingHitsTheWeakPointOrTheBody) {
  敌人_基础属性& enemy = dummy(5);
  // Armour that exceeds her penetration by 100 halves a body hit to 50.
  enemy.属性_护甲 = hero->属性_当前护甲穿透 + 100;
  Object& weak_point = *enemy.object().child("弱点");

  // Whichever part is touched first decides the use; the other contact adds nothing, so the
  // results are 150 and 50, not their sum.
  strike(blade(), {&weak_point, &enemy.object()});
  EXPECT_EQ(damage_to(enemy), 150);
  EXPECT_EQ(hero->记录敌人当前对象池, &holder);
  strike(blade(), {&enemy.object(), &weak_point});
  EXPECT_EQ(damage_to(enemy), 50);
}

TEST_F(HeroHitBoxTest, TheAttackComesFromWhereTheRoleSays) {
  敌人_基础属性& enemy = dummy(5);
  hero->角色天赋->天赋远程伤害加成 = 10;
  blessings->祝福技能伤害加成 = 50;
  天赋祝福加成::天赋增加技能攻击力 = 20;
  add_assets("祝福: {试验: {物品数值: 40}}");
  // With attack 100 a ranged hit gains 10%, 110. The flat blessing gives its 40, and the melee
  // flag keeps the ranged bonus off; as a percentage it is 40% of 100, and the ranged 10% makes
  // 44. Half the attack is 50, or 55 at range. The skill row gains 20 and then half as much again,
  // 120 × 1.5 = 180.
  const std::pair<const char*, int> cases[] = {
      {"是否角色远程攻击: true", 110},
      {"是否祝福攻击: true, 当前祝福: 试验, 是否近战伤害: true", 40},
      {"是否祝福攻击: true, 是否祝福百分比攻击: true, 当前祝福: 试验", 44},
      {"是否读取角色攻击力特效: true, 攻击力特效倍数: true, 攻击力特效增加倍数: 0.5", 55},
      {"是否读取角色攻击力特效: true, 是否技能伤害: true, 是否近战伤害: true", 180},
      {"是否角色远程攻击: true, 是否不对敌人造成伤害: true", 0},
  };
  for (const auto& [fields, damage] : cases) {
    strike(effect(fields), {&enemy.object()});
    EXPECT_EQ(damage_to(enemy), damage) << fields;
  }
}

TEST_F(HeroHitBoxTest, WhatTheSpawnerWritesAfterTheTakeCountsForThatUse) {
  敌人_基础属性& enemy = dummy(5);
  add_assets("附魔: {试验: {附魔名称: 火焰}}");
  背包::附魔背包2().物品列表[1] = &asset<附魔>("试验");
  // Entry 1 of the levels belongs to slot 1 of the bag, and the skill number 2 set below picks
  // this bag.
  hero->角色技能->附魔背包2等级[1] = 3;
  hero->刷新附魔();

  角色攻击碰撞& box = take(池::剑舞, "是否传入攻击力: true, 是否技能伤害: true, 是否手动传入技能序号: true");
  // The box is already active here, so these two values must be read at the contact and not at
  // activation.
  box.传入攻击力 = 100;
  box.手动传入技能序号 = 2;
  box.on_trigger_enter(enemy.object());
  // Level 3 turns 100 into 140, a fifth for each level past the first, and the flame result lies a
  // tenth above that.
  EXPECT_EQ(damage_to(enemy), 154);
  EXPECT_TRUE(enemy.敌人负面效果脚本->是否灼烧中);
}

// Each level after the first adds a fifth of the attack; the keen edge adds critical chance instead, and once a
// swing a quarter more critical damage.
TEST_F(HeroHitBoxTest, AnEnchantedSkillHitsHarderWithEachLevelAndLeavesItsMark) {
  struct Case {
    std::string_view enchantment;
    int level;
    int damage;
    bool 敌人_负面效果::*mark;
  };
  // 重伤 at level 2 gives 120, and its own wound raises that by 30% to 156. 暴击 keeps the attack at
  // 100 and brings critical damage from 170 to 195, so 100 + 195 = 295.
  const Case cases[] = {
      {"破甲", 1, 100, &敌人_负面效果::是否破甲中},
      {"虚弱", 3, 140, &敌人_负面效果::是否虚弱中},
      // The wound already counts for the hit that deals it.
      {"重伤", 2, 156, &敌人_负面效果::是否重伤中},
      {"震荡", 5, 180, nullptr},
      {"暴击", 5, 295, nullptr},
  };
  for (const auto& [name, level, damage, mark] : cases) {
    // With the keen edge's 75 at level 5, her 25 make a critical hit certain; no other hit is critical.
    hero->属性_当前暴击率 = name == "暴击" ? 25 : 0;
    // A new dummy for each row keeps an earlier mark from satisfying or changing this one.
    敌人_基础属性& enemy = dummy(5);
    // Broken armour is worked out again from the base.
    enemy.基础护甲 = 0;
    背包::附魔背包0().物品列表 = {nullptr, 背包::附魔全部背包().find(name), nullptr};
    hero->角色技能->附魔背包0等级 = {1, level, 1};
    hero->刷新附魔();
    // Her critical chance and damage, with the attack given.
    角色攻击碰撞& box = take(
        池::剑舞, "是否读取角色攻击力特效: true, 是否传入攻击力: true, 是否技能伤害: true, 是否手动传入技能序号: true");
    box.传入攻击力 = 100;
    box.手动传入技能序号 = 0;
    box.on_trigger_enter(enemy.object());
    EXPECT_EQ(damage_to(enemy), damage) << name;
    if (mark) {
      EXPECT_TRUE(enemy.敌人负面效果脚本->*mark) << name;
    }
    enemy.object().destroy();
  }
}

TEST_F(HeroHitBoxTest, WeaponsAndBlessingsLendTheirEffectsOnlyWhileHeld) {
  敌人_基础属性 &first = dummy(5), &second = dummy(7);
  hero->切换武器(asset<枪>("赤霄剑"));
  blessings->是否装备祝福_巫毒 = true;
  blessings->巫毒触发概率 = 100;
  strike(blade(), {&first.object()});
  EXPECT_TRUE(first.敌人负面效果脚本->是否灼烧中);
  EXPECT_TRUE(first.敌人负面效果脚本->是否毒素中);
  EXPECT_EQ(first.敌人负面效果脚本->多环效果数量, 1);

  枪& plain = asset<枪>("青锋剑");
  plain.是否有连击buff效果 = true;
  plain.连击buff效果类型 = "冰霜";
  // With a threshold of one, the first hit switches the buff on without carrying frost itself; the
  // next hit carries it.
  plain.连击buff效果达到次数 = 1;
  hero->切换武器(plain);
  // Voodoo has to go first, or its certain poison would mark the second dummy and break the check
  // after the first hit.
  blessings->是否装备祝福_巫毒 = false;
  strike(blade(), {&second.object()});
  run_frames(1);
  EXPECT_FALSE(second.敌人负面效果脚本->是否有异常状态);
  strike(blade(), {&second.object()});
  EXPECT_TRUE(second.敌人负面效果脚本->是否冰霜减速中) << "the first hit began the buff";
}

TEST_F(HeroHitBoxTest, EveryEffectThatAWeaponCarriesReachesTheEnemy) {
  const struct {
    bool 命中效果::*carried;
    bool 敌人_负面效果::*shown;
  } effects[] = {
      {&命中效果::是否有光明印记效果, &敌人_负面效果::是否光明印记中},
      {&命中效果::是否有感电效果, &敌人_负面效果::是否感电中},
      {&命中效果::是否有破甲效果, &敌人_负面效果::是否破甲中},
      {&命中效果::是否有重伤效果, &敌人_负面效果::是否重伤中},
      {&命中效果::是否有冰霜冻结效果, &敌人_负面效果::是否冰霜冻结中},
      {&命中效果::是否有虚弱效果, &敌人_负面效果::是否虚弱中},
      {&命中效果::是否有冰霜减速效果, &敌人_负面效果::是否冰霜减速中},
      {&命中效果::是否有灼烧效果, &敌人_负面效果::是否灼烧中},
      {&命中效果::是否有中毒效果, &敌人_负面效果::是否毒素中},
  };
  枪& weapon = asset<枪>("青锋剑");
  for (std::size_t row = 0; row < std::size(effects); ++row) {
    const auto [carried, shown] = effects[row];
    敌人_基础属性& enemy = dummy(5);
    // One flag at a time: it is set before the weapon is handed over and cleared after the strike,
    // so the mark comes from this row's effect.
    weapon.*carried = true;
    hero->切换武器(weapon);
    strike(blade(), {&enemy.object()});
    weapon.*carried = false;
    EXPECT_TRUE((*enemy.敌人负面效果脚本).*shown) << "row " << row;
    enemy.object().destroy();
    run_frames(1);
  }
}

TEST_F(HeroHitBoxTest, ALingeringEffectWaitsAndThenHitsAgainAndAgain) {
  敌人_基础属性& enemy = dummy(5);
  // Moved onto the enemy, so here physics makes the contacts. Nothing lands in the first 0.25 s;
  // by 1.55 s three hits of 10 have.
  effect("攻击力: 10, 是否延迟显示碰撞盒: true, 是否会造成持续伤害: true").set_position(enemy.center());
  run(0.25f);
  EXPECT_EQ(damage_to(enemy), 0);
  run(1.3f);
  EXPECT_EQ(damage_to(enemy), 30);
}

TEST_F(HeroHitBoxTest, ProjectilesAreSpentByTheirKindsRule) {
  敌人_基础属性 &enemy = dummy(5), &invincible = dummy(7);
  invincible.是否无敌 = true;
  Object& wall = make("{tag: 空气墙}");
  Object *soft = &enemy.object(), *hard = &invincible.object();
  struct Case {
    池 kind;
    std::vector<Object*> contacts;
    池 burst;
    int bursts;
  };
  // Each contact before the last must leave the projectile active, and the last must spend it. The
  // first kind passes a wall and an invulnerable enemy and stops at one it can hurt; the piercing
  // kind lasts for three hits. A wall ends the large fireball with a burst, an invulnerable enemy
  // ends it without one.
  const Case cases[] = {
      {池::初始子弹, {&wall, hard, soft}, 池::子弹爆炸, 1},
      {池::穿透之风子弹, {soft, soft, soft}, 池::子弹爆炸, 1},
      {池::大火球术, {&wall}, 池::红色法术球爆炸效果, 1},
      {池::大火球术, {hard}, 池::红色法术球爆炸效果, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(name_of(each.kind));
    角色攻击碰撞& box = take(each.kind, "攻击力: 1, 是否击中返回对象池: true");
    for (Object* contact : each.contacts) {
      EXPECT_TRUE(box.object().active());
      box.on_trigger_enter(*contact);
    }
    EXPECT_FALSE(box.object().active());
    EXPECT_EQ(out(each.burst), each.bursts);
    box.object().destroy();
    // Gives the burst time to go back, since a later row may count the same kind.
    run(1);
  }
}

// A beast's meteor flashes its burst on the enemy that it hits, the star tinted, and leaves the burst itself there:
// the two, one over the other, painted the glow, the ring and the sparks twice.
TEST_F(HeroHitBoxTest, ABeastsMeteorThatHitsAnEnemyBurstsThereOnce) {
  敌人_基础属性& enemy = dummy(5);
  const Handle<Object> meteor = 对象池::获得(池::骑宠流星, enemy.center());
  meteor->get_in_children<角色攻击碰撞>()->on_trigger_enter(enemy.object());
  EXPECT_FALSE(meteor->active());
  EXPECT_GT(damage_to(enemy), 0);
  EXPECT_EQ(out(池::爆弹子弹爆炸), 1);
  EXPECT_EQ(out(池::红色法术球爆炸效果), 0) << "the flash beneath the burst goes";
}

TEST_F(HeroHitBoxTest, AHitBoxOnAChildSpendsTheWholeCopy) {
  敌人_基础属性& enemy = dummy(5);
  Object& fireball = make("{}");
  角色攻击碰撞& box = effect("攻击力: 1, 是否击中返回对象池: true");
  box.object().set_parent(&fireball);
  对象池::返回(池::火球术, &fireball);
  对象池::获得(池::火球术);
  box.on_trigger_enter(enemy.object());
  // The hit switches off the pooled root, not the child that carries the box; a child switched off
  // itself would stay off when the copy is next taken.
  EXPECT_FALSE(fireball.active());
  EXPECT_TRUE(box.object().active_self());
}

TEST_F(HeroHitBoxTest, EveryPooledTemplateThatAsksToBeSpentByAHitIs) {
  敌人_基础属性& enemy = dummy(5);
  int checked = 0;
  for (const 池 kind : all_pool_kinds()) {
    if (!Template::find(name_of(kind))) continue;
    bool asks = false;
    examine_template(std::string(name_of(kind)), [&](Object& root) {
      asks = std::ranges::any_of(root.all_in_children<角色攻击碰撞>(), &角色攻击碰撞::是否击中返回对象池);
    });
    if (!asks) continue;
    const Handle<Object> copy = 对象池::获得(kind);
    角色攻击碰撞& box = *copy->get_in_children<角色攻击碰撞>();
    // A box may start with damage turned off; turning it on lets the hits below count toward its
    // penetration limit.
    box.是否不对敌人造成伤害 = false;
    for (int hit = 0; hit < box.最大穿透数量 && copy->active(); ++hit) box.on_trigger_enter(enemy.object());
    EXPECT_FALSE(copy->active()) << name_of(kind);
    ++checked;
  }
  // Fails if the filters above skip every kind, when the loop would otherwise pass without testing
  // anything.
  EXPECT_GT(checked, 0);
}

// A bonus that a template leaves at 0 turns a hit from behind, or on a lone enemy, into no damage at all. Parts that
// other templates mix in, and so touch nothing themselves, take the values of those.
TEST_F(HeroHitBoxTest, EveryHitBoxInContentCarriesItsPlaceBonuses) {
  int checked = 0;
  for (const std::string& name : entry_names("templates")) {
    examine_template(name, [&](Object& root) {
      for (const 角色攻击碰撞* box : root.all_in_children<角色攻击碰撞>()) {
        if (!box->object().get<Collider>()) continue;
        EXPECT_GT(box->对背后敌人额外伤害倍数, 0) << name;
        EXPECT_GT(box->对单体敌人增加伤害倍数, 0) << name;
        ++checked;
      }
    });
  }
  EXPECT_GT(checked, 0);
}

TEST_F(HeroHitBoxTest, TheBladeParriesABlowInItsWindow) {
  敌人_基础属性& enemy = dummy(5);
  Object& blow = *enemy.object().child("攻击碰撞");
  // Neither the blade against a blow outside its window nor a ranged hit against one inside it
  // parries; blade and window are both needed.
  strike(blade(), {&blow});
  blow.get<敌人攻击碰撞>()->是否弹反状态 = true;
  strike(effect("是否角色远程攻击: true"), {&blow});
  EXPECT_EQ(out(池::弹反), 0);

  // A 子弹时间 call is already in force, and the parry's 0.02 has to replace it.
  场景控制器::子弹时间(1, 0.5f);
  strike(blade(), {&blow});
  EXPECT_EQ(out(池::弹反), 1);
  EXPECT_EQ(time_scale(), 0.02f);
  EXPECT_TRUE(hero->是否无敌状态);
  EXPECT_EQ(damage_to(enemy), 0);
}

TEST_F(HeroHitBoxTest, AParryInARealSwingStopsTimeLongEnoughToBeFelt) {
  Object& blow = *dummy(3).object().child("攻击碰撞");
  // The blow is moved to within the blade's reach, since the dummy itself stands at 3.
  blow.set_position({1.2f, 0});
  blow.get<敌人攻击碰撞>()->是否弹反状态 = true;
  blow.set_active(true);
  controller->攻击();
  controller->攻击抬手();
  ASSERT_TRUE(run_until([] { return out(池::弹反) == 1; }, 1));
  run(0.3f);
  EXPECT_EQ(time_scale(), 0.02f);
}

TEST_F(HeroHitBoxTest, ASwingCutShortLeavesNoParryWindowOpen) {
  controller->攻击();
  controller->攻击抬手();
  ASSERT_TRUE(run_until([&] { return hero->是否弹反状态; }, 1));
  // This blow is not marked as one that can be parried, so it lands through the open window and
  // cuts the swing off.
  hero->角色受伤({.传入是否击飞 = true, .传入敌人攻击力 = 5});
  run(3);
  EXPECT_FALSE(hero->是否弹反状态);
}

TEST_F(HeroHitBoxTest, ADownwardCutBouncesOffHazardsAndAFireFlowerGivesItsWard) {
  Object& spikes = make("{tag: 障碍}");
  strike(blade(), {&spikes});
  // Without the flag set below, the same contact gives no upward speed.
  EXPECT_LE(controller->刚体->velocity.y, 0);
  blade().是否击中跳跃 = true;
  strike(blade(), {&spikes});
  EXPECT_GT(controller->刚体->velocity.y, 5);

  strike(blade(), {spawn(Template::named("火焰花"), Vec2{9, 0})});
  EXPECT_TRUE(hero->负面效果->是否抗火护盾中);
}

TEST_F(HeroHitBoxTest, NothingIsDealtForAHeroWhoIsDeadOrGone) {
  敌人_基础属性& enemy = dummy(5);
  角色攻击碰撞& box = effect("攻击力: 10");
  角色状态::是否角色死亡 = true;
  strike(box, {&enemy.object()});
  // Cleared again so that the second strike tests the missing hero alone.
  角色状态::是否角色死亡 = false;
  hero->object().destroy();
  run_frames(1);
  strike(box, {&enemy.object()});
  EXPECT_EQ(damage_to(enemy), 0);
  // Each also accepts an empty list: this message may be logged, but no other.
  EXPECT_THAT(take_errors(), testing::Each("未找到标记为 '角色' 的对象！"));
}

}  // namespace
}  // namespace ink
