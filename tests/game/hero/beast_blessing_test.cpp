/*
 * Drives the hero's beast resonance without a real beast in the scene: a mount record is filled in
 * by hand, and the per-frame calls are issued from two helper loops. Near frames set the strength
 * and trigger the effect, away frames cancel it, and the tests then read the hero's stats or the
 * resonance's own fields. Riding time sits in a static dictionary of the save controller, keyed by
 * the beast's name, so it has to be written before the beast is handed over.
 */
#include "game/hero/beast_blessing.h"
#include "combat_test.h"
#include "game/assets/assets.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_moves.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

class BeastBlessingTest : public CombatTest {
 protected:
  BeastBlessingTest() { resonance = hero->角色神兽祝福; }
  // The dictionary is static and outlives the fixture, so an entry left here would raise the
  // proficiency of a beast of the same name in a later test.
  ~BeastBlessingTest() override { 存储控制器::神兽共鸣时长字典.erase(beast.坐骑名称); }

  void summon(std::string_view blessing, float value) {
    beast.坐骑名称 = "试验神兽";
    beast.神兽祝福名称 = blessing;
    beast.神兽祝福最大数值 = value;
    // The name, blessing and value must be in place first, since this call works out the final
    // value.
    resonance->刷新当前神兽(&beast);
  }

  /// As the leash does every frame the beast stays within reach, at that strength.
  void stay_near(float seconds, float strength = 1) {
    for (float left = seconds; left > 0; left -= frame_time()) {
      resonance->神兽祝福百分比 = strength;
      resonance->触发神兽祝福效果();
      run_frames(1);
    }
  }
  void stay_away(int frames) {
    for (int i = 0; i < frames; ++i) {
      resonance->取消神兽祝福效果();
      run_frames(1);
    }
  }

  bool shield_shown() const { return hero->角色通用脚本->神兽之盾->active(); }

  坐骑 beast;
  Handle<角色_神兽祝福> resonance;
};

TEST_F(BeastBlessingTest, EachBlessingScalesWithTheLeashAndBreakingItTakesEveryBonusAway) {
  struct Case {
    const char* blessing;
    float value;
    std::function<float(角色_基础属性&)> stat;
    float at_half;
  };
  hero->属性_基础攻击力 = 40;
  hero->刷新状态加成(刷新原因::数值变化);
  const int attack = hero->属性_当前攻击力;
  const int critical = hero->属性_当前暴击率;
  // At strength 0.5 the 50 gives a quarter of the base attack 40, which is 10; 15 gives 7.5 and 41
  // gives 20.5, both cut to whole numbers.
  const Case cases[] = {
      {"神兽之盾", 20, [](auto& h) { return h.属性_当前免伤; }, 10},
      {"神兽之力", 50, [](auto& h) { return static_cast<float>(h.属性_当前攻击力); }, attack + 10.f},  // of the base
      {"神兽之怒", 15, [](auto& h) { return static_cast<float>(h.属性_当前暴击率); }, critical + 7.f},
      {"神兽之战", 41, [](auto& h) { return h.属性_当前生命偷取; }, 20},
      {"神兽之炎", 30, [](auto& h) { return h.角色神兽祝福->神兽之炎触发灼烧概率; }, 15},
      {"神兽之瞳", 30, [](auto& h) { return h.角色神兽祝福->神兽之瞳触发冰霜冻结概率; }, 15},
  };
  for (const Case& each : cases) {
    const float before = each.stat(*hero);
    summon(each.blessing, each.value);
    stay_near(0.2f, 0.5f);
    EXPECT_FLOAT_EQ(each.stat(*hero), each.at_half) << each.blessing;
    EXPECT_EQ(shield_shown(), std::string_view(each.blessing) == "神兽之盾") << each.blessing;

    stay_away(1);
    EXPECT_FLOAT_EQ(each.stat(*hero), before) << each.blessing;
    EXPECT_FALSE(shield_shown()) << each.blessing;
    EXPECT_FALSE(resonance->是否触发神兽之炎效果 || resonance->是否触发神兽之瞳效果) << each.blessing;
  }
}

TEST_F(BeastBlessingTest, OnlyTheFrameThatBreaksTheResonanceWorksTheStatsOutAgain) {
  blessings->祝福白盾加成 = 20;
  // This refresh fills the white shield to 20, so a shield later lowered to 5 by hand betrays any
  // further refresh.
  hero->刷新状态加成(刷新原因::数值变化);
  summon("神兽之力", 40);
  const int attack = hero->属性_当前攻击力;

  // A blow has worn the white shield down; a beast that stays out of reach must not refill it.
  hero->属性_当前白盾 = 5;
  stay_away(30);
  EXPECT_EQ(hero->属性_当前白盾, 5);

  stay_near(0.1f);
  EXPECT_GT(hero->属性_当前攻击力, attack);
  hero->属性_当前白盾 = 5;
  stay_away(1);
  EXPECT_EQ(hero->属性_当前攻击力, attack) << "the break takes the bonus away at once";
  // The break itself refreshed the stats, so the shield is lowered again before the idle frames
  // are watched.
  hero->属性_当前白盾 = 5;
  stay_away(30);
  EXPECT_EQ(hero->属性_当前白盾, 5);
}

TEST_F(BeastBlessingTest, TheLightHealsOnlyAfterThreeSecondsWithoutAWound) {
  summon("神兽之光", 2);
  hero->属性_当前生命值 = 50;
  const 角色受伤参数 graze{.传入敌人攻击力 = 1, .传入是否真实伤害 = true, .传入是否近战攻击 = true};
  for (int i = 0; i < 4; ++i) {
    // Four grazes of 1 take 50 down to 46; each restarts the three-second wait half a second
    // before it ends.
    stay_near(2.5f);
    hero->角色受伤(graze);
  }
  EXPECT_EQ(hero->属性_当前生命值, 46) << "hit every 2.5 s, it never heals";

  stay_near(3.05f);
  EXPECT_EQ(hero->属性_当前生命值, 46);
  stay_near(1);
  EXPECT_EQ(hero->属性_当前生命值, 48) << "a tick of 2 a second after the delay";
  stay_near(1, 0.5f);
  EXPECT_EQ(hero->属性_当前生命值, 49) << "at half strength";
}

TEST_F(BeastBlessingTest, TheShadowRestoresEnergyEachTickAfterItsDelay) {
  summon("神兽之影", 6);
  hero->属性_当前能量 = 0;
  const float bar = hero->属性_当前能量条;
  stay_near(1.95f);
  EXPECT_EQ(hero->属性_当前能量条, bar);
  // Together 3.05 s pass, enough for one tick of 6 and not two.
  stay_near(1.1f);
  EXPECT_FLOAT_EQ(hero->属性_当前能量条, bar + 6);
}

TEST_F(BeastBlessingTest, TheValueGrowsWithProficiencyAndTheResonanceBlessing) {
  struct Case {
    const char* blessing;
    float seconds_ridden, vein_resonance, value;
  };
  // Riding time adds first and the resonance percentage multiplies the sum: in the last row 10 +
  // 0.1 is 10.1, doubled to 20.2.
  const Case cases[] = {
      {"神兽之盾", 0, 0, 10},         {"神兽之盾", 0, 50, 15}, {"神兽之盾", 1800, 0, 20},  // proficiency 10 adds 10
      {"神兽之光", 1800, 0, 10.1f},  // but a tenth of a point to a value per tick
      {"神兽之影", 1800, 100, 20.2f},
  };
  for (const Case& each : cases) {
    存储控制器::神兽共鸣时长字典["试验神兽"] = each.seconds_ridden;
    blessings->灵脉共鸣加成百分比 = each.vein_resonance;
    summon(each.blessing, 10);
    EXPECT_FLOAT_EQ(resonance->神兽祝福最终数值, each.value) << each.blessing << " " << each.seconds_ridden;
  }
  resonance->刷新当前神兽(nullptr);
  EXPECT_EQ(resonance->神兽祝福最终数值, 0);
}

TEST_F(BeastBlessingTest, TheFlameBurnsWithItsChanceOnlyWhileResonating) {
  summon("神兽之炎", 100);
  EXPECT_FALSE(resonance->触发神兽之炎效果());
  stay_near(0.1f);
  EXPECT_TRUE(resonance->触发神兽之炎效果());
  EXPECT_FALSE(resonance->触发神兽之瞳效果());
  resonance->刷新当前神兽(nullptr);
  EXPECT_FALSE(resonance->触发神兽之炎效果());
  EXPECT_EQ(resonance->神兽之炎触发灼烧概率, 0);
}

}  // namespace
}  // namespace ink
