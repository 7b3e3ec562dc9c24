// The hall of arts and its page: raising talents for silver along their tree, refusals, the reset, and the keys.
#include "game/pages/sect/talent_page.h"

#include "engine/content/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/hero/hero_stats.h"
#include "game/hero/talents.h"
#include "game/hub/talk_test.h"
#include "game/pages/page_router.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

using testing::ElementsAre;

// The town is entered and the sect's prestige raised before a test begins, so the hall is ready to
// teach. Talents are read and written through the assets themselves, the same objects that the
// bags point to.
class TalentPageTest : public TalkTest {
 protected:
  TalentPageTest() {
    enter_scene(场景::主城);
    run(1);
    门派状态::声望增加(门派状态::普通门派声望);
  }

  // Sets the silver to exactly the given sum, whatever was held before, then walks to the hall and
  // opens the page by its key. The returned reference is to the page object in the scene.
  天赋页面& open(int silver) {
    资源状态::资源_银子 = silver;
    go_to("功法阁");
    tap("R");
    EXPECT_TRUE(UI界面::页面是否显示(页面::天赋页面));
    return *find_object<天赋页面>("天赋页面");
  }

  // Hands out the asset itself and not a copy, so a test that writes a level here changes what the
  // page will show.
  static 天赋& talent(std::string_view name) { return asset<天赋>("天赋_" + std::string(name)); }
  static std::string toast() { return UI界面::记录提示文本; }
  // Empty for a locked talent, "0/10" for an open one without levels.
  std::string level_of(std::string_view name) { return text_of("面板/内容/树/" + std::string(name) + "/等级"); }
  // Names in the order in which the bag holds them, which the ElementsAre checks depend on.
  static std::vector<std::string> unlocked() {
    std::vector<std::string> names;
    for (const 天赋* t : 背包::天赋背包_已解锁()) names.push_back(t->天赋名称);
    return names;
  }
  static int hp() { return find_hero()->属性_最大生命值; }
};

TEST_F(TalentPageTest, EveryTalentGrowsFromTheBodysAndHasItsButton) {
  std::vector<const 天赋*> reached{存储控制器::默认解锁天赋};
  // Walks the tree breadth first while the list grows under the loop. An index stays good when
  // push_back moves the elements, where an iterator would not; the search before each push keeps a
  // talent with two openers from being listed twice and ends the walk.
  for (size_t i = 0; i < reached.size(); ++i) {
    for (const 天赋* next : reached[i]->天赋解锁列表) {
      if (std::ranges::find(reached, next) == reached.end()) reached.push_back(next);
    }
  }
  // Equal sizes, together with the search for each talent below, leave no room for a talent in the
  // tree that the bag lacks.
  EXPECT_EQ(reached.size(), 背包::天赋背包_全部().size());
  const 天赋页面& page = open(0);
  for (const 天赋* t : 背包::天赋背包_全部()) {
    EXPECT_TRUE(std::ranges::find(reached, t) != reached.end()) << t->天赋名称;
    // Counts columns that hold a button for this talent: 0 means that it has no button, 2 that it
    // stands in two columns.
    const int columns = static_cast<int>(std::ranges::count_if(
        std::array{&page.天赋按键列表_第一列, &page.天赋按键列表_第二列, &page.天赋按键列表_第三列,
                   &page.天赋按键列表_第四列, &page.天赋按键列表_第五列, &page.天赋按键列表_第六列},
        [&](const auto* column) {
          return std::ranges::any_of(*column,
                                     [&](const Handle<Object>& b) { return b->get<天赋按键>()->当前天赋 == t; });
        }));
    EXPECT_EQ(columns, 1) << t->天赋名称 << " stands in one column";
  }
}

TEST_F(TalentPageTest, TheHallTeachesOnlyAHumbleSect) {
  存储控制器::是否解锁天赋 = false;
  go_to("功法阁");
  tap("R");
  EXPECT_FALSE(UI界面::页面是否显示(页面::天赋页面));
  EXPECT_EQ(toast(), translate("UI提示_称号达到普通门派"));
  // Only this flag changes between the two tries, so it alone turns the refusal into an open page.
  存储控制器::是否解锁天赋 = true;
  open(0);
}

TEST_F(TalentPageTest, ALevelIsPaidSavedFeltAndOpensTheTalentsAboveIt) {
  // Read before anything is bought, so that the bonus can be checked as a difference, whatever her
  // health is in content.
  const int base_hp = hp();
  open(100);
  EXPECT_EQ(level_of("锻体"), "0/10");
  EXPECT_EQ(level_of("轻功"), "") << "locked";
  EXPECT_LT(shown("面板/内容/树/轻功/图标").get<Image>()->color.a, 1);

  tap("D");  // the first step selects the foot of the middle column
  EXPECT_EQ(text_of("面板/内容/详情/价格/数量"), "40/100");
  tap("Space");
  EXPECT_EQ(资源状态::资源_银子, 60);
  EXPECT_EQ(saved<int>("资源_银子"), 60);
  EXPECT_EQ(saved<Dictionary<int>>("天赋数据")["锻体"], 1);
  EXPECT_EQ(hp(), base_hp + 4);
  EXPECT_EQ(level_of("锻体"), "1/10");
  EXPECT_EQ(level_of("轻功"), "0/5");
  // The first level of 锻体 opens three talents at once, and they follow it in the bag.
  EXPECT_THAT(unlocked(), ElementsAre("锻体", "武技", "坚固护甲", "轻功"));
  EXPECT_EQ(text_of("面板/内容/详情/数值"), translate("数值") + ": 4%  >  8%");

  // The next costs 80, more than is left, and the count says so in red.
  EXPECT_EQ(text_of("面板/内容/详情/价格/数量"), "80/<color=red>60</color>");
  // With 60 held against a price of 80 the purchase is refused, and the level stays at 1.
  tap("Space");
  EXPECT_EQ(toast(), translate("UI提示_银子不足"));
  EXPECT_EQ(talent("锻体").天赋当前等级, 1);

  // 60 is just enough for the first level of the one above.
  tap("W");
  tap("Space");
  EXPECT_EQ(talent("轻功").天赋当前等级, 1);
  EXPECT_EQ(资源状态::资源_银子, 0);
  // Two rows up lies a talent whose opener has not been learned, as only 锻体 and 轻功 have levels.
  tap("W");
  tap("W");
  EXPECT_FALSE(shown("面板/内容/详情").descendant("升级")->active()) << "a locked talent offers no upgrade";
  tap("Space");
  EXPECT_EQ(toast(), translate("UI提示_当前未解锁"));
  EXPECT_EQ(talent("迅速补给").天赋当前等级, 0);
}

// A dimmed seal is a locked one, and says so by its lock; selected, it names the art whose learning opens it, in
// either language. One that can be raised gives no reason.
TEST_F(TalentPageTest, EveryDimmedTalentSaysWhyItIsLocked) {
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    const 天赋页面& page = open(0);
    for (const Handle<Object>& entry : page.天赋按键列表) {
      const 天赋按键& button = *entry->get<天赋按键>();
      const 天赋& shown_talent = *button.当前天赋;
      const std::string where = fmt::format("{} ({})", shown_talent.天赋名称, language_name(language));
      // Dimming is read from the icon's alpha, then compared with the button's flag and its lock,
      // so the three cannot drift apart.
      const bool dimmed = button.图片->color.a < 1;
      EXPECT_EQ(dimmed, !button.是否已解锁) << where;
      EXPECT_EQ(button.锁->active(), dimmed) << where;
      click(entry->name());
      const std::string why = text_of("面板/内容/详情/原因");
      if (!dimmed) {
        EXPECT_EQ(why, "") << where;
        continue;
      }
      // The tree is stored downwards, each talent listing what it opens, so the opener of the
      // shown one is found by searching those lists.
      const auto opens = [&](const 天赋* t) {
        return std::ranges::find(t->天赋解锁列表, &shown_talent) != t->天赋解锁列表.end();
      };
      const auto opener = std::ranges::find_if(背包::天赋背包_全部(), opens);
      // An ASSERT, because the next line dereferences the opener.
      ASSERT_NE(opener, 背包::天赋背包_全部().end()) << where;
      EXPECT_THAT(why, testing::HasSubstr(translate("天赋_" + (*opener)->天赋名称))) << where;
    }
    click("面板/内容/树/轻功");
    EXPECT_EQ(text_of("面板/内容/详情/原因"),
              language == Language::chinese ? "修习锻体后方可修习" : "Learn Tempered Body to open it");
    // The page is closed and given time to go before the next round opens it again in the other
    // language.
    UI界面::天赋页面隐藏();
    run(0.3f);
  }
}

// The raise and the reset under it stand clearly apart, as the buttons of the key page do, in either language.
TEST_F(TalentPageTest, TheRaiseAndTheResetStandApart) {
  constexpr float kLeastGap = 24;
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    open(1000);
    click("面板/内容/树/锻体");
    const Rect raise = Widget::of(shown("面板/内容/详情/升级")).world_rect();
    const Rect reset = Widget::of(shown("面板/内容/重置")).world_rect();
    // World y grows upwards, so the gap runs from the raise's lower edge to the reset's upper one.
    // It would be negative if the two overlapped or changed places.
    EXPECT_GE(raise.min.y - reset.max.y, kLeastGap);
    UI界面::天赋页面隐藏();
    run(0.3f);
  }
}

TEST_F(TalentPageTest, AMasteredTalentShowsNoPriceAndIsRefused) {
  // Put straight into the unlocked bag, which spares the test from buying its way up the tree.
  背包::天赋背包_已解锁().add(&talent("零元购"));
  // Exactly the price of the first level, so the one purchase must end at 0 silver.
  open(static_cast<int>(talent("零元购").天赋升级基础灵性));
  click("面板/内容/树/零元购");
  click("面板/内容/详情/升级");
  EXPECT_TRUE(find_hero()->角色天赋->是否天赋解锁赊账);
  EXPECT_EQ(level_of("零元购"), "1/1");
  EXPECT_FALSE(shown("面板/内容/详情").descendant("价格")->active());
  EXPECT_FALSE(shown("面板/内容/详情").descendant("升级")->active());
  EXPECT_EQ(text_of("面板/内容/详情/原因"), translate("UI提示_当前已满级"));
  EXPECT_EQ(text_of("面板/内容/详情/数值"), "") << "a switch has no value to show";
  // The key still reaches the page when the button is hidden, so the refusal has to come from the
  // purchase itself.
  tap("Space");
  EXPECT_EQ(toast(), translate("UI提示_当前已满级"));
  EXPECT_EQ(资源状态::资源_银子, 0);
}

TEST_F(TalentPageTest, TheWaitOfStillMendingShrinksWithEachLevel) {
  背包::天赋背包_已解锁().add(&talent("灵战再生"));
  talent("灵战再生").天赋当前等级 = 1;
  // A level set by hand skips the purchase, so the value that belongs to it is set here too; the
  // page shows it as the current 12s, before the next level's 6s.
  talent("灵战再生").天赋升级数值 = talent("灵战再生").等级数值(1);
  open(0);
  click("面板/内容/树/灵战再生");
  EXPECT_EQ(text_of("面板/内容/详情/数值"), translate("数值") + ": 12s  >  6s");
}

TEST_F(TalentPageTest, AResetTakesBackEveryLevelAndWhatItGaveAtOnce) {
  const int base_hp = hp();
  open(1000);
  tap("D");
  // Two levels of 锻体 cost 40 and 80; the one of 轻功 below costs 60.
  tap("Space", 2);
  tap("W");
  tap("Space");
  ASSERT_EQ(talent("锻体").天赋当前等级, 2);
  // Counts the active children of 天赋房: one for 锻体 and one for 轻功 after these purchases.
  const auto statues = [] { return std::ranges::count_if(find_object("天赋房")->children(), &Object::active); };
  ASSERT_EQ(statues(), 2) << "the statues of what has been learned stand";

  // The reset is asked for by the key that its button shows, as by a click.
  EXPECT_EQ(text_of("面板/内容/重置/键"), "Q");
  tap("Q");
  agree();
  EXPECT_THAT(unlocked(), ElementsAre("锻体"));
  for (const 天赋* t : 背包::天赋背包_全部()) {
    EXPECT_EQ(t->天赋当前等级, 0) << t->天赋名称;
    EXPECT_EQ(t->天赋升级数值, 0) << t->天赋名称;
  }
  EXPECT_EQ(hp(), base_hp) << "the levels' bonus is gone before the next load";
  EXPECT_EQ(statues(), 0) << "and so are the statues";
  const auto levels = saved<Dictionary<int>>("天赋数据");
  EXPECT_EQ(levels.size(), 1u);
  // A missing entry gives -1, so it cannot pass for a saved level of 0.
  EXPECT_EQ(levels.find("锻体") ? *levels.find("锻体") : -1, 0);
  // 1000 less the 180 spent leaves 820, before the reset and after it.
  EXPECT_EQ(资源状态::资源_银子, 1000 - 40 - 80 - 60) << "nothing is refunded";
  EXPECT_EQ(level_of("轻功"), "");
  EXPECT_FALSE(shown("面板/内容").descendant("详情")->active());
}

TEST_F(TalentPageTest, TheKeysStepOverSixColumnsClampedAcrossAndWrappedUpAndDown) {
  天赋页面& page = open(0);
  const auto selected = [&] { return page.记录选中天赋按键 ? page.记录选中天赋按键->当前天赋->天赋名称 : ""; };
  // Feeds a direction straight to the page's move handler, then waits 0.15 s so that the next step
  // falls outside the page's delay.
  const auto step = [&](int x, int y) {
    UI界面点击控制::UI输入移动x = x;
    UI界面点击控制::UI输入移动y = y;
    page.UI移动选择房间按键();
    run(0.15f);
  };
  step(1, 0);
  EXPECT_EQ(selected(), "锻体") << "the first step only selects";
  step(0, 1);
  step(0, 1);
  step(0, 1);
  step(0, 1);
  EXPECT_EQ(selected(), "灵战再生");
  step(0, 1);
  EXPECT_EQ(selected(), "锻体") << "up from the top wraps to the foot";
  // Down from the foot wraps to the top, the fifth row, which the shorter column to the right does
  // not have.
  step(0, -1);
  step(1, 0);
  EXPECT_EQ(selected(), "紫金葫") << "the fifth column has four, and the row is its last";
  step(1, 0);
  step(1, 0);
  EXPECT_EQ(selected(), "化茧成蝶") << "right of the sixth column is the sixth";

  // Two steps closer than the page's delay are one.
  UI界面点击控制::UI输入移动x = -1;
  UI界面点击控制::UI输入移动y = 0;
  page.UI移动选择房间按键();
  // From the sixth column, index 5, one step left gives 4; had both calls counted, it would be 3.
  page.UI移动选择房间按键();
  EXPECT_EQ(page.移动x轴序号, 4);
}

}  // namespace
}  // namespace ink
