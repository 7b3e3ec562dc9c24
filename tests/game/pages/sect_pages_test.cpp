#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/pages/page_manager.h"
#include "game/pages/sect/reputation_pages.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_titles.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::EndsWith;

class SectPagesTest : public GameTest {
 protected:
  void open_realms(int unlocked) {
    场景控制器::当前解锁难度 = unlocked;
    UI界面::难度选择页面显示();
    run(0.2f);
  }
};

TEST_F(SectPagesTest, OnlyAnUnlockedRealmOtherThanThePresentOneIsSaved) {
  open_realms(2);
  tap("Space");
  tap("S");
  tap("Space");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_当前难度相同"));
  tap("W");
  tap("Space");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_当前未解锁"));
  EXPECT_EQ(场景控制器::当前难度, 1);

  UI界面::是否重新刷新房间 = false;
  click("玄境");
  click("确认");
  EXPECT_EQ(saved<int>("当前难度"), 2);
  EXPECT_EQ(场景控制器::当前难度名称, "玄境");
  EXPECT_TRUE(UI界面::是否重新刷新房间);
  EXPECT_EQ(shown("当前难度").position(), Widget::of(shown("玄境")).world_rect().center());
}

TEST_F(SectPagesTest, TheToastsAndTheCurrentTagStayClearOfWhatTheyWouldHide) {
  const auto toast = [] {
    for (Object* child : UI界面::UI界面静态实例->object().children()) {
      if (child->name() == "UI提示" && child->active()) return Widget::of(*child->child("文本")).world_rect();
    }
    return Rect{};
  };
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    open_realms(1);
    const Rect title = Widget::of(shown("标题")).world_rect();
    // The tag lies inside the row, where the frame that covers the row cannot cross it.
    const Rect row = Widget::of(shown("凡境")).world_rect(), tag = Widget::of(shown("当前难度/标记")).world_rect();
    EXPECT_TRUE(row.contains(tag.min) && row.contains(tag.max));
    for (const int presses : {1, 2}) {
      tap("S", presses);
      tap("Space");
      for (int step = 0; step < 10; ++step, run(0.2f)) EXPECT_FALSE(toast().overlaps(title)) << step;
    }
    tap("Escape");
  }
}

TEST_F(SectPagesTest, ARealmUnlockedInAnotherSlotIsLockedAgain) {
  open_realms(3);
  tap("Escape");
  open_realms(1);
  click("仙境");
  tap("Space");
  EXPECT_EQ(场景控制器::当前难度, 1);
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
  场景控制器::声望增加(场景控制器::普通门派声望);
  EXPECT_EQ(text_of("门派称号达成页面/称号"), translate("门派称号_新兴强门"));
  EXPECT_FALSE(UI界面::是否打开UI界面);
  EXPECT_TRUE(run_until([] { return !UI界面::页面是否显示(页面::门派称号达成页面); }));
}

TEST_F(SectPagesTest, TheReputationPageLeadsToTheTitlesAndBack) {
  场景控制器::声望增加(场景控制器::普通门派声望 + 1);
  UI界面::声望详情显示页面显示();
  EXPECT_THAT(text_of("声望"), EndsWith("：151"));
  tap("E");
  tap("H");

  const Object& present = *UI界面::页面物体(页面::门派称号详情页面)->get<门派称号详情页面>()->记录当前选中按键;
  EXPECT_EQ(present.child("称号")->get<Text>()->text(), translate("门派称号_新兴强门"));
  EXPECT_EQ(present.child("声望")->get<Text>()->text(), "150");
  tap("Escape");
  EXPECT_EQ(UI界面::打开UI页面, "声望详情显示页面");

  for (const SectTitle& title : 门派称号列表()) EXPECT_TRUE(has_term(fmt::format("门派称号_{}_描述", title.name)));
}

}  // namespace
}  // namespace ink
