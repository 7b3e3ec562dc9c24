#include "engine/content/asset.h"
#include "engine/content/terms.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/hub/talk_test.h"
#include "game/pages/shop/sell_beasts_page.h"
#include "game/run/mount_state.h"
#include "game/run/resources.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game's own beasts: 青龙幼仔 is common and worth 5 renown, 小青龙 rare, 青龙 legendary, 饕餮 divine.
class SellBeastsTest : public TalkTest {
 protected:
  static 坐骑& beast(std::string_view name) { return asset<坐骑>(name); }
  static void own(std::initializer_list<std::pair<const char*, int>> counts) {
    for (const auto& [name, count] : counts) {
      beast(name).坐骑数量 = count;
      背包::坐骑背包_已解锁().add_once(&beast(name));
    }
  }
  售卖神兽页面& open() {
    UI界面::售卖神兽页面显示();
    run(0.3f);
    return *UI界面::页面物体(页面::售卖神兽页面)->get<售卖神兽页面>();
  }
  static std::vector<std::string> listed(const 售卖神兽页面& page) {
    std::vector<std::string> names;
    for (const Object* cell : page.按键列表) names.push_back(cell->get<售卖神兽按键>()->当前坐骑->坐骑名称);
    return names;
  }
  static void toggle(const 售卖神兽页面& page, int index) {
    page.按键列表.at(index)->get<售卖神兽按键>()->点击售卖神兽按键();
  }
  static std::string renown_text(int lost) {
    return translate("损失") + " " + std::to_string(lost) + " " + translate("声望");
  }
};

TEST_F(SellBeastsTest, EveryOwnedCopyIsACellTheBestFirstAndTheTotalsFollowTheSelection) {
  own({{"青龙幼仔", 3}, {"虎蛟", 0}, {"小青龙", 1}, {"饕餮", 1}, {"青龙", 1}});
  auto& page = open();
  EXPECT_THAT(listed(page), ElementsAre("饕餮", "青龙", "小青龙", "青龙幼仔", "青龙幼仔", "青龙幼仔"));
  EXPECT_EQ(page.银子文本->text(), "0");
  // With nothing picked there is no loss to speak of.
  EXPECT_EQ(page.损失声望文本->text(), "");

  // Renown is half of each copy's, cut toward zero: 5 costs 2, and two such copies 4, not 5.
  toggle(page, 3);
  toggle(page, 5);
  EXPECT_EQ(page.获得银子数量, 200);
  EXPECT_EQ(page.损失声望, 4);
  EXPECT_EQ(page.损失声望文本->text(), renown_text(4));
  toggle(page, 2);
  EXPECT_EQ(page.获得银子数量, 200 + beast("小青龙").坐骑售卖银子);

  // Putting back any copy of a beast takes one of its entries out, whichever button was pressed first.
  toggle(page, 3);
  toggle(page, 2);
  EXPECT_THAT(page.选中坐骑列表, ElementsAre(&beast("青龙幼仔")));
  EXPECT_EQ(page.银子文本->text(), "100");
  EXPECT_EQ(page.按键列表[5]->get<售卖神兽按键>()->选中框->picture,
            page.按键列表[5]->get<售卖神兽按键>()->选中框列表.at(1));
}

TEST_F(SellBeastsTest, ASalePaysTakesTheRenownAndIsSavedAtOnce) {
  own({{"青龙幼仔", 3}, {"小青龙", 1}});
  门派状态::声望 = 100;
  资源状态::资源_银子 = 7;
  auto& page = open();

  // Nothing selected: nothing sold.
  tap("J");
  EXPECT_EQ(UI界面::记录提示文本, translate("UI提示_提示没有选中神兽"));
  EXPECT_EQ(资源状态::资源_银子, 7);

  tap("S");
  tap("Space");  // 小青龙
  tap("D");
  tap("Space");
  tap("D");
  tap("Space");  // two of the three 青龙幼仔
  tap("J");
  agree();
  EXPECT_EQ(beast("青龙幼仔").坐骑数量, 1);
  EXPECT_EQ(beast("小青龙").坐骑数量, 0);
  EXPECT_EQ(坐骑状态::坐骑数量, 1);
  EXPECT_EQ(资源状态::资源_银子, 7 + 200 + beast("小青龙").坐骑售卖银子);
  EXPECT_EQ(门派状态::声望, 100 - 4 - beast("小青龙").坐骑声望 / 2);
  // The grid is laid out again with nothing selected; the sold-out beast has gone from it.
  EXPECT_THAT(listed(page), ElementsAre("青龙幼仔"));
  EXPECT_THAT(page.选中坐骑列表, IsEmpty());
  EXPECT_EQ(page.银子文本->text(), "0");
  EXPECT_EQ(page.损失声望文本->text(), "");

  const int silver = 资源状态::资源_银子, renown = 门派状态::声望;
  killed_and_back_after(0);
  EXPECT_EQ(资源状态::资源_银子, silver);
  EXPECT_EQ(门派状态::声望, renown);
  EXPECT_EQ(beast("青龙幼仔").坐骑数量, 1);
  EXPECT_EQ(beast("小青龙").坐骑数量, 0);
}

TEST_F(SellBeastsTest, RenownNeverFallsBelowNothing) {
  own({{"青龙", 1}});
  门派状态::声望 = 10;
  auto& page = open();
  toggle(page, 0);
  page.点击确认售卖();
  agree();
  EXPECT_EQ(门派状态::声望, 0);
  EXPECT_EQ(资源状态::资源_银子, beast("青龙").坐骑售卖银子);
}

// The sell key's hint, and the button that bears it, look as the confirm key's hint does with nothing to pick: dimmed,
// until a copy is selected.
TEST_F(SellBeastsTest, TheSellKeyLooksDisabledUntilACopyIsSelected) {
  const auto alpha = [](const 售卖神兽页面& page, std::string_view hint) {
    return page.object().descendant("提示栏")->descendant(hint)->get<Tint>()->color.a;
  };
  auto& empty = open();
  ASSERT_THAT(empty.按键列表, IsEmpty());
  EXPECT_LT(alpha(empty, "售卖神兽_选中"), 1);
  EXPECT_EQ(alpha(empty, "售卖神兽_售卖"), alpha(empty, "售卖神兽_选中"));
  EXPECT_FALSE(empty.售卖按键->interactable);
  UI界面::售卖神兽页面隐藏();
  run(0.3f);

  own({{"青龙幼仔", 2}});
  auto& page = open();
  const float dimmed = alpha(page, "售卖神兽_售卖");
  EXPECT_LT(dimmed, 1);
  toggle(page, 1);
  run_frames(1);
  EXPECT_EQ(alpha(page, "售卖神兽_售卖"), 1);
  EXPECT_TRUE(page.售卖按键->interactable);
  toggle(page, 1);
  run_frames(1);
  EXPECT_EQ(alpha(page, "售卖神兽_售卖"), dimmed);
  EXPECT_FALSE(page.售卖按键->interactable);
}

// He leans in from beside the counter: on the screen, and nowhere over the panel's frame.
TEST_F(SellBeastsTest, TheMarketeerStandsClearOfThePanel) {
  const auto& page = open();
  const Rect marketeer = Widget::of(*page.object().descendant("商人")).world_rect();
  const Rect panel = Widget::of(*page.object().descendant("面板")).world_rect();
  EXPECT_FALSE(marketeer.overlaps(panel));
  EXPECT_TRUE(kScreenRect.contains(marketeer));
}

// At the black market, as a player meets it: the last copy of the beast she carries can go, and its charm stays
// with her, since a beast once won is summoned whatever copies are left.
TEST_F(SellBeastsTest, TheLastCopyOfTheCarriedBeastIsSoldAtTheBlackMarketAndItsCharmStays) {
  enter_scene(场景::黑市);
  own({{"青龙幼仔", 1}});
  技能* charm = beast("青龙幼仔").坐骑对应技能;
  角色_技能& skills = *find_hero()->get<角色_技能>();
  skills.当前召唤符 = charm;
  存储控制器::保存角色召唤符();

  go_to("黑市刷新祝福");
  tap("R");
  read_to_the_end();
  click("偷偷售卖神兽");
  run(0.3f);
  ASSERT_EQ(UI界面::打开UI页面, "售卖神兽页面");
  auto& page = *UI界面::页面物体(页面::售卖神兽页面)->get<售卖神兽页面>();
  toggle(page, 0);
  page.点击确认售卖();
  agree();

  EXPECT_EQ(beast("青龙幼仔").坐骑数量, 0);
  EXPECT_THAT(page.按键列表, IsEmpty());
  EXPECT_EQ(skills.当前召唤符, charm);
  EXPECT_EQ(saved<std::string>("角色当前召唤符"), "召唤符-青龙幼仔");
  EXPECT_TRUE(背包::坐骑背包_已解锁().contains(&beast("青龙幼仔")));
}

}  // namespace
}  // namespace ink
