/*
 * Feeds the hero status panel through its refresh methods and reads back widths, fills, text and
 * which markers are lit. Several tests check what the panel remembers between calls, such as the
 * potions left or the last charm's cooldown, so the order of calls within a test matters. Two of
 * them also let frames or game time pass, to follow a hero's first frames and a running cooldown.
 */
#include "game/pages/hud/status_hud.h"
#include "game/assets/assets.h"
#include "game/pages/hud/hud_seal.h"
#include "game/run/hero_state.h"

#include <cstdio>
#include <utility>

#include "engine/content/asset.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/bags.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_stats.h"
#include "game/run/run_state.h"
#include "game/save/cross_platform_save.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;

// Reads each object's own switch, so a hidden parent does not change the result. The handles must
// not be null.
std::vector<bool> switched_on(const std::vector<Handle<Object>>& objects) {
  std::vector<bool> states;
  for (const Object* each : objects) states.push_back(each->active_self());
  return states;
}

class StatusHudTest : public GameTest {
 protected:
  // Steps a frame first so that a rebuilt row has settled. The red channel stands for brightness:
  // 1 for a potion still full, 0.5 for a spent one.
  std::vector<float> potion_brightness() {
    run_frames(1);
    std::vector<float> levels;
    for (const Image* potion : hud.血瓶列表->all_in_children<Image>()) levels.push_back(potion->color.r);
    return levels;
  }

  角色状态显示& hud = *find_status_hud();
};

TEST_F(StatusHudTest, TheBarGrowsWithMaximumHpUpToACapAndPushesThePotionsAlong) {
  // In each case the background is 17 wider than the fill, for example 808 against 791.
  const struct {
    bool mobile;
    int hp;
    float fill, background;
  } cases[] = {{false, 250, 791, 808}, {false, 450, 1241, 1258}, {true, 350, 941, 958}};
  for (const auto& [mobile, hp, fill, background] : cases) {
    settings().是否手游 = mobile;
    hud.刷新角色状态最大值(hp, 0, 30, 3);
    EXPECT_EQ(hud.角色当前生命值位置->width(), fill);
    EXPECT_EQ(hud.角色生命值底位置->width(), background);
    EXPECT_EQ(Widget::of(*hud.血瓶位置).world_rect().min.x, hud.角色生命值底位置->world_rect().max.x);
  }
}

TEST_F(StatusHudTest, ShowsHpChargeAndAShieldNoLongerThanTheBar) {
  // 24.5 of 100 fills 0.245 of the bar while the text reads 25. Energy of 15 out of 30 fills half.
  hud.刷新角色当前生命值状态显示(24.5f, 100);
  hud.切换人物({}, 100, 15, 30, 3, 30);
  EXPECT_FLOAT_EQ(hud.角色当前生命值->fill, 0.245f);
  EXPECT_EQ(hud.生命值文本->text(), "25 / 100");
  EXPECT_EQ(hud.角色当前能量->fill, 0.5f);
  EXPECT_EQ(hud.角色白盾位置->width(), 60);

  // A shield of 30 was 60 wide, two units a point; 200 would be 400 wide but is held at 341.
  hud.刷新角色白盾(200);
  EXPECT_EQ(hud.角色白盾位置->width(), 341);
}

// A hero who carries a blessing of HP reads the HP that it made room for a few frames before her maximum holds it.
TEST_F(StatusHudTest, ARoomsFirstFramesShowNoMoreHpThanTheMaximumAndTheHpKeptOnceItHoldsTheBlessing) {
  // Saved HP, blessing and run flag are all in place before the hero is spawned, so that her first
  // frames already start from them.
  CrossPlatformSave::Save("属性_当前生命值", 129.5f, 存储控制器::存档所属位置);
  祝福& heart = asset<祝福>("祝福_强化心脏");
  heart.物品数值 = 30;
  背包::祝福背包_当前携带().add_once(&heart);
  局内状态::是否正在战斗中 = true;
  const auto hero = spawn(Template::named("女主"))->get<角色_基础属性>();
  const auto shown = [&] {
    int hp = 0, most = 0;
    EXPECT_EQ(std::sscanf(hud.生命值文本->text().c_str(), "%d / %d", &hp, &most), 2) << hud.生命值文本->text();
    return std::pair(hp, most);
  };
  // Checks at least one frame, then goes on while the blessings are refreshing. The limit of 30
  // frames keeps a refresh that never ends from hanging the test.
  int frame = 0;
  do {
    run_frames(1);
    const auto [hp, most] = shown();
    EXPECT_LE(hp, most) << "frame " << frame;
    EXPECT_LE(hud.角色当前生命值->fill, 1);
  } while (hero->角色祝福->是否刷新中() && ++frame < 30);
  run_frames(1);
  // The stored HP is still 129.5, so holding the display to the maximum in the early frames must
  // not be written back to the hero.
  EXPECT_EQ(hero->属性_当前生命值, 129.5f);
  EXPECT_EQ(shown(), std::pair(130, hero->属性_最大生命值));
}

TEST_F(StatusHudTest, SpentPotionsStayDimWhenTheRowIsRebuilt) {
  hud.切换人物({}, 100, 0, 30, 4, 0);
  hud.刷新血瓶剩余瓶数(3);
  EXPECT_THAT(potion_brightness(), ElementsAre(1, 1, 1, 0.5f));

  // Only the maximum changes here: with 3 potions left, a row of 5 has two dim ones, so the count
  // left outlives the rebuild.
  hud.刷新角色状态最大值(120, 0, 30, 5);
  EXPECT_THAT(potion_brightness(), ElementsAre(1, 1, 1, 0.5f, 0.5f));
}

TEST_F(StatusHudTest, MoreEnergyThanPipsFillsThemAndWarns) {
  // 99 is far more than the six pips; all of them light and one warning is given.
  hud.刷新角色当前能量显示(99);
  EXPECT_THAT(switched_on(hud.当前能量列表), testing::Each(true));
  EXPECT_EQ(complaints().warning_count, 1);

  hud.刷新角色当前能量显示(2);
  EXPECT_THAT(switched_on(hud.当前能量列表), ElementsAre(true, true, false, false, false, false));
}

TEST_F(StatusHudTest, SkillSlotsShowOnlyWithASkillAndDotsFollowTheActiveSlot) {
  技能 skill;
  skill.技能图片 = Picture::named("skills/heroine/剑影");
  附魔 enchantment;
  背包::附魔背包2().物品列表[1] = &enchantment;

  hud.刷新角色切换技能显示(0, nullptr, nullptr, nullptr);
  EXPECT_FALSE(hud.技能序号0显示->object().active());

  // A hero's own skill shows from that hero's own small sheet.
  角色状态::当前角色 = "女主";
  hud.刷新角色切换技能显示(2, &skill, nullptr, nullptr);
  EXPECT_TRUE(hud.技能序号0显示->object().active());
  EXPECT_EQ(hud.技能序号0显示->picture.name(), "skills/heroine_hud/剑影");
  EXPECT_EQ(hud.技能序号1显示->color.a, 0);
  // Slot 2's only enchantment is at index 1, so just the middle dot lights: dots follow positions
  // in the bag, not a count.
  hud.刷新附魔点(7);
  EXPECT_THAT(switched_on(hud.当前技能附魔列表), ElementsAre(false, true, false));
  hud.刷新附魔点(0);
  EXPECT_THAT(switched_on(hud.当前技能附魔列表), testing::Each(false));

  背包::附魔背包0().物品列表.assign(hud.当前技能附魔列表.size() + 1, &enchantment);
  hud.刷新附魔点(0);
  EXPECT_THAT(switched_on(hud.当前技能附魔列表), testing::Each(true));
  EXPECT_EQ(complaints().warning_count, 1) << "more enchantments than dots";
}

TEST_F(StatusHudTest, TheSummonCooldownIsTheLastCharmsAndRunsInGameTime) {
  技能 charm;
  charm.技能冷却时间 = 10;
  charm.技能消耗能量 = 2;
  hud.刷新角色骑宠显示(&charm);
  EXPECT_EQ(hud.骑宠能量消耗显示->text(), "2");
  EXPECT_THAT(switched_on(hud.骑宠能量消耗列表), ElementsAre(true, true, false));

  hud.刷新角色骑宠显示(nullptr);
  EXPECT_TRUE(hud.骑宠图标显示->object().active()) << "the paw stands in for a charm";
  EXPECT_EQ(hud.骑宠图标显示->picture, hud.默认骑宠图标);
  EXPECT_EQ(hud.骑宠能量消耗显示->text(), "");
  // 40 is taken as a percentage of the last charm's 10 already passed, leaving 6, though no charm
  // is shown now. With time scale 0 it must not count down.
  hud.刷新骑宠图标冷却当前时间(40);
  set_time_scale(0);
  run(1);
  EXPECT_FLOAT_EQ(hud.骑宠图标冷却当前时间, 6);
  EXPECT_FLOAT_EQ(hud.骑宠图标冷却显示->fill, 0.6f);

  // 99 percent would leave 0.1, but the remaining time comes out as 1. Running 1.1 then ends at
  // exactly 0, not below it.
  hud.刷新骑宠图标冷却当前时间(99);
  EXPECT_EQ(hud.骑宠图标冷却当前时间, 1);
  set_time_scale(1);
  run(1.1f);
  EXPECT_EQ(hud.骑宠图标冷却当前时间, 0);
}

}  // namespace
}  // namespace ink
