#include "game/pages/skills/enchantment_page.h"

#include "engine/content/asset.h"
#include "engine/content/terms.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/combat_test.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_state.h"
#include "game/skills/hero_skills.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The Heroine with skills of her own, standing on an enchantment pickup.
class EnchantmentPageTest : public CombatTest {
 protected:
  EnchantmentPageTest() {
    add_assets(R"(技能:
  甲: {技能名称: 甲, 技能描述: 一门试招, 技能在动画中名称: 剑影}
  乙: {技能名称: 乙, 技能在动画中名称: 剑影}
  丙: {技能名称: 丙, 技能在动画中名称: 剑影})");
    carry({skill("甲"), skill("乙"), skill("丙")});
  }

  static 技能* skill(std::string_view name) { return &asset<技能>(name); }
  static 附魔* enchantment(std::string_view name) { return 背包::附魔全部背包().find(name); }
  static void carry(std::vector<技能*> slots) { 背包::技包_当前携带().物品列表 = std::move(slots); }

  /// Drops a pickup of that enchantment at her feet, and opens the page on it.
  void open_on(std::string_view name) {
    pickup = spawn(Template::named("附魔"), hero->position());
    pickup->get<物品_附魔>()->当前附魔 = enchantment(name);
    pickup->get<物品_附魔>()->是否传入当前附魔 = true;
    run(0.3f);
    tap("R");
    ASSERT_EQ(UI界面::打开UI页面, "附魔页面");
  }

  附魔页面& page() { return *UI界面::查找显示中页面("附魔页面")->get<附魔页面>(); }
  /// The sockets of the chosen skill, from the top.
  Object& socket(int index) { return *page().按键附魔列表.at(index); }
  void click_on(Object& entry) {
    click_at(screen_place(entry).value());
    run_frames(4);
  }

  static bool toast_says(std::string_view term) { return UI界面::记录提示文本 == translate(term); }

  Handle<Object> pickup;
};

TEST_F(EnchantmentPageTest, PastingIntoAnEmptySocketArmsTheSkillAndUsesUpThePickup) {
  hero->技能序号 = 1;  // the HUD shows the filled sockets of the slot that casts next
  open_on("毒素");
  tap("S", 2);  // the second skill
  tap("D");
  tap("S");  // its second socket
  EXPECT_EQ(text_of("选择/按键"), translate("放置附魔"));
  tap("Space");
  agree();

  EXPECT_THAT(背包::附魔背包1().物品列表, ElementsAre(nullptr, enchantment("毒素"), nullptr));
  EXPECT_THAT(hero->附魔背包1, ElementsAre("毒素"));
  EXPECT_THAT(hero->附魔背包0, IsEmpty());
  EXPECT_EQ(hero->角色技能->附魔背包1等级, (std::vector{1, 1, 1}));
  run_frames(2);
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_FALSE(pickup);
  EXPECT_EQ(out(池::获得重要物品特效), 1);
  const std::vector<Handle<Object>>& dots = find_status_hud()->当前技能附魔列表;
  EXPECT_FALSE(dots.at(0)->active_self());
  EXPECT_TRUE(dots.at(1)->active_self());

  // Nothing is left to take.
  tap("R");
  EXPECT_EQ(UI界面::打开UI页面, "");
}

TEST_F(EnchantmentPageTest, TheSameTalismanRaisesItsSocketToFiveAndNoFurther) {
  背包::附魔背包0().物品列表 = {nullptr, nullptr, enchantment("火焰")};
  hero->角色技能->附魔背包0等级 = {1, 1, 4};
  hero->刷新附魔();
  open_on("火焰");
  tap("S");
  EXPECT_EQ(text_of("面板/内容/技能描述"), "<color=#FFD700>甲</color>: 一门试招");
  tap("D");
  tap("W");  // up wraps to the third socket
  EXPECT_EQ(text_of("选择/按键"), translate("升级附魔"));
  tap("Space");
  agree();
  EXPECT_EQ(hero->角色技能->附魔背包0等级, (std::vector{1, 1, 5}));
  EXPECT_EQ(saved<std::vector<int>>("附魔背包0等级"), (std::vector{1, 1, 5}));
  EXPECT_FALSE(pickup);

  open_on("火焰");
  tap("S");
  tap("D");
  tap("W");
  tap("Space");
  EXPECT_TRUE(toast_says("UI提示_当前附魔已满级"));
  EXPECT_EQ(UI界面::打开UI页面, "附魔页面");
  EXPECT_EQ(hero->角色技能->附魔背包0等级, (std::vector{1, 1, 5}));
  EXPECT_TRUE(pickup);
}

TEST_F(EnchantmentPageTest, AReplacementAsksFirstAndKeepsTheSocketsLevel) {
  背包::附魔背包2().物品列表 = {enchantment("火焰"), nullptr, nullptr};
  hero->角色技能->附魔背包2等级 = {3, 1, 1};
  hero->刷新附魔();
  open_on("毒素");
  tap("W");  // up from nothing: the last skill
  tap("D");
  tap("Space");
  ASSERT_EQ(UI界面::打开UI页面, "确认操作页面");

  // Kept: the page stays on the same socket, and the pickup where it lies.
  tap("Escape");
  run_frames(2);
  EXPECT_EQ(UI界面::打开UI页面, "附魔页面");
  EXPECT_EQ(page().记录点击按键.get(), &socket(0));
  EXPECT_EQ(背包::附魔背包2().物品列表[0], enchantment("火焰"));
  EXPECT_TRUE(pickup);

  tap("Space");
  agree();
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_EQ(UI界面::打开UI页面列表, std::vector<std::string>{});
  EXPECT_THAT(hero->附魔背包2, ElementsAre("毒素"));
  EXPECT_EQ(hero->角色技能->当前附魔等级(2, "毒素"), 3);
  EXPECT_FALSE(pickup);
}

// The page that asks first, over the enchantment page whose selection goes on pulsing beneath it while a cooldown
// sweeps round on the HUD beneath both: once the page has come up, only where those were and are is painted anew over
// the picture of the room and the pages, where the whole picture was painted anew in every frame or every few, 3.2
// screens on top of the frame's own.
TEST_F(EnchantmentPageTest, ThePageThatAsksFirstPaintsOnlyWhatChangesBeneathIt) {
  背包::附魔背包2().物品列表 = {enchantment("火焰"), nullptr, nullptr};
  hero->角色技能->附魔背包2等级 = {3, 1, 1};
  hero->刷新附魔();
  open_on("毒素");
  tap("W");
  tap("D");
  DrawList list;
  const auto frame = [&] {
    run_frames(1);
    draw_frame(list);
  };
  for (int run = 0; run < 30; ++run) frame();
  tap("Space");
  ASSERT_EQ(UI界面::打开UI页面, "确认操作页面");
  const std::vector<角色状态显示*> status = find_all<角色状态显示>();
  ASSERT_EQ(status.size(), 1u);
  for (int run = 0; run < 40; ++run) {
    status[0]->骑宠图标冷却当前时间 = 25 - float(run) * 0.05f;
    frame();
    if (run < 2) continue;
    EXPECT_FLOAT_EQ(list.screens_into_picture(), 0) << run;
    EXPECT_LT(list.screens_painted(), 1.5f) << run;
  }
}

// The keys and the pointer name the same socket: a click on the one the keys left selects it; it takes a second.
TEST_F(EnchantmentPageTest, AClickAfterTheKeysMovedOnSelectsBeforeItPlaces) {
  open_on("冰霜");
  tap("S");
  tap("D");
  tap("S");  // the keys are on the second socket now
  click_on(socket(0));
  EXPECT_THAT(背包::附魔背包0().物品列表, ElementsAre(nullptr, nullptr, nullptr));
  EXPECT_EQ(page().记录点击按键.get(), &socket(0));

  // And a click on the socket the keys are on places it there.
  tap("S");
  click_on(socket(1));
  agree();
  EXPECT_THAT(背包::附魔背包0().物品列表, ElementsAre(nullptr, enchantment("冰霜"), nullptr));
}

TEST_F(EnchantmentPageTest, TheMouseAloneChoosesASkillAndPlacesWithTwoClicks) {
  open_on("感电");
  click_on(*page().按键技能列表[2]);
  ASSERT_EQ(page().按键附魔列表.size(), 3u);
  click_on(socket(2));
  EXPECT_TRUE(pickup);
  click_on(socket(2));
  agree();
  EXPECT_THAT(背包::附魔背包2().物品列表, ElementsAre(nullptr, nullptr, enchantment("感电")));
}

TEST_F(EnchantmentPageTest, SidewaysNeedsASkillRowAndComesBackToIt) {
  open_on("破甲");
  tap("D");
  EXPECT_EQ(page().移动x轴序号, 0);
  EXPECT_EQ(page().移动y轴序号, Page::kNothingSelected);
  EXPECT_TRUE(page().按键附魔列表.empty());

  tap("S", 2);
  tap("D");
  EXPECT_EQ(page().移动x轴序号, 1);
  tap("D");  // the columns do not wrap
  EXPECT_EQ(page().移动x轴序号, 1);
  tap("A");
  EXPECT_EQ(page().移动x轴序号, 0);
  EXPECT_EQ(page().移动y轴序号, 1);
  // Confirm on the skill builds its sockets anew, and nothing is placed.
  tap("Space");
  EXPECT_EQ(page().按键附魔列表.size(), 3u);
  EXPECT_EQ(UI界面::打开UI页面, "附魔页面");
  EXPECT_THAT(hero->附魔背包1, IsEmpty());
}

TEST_F(EnchantmentPageTest, AnEmptySkillSlotRefusesAndWithoutSkillsThePageSaysWhy) {
  carry({nullptr, skill("乙"), nullptr});
  open_on("吸血");
  EXPECT_EQ(text_of("面板/内容/技能描述"), translate("选择技能描述"));
  tap("S");
  tap("D");
  tap("Space");
  EXPECT_TRUE(toast_says("UI提示_技能槽为空"));
  EXPECT_EQ(UI界面::打开UI页面, "附魔页面");
  tap("Escape");
  run_frames(2);

  carry({nullptr, nullptr, nullptr});
  tap("R");
  ASSERT_EQ(UI界面::打开UI页面, "附魔页面");
  EXPECT_EQ(text_of("面板/内容/技能描述"), translate("附魔页面_未携带技能"));
  tap("Escape");
  run_frames(2);
  EXPECT_EQ(UI界面::打开UI页面, "");
  EXPECT_TRUE(pickup);
}

// Opened with nothing touched, it shows so, places nothing, and still closes.
TEST_F(EnchantmentPageTest, WithoutATouchedTalismanNothingIsPlaced) {
  角色状态::当前触碰附魔 = nullptr;
  UI界面::附魔页面显示();
  run_frames(2);
  tap("S");
  tap("D");
  tap("Space");
  tap("Space");
  EXPECT_THAT(背包::附魔背包0().物品列表, ElementsAre(nullptr, nullptr, nullptr));
  tap("Escape");
  run_frames(2);
  EXPECT_EQ(UI界面::打开UI页面, "");
}

// Every enchantment that a hit or a cast acts on is in the pool that pickups draw from, with its seal and its words.
TEST_F(EnchantmentPageTest, EveryEnchantmentIsOfferedNamedAndDescribed) {
  std::vector<std::string> names;
  for (const 附魔* each : 背包::附魔全部背包()) {
    names.push_back(each->附魔名称);
    EXPECT_TRUE(each->附魔图片) << each->附魔名称;
    for (const Language language : {Language::chinese, Language::english}) {
      for (const std::string& key : {"技能附魔_" + each->附魔名称, "技能附魔_" + each->附魔名称 + "_描述"}) {
        EXPECT_NE(translate(key, language), key) << key;
      }
    }
  }
  EXPECT_THAT(names, testing::UnorderedElementsAre("火焰", "吸血", "暴击", "毒素", "破甲", "虚弱", "重伤", "震荡",
                                                   "冰霜", "感电", "火灵契约"));
  // Three sockets to each slot from the start, each with its level.
  const 角色_技能& skills = *hero->角色技能;
  for (const std::vector<int>* levels : {&skills.附魔背包0等级, &skills.附魔背包1等级, &skills.附魔背包2等级}) {
    EXPECT_EQ(levels->size(), 3u);
  }
  for (int slot : {0, 1, 2}) EXPECT_EQ(背包::技能槽附魔背包(slot).size(), 3);
}

}  // namespace
}  // namespace ink
