#include "engine/content/asset.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/assets/weapon.h"
#include "game/pages/page_manager.h"
#include "game/pages/sect/reputation_pages.h"
#include "game/run/mount_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/run/sect_titles.h"
#include "game/save/save_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::EndsWith;

class SectPagesTest : public GameTest {
 protected:
  void open_realms(int unlocked) {
    局内状态::当前解锁难度 = unlocked;
    UI界面::难度选择页面显示();
    run(0.2f);
  }
};

TEST_F(SectPagesTest, OnlyAnUnlockedRealmOtherThanThePresentOneIsSaved) {
  open_realms(2);
  tap("Space");
  tap("Space");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_当前难度相同"));
  tap("W");
  tap("Space");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_当前未解锁"));
  EXPECT_EQ(局内状态::当前难度, 1);

  UI界面::是否重新刷新房间 = false;
  click("玄境");
  click("确认");
  EXPECT_EQ(saved<int>("当前难度"), 2);
  EXPECT_EQ(局内状态::当前难度名称, "玄境");
  EXPECT_TRUE(UI界面::是否重新刷新房间);
  EXPECT_EQ(shown("当前难度").position(), Widget::of(shown("玄境")).world_rect().center());
}

TEST_F(SectPagesTest, TheCurrentTagSitsInsideItsRow) {
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    open_realms(1);
    // The tag lies inside the row, where the frame that covers the row cannot cross it.
    const Rect row = Widget::of(shown("凡境")).world_rect(), tag = Widget::of(shown("当前难度/标记")).world_rect();
    EXPECT_TRUE(row.contains(tag.min) && row.contains(tag.max));
    tap("Escape");
  }
}

// Both the toast that the page's own keys raise and one raised just before it opened, as what a chest held when she
// reaches the blessing beside it. Where the page has room for one toast only, the newer sends the older away.
TEST_F(SectPagesTest, AToastOnAPageStaysClearOfItsTitleAndWhatItsPlayerActsOn) {
  const auto toasts = [] {
    std::vector<Rect> shown;
    for (Object* child : UI界面::UI界面静态实例->object().children()) {
      if (child->name() == "UI提示" && child->active()) shown.push_back(Widget::of(*child->child("文本")).world_rect());
    }
    return shown;
  };
  make("{at: [0, -1], layer: 地面, tag: 地面, BoxCollider: {size: [100, 2]}}");
  spawn(Template::named("女主"));
  run(1);
  struct Case {
    const char* page;
    std::function<void()> open;
    /// What a player does there that draws a toast.
    const char* keys;
    /// Besides the title, what the toast must leave in sight.
    std::vector<const char*> kept;
    /// Its place has room for one toast only.
    bool one_toast = false;
  };
  const Case cases[] = {
      {"难度选择页面", [this] { open_realms(1); }, "S Space", {}},
      {"药剂师页面", [] { 资源状态::资源_银子 = 0, UI界面::药剂师页面显示(); }, "S Space", {"说明", "银子", "龟甲汤"}},
      {"兑换零件页面", [] { 资源状态::资源_灵性 = 0, UI界面::兑换零件页面显示(); }, "Space", {"购买", "件数底"}},
      {"祝福页面", [] { 资源状态::资源_灵性 = 0, UI界面::祝福页面显示(true, 3); }, "S Space", {"物品格子", "羁绊提示"}},
      {"武器详情页面",
       [this] {
         背包::武器背包_当前().add(背包::武器背包_全部().find("霜华剑"));
         tap("Tab");
         tap("G");
       },
       "S E D Space",
       {"备用武器/说明", "手中武器/名称"}},
      // What it announces raises the renown, whose toast comes with it.
      {"获得新骑宠页面", [] { 坐骑状态::获得新坐骑_指定(asset<坐骑>("鹿神"), 1, false); }, "", {"携带", "描述"}, true},
      // A renown toast raised as the titles open, as when a quest pays out at the tower.
      {"门派称号详情页面", [] { 门派状态::声望增加(1), UI界面::门派称号详情页面显示(); }, "", {"称号列表"}, true},
  };
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    for (const Case& each : cases) {
      UI界面::UI提示(translate("UI提示_获得") + translate("物品_兽皮"));
      each.open();
      run(0.2f);
      ASSERT_EQ(UI界面::打开UI页面, each.page);
      std::vector<Rect> kept{Widget::of(shown("标题")).world_rect()};
      for (const char* name : each.kept) kept.push_back(Widget::of(shown(name)).world_rect());
      // Its one toast lies below the panel, clear of its frame, over the band of the key hints but clear of their caps.
      if (each.one_toast) kept.push_back(Widget::of(shown("面板")).world_rect());
      for (Object* cap : each.one_toast ? shown("提示栏").children() : std::vector<Object*>{}) {
        if (cap->active()) kept.push_back(Widget::of(*cap).world_rect());
      }
      if (*each.keys) UI界面::记录提示文本.clear();
      for (const std::string& key : split(each.keys, ' ')) {
        if (!key.empty()) tap(key);
      }
      ASSERT_FALSE(UI界面::记录提示文本.empty()) << each.page;
      ASSERT_EQ(toasts().size(), each.one_toast ? 1u : 2u) << each.page;
      // Until they start to fade.
      for (float time = 0; time < 1.6f; time += 0.2f, run(0.2f)) {
        for (const Rect& toast : toasts()) {
          for (const Rect& each_kept : kept) EXPECT_FALSE(toast.overlaps(each_kept)) << each.page << " " << time;
        }
      }
      run(1);
      while (!UI界面::打开UI页面列表.empty()) tap("Escape");
    }
  }
}

TEST_F(SectPagesTest, ARealmUnlockedInAnotherSlotIsLockedAgain) {
  open_realms(3);
  tap("Escape");
  open_realms(1);
  click("仙境");
  tap("Space");
  EXPECT_EQ(局内状态::当前难度, 1);
}

TEST_F(SectPagesTest, EachRealmShowsItsBestTime) {
  set_language(Language::chinese);
  存储控制器::保存全局通关时间(1, 125.7f);
  存储控制器::保存全局通关时间(2, 3725);
  open_realms(1);
  for (const char* line : {"\n---最快通关 02:05---", "\n---最快通关 01:02:05---", "\n---尚未通关---"}) {
    tap("S");
    EXPECT_THAT(text_of("难度描述"), EndsWith(line));
  }
}

TEST_F(SectPagesTest, TwoTitlesAtOnceAnnounceTheHigherAndTheNoticeLeavesByItself) {
  门派状态::声望增加(门派状态::普通门派声望);
  EXPECT_EQ(text_of("门派称号达成页面/称号"), translate("门派称号_新兴强门"));
  EXPECT_FALSE(UI界面::是否打开UI界面);
  EXPECT_TRUE(run_until([] { return !UI界面::页面是否显示(页面::门派称号达成页面); }));
}

// Walking to a gate at once opens the room choice before the new title comes: the title waits, hidden, until the
// page has closed, since the two lay over one another.
TEST_F(SectPagesTest, ANewTitleWaitsForAPageOpenedBeforeItCame) {
  局内状态::关卡_当前 = 1;
  场景控制器::刷新当前地图列表(1, 0);
  门派状态::声望增加(门派状态::达到普通门派声望);
  run(0.5f);
  UI界面::选择房间显示();
  const auto banner_alpha = [] { return UI界面::页面物体(页面::门派称号达成页面)->get<Tint>()->color.a; };
  run(8);
  EXPECT_TRUE(UI界面::页面是否显示(页面::门派称号达成页面));
  EXPECT_EQ(banner_alpha(), 0);

  UI界面::选择房间隐藏();
  run(3.5f);
  EXPECT_EQ(banner_alpha(), 1);
  EXPECT_TRUE(run_until([] { return !UI界面::页面是否显示(页面::门派称号达成页面); }));
}

TEST_F(SectPagesTest, TheReputationPageLeadsToTheTitlesAndBack) {
  门派状态::声望增加(门派状态::普通门派声望 + 1);
  UI界面::声望详情显示页面显示();
  EXPECT_THAT(text_of("声望"), EndsWith(": " + std::to_string(门派状态::普通门派声望 + 1)));
  tap("E");
  tap("H");

  const Object& present = *UI界面::页面物体(页面::门派称号详情页面)->get<门派称号详情页面>()->记录当前选中按键;
  EXPECT_EQ(present.child("称号")->get<Text>()->text(), translate("门派称号_新兴强门"));
  EXPECT_EQ(present.child("声望")->get<Text>()->text(), std::to_string(门派状态::普通门派声望));
  tap("Escape");
  EXPECT_EQ(UI界面::打开UI页面, "声望详情显示页面");

  for (const SectTitle& title : 门派称号列表()) EXPECT_TRUE(has_term(fmt::format("门派称号_{}_描述", title.name)));
}

// Each title says what it opens: the hub's places, the heroes who join at it and the nests that it adds, at its size
// in two lines at most, inside its row and clear of the title and its renown. The first title opens nothing; it is
// where a sect begins.
TEST_F(SectPagesTest, EachTitleSaysWhatItOpensInsideItsRow) {
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    UI界面::门派称号详情页面显示();
    run(0.2f);
    const auto titles = 门派称号列表();
    const std::vector<Object*> rows = shown("称号列表").children();
    ASSERT_EQ(rows.size(), titles.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(titles[i].name);
      Text& opens = *rows[i]->child("开放")->get<Text>();
      std::vector<std::string> wanted;
      for (const TitleOpening& opening : 称号开放列表()) {
        if (opening.title == titles[i].name && (!opening.in_game || opening.in_game()))
          wanted.push_back(translate(opening.term));
      }
      for (const 角色定义* hero : all_assets<角色定义>()) {
        if (hero->解锁称号 == titles[i].name && hero->角色模板) wanted.push_back(translate("人物_" + hero->角色名字));
      }
      if (i > 0 && titles[i].hatch_slots > titles[i - 1].hatch_slots) wanted.push_back(to_text(titles[i].hatch_slots));
      for (const std::string& each : wanted) EXPECT_THAT(opens.text(), testing::HasSubstr(each));
      EXPECT_EQ(opens.text().empty(), wanted.empty()) << opens.text();
      if (wanted.empty()) continue;
      EXPECT_LE(opens.lines().lines.size(), 2u);
      EXPECT_EQ(opens.lines().size, opens.size) << opens.text();
      const Rect row = Widget::of(*rows[i]).world_rect(), said = Widget::of(*rows[i]->child("开放")).world_rect();
      EXPECT_TRUE(row.contains(said.min) && row.contains(said.max));
      for (const char* other : {"称号", "声望", "图标"})
        EXPECT_FALSE(said.overlaps(Widget::of(*rows[i]->child(other)).world_rect())) << other;
    }
    EXPECT_TRUE(rows[0]->child("开放")->get<Text>()->text().empty());
    tap("Escape");
  }
}

}  // namespace
}  // namespace ink
