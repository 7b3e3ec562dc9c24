/*
 * Drives the beast select, compendium and fusion pages through key presses and clicks, and checks
 * what they show and what they change in the bags, the hero's skills and the save slot. The
 * fixture replaces the game's beasts with a small table of its own, so that order, counts and
 * fusion chains are known in advance. A test first fills the bags, then opens a page, which builds
 * its cells from them, and only then sends input. Owning and unlocking are separate states here: a
 * count sits on the beast's asset, while being unlocked means being in the unlocked bag.
 */
#include <fmt/format.h>

#include "engine/content/asset.h"
#include "engine/content/describe.h"
#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/render/renderer.h"
#include "engine/storage/dictionary.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/combat_test.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/mount_stats.h"
#include "game/pages/beasts/beast_compendium_page.h"
#include "game/pages/beasts/beast_fusion_page.h"
#include "game/pages/beasts/beast_select_page.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {

/// A beast's body as fusion sees it: only the asset that it stands for.
class 测试神兽身体 : public 坐骑_控制 {};
// Registers the type and its field under these names, which the fixture's body templates then use
// in their text.
COMPONENT(测试神兽身体, 坐骑物品);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Beasts of every quality, each with its charm. 白鹿 fuses into 金鹿 and 金鹿 into 神鹿; 泥鳅's target has no body.
class BeastPagesTest : public CombatTest {
 protected:
  // Bodies name beasts and beasts name bodies, so one side has to be added before what it refers
  // to exists; here the templates go first.
  BeastPagesTest() {
    add_entries("templates", R"(
身体_金鹿: {测试神兽身体: {坐骑物品: 金鹿}}
身体_神鹿: {测试神兽身体: {坐骑物品: 神鹿}}
身体_无主: {})");
    // One row of the table yields a charm and a beast that refers to it. The last placeholder
    // becomes either a whole entry with its trailing comma, as "坐骑合成对应坐骑: 身体_金鹿, " for 白鹿, or
    // nothing, so that a beast without a target has no such key at all rather than an empty one.
    std::string charms = "技能:\n", beasts = "坐骑:\n";
    for (const auto& [name, quality, target] : kBeasts) {
      charms += fmt::format("  召唤符-{0}: {{技能名称: 召唤符-{0}, 技能消耗能量: 2}}\n", name);
      beasts += fmt::format(
          "  {0}: {{坐骑名称: {0}, 坐骑品质: {1}, 坐骑对应技能: 召唤符-{0}, {2}"
          "神兽祝福名称: 神兽之盾, 神兽祝福最大数值: 0.5, 神兽祝福数值百分比符号: '%'}}\n",
          name, quality, *target ? fmt::format("坐骑合成对应坐骑: {}, ", target) : "");
    }
    add_assets(charms + beasts);
    // The bags hold only these, and not the game's own beasts.
    背包::坐骑背包().clear();
    背包::坐骑背包_全部().clear();
    skills = hero->角色技能;
  }

  // The target is the name of a body template, not of a beast: the result of a fusion is found
  // through the body's 坐骑物品. It is an empty string for none and must not be null, since the
  // constructor reads its first character.
  struct Beast {
    const char* name;
    const char* quality;
    const char* target;
  };
  static constexpr Beast kBeasts[] = {
      {"白鹿", "普通", "身体_金鹿"}, {"金鹿", "稀有", "身体_神鹿"}, {"神鹿", "神", ""},
      {"泥鳅", "普通", "身体_无主"}, {"灰兔", "普通", ""},          {"怪石", "凡", ""},
  };

  static 坐骑& beast(std::string_view name) { return asset<坐骑>(name); }
  // Puts beasts in the bag and sets their counts, without unlocking them. A count of 0 still
  // leaves the beast in the bag, which is how a fusion target or a compendium entry exists before
  // it is obtained.
  static void own(std::initializer_list<std::pair<const char*, int>> counts) {
    for (const auto& [name, count] : counts) {
      背包::坐骑背包().add_once(&beast(name));
      beast(name).坐骑数量 = count;
    }
  }
  // Unlocks without touching the count, so a beast can be unlocked with none owned.
  static void unlock(std::initializer_list<const char*> names) {
    for (const char* name : names) 背包::坐骑背包_已解锁().add_once(&beast(name));
  }

  // Shows a page and gives it 0.3 seconds to open before looking it up by the name of the page
  // last opened. The lookup is dereferenced unchecked, so the function passed must really open a
  // page of type PageT.
  template <class PageT>
  PageT& open(void (*show)()) {
    show();
    run(0.3f);
    return *UI界面::查找显示中页面(UI界面::打开UI页面)->get<PageT>();
  }

  /// The beasts of the listed cells, in order.
  template <class CellT>
  static std::vector<std::string> listed(const Page& page) {
    std::vector<std::string> names;
    for (const Object* cell : page.按键列表) names.push_back(cell->get<CellT>()->当前坐骑->坐骑名称);
    return names;
  }

  // Belongs to the hero the fixture starts with. After new_hero() the skills have to be reached
  // through the hero again, as the saving test does.
  Handle<角色_技能> skills;
};

// The beast select page

TEST_F(BeastPagesTest, TheSelectPageListsTheBestFirstInBagOrderAndMarksTheCarriedBeast) {
  // Unlocked out of quality order on purpose. 神鹿 (神) and 金鹿 (稀有) have to move ahead, the two 普通
  // beasts keep their bag order, and 怪石, of quality 凡, is left out.
  unlock({"白鹿", "灰兔", "神鹿", "怪石", "金鹿"});
  skills->当前召唤符 = beast("金鹿").坐骑对应技能;
  auto& page = open<选择神兽页面>(UI界面::选择神兽页面显示);

  EXPECT_THAT(listed<选择神兽按键>(page), ElementsAre("神鹿", "金鹿", "白鹿", "灰兔"));
  EXPECT_TRUE(page.当前选中显示->object().active());
  EXPECT_EQ(page.当前选中显示->world_rect().center(), Widget::of(*page.按键列表[1]).world_rect().center());
  EXPECT_FALSE(page.详情->active());
  EXPECT_TRUE(page.详情_未点击提示->active());
  EXPECT_EQ(page.object().child("面板/内容/空")->get<Tint>()->color.a, 0) << "the note of an empty list shows";
  EXPECT_EQ(page.按键列表[0]->get<选择神兽按键>()->图片->picture, beast("神鹿").坐骑对应技能->技能图片);
}

TEST_F(BeastPagesTest, CarryingABeastSetsTheCharmOnTheHudAndInTheSlotAndMovesTheMark) {
  unlock({"白鹿", "金鹿"});
  skills->当前召唤符 = beast("金鹿").坐骑对应技能;
  auto& page = open<选择神兽页面>(UI界面::选择神兽页面显示);

  tap("S");  // 金鹿, already carried: nothing to carry
  EXPECT_FALSE(page.点击携带按键->active());
  tap("Space");
  EXPECT_EQ(skills->当前召唤符, beast("金鹿").坐骑对应技能);

  tap("D");  // 白鹿
  EXPECT_TRUE(page.点击携带按键->active());
  EXPECT_EQ(page.坐骑品质->text(), translate("品质") + ": " + translate("普通"));
  EXPECT_EQ(page.坐骑消耗能量->text(), translate("消耗能量") + ": 2");
  // The 0.5 and the percent sign come from the blessing fields that the fixture gives its beasts.
  EXPECT_EQ(page.神兽祝福描述->text(),
            fmt::format("<color=#FFD700>[{}] {}</color>: {}0.5%<color=#808080> ({})</color>", translate("神兽祝福"),
                        translate("神兽祝福名称_神兽之盾"), translate("神兽祝福名称_神兽之盾_描述"),
                        translate("角色祝福描述注解")));
  tap("Space");
  run(0.1f);
  const 技能* charm = beast("白鹿").坐骑对应技能;
  EXPECT_EQ(skills->当前召唤符, charm);
  EXPECT_FALSE(page.点击携带按键->active());
  EXPECT_EQ(saved<std::string>("角色当前召唤符"), "召唤符-白鹿");
  EXPECT_EQ(find_status_hud()->骑宠图标显示->picture, charm->技能图片);
  // The page was not opened again: the mark alone moves, from cell 0 to cell 1, and the cells keep
  // their order.
  EXPECT_EQ(page.当前选中显示->world_rect().center(), Widget::of(*page.按键列表[1]).world_rect().center());
  tap("Space");
  EXPECT_EQ(skills->当前召唤符, charm);

  tap("Escape");
  run(0.2f);
  EXPECT_FALSE(UI界面::查找显示中页面("选择神兽页面"));
}

TEST_F(BeastPagesTest, TheSelectGridWrapsAtBothEndsStepsAcrossRowsAndScrollsBackToTheTop) {
  // Thirteen cells have indices 0 to 12, so going up from the first must land on 12, and going
  // down from there on 0.
  for (int i = 0; i < 13; ++i) {
    const std::string name = fmt::format("灰兔{}", i);
    add_assets(fmt::format("坐骑: {{{0}: {{坐骑名称: {0}, 坐骑品质: 普通, 坐骑对应技能: 召唤符-灰兔}}}}", name));
    背包::坐骑背包_已解锁().add(&beast(name));
  }
  auto& page = open<选择神兽页面>(UI界面::选择神兽页面显示);
  ASSERT_EQ(page.按键列表.size(), 13u);
  const auto at = [&](std::string_view key) {
    tap(key);
    return page.移动y轴序号;
  };
  EXPECT_EQ(at("S"), 0);
  EXPECT_EQ(at("W"), 12);
  EXPECT_GT(page.拖动栏->anchored_position().y, 0);
  EXPECT_EQ(at("S"), 0);
  EXPECT_EQ(page.拖动栏->anchored_position().y, 0);
  // A braced list evaluates its elements from left to right, so the three presses happen in the
  // order written.
  EXPECT_EQ((std::vector{at("D"), at("D"), at("D")}), (std::vector{1, 2, 3}));
  EXPECT_TRUE(page.详情->active());
}

TEST_F(BeastPagesTest, AClickShowsItsBeastAndTheKeysGoOnFromWhereTheyStood) {
  unlock({"白鹿", "灰兔", "神鹿", "金鹿"});
  auto& page = open<选择神兽页面>(UI界面::选择神兽页面显示);
  tap("S");
  tap("D");
  ASSERT_EQ(page.移动y轴序号, 1);

  // The click changes the selected cell but not the keys' index. The list is 神鹿, 金鹿, 白鹿, 灰兔: Space
  // therefore carries 灰兔 from cell 3, while the next D goes from index 1 to 2, which is 白鹿.
  page.按键列表[3]->get<Button>()->click();
  EXPECT_EQ(page.坐骑名称->text(), translate("神兽_灰兔"));
  EXPECT_EQ(page.记录当前选中按键.get(), page.按键列表[3].get());
  EXPECT_EQ(page.移动y轴序号, 1);
  tap("Space");
  EXPECT_EQ(skills->当前召唤符, beast("灰兔").坐骑对应技能);

  tap("D");
  EXPECT_EQ(page.移动y轴序号, 2);
  EXPECT_EQ(page.坐骑名称->text(), translate("神兽_白鹿"));
}

// The note on riding follows the charm's sentence as each language sets a bracket: in English after a blank.
TEST_F(BeastPagesTest, TheRidingNoteIsSetApartFromTheSentenceBeforeIt) {
  unlock({"灰兔"});
  for (const auto& [language, bracket] : {std::pair{Language::chinese, "（"}, {Language::english, " ("}}) {
    set_language(language);
    auto& page = open<选择神兽页面>(UI界面::选择神兽页面显示);
    page.按键列表[0]->get<Button>()->click();
    EXPECT_THAT(page.坐骑技能描述->text(), HasSubstr(bracket + translate("提示_切换角色控制")));
    // Closed before the next round, so that the page is opened anew under the other language.
    UI界面::选择神兽页面隐藏();
    run(0.3f);
  }
}

TEST_F(BeastPagesTest, AnEmptySelectPageSaysHowToGetABeastAndTheKeysSelectNothing) {
  auto& page = open<选择神兽页面>(UI界面::选择神兽页面显示);
  tap("S");
  EXPECT_THAT(page.按键列表, IsEmpty());
  EXPECT_EQ(page.移动y轴序号, Page::kNothingSelected);
  EXPECT_FALSE(page.详情->active());
  const Handle<Object> note = page.object().child("面板/内容/空");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->get<Tint>()->color.a, 1);
  EXPECT_EQ(note->get<Text>()->text(), translate("选择神兽_空"));
  // Beside it the details say nothing: there is no beast to pick.
  EXPECT_EQ(page.object().child("面板/内容/未选中")->get<Tint>()->color.a, 0);
}

// The beast compendium

TEST_F(BeastPagesTest, TheCompendiumListsEveryBeastAndHidesTheLockedOnes) {
  // 金鹿 has a count of 3 but is not unlocked, so it is hidden like the others: the unlocked bag
  // decides, not the count.
  own({{"白鹿", 0}, {"金鹿", 3}, {"神鹿", 0}});
  auto& page = open<神兽图鉴页面>(UI界面::神兽图鉴页面显示);
  const auto names = [&] {
    std::vector<std::string> texts;
    for (const Object* cell : page.按键列表) texts.push_back(cell->get<神兽图鉴按键>()->坐骑名称->text());
    return texts;
  };
  EXPECT_THAT(names(), ElementsAre("???", "???", "???"));
  EXPECT_EQ(page.已解锁数量显示->text(), "0/3");
  tap("Escape");
  run(0.2f);

  unlock({"白鹿"});  // all of them sold since
  open<神兽图鉴页面>(UI界面::神兽图鉴页面显示);
  EXPECT_THAT(names(), ElementsAre(translate("神兽_白鹿"), "???", "???"));
  EXPECT_EQ(page.已解锁数量显示->text(), "1/3");

  tap("S");
  EXPECT_TRUE(page.详情->active());
  EXPECT_EQ(page.神兽立绘->color, kWhite);
  EXPECT_EQ(page.神兽数量->text(), "X0");
  EXPECT_NE(page.神兽名称->text(), "???");
  EXPECT_EQ(page.神兽描述->text(), 坐骑属性数据::获取坐骑属性(&beast("白鹿"))->描述_加银子提示)
      << "with what it would earn on display";

  tap("S");  // 金鹿: owned in the bag, but never obtained
  // A locked beast keeps its own picture, tinted black, so only its outline shows.
  EXPECT_EQ(page.神兽立绘->color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(page.神兽立绘->picture, beast("金鹿").坐骑图片);
  EXPECT_EQ(page.神兽名称->text(), "???");
  EXPECT_EQ(page.神兽描述->text(), translate("提示未解锁神兽"));
  // Joined so that one comparison shows both texts to be empty.
  EXPECT_EQ(page.神兽品质->text() + page.神兽数量->text(), "");
  tap("Space");
  EXPECT_TRUE(UI界面::查找显示中页面("神兽图鉴页面"));
}

TEST_F(BeastPagesTest, TheCompendiumKeepsItsFirstEightStillAndJumpsToTheLastFromTheTop) {
  for (int i = 0; i < 12; ++i) {
    const std::string name = fmt::format("灰兔{}", i);
    add_assets(fmt::format("坐骑: {{{0}: {{坐骑名称: {0}, 坐骑品质: 普通}}}}", name));
    背包::坐骑背包().add(&beast(name));
  }
  auto& page = open<神兽图鉴页面>(UI界面::神兽图鉴页面显示);
  // The first key selects index 0 and the seven after it go one cell further each, whether S or D,
  // ending at 7.
  for (const char* key : {"W", "S", "D", "S", "D", "S", "D", "S"}) {  // up from nothing starts at the top too
    tap(key);
    EXPECT_EQ(page.拖动栏->anchored_position().y, 0) << page.移动y轴序号;
  }
  EXPECT_EQ(page.移动y轴序号, 7);
  tap("A");
  EXPECT_EQ(page.移动y轴序号, 6);
  // Six presses lead from 6 to 0, and the seventh wraps to the last of the twelve, index 11.
  tap("W", 7);
  EXPECT_EQ(page.移动y轴序号, 11);
  const Rect view = Widget::of(*page.拖动栏->object().parent()).world_rect();
  EXPECT_TRUE(view.contains(Widget::of(*page.按键列表[11]).world_rect().center()));
}

// The beast fusion page

TEST_F(BeastPagesTest, FivesFuseIntoTheNextBeastWhichIsNamedOnlyOnceItIsUnlocked) {
  // Five beasts make one of the next. Of 12 白鹿 two batches take 10, and a third would need 15, so
  // the third Q is refused. That leaves 2 白鹿 and brings 金鹿 from 1 to 3.
  own({{"白鹿", 12}, {"金鹿", 1}, {"神鹿", 0}});
  unlock({"白鹿", "金鹿"});
  auto& page = open<神兽合成页面>(UI界面::神兽合成页面显示);
  ASSERT_THAT(listed<选择神兽合成按键>(page), ElementsAre("白鹿", "金鹿"));
  const auto count_of = [&](int cell) { return page.按键列表[cell]->get<选择神兽合成按键>()->神兽数量->text(); };

  tap("Q");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_选择放入神兽"));
  tap("S");  // 白鹿
  tap("Q", 2);
  EXPECT_EQ(page.当前神兽数量->text(), "X10");
  EXPECT_EQ(page.最终神兽数量->text(), "X2");
  EXPECT_EQ(page.最终神兽名称->text(), translate("神兽_金鹿"));
  EXPECT_EQ(page.最终合成品质文本->text(), translate("稀有"));
  EXPECT_EQ(page.当前合成品质框->color, (Color{132.0f / 255, 132.0f / 255, 132.0f / 255, 1}));
  UI界面::记录提示文本.clear();
  tap("Q");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_数量不足"));
  EXPECT_EQ(page.记录合成神兽数量, 2);

  tap("D");  // 金鹿 is selected, but 白鹿's two batches are still what fuses
  tap("E");
  agree();
  run(0.3f);
  EXPECT_EQ(beast("白鹿").坐骑数量, 2);
  EXPECT_EQ(beast("金鹿").坐骑数量, 3);
  // The test calls no save of its own: fusing has to write the new counts to the slot.
  EXPECT_EQ(*saved<Dictionary<int>>("坐骑数据").find("金鹿"), 3);
  EXPECT_EQ(count_of(0), "2");
  EXPECT_EQ(count_of(1), "3");
  EXPECT_EQ(page.最终神兽名称->text(), "???");
  EXPECT_EQ(page.记录选中合成坐骑, nullptr);
}

TEST_F(BeastPagesTest, FusingIntoALockedBeastUnlocksItAndOnlyThenNamesIt) {
  own({{"金鹿", 10}, {"神鹿", 0}});
  unlock({"金鹿"});
  UI界面::神兽合成页面显示();
  run(0.3f);
  auto& page = *UI界面::查找显示中页面("神兽合成页面")->get<神兽合成页面>();
  tap("S");
  tap("Q", 2);
  EXPECT_EQ(page.最终神兽名称->text(), "???");
  EXPECT_EQ(page.最终合成图片->color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(page.最终合成品质文本->text(), translate("神"));
  // Calls the button's handler directly, where the other fusion tests press E.
  page.点击合成按键();
  agree();
  run(0.3f);
  EXPECT_EQ(beast("神鹿").坐骑数量, 2);
  EXPECT_TRUE(背包::坐骑背包_已解锁().contains(&beast("神鹿")));
  EXPECT_EQ(beast("金鹿").坐骑数量, 0);
  EXPECT_EQ(page.按键列表.size(), 1u);  // spent, but listed until the page opens again
}

TEST_F(BeastPagesTest, ABeastWhoseTargetHasNoBodyIsNotOfferedAndTheRestStillFuse) {
  // 泥鳅 and 灰兔 own enough for two batches, so only their targets can keep them out: one names a
  // body without a beast component, the other names nothing.
  own({{"泥鳅", 10}, {"灰兔", 10}, {"白鹿", 5}, {"金鹿", 0}});
  auto& page = open<神兽合成页面>(UI界面::神兽合成页面显示);
  ASSERT_THAT(listed<选择神兽合成按键>(page), ElementsAre("白鹿"));
  // A single cell: each move selects it again, and so puts in another batch.
  tap("S");
  tap("D");
  EXPECT_EQ(page.记录合成神兽数量, 1);
  // Space does not fuse here, even with a batch put in; E does.
  tap("Space");
  EXPECT_EQ(beast("白鹿").坐骑数量, 5);
  tap("E");
  agree();
  EXPECT_EQ(beast("金鹿").坐骑数量, 1);
  EXPECT_EQ(beast("泥鳅").坐骑数量, 10);
}

TEST_F(BeastPagesTest, NothingPendingFusesNothingAndAnotherSourceStartsItsOwnBatches) {
  own({{"白鹿", 10}, {"金鹿", 5}});
  auto& page = open<神兽合成页面>(UI界面::神兽合成页面显示);
  tap("E");
  // A fusion trades five beasts for one, so even a single batch would lower the sum from 15 to 11.
  EXPECT_EQ(beast("白鹿").坐骑数量 + beast("金鹿").坐骑数量, 15);
  tap("S");
  tap("Q");
  tap("D");
  // Moving on resets the count being put in, but the page goes on showing 白鹿 until Q puts in a
  // batch of 金鹿, which starts at one batch of five.
  EXPECT_EQ(page.合成神兽数量, 0);
  EXPECT_EQ(page.当前神兽名称->text(), translate("神兽_白鹿"));
  tap("Q");
  EXPECT_EQ(page.记录选中合成坐骑, &beast("金鹿"));
  EXPECT_EQ(page.当前神兽数量->text(), "X5");
}

// Saving

TEST_F(BeastPagesTest, OwnedBeastsAndTheCarriedCharmComeBackWithTheSlot) {
  own({{"白鹿", 3}, {"金鹿", 0}, {"神鹿", 1}});
  for (坐骑* mount : 背包::坐骑背包()) {
    背包::坐骑背包_全部().add(mount->坐骑对应技能);
    背包::坐骑背包_已解锁().add(mount);
  }
  // Counts, unlocked beasts and the carried charm are saved by separate calls, so the charm has to
  // be set before its own save.
  存储控制器::保存坐骑数据();
  存储控制器::保存坐骑已解锁数据();
  skills->当前召唤符 = beast("神鹿").坐骑对应技能;
  存储控制器::保存角色召唤符();

  // Loading the other slot first empties the counts and the unlocked bag in memory. Without it the
  // checks below could pass on values that were never read back from slot 0.
  load_slot(1);
  EXPECT_EQ(beast("白鹿").坐骑数量, 0);
  EXPECT_THAT(背包::坐骑背包_已解锁().物品列表, IsEmpty());
  load_slot(0);
  new_hero();
  EXPECT_EQ(beast("白鹿").坐骑数量, 3);
  EXPECT_EQ(beast("神鹿").坐骑数量, 1);
  // 金鹿 comes back unlocked although its count was 0.
  EXPECT_THAT(背包::坐骑背包_已解锁().物品列表, ElementsAre(&beast("白鹿"), &beast("金鹿"), &beast("神鹿")));
  EXPECT_EQ(hero->角色技能->当前召唤符, beast("神鹿").坐骑对应技能);
}

}  // namespace
}  // namespace ink
