// What the other heroes' skills do on their clips' events and at the cast, on a Heroine who carries their scripts.
#include <functional>

#include "engine/animation/skeleton.h"
#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/physics/body.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/blessing_fixture.h"
#include "game/hero/combat_test.h"
#include "game/hero/mechanic.h"
#include "game/hero/war_clan_girl.h"
#include "game/pool/object_pool.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

// The three named skills go through on_shared_clip before any test casts them. The tests then emit
// the clip events by hand, so they choose the moment at which a skill acts.
class OtherHeroesSkills : public CombatTest {
 protected:
  OtherHeroesSkills() {
    for (const char* name : {"岚脚", "冲拳", "八剑幻影"}) on_shared_clip(name);
    skills = hero->角色技能;
  }

  // The handlers have run by the time this returns, so a test can read the hero's stats on the
  // very next line.
  void event(std::string_view name) { skills->skeletonAnimation->events.emit(std::string(name)); }

  Handle<角色_技能> skills;
};

TEST_F(OtherHeroesSkills, LanjiaoDashesAtItsOwnSpeedAndLeavesTheOrdinaryDashAsItWas) {
  // If the two speeds were equal, the loop below could not tell which one a dash had used.
  ASSERT_NE(skills->岚脚冲刺速度, skills->冲刺速度);
  // The order matters: 岚脚 goes first, so a speed that it left behind would show up in the 冲拳 dash
  // after it.
  for (const auto& [name, speed] : {std::pair{"岚脚", skills->岚脚冲刺速度}, {"冲拳", skills->冲刺速度}}) {
    SCOPED_TRACE(name);
    skills->技能(asset<技能>(name));
    event("技能_冲刺");
    run_frames(3);
    EXPECT_NEAR(hero->get<Body>()->velocity.x, speed * kStepLength, 0.01f);
    event("技能_冲刺结束");
    EXPECT_FALSE(skills->是否冲刺);
    // Puts her back to idle, so the second skill does not start in the middle of the first one's
    // clip.
    controller->结束动画切换到闲置();
    run(0.2f);
  }
}

TEST_F(OtherHeroesSkills, TheGiantFormAddsAFifthOfHerBaseStatsForTenSecondsWithoutStacking) {
  操作_战族少女& girl = hero->object().add<操作_战族少女>();
  run_frames(1);
  hero->属性_基础攻击力 = 100;
  hero->属性_基础移动速度 = 300;
  hero->属性_基础暴击率 = 10;
  hero->属性_基础暴击伤害百分比 = 170;
  // Writing a base value does not change the current one by itself. These four calls carry the
  // bases over, so they must follow each change of a base.
  const auto resum = [&] {
    hero->角色攻击力赋值();
    hero->角色移动速度赋值();
    hero->角色暴击率赋值();
    hero->角色暴击伤害赋值();
  };
  resum();
  struct Stat {
    const char* name;
    std::function<float()> value;
    float giant;
  };
  const auto attack = [&] { return static_cast<float>(hero->属性_当前攻击力); };
  // A fifth of the bases set above, 100, 300, 10 and 170, gives 20, 60, 2 and 34. The last four
  // rows expect fixed gains of 3, 5, 2 and 10, measured against whatever she had before.
  const Stat stats[] = {
      {"攻击力", attack, 20},
      {"移动速度", [&] { return static_cast<float>(hero->属性_当前移动速度); }, 60},
      {"暴击率", [&] { return static_cast<float>(hero->属性_当前暴击率); }, 2},
      {"暴击伤害", [&] { return static_cast<float>(hero->属性_当前暴击伤害百分比); }, 34},
      {"护甲", [&] { return static_cast<float>(hero->属性_当前护甲); }, 3},
      {"护甲穿透", [&] { return static_cast<float>(hero->属性_当前护甲穿透); }, 5},
      {"生命偷取", [&] { return hero->属性_当前生命偷取; }, 2},
      {"韧性", [&] { return static_cast<float>(hero->属性_当前韧性); }, 10},
  };
  std::vector<float> before;
  for (const Stat& stat : stats) before.push_back(stat.value());
  // The sign of the x scale is dropped, so which way she faces does not affect the comparison of
  // size.
  const float size = std::abs(hero->object().local_scale().x);

  event("技能_法天象地");
  for (size_t i = 0; i < std::size(stats); ++i) {
    EXPECT_FLOAT_EQ(stats[i].value() - before[i], stats[i].giant) << stats[i].name;
  }
  EXPECT_FLOAT_EQ(std::abs(hero->object().local_scale().x), size * 1.5f);

  // A second use part-way starts the ten seconds again, from the base of the moment.
  run(6);
  hero->属性_基础攻击力 = 150;
  resum();
  event("技能_法天象地");
  // A fifth of the new base 150 is 30, so 180 in all. Had the first bonus of 20 stayed on, this
  // would read 200.
  EXPECT_FLOAT_EQ(attack(), 150 + 30);
  // This is 15.5 seconds after the first use but 9.5 after the second, so she is still giant only
  // if the countdown started again. The next 0.6 seconds take it past ten.
  run(9.5f);
  EXPECT_FLOAT_EQ(attack(), 180) << "still giant";
  run(0.6f);
  EXPECT_FALSE(girl.法天象地持续计时器.running());
  EXPECT_FLOAT_EQ(attack(), 150);
  // Starts at 1 because attack, in row 0, now rests on a base of 150 and cannot match its old
  // reading.
  for (size_t i = 1; i < std::size(stats); ++i) EXPECT_FLOAT_EQ(stats[i].value(), before[i]) << stats[i].name;
  EXPECT_FLOAT_EQ(std::abs(hero->object().local_scale().x), size);
}

TEST_F(OtherHeroesSkills, TheMechanicsEnergyShieldGathersAttackFromHitsUntilItDrops) {
  操作_机械师& mechanic = hero->object().add<操作_机械师>();
  run_frames(1);
  const int attack = hero->属性_当前攻击力;
  event("技能_能量盾");
  EXPECT_TRUE(skills->是否状态中("是否触发能量盾"));
  skills->受伤时生成效果(3);
  skills->受伤时生成效果(20);
  // A fifth of 3 is less than one and counts as 1, and a fifth of 20 is 4, so the two hits add 5.
  EXPECT_EQ(hero->属性_当前攻击力, attack + 1 + 4) << "a fifth of each hit, and at least one";
  run(mechanic.能量盾持续时间 + 0.1f);
  EXPECT_FALSE(skills->是否状态中("是否触发能量盾"));
  EXPECT_EQ(hero->属性_当前攻击力, attack);
  // The same hit that gave 4 before must give nothing once the shield is down.
  skills->受伤时生成效果(20);
  EXPECT_EQ(hero->属性_当前攻击力, attack);
}

TEST_F(OtherHeroesSkills, PhantomSwordsStandInAnEvenRingPointingOutward) {
  // No frame runs after the cast, so the swords must already be out, and in their places, when the
  // call returns.
  skills->技能(asset<技能>("八剑幻影"));
  const Vec2 middle = hero->中点();
  std::vector<int> angles;
  for (Object* copy : 对象池::物体().children()) {
    if (!copy->active() || 对象池::种类(*copy) != 池::幻影剑) continue;
    EXPECT_NEAR(glm::distance(copy->position(), middle), 2, 0.01f);
    // The remainder brings the difference between -180 and 180, so 359.9 against 0 counts as 0.1
    // apart and not as almost a full turn.
    EXPECT_NEAR(std::remainder(copy->rotation() - angle_of(copy->position() - middle), 360.0f), 0, 0.5f);
    angles.push_back((static_cast<int>(std::lround(angle_of(copy->position() - middle))) + 360) % 360);
  }
  std::ranges::sort(angles);
  EXPECT_EQ(angles, (std::vector{0, 45, 90, 135, 180, 225, 270, 315}));
}

/// The Mechanic's machines come one more for each origin power of creation, and his micro robots in a swarm of three.
class MechanicMachines : public BlessingTest {
 protected:
  MechanicMachines() {
    hero->object().add<操作_机械师>();
    run_frames(1);
  }
};

TEST_F(MechanicMachines, EachSkillPutsOutItsMachinesOneMoreForEachOriginPowerOfCreation) {
  const std::pair<const char*, 池> skills[] = {{"技能_手榴弹", 池::手榴弹},         {"技能_跟随机器人", 池::跟随机器人},
                                               {"技能_微型机器人", 池::微型机器人}, {"技能_固定炮台", 池::固定炮台},
                                               {"技能_追踪炮", 池::追踪炮},         {"技能_磁力陷阱", 池::磁力陷阱},
                                               {"技能_电磁炮", 池::电磁炮}};
  // The pass without powers comes first, because the tags carried in the second pass are not taken
  // off again.
  for (const int powers : {0, 2}) {
    // Two tags make one origin power.
    if (powers > 0) carry_tags("造物", powers * 2);
    for (const auto& [event, kind] : skills) {
      SCOPED_TRACE(fmt::format("{} with {}", event, powers));
      const int before = out(kind);
      hero->get<Skeleton>()->events.emit(std::string(event));
      // With two powers the swarm grows from 3 to 5, and the other machines from 1 to 3.
      const int base = kind == 池::微型机器人 ? 3 : 1;
      EXPECT_EQ(out(kind) - before, base + powers);
    }
    对象池::全部返回();
  }
}

}  // namespace
}  // namespace ink
