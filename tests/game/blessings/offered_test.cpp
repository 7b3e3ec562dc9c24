// Everything that can be offered or formed is seen to act: the same trial is run with it and without it.
#include <set>

#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/blessing_fixture.h"
#include "game/enemies/enemy_hit.h"
#include "game/enemies/status_effects.h"
#include "game/hero/hero_hit_box.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/hud/status_hud.h"
#include "game/run/resources.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

/// Plays out a moment, and scores the outcome: higher is better for the hero.
using Trial = std::function<float(BlessingTest&)>;
using Move = std::function<void(BlessingTest&)>;

constexpr float kInReach = 1.2f;

void attack(BlessingTest& t) { t.attack(); }
void dash(BlessingTest& t) { t.dash(); }
void get_hurt(BlessingTest& t) { t.hurt(20); }
void fall_low(BlessingTest& t) { t.hurt(80); }
void nothing(BlessingTest&) {}
void critical_attack(BlessingTest& t) {
  t.hero->属性_当前暴击率 = 100;
  t.attack();
}
void drink(BlessingTest& t) {
  t.hero->属性_当前生命值 = 10;
  t.drink();
}
void slay_one(BlessingTest& t) { t.slay(t.straw(6)); }
// Brings her back to the origin between attacks, so that each starts at the same distance from the
// straw.
const Move step_back = [](BlessingTest& t) { t.hero->set_position({}); };
Move wait(float seconds) {
  return [=](BlessingTest& t) { t.run(seconds); };
}
Move times(int count, Move move) {
  return [=](BlessingTest& t) {
    for (int i = 0; i < count; ++i) move(t);
  };
}
// Runs first, then second. An overloaded operator needs an operand of class type, so two bare
// functions cannot be added: Move(attack) + get_hurt wraps the first, while get_hurt + wait(1)
// already has a Move on its right.
Move operator+(Move first, Move second) {
  return [=](BlessingTest& t) { first(t), second(t); };
}

/// The damage that an enemy standing at `x` takes.
Trial damage(float x, Move move, std::function<void(敌人_基础属性&)> prepare = {}) {
  // Captures by value, since the Trial outlives this call and is run twice. What the preparation
  // and the move do to the straw by themselves counts in both runs, so the blessing has to add to
  // it.
  return [=](BlessingTest& t) {
    敌人_基础属性& enemy = t.straw(x);
    if (prepare) prepare(enemy);
    move(t);
    return t.damage_to(enemy);
  };
}
/// Whether an enemy standing at `x` is left with a status effect.
Trial status(bool 敌人_负面效果::*flag, Move move = attack, float x = kInReach) {
  return [=](BlessingTest& t) {
    敌人_基础属性& enemy = t.straw(x);
    move(t);
    // The pointer to member is applied to the script behind the handle. As a score the flag is 1
    // or 0, so a case passes when the effect is there with the blessing and absent without it.
    return *enemy.敌人负面效果脚本.*flag;
  };
}
template <class T>
Trial stat(T 角色_基础属性::*field, Move move = nothing) {
  return [=](BlessingTest& t) {
    move(t);
    return *t.hero.*field;
  };
}
/// The HP that a hero who starts at 10 ends with, with an enemy in reach.
Trial healing(Move move) {
  return [=](BlessingTest& t) {
    t.straw(kInReach);
    t.hero->属性_当前生命值 = 10;
    move(t);
    return t.hero->属性_当前生命值;
  };
}
/// How many of so many light hits cost no HP.
Trial blocks(int hits, Move first = nothing) {
  return [=](BlessingTest& t) {
    first(t);
    int blocked = 0;
    for (int i = 0; i < hits; ++i) blocked += t.hurt(2) == 0;
    return blocked;
  };
}
Trial spirit(Move move) {
  return [=](BlessingTest& t) {
    // Starts from 0 in both runs, so that the spirit gained in the first does not count in the
    // second.
    资源状态::资源_灵性 = 0;
    move(t);
    return 资源状态::资源_灵性;
  };
}

void armoured(敌人_基础属性& enemy) { enemy.属性_护甲 = 100; }
void burning(敌人_基础属性& enemy) { enemy.敌人负面效果脚本->触发灼烧效果(5, 2); }
void weakened(敌人_基础属性& enemy) { enemy.敌人负面效果脚本->触发虚弱效果(5); }
void slowed(敌人_基础属性& enemy) { enemy.敌人负面效果脚本->触发冰霜减速效果(5); }
void frozen(敌人_基础属性& enemy) { enemy.敌人负面效果脚本->触发冰霜冻结效果(5); }

float retaliation(BlessingTest& t) {
  敌人_基础属性& enemy = t.straw(5);
  t.hurt(20, &enemy);
  return t.damage_to(enemy);
}
void swing_at_straw(BlessingTest& t) {
  t.straw(kInReach);
  t.attack();
}
void slay_attacker(BlessingTest& t) {
  敌人_基础属性& enemy = t.straw(6);
  // Marks the enemy as one that has hurt her, which the blessing asks for, without her losing any
  // HP.
  enemy.触发对角色造成伤害倒计时();
  t.slay(enemy);
}
void slay_the_250th(BlessingTest& t) {
  // One kill short, so that the single kill reaches 250 instead of needing hundreds.
  t.hero->角色祝福->龙灵生息叠加层数 = 249;
  slay_one(t);
}
void slay_poisoned(BlessingTest& t) {
  敌人_基础属性& enemy = t.straw(6);
  enemy.敌人负面效果脚本->触发毒素效果(5, 2);
  t.slay(enemy);
}
// Five hits, one more than the maximum of four rings. Inside damage() the straw that is measured
// is a second one: at 4.5 it is hurt by what spreads from the ring bearer at 3.
void break_rings(BlessingTest& t) {
  敌人_基础属性& enemy = t.straw(3);
  for (int hit = 0; hit < 5; ++hit)
    enemy.敌人受伤({.传入攻击力 = 1, .传入效果 = {.是否有四环效果 = true, .环效果最大数量 = 4}});
  t.run(0.5f);
}
float shards_in_a_chest(BlessingTest& t) {
  资源状态::资源_血瓶碎片 = 0;
  const Handle<Object> chest = spawn(Template::named("血瓶碎片宝箱"), Vec2{});
  t.run(5);
  chest->destroy();
  return 资源状态::资源_血瓶碎片;
}
float execution(BlessingTest& t) {
  // A handle, because a slain enemy may be gone by the time it is asked, and an empty handle
  // counts as a kill. The enemy is left with 500 of its 5000 HP, which a plain attack must not use
  // up, or both runs would score the same.
  const Handle<敌人_基础属性> enemy = t.straw(kInReach);
  enemy->属性_生命值 = BlessingTest::kStrawHealth / 10;
  t.attack();
  return !enemy || enemy->是否死亡();
}
float cleansing(BlessingTest& t) {
  // Weakened for 20 seconds, far longer than the half second that drink() runs, so the effect
  // cannot have worn off by itself.
  t.hero->负面效果->触发虚弱效果(20);
  drink(t);
  return !t.hero->负面效果->是否虚弱中;
}
/// Casts the skill of her first slot, which plays only the shared gesture, and waits for the cast to end.
void cast(BlessingTest& t) {
  // 试招 is added by the constructor of OfferedBlessing, so this move needs that fixture. The other
  // two slots stay empty.
  背包::技包_当前携带().物品列表 = {&asset<技能>("试招"), nullptr, nullptr};
  t.hero->属性_当前能量 = 4;
  t.hero->角色技能->施放技能();
  t.run(0.8f);
}
/// A blow that counts as a skill's.
void skill_blow(BlessingTest& t) {
  t.hero->角色通用操作->角色攻击碰撞脚本->是否技能伤害 = true;
  t.attack();
}
/// What a skill leaves in the room, reading her attack, over an enemy in reach.
void skill_effect(BlessingTest& t) {
  spawn(Template::named("试招效果"), Vec2{kInReach, 0.8f});
  t.run(0.5f);
}
/// Ten light hits, of which she dodges many.
void dodge(BlessingTest& t) {
  t.hero->属性_当前闪避 = 60;
  // Calls 角色受伤 directly, because hurt() marks its blows as true damage from a status effect, and
  // these are to be plain melee hits.
  for (int i = 0; i < 10; ++i) t.hero->角色受伤({.传入敌人攻击力 = 2, .传入是否近战攻击 = true});
}
float revival(BlessingTest& t) {
  t.hurt(1000);
  t.run(6);
  return !t.hero->是否死亡;
}

// With a beast. The capybara stands where she called it up and butts what is in front of it; the chicken lends her
// its critical rate while it stays near.
constexpr char kBeast[] = "卡皮巴拉";
void summon(BlessingTest& t) { t.summon(kBeast); }
void ride(BlessingTest& t) {
  t.summon(kBeast);
  t.ride();
}
/// Ridden, a butt of the beast's head.
const Move beast_attack = Move(ride) + attack;
void beast_critical_attack(BlessingTest& t) {
  ride(t);
  t.summoned()->当前暴击率 = 100;
  t.attack();
}
/// Its time is up, and it goes.
void dismiss(BlessingTest& t) {
  t.summoned()->死亡();
  t.run(1.5f);
}
float beast_stays(BlessingTest& t) {
  ride(t);
  t.run(3);
  // With 1 HP it falls to a single butt. The score is the time that the beast has left, which the
  // blessing has to lengthen through that kill.
  t.straw(kInReach, 1);
  t.attack();
  return t.summoned()->自动销毁计时器.left();
}
template <class T>
Trial beast_stat(T 坐骑_控制::*field) {
  return [=](BlessingTest& t) { return static_cast<float>(t.summon(kBeast).*field); };
}
/// How soon she may call up another after the beast has gone: sooner is better.
float summon_cooldown(BlessingTest& t) {
  summon(t);
  dismiss(t);
  // Negated, since the higher score has to win: 10 seconds left score -10 and beat 15 left at -15.
  // enter_room() clears the counter between the runs.
  return -find_status_hud()->骑宠图标冷却当前时间;
}
void chicken_near(BlessingTest& t) {
  t.summon("鸡你太美");
  t.run(0.5f);
}

// One row of the table: name is both the asset that carry() takes and the label in the trace of a
// failure. besides serves an effect that another blessing has to call forth, such as the shield
// for 羁绊_冰霜领域.
struct Case {
  std::string name;
  Trial trial;
  /// Carried in both runs.
  std::string besides = {};
};

using S = 敌人_负面效果;
using H = 角色_基础属性;
// The distance is part of a trial. A straw at 5 is beyond the sword, so 祝福_剑气 has to reach it, and
// for 羁绊_爆燃之怒 the swing lands at 1.2 while the burn is looked for at 3.2. step_back and
// beast_attack are objects that the rows copy on initialisation, so they have to be defined above
// the table.
const Case kCases[] = {
    {"祝福_剑气", damage(5, attack)},
    {"祝福_冰霜剑气", status(&S::是否冰霜减速中, attack, 5)},
    {"祝福_迅影斩击", damage(-2, attack)},
    {"祝福_盗吞兽", stat(&H::属性_当前攻击力, Move(attack) + get_hurt)},
    {"祝福_伴生雷球", damage(5, dash + wait(2))},
    {"祝福_瞬闪爆破", damage(4, dash)},
    {"祝福_风暴核心", damage(-0.8f, dash)},
    {"祝福_离火", status(&S::是否灼烧中)},
    {"祝福_火焰之力", damage(kInReach, attack, burning)},
    {"祝福_爆炎", status(&S::是否灼烧中, critical_attack)},
    {"祝福_赤焰", damage(-1, get_hurt + wait(1))},
    {"祝福_巫毒", status(&S::是否毒素中)},
    {"祝福_冰霜", status(&S::是否冰霜减速中)},
    {"祝福_霜冻", status(&S::是否冰霜冻结中)},
    {"祝福_致命节奏", status(&S::是否虚弱中)},
    {"祝福_穿刺之刃", status(&S::是否重伤中)},
    {"祝福_破甲刃", status(&S::是否破甲中)},
    {"祝福_光明印记", status(&S::是否光明印记中)},
    {"祝福_重拳出击", status(&S::是否破甲中, times(6, step_back + attack))},
    {"祝福_奋力一击", damage(kInReach, times(2, step_back + critical_attack), armoured)},
    {"祝福_选择弱点", damage(kInReach, attack, weakened)},
    {"祝福_凝视", damage(kInReach, attack + wait(10) + attack)},
    {"祝福_剑阵", damage(2.7f, swing_at_straw + wait(3))},
    {"祝福_四环剑心", damage(4.5f, break_rings)},
    {"祝福_雪落十三式", damage(3, break_rings)},
    {"祝福_坚韧", stat(&H::属性_当前护甲, swing_at_straw + wait(5))},
    {"祝福_剑痕", damage(7, slay_one + wait(0.5f))},
    {"祝福_生命链接", healing(times(30, slay_one))},
    {"祝福_灵魂残响", healing(times(5, slay_one) + drink)},
    {"祝福_掠夺之力", stat(&H::属性_当前攻击力, slay_attacker)},
    {"祝福_龙灵生息", stat(&H::属性_当前攻击力, slay_the_250th)},
    {"祝福_贪婪之触", spirit(slay_one)},
    {"祝福_飞贼", spirit(slay_one)},
    {"祝福_荆棘铠甲", retaliation},
    {"祝福_双生护体", blocks(2)},
    {"祝福_怒气之刃", damage(kInReach, Move(get_hurt) + attack, armoured)},
    {"祝福_致命狂暴", damage(kInReach, Move(fall_low) + critical_attack)},
    {"祝福_风之奔袭", stat(&H::属性_当前暴击率, get_hurt)},
    {"祝福_复仇火焰", retaliation},
    {"祝福_疾行庇佑", stat(&H::属性_当前移动速度, drink)},
    {"祝福_保命技巧", stat(&H::属性_当前生命偷取, drink)},
    {"祝福_药星阵", healing(drink + wait(3) + attack)},
    {"祝福_生命恩赐", healing(drink + wait(8))},
    {"祝福_回响之声", shards_in_a_chest},
    {"祝福_寒冰护盾", blocks(1)},
    {"祝福_幽灵体", damage(6, wait(3))},
    {"祝福_强化心脏", stat(&H::属性_最大生命值)},
    {"祝福_迅捷步伐", stat(&H::属性_当前移动速度)},
    {"祝福_法力增幅", damage(kInReach, Move(cast) + skill_blow)},
    {"祝福_炽焰", damage(kInReach, skill_effect)},
    {"祝福_战意激增", damage(kInReach, Move(cast) + attack)},
    {"祝福_灵火燎原", status(&S::是否灼烧中, beast_attack)},
    {"祝福_天劫游龙", damage(3, Move(summon) + wait(3))},
    {"祝福_雷罚余烬", damage(1, Move(summon) + dismiss)},
    {"祝福_灵息回涌", summon_cooldown},
    {"祝福_灭绝雷霆", damage(kInReach, beast_critical_attack)},
    {"祝福_不灭狩魂", beast_stays},
    {"祝福_凶兽之瞳", beast_stat(&坐骑_控制::当前暴击率)},
    {"祝福_灵脉共鸣", stat(&H::属性_当前暴击率, chicken_near)},
    {"祝福_长生之契", beast_stat(&坐骑_控制::属性_生命值)},
    {"祝福_神威之力", damage(kInReach, beast_attack)},

    {"羁绊_斩", damage(kInReach, critical_attack)},
    {"羁绊_爆燃之怒", status(&S::是否灼烧中, swing_at_straw, 3.2f)},
    {"羁绊_冰霜领域", status(&S::是否冰霜减速中, get_hurt + wait(0.5f), 2), "祝福_寒冰护盾"},
    {"羁绊_寒冰怒刃", damage(kInReach, attack, slowed)},
    {"羁绊_永恒冰霜", damage(kInReach, attack, frozen)},
    {"羁绊_幽影之光", status(&S::是否光明印记中, wait(3), 6), "祝福_幽灵体"},
    {"羁绊_虚幻灵兽", damage(-5, wait(23))},
    {"羁绊_荆棘球阵", status(&S::是否重伤中, swing_at_straw + wait(3), 3)},
    {"羁绊_毒爆", status(&S::是否毒素中, slay_poisoned + wait(0.5f), 7.5f)},
    {"羁绊_风灵护符", damage(8, dash + wait(1.5f))},
    {"羁绊_无情处决", execution},
    {"羁绊_灵能再生", healing(critical_attack)},
    {"羁绊_命运挽歌", revival},
    {"羁绊_血怒咆哮", stat(&H::属性_当前攻击力)},
    {"羁绊_再生", healing(wait(8)), "祝福_强化心脏"},
    {"羁绊_最后曙光", blocks(1, fall_low)},
    {"羁绊_暗影守护", blocks(40)},
    {"羁绊_药祖", cleansing, "祝福_药星阵"},
    {"羁绊_贪婪之壶", spirit(slay_one), "祝福_飞贼"},
    {"羁绊_流星群", damage(3, Move(cast) + wait(3))},
    {"羁绊_疾风之心", stat(&H::属性_当前攻击力, dodge)},
};

class OfferedBlessing : public BlessingTest, public testing::WithParamInterface<int> {
 protected:
  // Adds the skill that cast() puts in her first slot and the effect that skill_effect() spawns,
  // before the body of the test runs.
  OfferedBlessing() {
    add_assets("技能: {试招: {技能名称: 试招, 技能在动画中名称: 通用}}");
    add_entries("templates", R"(试招效果:
  extends: 角色伤害效果
  BoxCollider: {trigger: true, size: 2}
  角色攻击碰撞: {是否读取角色攻击力特效: true, 是否技能伤害: true})");
  }
};

TEST_P(OfferedBlessing, Acts) {
  // High enough to make every chance a certainty.
  constexpr int kLevel = 10;
  const Case& subject = kCases[GetParam()];
  SCOPED_TRACE(subject.name);
  // Origin powers must not stand in for the blessing's own effect.
  for (祝福* item : 背包::祝福背包_全部()) item->物品标签列表.clear();
  // This goes into its bag before the first room and stays there, so both runs begin with a new
  // hero who has it.
  if (!subject.besides.empty()) carry(subject.besides, kLevel);
  enter_room();

  carry(subject.name, kLevel);
  const float with = subject.trial(*this);
  drop(subject.name);
  // A new room clears the enemies, the beast and the pooled objects of the first run, so that they
  // cannot raise the second score.
  enter_room();
  EXPECT_GT(with, subject.trial(*this));
  EXPECT_THAT(complaints().warnings, testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(Each, OfferedBlessing, testing::Range(0, static_cast<int>(std::size(kCases))));

using BlessingContent = GameTest;

TEST_F(BlessingContent, WhatCanBeOfferedOrFormedIsWhatHasATrial) {
  std::set<std::string> reachable, tried;
  // The comparison works both ways: a blessing in one of these bags without a row fails, and so
  // does a row that no bag or bond leads to.
  for (const 祝福背包* bag : {&背包::祝背_通用(), &背包::祝背_女主(), &背包::祝背_神兽(), &背包::祝福背包_引导()}) {
    for (const 祝福* blessing : *bag) {
      reachable.insert(blessing->name());
      for (const 祝福* bond : {blessing->物品合成羁绊祝福, blessing->物品第二合成羁绊祝福}) {
        if (bond) reachable.insert(bond->name());
      }
    }
  }
  for (const Case& subject : kCases) tried.insert(subject.name);
  EXPECT_EQ(reachable, tried);
}

TEST_F(BlessingContent, EveryRowHasAnAssetWithTextsAndPartnersThatAgree) {
  // ROW turns a line of blessings.inc into a string, so that ROW(祝福, 剑气) gives "祝福_剑气"; VALUED
  // drops its last two arguments.
  const std::vector<std::string> rows{
#define ROW(kind, name) #kind "_" #name,
#define VALUED(kind, name, type, field) ROW(kind, name)
#include "game/blessings/blessings.inc"
  };
  EXPECT_EQ(背包::祝福背包_全部().物品列表.size(), rows.size());

  for (const std::string& name : rows) {
    SCOPED_TRACE(name);
    const 祝福& item = asset<祝福>(name);
    EXPECT_TRUE(背包::祝福背包_全部().contains(&item));
    EXPECT_EQ(name, (item.是否羁绊祝福 ? "羁绊_" : "祝福_") + item.物品名称);
    // Bonds too have their texts under the prefix 祝福_, although their assets are named 羁绊_.
    for (const std::string& term : {"祝福_" + item.物品名称, "祝福_" + item.物品名称 + "_描述", item.物品效果类型}) {
      EXPECT_NE(translate(term), "") << term;
    }
    for (const std::string& tag : item.物品标签列表) {
      EXPECT_EQ(std::ranges::count(kOriginPowers, tag, &本源之力::名称), 1) << tag;
    }
    if (!item.是否羁绊祝福) continue;

    ASSERT_EQ(item.组合羁绊祝福.size(), 2u);
    for (const int side : {0, 1}) {
      const 祝福& half = *item.组合羁绊祝福[side];
      // A blessing can be half of two bonds. The slot that points back to this one tells which
      // partner field to check: for side 0 the partner must be half 1, and the other way round.
      const bool second = half.物品第二合成羁绊祝福 == &item;
      EXPECT_TRUE(second || half.物品合成羁绊祝福 == &item);
      EXPECT_EQ(second ? half.物品第二羁绊祝福 : half.物品羁绊祝福, item.组合羁绊祝福[1 - side]);
    }
  }
}

}  // namespace
}  // namespace ink
