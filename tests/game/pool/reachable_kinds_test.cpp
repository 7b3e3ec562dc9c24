// Whatever a player can be given in a run takes from the pool only kinds that have a template: each of the Heroine's
// skills and of Sword Thirteen's, with each enchantment, and each divine beast and ride, summoned, ridden and fighting
// with the blessings of beasts. (The blessings on offer are tried one by one in blessings/offered_test.cpp, and level
// 1's enemies and boss in the whole runs of playthroughs/.)
#include <gmock/gmock.h>

#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/input/devices.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/blessing_fixture.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/run/hero_state.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr std::string_view kMissing = "对象池缺少预制体";

class ReachableKinds : public BlessingTest {
 protected:
  /// The kinds that were asked for and had no template, since the last call.
  std::vector<std::string> missing() {
    std::vector<std::string> found;
    for (size_t i = seen_; i < complaints().warnings.size(); ++i) {
      if (complaints().warnings[i].find(kMissing) != std::string::npos) found.push_back(complaints().warnings[i]);
    }
    seen_ = complaints().warnings.size();
    return found;
  }

  /// Casts a skill from the first slot at enemies on both sides, twice, since some act again on a second cast.
  void cast(技能& skill) {
    背包::技包_当前携带().物品列表 = {&skill, nullptr, nullptr};
    hero->技能序号 = 0;
    for (int i = 0; i < 2; ++i) {
      hero->属性_当前能量 = 4;
      hero->角色技能->施放技能();
      run(2.5f);
    }
  }

  /// Rides it at an enemy, taps and holds its attack, runs it through the enemy and lets its passive come round.
  void fight_on(坐骑_控制& mount) {
    ride(mount);
    mount.当前暴击率 = 100;
    tap("J");
    run(1);
    press_control("J");
    run(1.2f);
    release_control("J");
    press_control("D");
    run(1);
    release_control("D");
    mount.被动冷却计时器.start(0.01f);
    run(0.5f);
    mount.死亡();
    run(1.5f);
  }

  size_t seen_ = 0;
};

TEST_F(ReachableKinds, EachSkillOfTheHeroinesBagWithEachEnchantment) {
  std::vector<附魔*> enchantments{nullptr};
  for (附魔* each : 背包::附魔全部背包()) enchantments.push_back(each);
  for (附魔* enchantment : enchantments) {
    for (技能* skill : 背包::技包_女主()) {
      SCOPED_TRACE(skill->技能名称 + (enchantment ? " " + enchantment->name() : ""));
      enter_room();
      背包::技能槽附魔背包(0).物品列表 = {enchantment, nullptr, nullptr};
      hero->刷新附魔();
      straw(2.5f);
      straw(-2.5f);
      cast(*skill);
      attack();
      EXPECT_THAT(missing(), testing::IsEmpty());
    }
  }
}

// His own body, whose template names what his script and skills take: every skill of his bag, and his strikes.
TEST_F(ReachableKinds, EachOfSwordThirteensSkillsOnHisOwnBody) {
  for (技能* skill : 背包::技包_剑十三()) {
    SCOPED_TRACE(skill->技能名称);
    // His skills, whose seals the HUD finds on his own sheet, and the Heroine's who stands in first carries none.
    背包::技包_当前携带().物品列表 = {nullptr, nullptr, nullptr};
    enter_room();
    角色状态::当前角色 = 英雄::剑十三;
    hero->object().destroy();
    hero = spawn(Template::named("剑十三"), Vec2{})->get<角色_基础属性>();
    run(0.5f);
    straw(2.5f);
    straw(-2.5f);
    cast(*skill);
    attack();
    run(0.5f);
    EXPECT_THAT(missing(), testing::IsEmpty());
  }
}

TEST_F(ReachableKinds, EachBeastSummonedRiddenAndFightingWithTheBlessingsOfBeasts) {
  for (const char* blessing : {"祝福_天劫游龙", "祝福_灭绝雷霆", "祝福_雷罚余烬", "祝福_灵火燎原"}) carry(blessing, 10);
  for (坐骑* beast : all_assets<坐骑>()) {
    SCOPED_TRACE(beast->坐骑名称);
    enter_room();
    straw(3);
    straw(-3);
    // Near her long enough for the blessing of beasts to tick.
    坐骑_控制& mount = summon(beast->坐骑名称);
    run(3.5f);
    fight_on(mount);
    EXPECT_THAT(missing(), testing::IsEmpty());
  }
}

TEST_F(ReachableKinds, EachRideCalledUpByItsSkill) {
  const auto template_of = [](std::string_view skill) {
    return skill == "黄铁侠" ? std::string_view("操纵机器人") : skill;
  };
  for (const char* name : {"御剑飞行", "小飞机", "黄铁侠"}) {
    SCOPED_TRACE(name);
    enter_room();
    straw(3);
    背包::技包_当前携带().物品列表 = {&asset<技能>(name), nullptr, nullptr};
    hero->属性_当前能量 = 4;
    hero->角色技能->施放技能();
    run(1);
    const Handle<坐骑_控制> ride = find_object<坐骑_控制>(fmt::format("坐骑_{}", template_of(name)));
    ASSERT_TRUE(ride);
    fight_on(*ride);
    EXPECT_THAT(missing(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace ink
