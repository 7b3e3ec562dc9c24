/*
 * Plays the hub's conversations through the real dialogue page and checks what they show, offer
 * and charge. A test opens a speaker at a numbered stage, reads the lines or the choices, answers
 * by click or key, then compares the page with static game state such as silver, spirit, the
 * merchant's debt and the nests. That state outlives a single talk, so later steps in a test build
 * on what earlier ones spent, and their order matters.
 */
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "game/hub/guides.h"
#include "game/hub/talk_test.h"
#include "game/mounts/hatching.h"
#include "game/pages/dialogue/speakers.h"
#include "game/pages/shop/shop_stands.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"
#include "game/world/camera_follow.h"

namespace ink {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class DialogueTest : public TalkTest {
 protected:
  DialogueTest() {
    // The hero of an earlier room fills the bag that the stands draw from.
    enter_scene(场景::初始房间);
    run(1);
    enter_scene(场景::商店);
    run(1);
  }

  /// Makes the choices that need this page appear.
  void pretend_to_have(页面 wanted) {
    Object& stand_in = make("{active: false}", UI界面::UI界面静态实例->页面层);
    stand_in.set_name(name_of(wanted));
  }

  // Sets the current and the recorded credit count alike, which is a debt carried in from an
  // earlier room. Collecting starts with the second credit: owe(1, 80) leaves it off, owe(2, 79)
  // turns it on.
  static void owe(int credits, int spirit) {
    商人往来::赊账次数 = 商人往来::记录当前赊账次数 = credits;
    商人往来::赊账灵性金额 = spirit;
    商人往来::是否开启收账 = credits > 1;
  }

  static std::string toast() { return UI界面::记录提示文本; }
};

// A figure in one of their roles, like the guide in the tutorial, shows the figure's own portrait.
TEST_F(DialogueTest, EveryoneWhoStandsInTheWorldShowsTheirPortrait) {
  for (const char* speaker : {"黄老六", "新手引导_黄老六", "御兽阁_黄老六", "归途_黄老六", "商人", "黑市商人", "药剂师",
                              "医师", "驯兽师", "宝藏猎人", "机械工程师", "孵化管理员", "龟丞相", "守关人"}) {
    UI界面::对话页面显示(speaker, 0);
    EXPECT_TRUE(page().头像->picture) << speaker;
    UI界面::对话页面隐藏();
  }
  // A role's prefix must not matter: the tutorial's name has to resolve to the very picture of the
  // plain figure.
  UI界面::对话页面显示("新手引导_黄老六", 0);
  EXPECT_TRUE(page().头像->picture == Picture::find("folk/portraits/黄老六/黄老六"));
}

TEST_F(DialogueTest, EveryStageHasAScriptWhoseLinesAreAllTranslatedAndFit) {
  for (const auto& [speaker, stage] : 全部对话()) {
    EXPECT_TRUE(has_term(fmt::format("对话人物_{}", speaker))) << speaker;
    EXPECT_TRUE(查找对话文档(speaker, stage));
  }
  // One open page lends its text box, in which every script's lines are measured below.
  UI界面::对话页面显示("医师", 0);
  Text& text = *page().对话文本;
  for (const 对话文档* script : all_assets<对话文档>()) {
    const auto term = [&](size_t line) { return fmt::format("对话页面_{}_{}", script->name(), line); };
    const std::vector<std::string> lines = split(script->文本, '\n');
    // Lines count from 0, so the term numbered lines.size() is one past the last and would belong
    // to no line.
    EXPECT_FALSE(has_term(term(lines.size()))) << "never shown: " << term(lines.size());
    for (size_t line = 0; line < lines.size(); ++line) {
      EXPECT_EQ(translate(term(line), Language::chinese), lines[line]);
      text.set_text(translate(term(line), Language::english));
      EXPECT_LE(text.preferred_size().y, Widget::of(text.object()).height()) << term(line);
    }
  }
}

TEST_F(DialogueTest, AClickHurriesALineTheNextGoesOnAndTheEndWaitsForOneMore) {
  UI界面::对话页面显示("驯兽师", 0);
  // Unhurried typing shows about one character every two frames, so 21 frames give about 10. After
  // a click it is one a frame, hence 20 more in the next 20 frames.
  run_frames(21);
  const int typed = page().对话文本->visible_count;
  EXPECT_NEAR(typed, 10, 1);
  page().点击继续对话按键();
  run_frames(20);
  EXPECT_NEAR(page().对话文本->visible_count, typed + 20, 1);
  ASSERT_TRUE(run_until([] { return page().是否可以点击; }));
  EXPECT_EQ(text_of("台词"), translate("对话页面_驯兽师_0"));

  page().点击继续对话按键();
  run_frames(2);
  // This click comes two frames after the line began. Were it obeyed, the 19 frames after it would
  // show nearly 20 characters instead of 10.
  page().点击继续对话按键();
  run_frames(19);
  EXPECT_EQ(text_of("台词"), translate("对话页面_驯兽师_1"));
  EXPECT_NEAR(page().对话文本->visible_count, 10, 1) << "a click within the guard time must not hurry the line";

  run(5);
  EXPECT_TRUE(talking());
  click("台词");
  run_frames(3);
  EXPECT_FALSE(talking() || UI界面::是否打开UI界面);
}

TEST_F(DialogueTest, AnUntranslatedLineShowsAsWrittenAndAnUnknownStageJustCloses) {
  asset<对话文档>("驯兽师").文本 += "\n多出的一句";
  UI界面::对话页面显示("驯兽师", 0);
  EXPECT_EQ(page().对话列表.back(), "多出的一句");
  EXPECT_THAT(complaints().warnings, ElementsAre("翻译缺失: 对话页面_驯兽师_2"));

  UI界面::对话页面隐藏();
  UI界面::对话页面显示("医师", 7);
  run_frames(5);
  EXPECT_THAT(UI界面::打开UI页面列表, IsEmpty());
}

TEST_F(DialogueTest, ChoicesStackUpwardTheKeysFollowThemAndOneCanLeadToAnotherStage) {
  talk("测试对话按键", 0);
  EXPECT_LT(shown("结束对话").position().y, shown("测试再次对话").position().y);
  tap("Space");
  EXPECT_TRUE(talking()) << "the first confirm only selects the farewell";
  EXPECT_EQ(page().记录当前选中按键->name(), "结束对话");
  // The farewell is lowest, so each W moves the frame one choice up.
  tap("W");
  EXPECT_EQ(page().记录当前选中按键->name(), "测试对话选择");
  tap("W");
  EXPECT_EQ(page().记录当前选中按键->name(), "测试再次对话");

  tap("Space");
  EXPECT_THAT(choices(), IsEmpty());
  EXPECT_EQ(text_of("台词"), translate("对话页面_测试再次对话文档_0"));
  read_to_the_end();
  EXPECT_THAT(UI界面::打开UI页面列表, IsEmpty());
}

TEST_F(DialogueTest, ASingleAnswerIsTakenOnTheFirstConfirm) {
  存储控制器::是否已经完成过新手引导 = false;
  talk(kGuideSpeaker, 0);
  ASSERT_THAT(choices(), ElementsAre("弟子遵命"));
  tap("Space");
  run_frames(2);
  EXPECT_FALSE(talking());
}

TEST_F(DialogueTest, ASecondShowNeitherRestartsItNorLeavesTheHeroBlocked) {
  UI界面::对话页面显示("驯兽师", 0);
  run(0.5f);
  // While a talk is open a second show is ignored, so closing the first must be enough to clear
  // the open flag.
  UI界面::对话页面显示("宝藏猎人", 0);
  EXPECT_EQ(text_of("台词"), translate("对话页面_驯兽师_0"));
  read_to_the_end();
  EXPECT_FALSE(UI界面::是否打开UI界面);
}

// A talk that falls due as she pauses, such as the town's news of a hero who joined, opens over a page that stops
// time: there it must still be read and closed, for the back key cannot close it.
TEST_F(DialogueTest, ATalkOverAPageThatStopsTimeStillTypesAndCloses) {
  for (void (*stop_time)() : {&UI界面::暂停页面显示, &UI界面::人物页面显示}) {
    stop_time();
    run_frames(2);
    ASSERT_EQ(time_scale(), 0);
    const std::string below = UI界面::打开UI页面;
    UI界面::对话页面显示("驯兽师", 0);
    read_to_the_end();
    EXPECT_THAT(UI界面::打开UI页面列表, ElementsAre(below));
    UI界面::隐藏页面(below);
    // Time is set running by hand so that the next round's check for zero proves that its own page
    // stops it.
    set_time_scale(1);
    run_frames(2);
  }
}

TEST_F(DialogueTest, SpiritCostsMoreEachTimeUntilItRunsOut) {
  // The three exchanges take 100 + 200 + 300 and the black market's first takes 40, which leaves
  // 10 of 650. The 60 asked next is refused, so its price stays at 60 on the third visit.
  资源状态::资源_银子 = 650;
  for (const char* offer : {"兑换灵性 100", "兑换灵性 200", "兑换灵性 300"}) {
    talk("商人", 商人_刷新祝福);
    EXPECT_THAT(choices(), ElementsAre("结束对话", offer, "刷新祝福 50"));
    click("兑换灵性");
  }
  talk("商人", 商人_刷新祝福);
  EXPECT_THAT(choices(), ElementsAre("结束对话", "刷新祝福 50"));

  for (const char* offer : {"黑市兑换灵性 40", "黑市兑换灵性 60", "黑市兑换灵性 60"}) {
    talk("黑市商人", 0);
    EXPECT_THAT(choices(), Contains(offer));
    click("黑市兑换灵性");
    EXPECT_FALSE(talking());
  }
  EXPECT_EQ(toast(), translate("UI提示_银子不足"));
  EXPECT_EQ(资源状态::资源_银子, 10);
  EXPECT_EQ(资源状态::资源_灵性, 800);
}

TEST_F(DialogueTest, HealingAndRestockingChargeOnlyForWhatTheyGive) {
  const struct {
    float hp;
    int spirit;
    float hp_after;
    int spirit_after;
  } visits[] = {{100, 100, 100, 100}, {30, 99, 30, 99}, {30, 100, 100, 0}};
  // Healing costs 100 spirit: full health is not charged, 99 spirit is refused, and exactly 100 is
  // used up. The values are set after the talk opens, so the click must judge them afresh.
  for (const auto& visit : visits) {
    talk("医师", 0);
    find_hero()->属性_当前生命值 = visit.hp;
    资源状态::资源_灵性 = visit.spirit;
    click("恢复生命值");
    EXPECT_EQ(find_hero()->属性_当前生命值, visit.hp_after);
    EXPECT_EQ(资源状态::资源_灵性, visit.spirit_after);
    EXPECT_FALSE(talking());
  }

  const Handle<商店祝福> stand = find_all<商店祝福>().at(0);
  // 49 is refused and stays 49, 50 is spent to 0, which is what the remainder by 50 gives. The
  // handle empties only when the old stand is replaced.
  for (const int spirit : {49, 50}) {
    资源状态::资源_灵性 = spirit;
    talk("商人", 商人_刷新祝福);
    click("刷新祝福");
    EXPECT_EQ(资源状态::资源_灵性, spirit % 50);
    EXPECT_EQ(!stand, spirit == 50);
  }
}

TEST_F(DialogueTest, CreditIsExplainedNowThatItsTalentCanBeLearned) {
  talk("商人", 商人_0次赊账);
  EXPECT_THAT(choices(), ElementsAre("结束对话", "细说赊账"));
  click("细说赊账");
  EXPECT_EQ(text_of("台词"), translate("对话页面_商人_细说赊账_0"));
}

TEST_F(DialogueTest, ADebtIsRepaidWithExactlyEnoughAndNotDemandedInTheRoomItFellDue) {
  owe(1, 80);
  资源状态::资源_灵性 = 79;
  talk("商人", 1);
  click("把账都还了");
  EXPECT_EQ(UI界面::对话序号, 商人_还账时灵性不足);

  // Only the current count rises while the recorded one stays at 1, as when the second credit was
  // taken in this very room, so no demand opens.
  商人往来::赊账次数 = 2;
  talk("商人", 2);
  EXPECT_FALSE(talking());

  // The refused payment left the 79 spirit untouched, so this debt matches it exactly.
  owe(2, 79);
  talk("商人", 2);
  EXPECT_THAT(choices(), ElementsAre("我就不还", "把账都还了"));
  click("把账都还了");
  EXPECT_EQ(UI界面::对话序号, 商人_把账都还了);
  EXPECT_EQ(资源状态::资源_灵性 + 商人往来::赊账次数 + 商人往来::赊账灵性金额, 0);
  EXPECT_FALSE(商人往来::是否开启收账);
}

TEST_F(DialogueTest, AnUnpaidDebtEndsInAFightThatOnlyAWinWipesOut) {
  const Handle<Object> merchant = find_object("商店商人");
  for (const auto& [answer, outcome] : {std::pair{"把账都还了", 商人_挑战失败}, {"我就不还", 商人_挑战成功}}) {
    owe(2, 150);
    // An odd health shows the rounding: half of 75 is recorded as 37.
    find_hero()->属性_当前生命值 = 75;
    talk("商人", 2);
    click(answer);
    read_to_the_end();
    run(1.5f);
    EXPECT_TRUE(商人往来::是否商人战斗 && find_camera_follow()->是否切换到第二镜头位置);
    EXPECT_EQ(find_hero()->记录当前血量的一半, 37);
    EXPECT_FALSE(merchant->active());

    // No fight is fought; showing the outcome's stage is what ends it. A loss keeps the debt of
    // 150 and counts one failure, and the win in the second round clears both.
    talk("商人", outcome);
    run(2);
    EXPECT_FALSE(商人往来::是否商人战斗 || 商人往来::是否开启收账 || find_camera_follow()->是否切换到第二镜头位置);
    EXPECT_TRUE(merchant->active());
    EXPECT_EQ(商人往来::赊账灵性金额, outcome == 商人_挑战成功 ? 0 : 150);
    EXPECT_EQ(商人往来::挑战商人失败次数, outcome == 商人_挑战成功 ? 0 : 1);
  }
}

TEST_F(DialogueTest, DisplaySlotsFollowTheTitlesAndRiseInPrice) {
  存储控制器::是否解锁新兴强门称号 = true;
  资源状态::资源_银子 = 599;
  talk("龟丞相", 0);
  click("增加普通展区位置X3");
  EXPECT_EQ(孵蛋系统::增加普通展区位置, 3);
  EXPECT_EQ(saved<int>("资源_银子"), 399);

  talk("龟丞相", 0);
  // The first purchase took 200 and left 399, one short of the new price of 400, so the choices
  // stay open and nothing is bought.
  click("增加普通展区位置X3");
  EXPECT_THAT(choices(), ElementsAre("结束对话", "增加稀有展区位置X3 500", "增加普通展区位置X3 400",
                                     "增加展区收入上限 200", "放置神兽到展区", "收取展区收入"));
  click("增加展区收入上限");
  EXPECT_EQ(孵蛋系统::增加观赏收入, 100);
  EXPECT_EQ(资源状态::资源_银子, 199);
}

TEST_F(DialogueTest, NestsAreChargedForOnlyWhenTheyCanBeAdded) {
  pretend_to_have(页面::孵蛋页面);
  // With one place left, a single nest fits and two do not. Three would not fit either, yet the
  // silver is what gets reported, so the price is checked before the room.
  孵蛋系统::当前孵蛋位置数量 = 孵蛋系统::最大孵蛋位置数量 - 1;
  资源状态::资源_银子 = 899;
  talk("孵化管理员", 2);
  EXPECT_THAT(choices(), Not(Contains("增加1个孵化位 300")));

  talk("孵化管理员", 0);
  click("增加1个孵化位");
  EXPECT_EQ(toast(), "") << "there is no hatchery in the scene";
  Object& hatchery = make("{}");
  hatchery.set_name("神兽蛋孵化点");
  hatchery.add<神兽蛋孵化点>();
  click("增加3个孵化位");
  EXPECT_EQ(toast(), translate("UI提示_银子不足"));
  click("增加2个孵化位");
  EXPECT_EQ(toast(), translate("UI提示_已超过孵化点最大数量"));
  EXPECT_EQ(资源状态::资源_银子, 899);

  click("增加1个孵化位");
  EXPECT_EQ(saved<int>("资源_银子"), 599);
  EXPECT_FALSE(talking());
}

// Confirm held down through a talk, as a player hurrying its lines presses it, takes the farewell, never the price
// on top of the list; without one, the top choice is still the first one framed.
TEST_F(DialogueTest, HurryingThroughATalkLeavesItWithoutBuyingAnything) {
  pretend_to_have(页面::孵蛋页面);
  Object& hatchery = make("{}");
  hatchery.set_name("神兽蛋孵化点");
  hatchery.add<神兽蛋孵化点>();
  // Room for three nests and silver for at least one mean that only taking the farewell can keep
  // the purse full.
  孵蛋系统::当前孵蛋位置数量 = 孵蛋系统::最大孵蛋位置数量 - 3;
  资源状态::资源_银子 = 1000;
  talk("孵化管理员", 0);
  ASSERT_THAT(choices(), Contains("增加1个孵化位 300"));
  // The limit on taps keeps a talk that never closes from hanging the test.
  for (int taps = 0; talking() && taps < 10; ++taps) tap("Space");
  EXPECT_FALSE(talking());
  EXPECT_EQ(资源状态::资源_银子, 1000);
  EXPECT_EQ(孵蛋系统::当前孵蛋位置数量, 孵蛋系统::最大孵蛋位置数量 - 3);

  owe(2, 79);
  talk("商人", 2);
  ASSERT_THAT(choices(), Not(Contains("结束对话")));
  tap("Space");
  EXPECT_EQ(page().记录当前选中按键->name(), "把账都还了");
}

}  // namespace
}  // namespace ink
