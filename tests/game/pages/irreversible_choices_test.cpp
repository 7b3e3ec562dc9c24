// Every choice that cannot be undone says what it will change and asks first, with the safe answer selected.
#include "game/pages/question_page.h"

#include <functional>

#include "engine/content/asset.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hero/hero_stats.h"
#include "game/hub/displays.h"
#include "game/mounts/hatching.h"
#include "game/names.h"
#include "game/pages/beasts/beast_fusion_page.h"
#include "game/pages/beasts/hatch_page.h"
#include "game/pages/character/weapon_page.h"
#include "game/pages/page_manager.h"
#include "game/pages/sect/talent_page.h"
#include "game/pages/shop/sell_beasts_page.h"
#include "game/pages/skills/enchantment_page.h"
#include "game/pages/skills/evolution_page.h"
#include "game/pages/skills/skill_slots.h"
#include "game/pages/weapons/gun_upgrade_page.h"
#include "game/pages/weapons/weapon_upgrade_page.h"
#include "game/run/hero_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::Not;

// Gives the choices below short ways to open pages and to read bags. The helpers look things up on
// each call, because the main test relaunches the game before every choice.
class IrreversibleChoicesTest : public GameTest {
 protected:
  IrreversibleChoicesTest() { enter_scene(场景::主城); }

  // The page must exist and carry a component of the type asked for, since the result is
  // dereferenced at once.
  template <class Shown>
  static Shown& page(页面 which) {
    return *UI界面::页面物体(which)->get<Shown>();
  }
  // The wait gives the page time to open before its buttons are used.
  void open(void (*show)()) {
    show();
    run(0.3f);
  }
  static 坐骑& beast(std::string_view name) { return asset<坐骑>(name); }
  // The name must be in the bag of all weapons, as the result of the search is dereferenced
  // unchecked.
  static 枪& sword(std::string_view name) { return *背包::武器背包_全部().find(name); }
  // A bag with no egg entry counts as 0, so using up the last egg reads the same whether the entry
  // is removed or left at zero.
  static int eggs() {
    const 物品* egg = 背包::物品背包_当前().find("鸡蛋");
    return egg ? egg->物品数量 : 0;
  }
  // Sums the levels over the whole bag and skips null entries, so 0 means that no talent has a
  // level left.
  static int talent_levels() {
    int levels = 0;
    for (const 天赋* talent : 背包::天赋背包_全部()) levels += talent ? talent->天赋当前等级 : 0;
    return levels;
  }
  static 确认操作页面& question() { return page<确认操作页面>(页面::确认操作页面); }
};

// One irreversible choice as data for the loop at the end of the test. The steps are functions
// because they must run after the relaunch. arrange runs once, while take runs three times: for
// the first question and again after each of the two refusals.
struct Choice {
  const char* name;
  /// Opens the page where the choice is made and goes as far as the last step before it.
  std::function<void()> arrange;
  /// The last step: a confirm, a click or a key, as the page takes it.
  std::function<void()> take;
  /// What the choice changes; done once, it reads `done`.
  std::function<int()> measure;
  // The exact value after one execution. Selling one of 2 beasts must give 1, so a sale carried
  // out twice would give 0 and fail.
  int done;
  /// A name that the question must show.
  std::function<std::string()> names;
};

TEST_F(IrreversibleChoicesTest, EachAsksChangingNothingTheSafeAnswerKeepsAllAndTheOtherDoesItOnce) {
  // The smith's upgrades of the sword in hand: 青锋剑 becomes 青虹剑 or 青冥剑.
  const auto smithy_option = [](std::string_view name) -> 武器升级页面_升级武器& {
    // Finds the option by the name of the weapon it offers, not by its position. If none matches,
    // the exception fails the test instead of a null being used.
    for (const Handle<Object>& option : page<武器升级页面>(页面::武器升级页面).记录武器升级按键) {
      auto& entry = *option->get<武器升级页面_升级武器>();
      if (entry.当前武器->枪名称 == name) return entry;
    }
    throw std::runtime_error("no such upgrade");
  };
  const Choice choices[] = {
      {"forging a sword",
       [&] {
         find_hero()->切换武器(sword("青锋剑"));
         open(UI界面::武器升级页面显示);
         page<武器升级页面>(页面::武器升级页面).记录武器列表按键.at(0)->get<武器升级列表按键>()->点击按键();
         // The first click on an option does not yet ask; the same click in the next step does.
         // The question must name 青虹剑, the other upgrade, which is given up by taking 青冥剑.
         smithy_option("青冥剑").点击升级武器();
       },
       [&] { smithy_option("青冥剑").点击升级武器(); }, [] { return find_hero()->当前武器名称 == "青冥剑" ? 1 : 0; }, 1,
       [] { return translate("枪_青虹剑"); }},
      {"rebuilding a gun",
       [this] {
         find_hero()->切换武器(asset<枪>("初始枪"));
         // Parts to pay for the rebuild. Any gun other than 初始枪 counts as done, and the question
         // must name the gun that is lost.
         资源状态::资源_零件 = 100;
         open(UI界面::枪升级页面显示);
       },
       [] {
         Object& offer = *page<枪升级页面>(页面::枪升级页面).按键列表.front();
         offer.get<枪升级页面_升级枪>()->点击升级枪();
       },
       [] { return find_hero()->当前武器名称 == "初始枪" ? 0 : 1; }, 1, [] { return translate("枪_初始枪"); }},
      {"pasting a talisman",
       [this] {
         // One skill in the first slot and an empty row of enchantments, so the measure can only
         // turn to 1 through the talisman pasted here.
         背包::技包_当前携带().物品列表 = {&asset<技能>("火球术"), nullptr, nullptr};
         背包::附魔背包0().物品列表 = {nullptr, nullptr, nullptr};
         角色状态::当前触碰附魔 = 背包::附魔全部背包().find("毒素");
         open(UI界面::附魔页面显示);
         page<附魔页面>(页面::附魔页面).按键技能列表.at(0)->get<附魔页面_技能槽位>()->点击技能槽位();
       },
       [] { page<附魔页面>(页面::附魔页面).按键附魔列表.at(0)->get<附魔页面_附魔槽位>()->点击附魔(); },
       [] { return 背包::附魔背包0().物品列表.at(0) ? 1 : 0; }, 1, [] { return translate("技能附魔_毒素"); }},
      {"unlearning the talents",
       [this] {
         asset<天赋>("天赋_锻体").天赋当前等级 = 2;
         open(UI界面::天赋页面显示);
       },
       [] { page<天赋页面>(页面::天赋页面).点击重置所有天赋(); }, talent_levels, 0, [] { return std::string(); }},
      {"selling a beast",
       [this] {
         // The count and the bag of unlocked beasts are set separately; the page needs both to
         // list the beast that its first button picks.
         beast("青龙幼仔").坐骑数量 = 2;
         背包::坐骑背包_已解锁().add_once(&beast("青龙幼仔"));
         open(UI界面::售卖神兽页面显示);
         page<售卖神兽页面>(页面::售卖神兽页面).按键列表.at(0)->get<售卖神兽按键>()->点击售卖神兽按键();
       },
       [] { page<售卖神兽页面>(页面::售卖神兽页面).点击确认售卖(); }, [] { return beast("青龙幼仔").坐骑数量; }, 1,
       [] { return std::string(); }},
      {"fusing beasts",
       [this] {
         背包::坐骑背包().add_once(&beast("青龙幼仔"));
         背包::坐骑背包_已解锁().add_once(&beast("青龙幼仔"));
         // One fusion uses up all five, hence a done value of 0. The beast is first selected and
         // then placed, and only then is the fuse button the last step left.
         beast("青龙幼仔").坐骑数量 = 5;
         open(UI界面::神兽合成页面显示);
         auto& fusion = page<神兽合成页面>(页面::神兽合成页面);
         fusion.点击选择神兽合成按键(beast("青龙幼仔"), *fusion.按键列表.at(0));
         fusion.点击放入神兽按键();
       },
       [] { page<神兽合成页面>(页面::神兽合成页面).点击合成按键(); }, [] { return beast("青龙幼仔").坐骑数量; }, 0,
       [] { return translate("神兽_青龙幼仔"); }},
      {"setting an egg to hatch",
       [this] {
         存储控制器::刷新物品背包(asset<物品>("鸡蛋"), 1);
         资源状态::资源_银子 = 1000;
         // The hero is put on a hatching spot and given time to be noticed there, since the page
         // is opened with the key, as a player would.
         find_hero()->set_position(find_object<神兽蛋孵化点>(神兽蛋孵化点::kName)->孵化点列表.at(0)->position());
         run(0.3f);
         tap("R");
         page<孵蛋页面>(页面::孵蛋页面).按键列表.at(0)->get<孵蛋页面按键>()->点击按键();
       },
       [] { page<孵蛋页面>(页面::孵蛋页面).点击确认按键(); }, eggs, 0, [] { return translate("物品_鸡蛋"); }},
      {"evolving a fixed skill",
       [this] {
         find_hero()->角色技能->技能1 = &asset<技能>("火球术");
         // Exactly the price, so having just enough must be accepted and the payment leaves 0.
         资源状态::资源_灵性 = 技能进化页面::kPrice;
         open(UI界面::技能进化页面显示);
       },
       [] { page<技能进化页面>(页面::技能进化页面).按键列表.front()->get<技能进化按键>()->点击技能进化按键(); },
       [] { return 资源状态::资源_灵性; }, 0, [] { return 技能名称文字(asset<技能>("火球术")); }},
      {"selling a weapon",
       [this] {
         // Emptied first, so that the sword is the only entry: the first button picks it, and the
         // bag's size falls from 1 to 0.
         背包::武器背包_当前().clear();
         背包::武器背包_当前().add(&sword("霜华剑"));
         open(UI界面::武器详情页面显示);
         auto& weapons = page<武器详情页面>(页面::武器详情页面);
         weapons.当前武器 = find_hero()->当前武器;
         weapons.按键列表.at(0)->get<武器详情列表按键>()->点击按键();
       },
       [] { page<武器详情页面>(页面::武器详情页面).点击E按键(); },
       [] { return static_cast<int>(背包::武器背包_当前().size()); }, 0, [] { return translate("枪_霜华剑"); }},
      {"giving up the run",
       [this] {
         // Set before the combat scene is entered, so the run is given up by a player who is past
         // the tutorial.
         存储控制器::是否完成新手引导 = true;
         enter_scene("战斗_1_山门古道");
         局内状态::是否正在战斗中 = true;
         open(UI界面::暂停页面显示);
       },
       [] { UI界面::页面物体(页面::暂停页面)->call("点击放弃游戏"); }, [] { return UI界面::是否正在切换场景 ? 1 : 0; },
       1, [] { return std::string(); }},
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.name);
    // Every choice starts from a fresh game, so money, bags and weapons changed by one cannot help
    // or spoil the next.
    relaunch();
    enter_scene(场景::主城);
    choice.arrange();
    ASSERT_FALSE(UI界面::打开UI页面.empty());
    // Remembered because refusing must lead back to this page and not merely close the question.
    const std::string asker = UI界面::打开UI页面;
    const int before = choice.measure();
    // If the arrangement already stood at the done value, the later checks could pass without the
    // choice having had any effect.
    ASSERT_NE(before, choice.done);

    choice.take();
    run_frames(1);
    ASSERT_EQ(UI界面::打开UI页面, "确认操作页面");
    EXPECT_EQ(choice.measure(), before) << "asking changes nothing";
    const std::string asked = question().问题->text();
    // A brace left in the text would be a placeholder that was never filled in.
    EXPECT_THAT(asked, Not(HasSubstr("{")));
    EXPECT_THAT(asked, HasSubstr(choice.names()));
    // An assertion, because the next line dereferences the selected button.
    ASSERT_NE(question().记录当前选中按键.get(), nullptr);
    EXPECT_EQ(question().记录当前选中按键->name(), "取消") << "the safe answer is selected";

    // The safe answer, and back, leave everything as it was and the page where it was.
    for (const char* key : {"Space", "Escape"}) {
      // Space presses the selected button, which is 取消, and Escape goes back; both must count as a
      // refusal.
      tap(key);
      run_frames(2);
      EXPECT_EQ(UI界面::打开UI页面, asker) << key;
      EXPECT_EQ(choice.measure(), before) << key;
      // Asks again after each refusal, which shows that refusing does not use the choice up and
      // leaves the question open for agree() after the loop.
      choice.take();
      run_frames(1);
      ASSERT_EQ(UI界面::打开UI页面, "确认操作页面") << key;
    }

    agree();
    EXPECT_EQ(choice.measure(), choice.done);
    EXPECT_NE(UI界面::打开UI页面, "确认操作页面");
  }
}

// What the rules clear between runs says so where it is set: a fixed skill chosen in the hub lasts for the next run.
TEST_F(IrreversibleChoicesTest, TheSkillSteleSaysAFixedSkillLastsForTheNextRunOnly) {
  角色状态::当前触碰技能 = &asset<技能>("火球术");
  for (const bool in_a_run : {false, true}) {
    局内状态::是否正在战斗中 = in_a_run;
    open(UI界面::技能选择页面显示);
    EXPECT_EQ(text_of("保留时长"), translate(in_a_run ? "技能选择页面_本局有效" : "技能选择页面_下一局有效"));
    // Closed before the next pass, so that the text is checked on a page opened anew under the
    // other run state.
    UI界面::技能选择页面隐藏();
    run_frames(2);
  }
}

// Only the Mechanic pays the smith, in parts that the return home clears: the sign says so to him, and no one else.
TEST_F(IrreversibleChoicesTest, TheSmithysSignNamesThePriceOnlyToTheMechanic) {
  const Text& sign = *find_object("武器升级")->get<铁匠铺>()->路牌;
  EXPECT_EQ(sign.text(), translate("路牌_铁匠铺"));
  // Changing the static is all that happens here; the sign must notice within a frame. The switch
  // back below checks that the price also disappears again.
  角色状态::当前角色 = 英雄::机械师;
  run_frames(1);
  EXPECT_EQ(sign.text(), translate("路牌_铁匠铺_零件"));
  角色状态::当前角色 = 英雄::女主;
  run_frames(1);
  EXPECT_EQ(sign.text(), translate("路牌_铁匠铺"));
}

}  // namespace
}  // namespace ink
