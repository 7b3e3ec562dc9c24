/*
 * Checks how the hero's stats are assembled, worn down and restored: hits passed straight to 角色受伤,
 * healing and energy gains, bonuses summed by 刷新状态加成, and what reaches the next hero through the
 * save. Tests write fields on the hero or her parts and then call the method; a bonus written by
 * hand shows in the current stat after a refresh. A hit leaves her invulnerable for a while, so a
 * test that lands several must wait in between or start with a new hero. Run, save and page state
 * is static, and some tests set it before acting.
 */
#include "combat_test.h"
#include "engine/animation/skeleton.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/enemies/status_effects.h"
#include "game/hero/beast_blessing.h"
#include "game/hero/hero_hit_box.h"
#include "game/hero/talents.h"
#include "game/hero/war_clan_girl.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/bonuses.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

class HeroStatsTest : public CombatTest {
 protected:
  /// A melee blow that armour does not lessen.
  static 角色受伤参数 blow(int attack) {
    // The melee flag avoids the point that a plain ranged hit loses, so the HP lost equals the
    // attack unless a defence is set up.
    return {.传入敌人攻击力 = attack, .传入是否真实伤害 = true, .传入是否近战攻击 = true};
  }

  float hp_lost_to(const 角色受伤参数& hit) {
    const float before = hero->属性_当前生命值;
    hero->角色受伤(hit);
    return before - hero->属性_当前生命值;
  }

  void wait_until_vulnerable() {
    // A failed ASSERT here returns from this helper alone; the calling test still goes on.
    ASSERT_TRUE(run_until([&] { return !hero->是否无敌状态; }));
  }
};

TEST_F(HeroStatsTest, DefencesLessenAHitInOrder) {
  struct Case {
    const char* what;
    角色受伤参数 hit;
    std::function<void(角色_基础属性&)> prepare;
    float lost;
  };
  const 角色受伤参数 fire{
      .传入敌人攻击力 = 40, .传入是否真实伤害 = true, .传入是否近战攻击 = true, .传入是否火焰攻击 = true};
  // In the first row 50 less 20% is 40, armour 5 leaves 38 and the shield takes 10, so 28.
  // Meditation cuts 70% after the 80% reduction, even for true damage: 100 becomes 20 and then 6.
  // Thorns halve 21 and drop the fraction, which gives 10.
  const Case cases[] = {
      {"reduction, armour, then the white shield",
       {.传入敌人攻击力 = 50, .传入是否近战攻击 = true},
       [](auto& h) { h.属性_当前免伤 = 20, h.属性_当前护甲 = 5, h.属性_当前白盾 = 10; },
       28},
      {"a ranged hit loses one, and penetration never adds",
       {.传入敌人攻击力 = 10, .传入敌人护甲穿透 = 50},
       [](auto&) {},
       9},
      {"the talent against ranged hits",
       {.传入敌人攻击力 = 40, .传入是否真实伤害 = true},
       [](auto& h) { h.角色天赋->天赋受到远程伤害减少百分比 = 25; },
       30},
      {"meditation", blow(100),
       [](auto& h) { h.属性_当前免伤 = 80, h.角色技能->状态("是否冥想抵挡伤害").是否触发 = true; }, 6},
      {"both wards against fire", fire,
       [](auto& h) { h.负面效果->触发抗火护盾(5), h.角色神兽祝福->是否触发神兽之炎效果 = true; }, 14},
      {"thorns", blow(21), [](auto& h) { h.角色祝福->是否装备祝福_荆棘铠甲 = true, h.角色祝福->荆棘铠甲触发概率 = 1; },
       10},
      {"always at least one", {.传入敌人攻击力 = 1, .传入是否真实伤害 = true}, [](auto&) {}, 1},
      {"a dodge", blow(10), [](auto& h) { h.属性_当前闪避 = 100; }, 0},
      {"a dash", blow(10), [](auto& h) { h.角色通用操作->是否冲刺中 = true; }, 0},
      {"a parry",
       {.传入是否近战可弹反攻击 = true, .传入敌人攻击力 = 10},
       [](auto& h) { h.HandleAnimationEvent("弹反状态"); },
       0},
      {"a parry stops nothing else", blow(10), [](auto& h) { h.HandleAnimationEvent("弹反状态"); }, 10},
  };
  for (const Case& each : cases) {
    // Protection from the last row's hit and the bonuses prepared for it go with the old hero, so
    // prepare has to come after this.
    new_hero();
    each.prepare(*hero);
    EXPECT_EQ(hp_lost_to(each.hit), each.lost) << each.what;
  }
}

TEST_F(HeroStatsTest, AHitIsShownRecordedAndFollowedByAMomentOfSafety) {
  局内记录::是否无伤 = 局内状态::是否boss战斗房间 = true;
  角色受伤参数 hit = blow(10);
  hit.传入是否有负面效果 = true;
  hit.传入负面效果名称 = "虚弱";
  hit.传入负面效果持续时间 = 3;
  hero->角色受伤(hit);
  EXPECT_TRUE(controller->是否播放受伤动画);
  EXPECT_TRUE(hero->负面效果->是否虚弱中);
  EXPECT_EQ(out(池::伤害文本), 1);
  EXPECT_EQ(out(池::剑击中刀光), 1);
  EXPECT_EQ(局内记录::当前游戏承受伤害, 10);
  EXPECT_FALSE(局内记录::是否无伤);
  EXPECT_TRUE(局内记录::是否在boss关卡受伤);

  run(0.7f);
  // The animation event does not end the protection that a hit gives, so the next blow still costs
  // nothing.
  hero->HandleAnimationEvent("无敌状态结束");
  EXPECT_EQ(hp_lost_to(blow(10)), 0);
  wait_until_vulnerable();
  run(0.2f);
  EXPECT_EQ(hero->skeletonAnimation->color, kWhite);
  hit = blow(10);
  hit.传入是否负面效果造成伤害 = true;
  EXPECT_EQ(hp_lost_to(hit), 10);
  EXPECT_FALSE(controller->是否播放受伤动画) << "a tick does not interrupt";
}

TEST_F(HeroStatsTest, WhatTheIceShieldAbsorbsWholeCostsNothing) {
  blessings->是否触发寒冰护盾 = true;
  blessings->寒冰护盾吸收最大伤害 = 30;
  // At 1 HP even the minimum loss of one would kill, so a cost of 0 shows that the hit was
  // absorbed whole.
  hero->属性_当前生命值 = 1;
  EXPECT_EQ(hp_lost_to(blow(20)), 0);
  wait_until_vulnerable();
  hero->属性_当前生命值 = 50;
  // 10 of the 30 are left after the first hit; they take 17 down to 7, and the emptied shield
  // ends.
  EXPECT_EQ(hp_lost_to(blow(17)), 7);
  EXPECT_FALSE(blessings->是否触发寒冰护盾);
}

TEST_F(HeroStatsTest, TheHitThatEndsTheMerchantFightProtectsUntilTheDialogueCloses) {
  商人往来::是否商人战斗 = true;
  // From 100 HP the blow of 51 leaves 49, just under the half recorded here, which ends the fight.
  hero->记录当前血量的一半 = 50;
  hero->角色受伤(blow(51));
  EXPECT_FALSE(商人往来::是否商人战斗);
  EXPECT_EQ(UI界面::对话人物, "商人");
  EXPECT_EQ(UI界面::对话序号, 9);

  // Protection is still on after 2 s and gone three frames after the dialogue is hidden, so the
  // dialogue is what held it.
  run(2);
  EXPECT_TRUE(hero->是否无敌状态);
  UI界面::对话页面隐藏();
  run_frames(3);
  EXPECT_FALSE(hero->是否无敌状态);
}

TEST_F(HeroStatsTest, DamageEqualToHpKillsExceptInTheTutorial) {
  存储控制器::是否完成新手引导 = false;
  hero->角色受伤(blow(500));
  EXPECT_EQ(hero->属性_当前生命值, 5);
  存储控制器::是否完成新手引导 = true;
  wait_until_vulnerable();
  // The tutorial left 5 HP after a fatal blow; 4 more leaves 1, so the blow of 1 further down
  // tests a hit exactly equal to her HP.
  EXPECT_EQ(hp_lost_to(blow(4)), 4);
  wait_until_vulnerable();

  hero->药剂师增加免伤 = 10;
  // Saved as 10 first, so the 0 read after her death proves a reset.
  存储控制器::保存角色药剂师增加属性();
  hero->角色天赋->是否天赋解锁紫金葫 = true;
  hero->角色天赋->紫金葫保留最大灵性 = 30;
  // Of the 80 held at death, 30 is kept, the limit set one line above.
  资源状态::资源_灵性 = 80;
  // This short stop is still running when she dies; its end must not hand control back, as the
  // last check shows.
  hero->角色短暂停止操作(0.2f);
  hero->角色受伤(blow(1));
  EXPECT_TRUE(角色状态::是否角色死亡);
  EXPECT_EQ(saved<int>("药剂师增加免伤"), 0);
  EXPECT_EQ(存储控制器::紫金葫保存灵性, 30);
  EXPECT_TRUE(run_until([] { return UI界面::打开UI页面 == "失败页面"; }));
  EXPECT_TRUE(run_until([&] { return hero->skeletonAnimation->current() == "死亡闲置"; }));
  EXPECT_TRUE(controller->是否停止角色控制);
}

TEST_F(HeroStatsTest, AHeroKilledInMidSwingRevivesAbleToFightAndSpendsTheBondFirst) {
  // Both revivals are ready, so the first death shows which one is spent.
  blessings->是否触发命运挽歌复活效果 = 天赋祝福加成::是否拥有天赋复活 = true;
  const Object& blade = hero->角色攻击碰撞脚本->object();
  controller->攻击();
  controller->攻击抬手();
  ASSERT_TRUE(run_until([&] { return blade.active(); }));
  hero->HandleAnimationEvent("弹反状态");
  // Death must clear these states along with the blade. They do not prevent it: meditation still
  // lets through 150 of the 500, more than her 100 HP, and the parry window stops blows marked for
  // it, which this one is not.
  hero->角色技能->是否冲刺 = hero->角色技能->状态("是否冥想抵挡伤害").是否触发 = true;
  hero->角色受伤(blow(500));
  EXPECT_FALSE(blade.active());
  EXPECT_FALSE(hero->是否弹反状态 || hero->角色技能->是否冲刺 || hero->角色技能->是否状态中("是否冥想抵挡伤害"));
  EXPECT_TRUE(UI界面::命运挽歌冷却计时器.running());
  EXPECT_TRUE(天赋祝福加成::是否拥有天赋复活);

  ASSERT_TRUE(run_until([&] { return !hero->是否死亡; }));
  EXPECT_EQ(hero->属性_当前生命值, 50);
  // Freshly revived she takes no damage, so the second death below has to wait for that to end.
  EXPECT_EQ(hp_lost_to(blow(500)), 0);
  controller->攻击();
  controller->攻击抬手();
  EXPECT_TRUE(run_until([&] { return blade.active(); }, 1));

  wait_until_vulnerable();
  hero->角色受伤(blow(500));
  EXPECT_TRUE(run_until([&] { return !hero->是否死亡; }));
  EXPECT_FALSE(天赋祝福加成::是否拥有天赋复活);
  EXPECT_FALSE(UI界面::是否打开UI界面);
}

TEST_F(HeroStatsTest, BonusesDropTheirOwnFractionsAndStopAtTheCaps) {
  const int speed = hero->属性_当前移动速度;
  // Each source is cut to a whole number before the sum: 10 + 10 = 20, where 10.6 twice would give
  // 21.
  blessings->再生移动速度加成 = hero->剑阵移动速度加成 = 10.6f;
  // 200 in each goes past the limits, which the checks below put at 90, 60 and 80.
  blessings->祝福冷却缩减加成 = hero->角色天赋->天赋闪避加成 = hero->药剂师增加免伤 = 200;
  blessings->祝福白盾加成 = 20;
  hero->药剂师增加最大生命值 = 25;
  hero->刷新状态加成(刷新原因::数值变化);
  EXPECT_EQ(hero->属性_当前移动速度, speed + 20);
  EXPECT_EQ(hero->属性_当前冷却缩减, 90);
  EXPECT_EQ(hero->属性_当前闪避, 60);
  EXPECT_EQ(hero->属性_当前免伤, 80);
  EXPECT_EQ(hero->属性_当前白盾, 20);
  EXPECT_EQ(hero->属性_最大生命值, 125);
  // A larger maximum does not heal: it is now 125, and her HP stays at 100.
  EXPECT_EQ(hero->属性_当前生命值, 100);
}

/// Every bonus that the stat table names, added by its own source.
TEST_F(HeroStatsTest, EachStatAddsUpEveryBonusThatItsTableNames) {
  // BONUS takes the object, the field and the stat it feeds, and labels the row with the field's
  // name. SKILL_BONUS uses the state's name as the lookup key and one of that state's bonuses as
  // the field. A new bonus source needs a row here to be covered.
  const struct {
    const char* bonus;
    std::function<void(int)> set;
    std::function<float()> stat;
  } bonuses[] = {
#define BONUS(source, field, stat)                                                                     \
  {                                                                                                    \
#field, [&](int value) { (source).field = value; }, [&] { return static_cast<float>(hero->stat); } \
  }
// A skill's state keeps its bonuses by the stat that each adds to.
#define SKILL_BONUS(state, to, stat)                                                                                             \
  {                                                                                                                              \
#state #to, [&](int value) { hero->角色技能->状态(#state).加成(角色属性::to) = static_cast<float>(value); }, [&] { \
      return static_cast<float>(hero->stat);                                                                      \
    } \
  }
      BONUS(*blessings, 祝福生命值加成, 属性_最大生命值),
      BONUS(*hero, 药剂师增加最大生命值, 属性_最大生命值),
      BONUS(*hero->角色天赋, 天赋生命值加成, 属性_最大生命值),
      BONUS(*blessings, 祝福攻击力加成, 属性_当前攻击力),
      BONUS(*blessings, 龙灵生息攻击力加成, 属性_当前攻击力),
      BONUS(*blessings, 盗吞兽攻击力加成, 属性_当前攻击力),
      BONUS(*blessings, 血怒咆哮攻击力加成, 属性_当前攻击力),
      BONUS(*blessings, 战意激增攻击力加成, 属性_当前攻击力),
      BONUS(*blessings, 掠夺之力攻击力加成, 属性_当前攻击力),
      BONUS(*blessings, 疾风之心攻击力加成, 属性_当前攻击力),
      SKILL_BONUS(领悟剑意, 攻击力, 属性_当前攻击力),
      SKILL_BONUS(法天象地, 攻击力, 属性_当前攻击力),
      SKILL_BONUS(是否触发能量盾, 攻击力, 属性_当前攻击力),
      BONUS(*hero, 修罗雕像增加攻击力, 属性_当前攻击力),
      BONUS(*hero->负面效果, 削减攻击力, 属性_当前攻击力),
      BONUS(*hero->角色天赋, 天赋攻击力加成, 属性_当前攻击力),
      BONUS(*hero->角色神兽祝福, 神兽之力攻击力加成, 属性_当前攻击力),
      BONUS(*hero, 剑阵增加攻击力, 属性_当前攻击力),
      BONUS(*blessings, 祝福速度加成, 属性_当前移动速度),
      BONUS(*blessings, 风之奔袭速度加成, 属性_当前移动速度),
      BONUS(*blessings, 疾行庇佑速度加成, 属性_当前移动速度),
      BONUS(*blessings, 再生移动速度加成, 属性_当前移动速度),
      BONUS(*hero, 药剂师增加移动速度, 属性_当前移动速度),
      SKILL_BONUS(法天象地, 移动速度, 属性_当前移动速度),
      BONUS(*hero->角色天赋, 天赋移动速度加成, 属性_当前移动速度),
      SKILL_BONUS(剑诀, 移动速度, 属性_当前移动速度),
      BONUS(*hero, 剑阵移动速度加成, 属性_当前移动速度),
      BONUS(*blessings, 风之奔袭暴击率加成, 属性_当前暴击率),
      SKILL_BONUS(法天象地, 暴击率, 属性_当前暴击率),
      BONUS(*blessings, 祝福暴击率加成, 属性_当前暴击率),
      BONUS(*hero->角色天赋, 天赋暴击率加成, 属性_当前暴击率),
      BONUS(*hero->角色神兽祝福, 神兽之怒暴击率加成, 属性_当前暴击率),
      SKILL_BONUS(法天象地, 暴击伤害, 属性_当前暴击伤害百分比),
      SKILL_BONUS(法天象地, 护甲穿透, 属性_当前护甲穿透),
      BONUS(*hero->角色天赋, 天赋护甲穿透加成, 属性_当前护甲穿透),
      BONUS(*blessings, 坚韧护甲加成, 属性_当前护甲),
      SKILL_BONUS(法天象地, 护甲, 属性_当前护甲),
      BONUS(*hero->角色天赋, 天赋护甲加成, 属性_当前护甲),
      BONUS(*blessings, 祝福生命偷取加成, 属性_当前生命偷取),
      BONUS(*blessings, 保命技巧生命偷取加成, 属性_当前生命偷取),
      SKILL_BONUS(法天象地, 生命偷取, 属性_当前生命偷取),
      SKILL_BONUS(鬼影步, 生命偷取, 属性_当前生命偷取),
      SKILL_BONUS(剑诀, 生命偷取, 属性_当前生命偷取),
      BONUS(*hero->角色天赋, 天赋生命偷取加成, 属性_当前生命偷取),
      BONUS(*hero->角色神兽祝福, 神兽之战生命偷取加成, 属性_当前生命偷取),
      SKILL_BONUS(法天象地, 韧性, 属性_当前韧性),
      BONUS(*hero->负面效果, 削减韧性, 属性_当前韧性),
      BONUS(*hero->角色天赋, 天赋闪避加成, 属性_当前闪避),
      BONUS(*hero, 剑阵闪避加成, 属性_当前闪避),
      BONUS(*blessings, 祝福白盾加成, 属性_当前白盾),
      BONUS(*hero->角色天赋, 天赋白盾加成, 属性_当前白盾),
      BONUS(*blessings, 祝福冷却缩减加成, 属性_当前冷却缩减),
      BONUS(*blessings, 祝福生命回复加成, 属性_当前生命回复),
      BONUS(*hero->角色天赋, 天赋生命回复加成, 属性_当前生命回复),
      SKILL_BONUS(领悟剑意, 免伤, 属性_当前免伤),
      BONUS(*controller, 蓄力免伤加成, 属性_当前免伤),
      BONUS(*hero, 药剂师增加免伤, 属性_当前免伤),
      BONUS(*hero->角色天赋, 天赋免伤加成, 属性_当前免伤),
      BONUS(*hero->角色神兽祝福, 神兽之盾免伤加成, 属性_当前免伤),
      BONUS(*hero, 剑阵免伤加成, 属性_当前免伤),
      BONUS(*hero, 药剂师增加掉落资源, 属性_当前掉落资源),
      BONUS(*hero->角色天赋, 天赋血瓶加成, 属性_最大血瓶),
      BONUS(*blessings, 生命恩赐生命回复加成, 当前血瓶回复生命值),
      BONUS(*blessings, 祝福召唤物加成, 召唤物最大数量),
#undef BONUS
#undef SKILL_BONUS
  };
  for (const auto& [bonus, set, stat] : bonuses) {
    // With the previous row's bonus back at 0, this refresh gives a fresh starting value, so rows
    // do not add up.
    hero->刷新状态加成(刷新原因::数值变化);
    const float before = stat();
    set(7);
    hero->刷新状态加成(刷新原因::数值变化);
    EXPECT_EQ(stat(), before + 7) << bonus;
    set(0);
  }
}

TEST_F(HeroStatsTest, TheNextRoomsHeroCarriesOnAndTheHubRestoresHer) {
  局内状态::是否正在战斗中 = true;
  hero->切换武器(asset<枪>("断岳剑"));
  hero->属性_当前生命值 = 37;
  hero->属性_当前血瓶 = 1;
  hero->修罗雕像增加攻击力 = 4;
  hero->药剂师增加最大生命值 = 20;
  // The old hero must be saved before new_hero destroys her, since the next one takes up the saved
  // values.
  存储控制器::保存角色属性();
  存储控制器::保存角色药剂师增加属性();

  new_hero();
  EXPECT_EQ(hero->属性_当前生命值, 37);
  EXPECT_EQ(hero->属性_最大生命值, 120);
  EXPECT_EQ(hero->属性_当前血瓶, 1);
  EXPECT_EQ(hero->属性_当前攻击力, asset<枪>("断岳剑").属性_攻击力 + 4);
  EXPECT_EQ(hero->skeletonAnimation->attachment("武器"), Picture::named("hero/weapons/武器_断岳剑"));
  EXPECT_TRUE(局内记录::是否计时游戏时间);

  局内状态::是否正在战斗中 = false;
  局内状态::是否进入主城 = true;
  // The weapon is removed while the old hero still names it, which forces the next hero onto her
  // default.
  背包::武器背包_全部().remove(hero->当前武器);
  new_hero();
  EXPECT_EQ(hero->属性_当前生命值, 100);
  EXPECT_EQ(hero->属性_当前血瓶, 3);
  EXPECT_EQ(saved<int>("药剂师增加最大生命值"), 0);
  EXPECT_EQ(hero->当前武器, hero->默认武器) << "the saved weapon no longer exists";
}

TEST_F(HeroStatsTest, OnlyARealHealShowsAndNoneOverfills) {
  // Healing at full HP, or stealing life before the stat is raised, must show no text.
  hero->回复生命值(10);
  hero->属性_当前生命值 = 60;
  hero->角色生命偷取(50);
  EXPECT_EQ(out(池::回复生命), 0);

  // A stat of 100 turns the 50 into 15 HP, 60 to 75; the heal after it stops at 100. Those two
  // real heals make the count of 2.
  hero->属性_当前生命偷取 = 100;
  hero->角色生命偷取(50);
  EXPECT_FLOAT_EQ(hero->属性_当前生命值, 75);
  hero->回复生命值(500);
  EXPECT_EQ(hero->属性_当前生命值, 100);
  EXPECT_EQ(out(池::回复生命), 2);
}

TEST_F(HeroStatsTest, TheDeadAreNotHealed) {
  hero->角色受伤(blow(500));
  hero->回复生命值(10);
  // HP stops at 0 under a blow of 500, and the heal leaves it there.
  EXPECT_EQ(hero->属性_当前生命值, 0);
}

TEST_F(HeroStatsTest, AFullEnergyBarBecomesAPip) {
  hero->属性_当前能量 = 3;
  blessings->机械之心增加能量 = 2;
  hero->角色天赋->天赋增加能量回复百分比 = 50;
  // 8 plus 2 is 10, and 50% more is 15. A second gain of 15 completes the bar and takes the pips
  // from 3 to 4; with 4 pips the third gain leaves the bar at 0.
  hero->回复能量条(8);
  EXPECT_EQ(hero->属性_当前能量条, 15);
  hero->回复能量条(8);
  EXPECT_EQ(hero->属性_当前能量, 4);
  hero->回复能量条(8);
  EXPECT_EQ(hero->属性_当前能量条, 0);
}

TEST_F(HeroStatsTest, RageAboveHalfIsCriticalRateUntilItDecays) {
  const int calm = hero->属性_当前暴击率;
  操作_战族少女& rage = hero->object().add<操作_战族少女>();
  rage.怒气值增加显示(60);
  run(10.5f);
  // Rage 60 is 10 above half, hence +10, and after 10.5 s none has decayed. Two seconds later +6
  // is left, and at the end rage is 0 and the rate is back where it began.
  EXPECT_EQ(hero->属性_当前暴击率, calm + 10);
  run(2);
  EXPECT_EQ(hero->属性_当前暴击率, calm + 6);
  run(30);
  EXPECT_EQ(rage.属性_当前怒气值, 0);
  EXPECT_EQ(hero->属性_当前暴击率, calm);
}

TEST_F(HeroStatsTest, CountedHitsMustComeCloseTogetherAndThenCoolDown) {
  hero->切换武器(asset<枪>("霜华剑"));
  const auto fired = [&](int hits) {
    std::string pattern;
    while (hits-- > 0) pattern += hero->触发累计击中效果() ? '!' : '.';
    return pattern;
  };
  EXPECT_EQ(fired(2), "..");
  run(2.1f);
  // The 2.1 s gap forgets the first two hits, or the first of these would fire. After the third
  // fires, four more give nothing while the effect cools down.
  EXPECT_EQ(fired(7), "..!....");
  run(hero->武器连击->累计击中效果冷却时间 + 0.1f);
  EXPECT_EQ(fired(3), "..!");
}

}  // namespace
}  // namespace ink
