/*
 * Opens the character page over a bare floor with a single hero, and checks its tabs through the
 * texts, frames and cells that they show. Stats, items and blessings are put in place while the
 * page is closed, and Tab then opens it on them; Q and E step between tabs, and W, A, S and D move
 * within one. Opening it stops game time and Escape starts it again, so a test that looks at a
 * changed state closes the page and opens it anew.
 */
#include "engine/content/terms.h"
#include "engine/input/devices.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hero/hero_stats.h"
#include "game/pages/character/bag_tab.h"
#include "game/pages/character/detail_tab.h"
#include "game/pages/page_common.h"
#include "game/pages/page_router.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::HasSubstr;

class CharacterPageTest : public GameTest {
 protected:
  CharacterPageTest() {
    // The floor is 2 high and centred on -1, so its top lies at 0, where the hero stands after the
    // ten frames.
    make("{at: [0, -1], layer: 地面, tag: 地面, BoxCollider: {size: [100, 2]}}");
    spawn(Template::named("女主"));
    run_frames(10);
  }

  /// Opens the bag tab on that many items, each counting its place in the bag.
  背包页面& open_bag(int count) {
    for (int i = 0; i < count; ++i) {
      // The count doubles as the item's number, so the text on a cell tells which item it holds,
      // wherever sorting has put it. No more than 70 may be asked for.
      items[i].物品数量 = i;
      背包::物品背包_当前().add(&items[i]);
    }
    tap("Tab");
    // Q from the first tab wraps round to the bag, which is the last.
    tap("Q");
    return *shown("背包页面").get<背包页面>();
  }

  static const std::string& tab() { return UI界面点击控制::记录打开子页面; }
  static std::string count_in(const Object* cell) { return cell->get<背包页面按键>()->数量->text(); }

  // Handed to the bag by address, so they are members and outlive the open page.
  std::array<物品, 70> items;
};

TEST_F(CharacterPageTest, ItStopsTimeAndShowsBaseAndPresentStats) {
  角色_基础属性& hero = *find_hero();
  hero.属性_基础暴击率 = 5;
  hero.属性_当前暴击率 = 12;
  hero.属性_基础生命回复 = 1;
  hero.属性_当前生命回复 = 1.5f;
  tap("Tab");
  EXPECT_EQ(time_scale(), 0);
  // The base value comes first, in grey brackets, then the present one. Whole numbers show no
  // decimals, while 1.5 keeps its own.
  EXPECT_EQ(text_of("暴击率/数值"), "<color=#808080>(5%)</color>12%");
  EXPECT_EQ(text_of("生命回复/数值"), "<color=#808080>(1)</color>1.5");
  EXPECT_EQ(text_of("人物栏/名字"), translate("人物_女主"));
  // The key to those values sits under them, inside the panel's content and off its border.
  const Rect column = Widget::of(shown("人物栏")).world_rect(), key = Widget::of(shown("人物栏/图例")).world_rect();
  EXPECT_TRUE(column.contains(key.min) && column.contains(key.max));
  EXPECT_FALSE(key.overlaps(Widget::of(shown("人物栏/属性")).world_rect()));

  tap("Escape");
  EXPECT_EQ(UI界面通用::打开UI页面, "");
  EXPECT_EQ(time_scale(), 1);
  EXPECT_THAT(complaints().warnings, testing::IsEmpty());
}

// Every hero's description, in either language, reads whole at its own size above the stat rows, with a gap between.
TEST_F(CharacterPageTest, EachHerosDescriptionFitsAboveTheStats) {
  for (const char* name : {"女主", "战族少女", "机械师", "剑十三"}) {
    find_hero()->object().destroy();
    run_frames(1);
    spawn(Template::named(name));
    run_frames(10);
    for (const Language language : {Language::chinese, Language::english}) {
      set_language(language);
      tap("Tab");
      Text& description = *shown("人物栏/描述").get<Text>();
      const SetText& set = description.lines();
      const Rect box = description.widget().world_rect();
      // Set from the top; the last line needs only the height of its letters.
      const float bottom =
          box.max.y - description.padding.high.y - (set.extent.y - (description.line_spacing - 1) * set.size);
      const float stats = Widget::of(shown("人物栏/属性")).world_rect().max.y;
      // A text may be set smaller to fit its box, so equal sizes prove that this one was not.
      EXPECT_EQ(set.size, description.size) << name << " " << language_name(language) << ": shrunk";
      EXPECT_LE(set.extent.x, box.size().x + 0.5f) << name;
      // The bottom leaves out the spacing after the last line: at size 30 and spacing 1.5, that is
      // 0.5 * 30 = 15.
      EXPECT_GE(bottom - stats, 32) << name << " " << language_name(language) << ": \"" << description.text() << "\"";
      // Chinese breaks between clauses, never inside a word or a name such as 墨灵宗.
      const std::vector<Letter> letters = parse_markup(description.text());
      // English gets an empty list and skips the check. Letters are counted after the markup is
      // parsed, so tags do not shift the index, and end is one past a line's last letter.
      for (const SetText::Line& line : language == Language::chinese ? set.lines : std::vector<SetText::Line>{}) {
        EXPECT_NE(std::u32string_view(U"，。：；").find(letters[line.end - 1].code), std::u32string_view::npos)
            << name << ": a line ends inside a clause";
      }
      tap("Escape");
    }
  }
}

TEST_F(CharacterPageTest, TheKeysGoOnFromAClickedTabAndNeverToAMissingOne) {
  tap("Tab");
  click("背包按键");
  // E goes on from the clicked bag and wraps to the first tab; counting from the tab that the page
  // opened on would lead elsewhere.
  tap("E");
  EXPECT_EQ(tab(), "人物详情页面");
  for (int i = 0; i < 4; ++i) {
    tap("Q");
    EXPECT_TRUE(UI界面通用::查找显示中页面(tab())) << tab();
  }

  click("背包按键");
  tap("Escape");
  tap("Tab");
  // Reopening starts at the first tab, and the bag that was up at closing must not show along with
  // it.
  EXPECT_EQ(tab(), "人物详情页面");
  EXPECT_FALSE(UI界面通用::查找显示中页面("背包页面"));
}

TEST_F(CharacterPageTest, TheMovesShowWhileHeldButNotOverTheBeast) {
  tap("Tab");
  press_control("H");
  run(0.2f);
  EXPECT_THAT(text_of("人物相关操作页面/说明"), HasSubstr(translate("人物_女主_相关操作")));
  release_control("H");
  run_frames(1);
  EXPECT_FALSE(find_object("人物相关操作页面"));

  tap("S");
  EXPECT_EQ(text_of("神兽栏/名字"), "???");
  EXPECT_EQ(text_of("神兽攻击力/数值"), "0");
  // The key stays down while W goes back to the hero, so a hold begun over the beast must not
  // bring up her moves.
  press_control("H");
  run(0.2f);
  tap("W");
  EXPECT_TRUE(find_object("人物栏"));
  EXPECT_FALSE(find_object("人物相关操作页面"));
}

TEST_F(CharacterPageTest, TheFirstTabFramesWhichOfTheHeroAndTheBeastIsUp) {
  tap("Tab");
  const Handle<Widget> frame = shown("人物详情页面").get<人物详情页面>()->选中框;
  ASSERT_TRUE(frame);
  // S wraps between the two buttons, so the third round is back on the hero. The first one checks
  // the frame as the page opens, before any key.
  for (const char* button : {"人物按键", "神兽按键", "人物按键"}) {
    run_frames(1);
    EXPECT_TRUE(frame->object().active()) << button;
    const Vec2 framed = frame->world_rect().center(), middle = Widget::of(shown(button)).world_rect().center();
    EXPECT_NEAR(framed.x, middle.x, 1) << button;
    EXPECT_NEAR(framed.y, middle.y, 1) << button;
    tap("S");
  }
}

TEST_F(CharacterPageTest, AHeroWithoutAWeaponIsStillShown) {
  find_hero()->当前武器 = nullptr;
  tap("Tab");
  EXPECT_EQ(text_of("人物栏/名字"), translate("人物_女主"));
  // The missing weapon is reported once, and the rest of the page still fills in.
  EXPECT_EQ(complaints().warning_count, 1);
}

TEST_F(CharacterPageTest, TheBagPutsPlainEggsFirstAndDescribesTheSelectedItem) {
  // Item 2 is a plain egg, item 1 an egg of a set beast, and 0 and 3 are no eggs. Plain eggs come
  // first, then the other eggs, then the rest in their old order: 2, 1, 0, 3.
  items[1].是否为蛋 = items[1].是否指定神兽蛋 = items[2].是否为蛋 = true;
  items[2].物品名称 = "初级神兽蛋";
  const 背包页面& bag = open_bag(4);
  std::string order;
  for (const Object* cell : bag.按键列表) order += count_in(cell);
  EXPECT_EQ(order, "2103");
  EXPECT_FALSE(bag.描述->active());

  tap("D");
  EXPECT_EQ(text_of("物品名称"), translate("物品_初级神兽蛋"));
  EXPECT_EQ(bag.物品描述->term, "物品_初级神兽蛋描述");
}

TEST_F(CharacterPageTest, EmptyPanelsSayWhatWillFillThemUntilSomethingDoes) {
  // A note remains in the page and is hidden by its alpha, so it can be looked up in both states.
  const auto note_shows = [this](std::string_view note) { return shown(note).get<Tint>()->color.a == 1; };
  tap("Tab");
  click("羁绊祝福按键");
  EXPECT_EQ(text_of("祝福栏/空"), translate("祝福详情_没有祝福"));
  EXPECT_TRUE(note_shows("祝福栏/空") && note_shows("羁绊栏/空"));
  tap("Escape");
  // A single blessing fills its own panel but makes no bond, so the other note has to stay.
  背包::祝福背包_当前携带().add(&asset<祝福>("祝福_剑气"));
  tap("Tab");
  click("羁绊祝福按键");
  EXPECT_FALSE(note_shows("祝福栏/空"));
  EXPECT_TRUE(note_shows("羁绊栏/空"));
  tap("Escape");

  // The bag's lower half says what it is for until an item is selected.
  open_bag(2);
  EXPECT_TRUE(note_shows("描述空"));
  tap("D");
  EXPECT_FALSE(note_shows("描述空"));
}

TEST_F(CharacterPageTest, TheBagKeepsTheSelectedCellInView) {
  const 背包页面& bag = open_bag(70);
  const Rect view = Widget::of(shown("物品栏")).world_rect();
  // The rows hold 13 cells, so W from 69 leads to 56 and then 43. The first S selects cell 0, A
  // wraps from there to the last cell, and S from the last wraps to 0.
  const std::pair<const char*, const char*> steps[] = {{"S", "0"},  {"A", "69"}, {"W", "56"}, {"W", "43"},
                                                       {"S", "56"}, {"S", "69"}, {"S", "0"}};
  for (const auto& [key, cell] : steps) {
    tap(key);
    ASSERT_EQ(count_in(bag.记录当前选中按键), cell);
    const Rect place = Widget::of(*bag.记录当前选中按键).world_rect();
    EXPECT_TRUE(view.contains(place.min) && view.contains(place.max)) << cell;
  }
}

}  // namespace
}  // namespace ink
