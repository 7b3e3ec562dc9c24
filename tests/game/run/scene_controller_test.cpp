/*
 * Drives the scene controller through its static calls and checks the run's shared state, the save
 * and the name of the current scene after each. The first tests cover bullet time, the run clock,
 * the blessings on offer and calls made with no hero present. The RunFlowTest ones follow a run
 * from the hub through its rooms and home again, with map lists and bags cut down to a few known
 * entries so that each outcome can be told exactly.
 */
#include "game/run/scene_controller.h"
#include "game/assets/assets.h"

#include "game/assets/bags.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/run/merchant_state.h"
#include "game/run/mount_state.h"
#include "game/run/resources.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using SceneControllerTest = GameTest;

TEST_F(SceneControllerTest, BulletTimeEndsByGameTimeAndIsReplacedOnlyByForce) {
  场景控制器::子弹时间(1, 0.5f);
  // Without force the second call changes nothing while the first still runs.
  场景控制器::子弹时间(1, 0.2f);
  EXPECT_EQ(time_scale(), 0.5f);

  场景控制器::子弹时间(0.05f, 0.1f, true);
  // The duration counts in slowed time: at a scale of 0.1, 0.4 s takes 0.04 off the 0.05 and
  // leaves the effect on, and 0.2 s more brings it to 0.06 and ends it.
  run(0.4f);
  EXPECT_EQ(time_scale(), 0.1f);
  run(0.2f);
  EXPECT_EQ(time_scale(), 1);

  // These come down to exactly 0.
  for (float duration : {kFrameLength / 2, 0.0f}) {
    场景控制器::子弹时间(duration, 0.5f);
    // One frame at half speed takes off exactly kFrameLength / 2, and a remainder of 0 must
    // already count as over.
    run_frames(1);
    EXPECT_EQ(time_scale(), 1);
  }
}

TEST_F(SceneControllerTest, TheRunClockStandsStillBehindAPageAndAfterABoss) {
  局内状态::是否正在战斗中 = 局内记录::是否计时游戏时间 = true;
  // The timer is nearly due, so the first second is counted almost at once and the next two within
  // the 2.5 s, which makes 3.
  局内记录::游戏时间计时器.start(kFrameLength);
  run(2.5f);
  EXPECT_EQ(局内记录::当前游戏时间, 3);

  UI界面通用::是否打开UI界面 = true;
  run(2);
  // The page is closed again but counting is switched off, so each of the two conditions is seen
  // to stop the clock alone.
  UI界面通用::是否打开UI界面 = 局内记录::是否计时游戏时间 = false;
  run(2);
  EXPECT_EQ(局内记录::当前游戏时间, 3);
}

TEST_F(SceneControllerTest, OffersDependOnTheHeroTheMountAndTheTutorial) {
  祝福 shared, own, beast, first;
  背包::祝背_通用().物品列表 = {&shared};
  背包::祝背_机械师().物品列表 = {&own, &shared};
  背包::祝背_神兽().物品列表 = {&beast};
  背包::祝福背包_引导().物品列表 = {&first};
  const auto offers = [](std::string_view hero, bool mounted) {
    场景控制器::刷新当前祝福背包(hero, mounted);
    return 背包::祝福背包_当前().物品列表;
  };
  // The bags are joined in order, general, hero's, then beasts', and a blessing found in two of
  // them is listed twice. An unknown hero adds nothing, and an unfinished tutorial replaces the
  // whole list.
  EXPECT_THAT(offers(英雄::机械师, true), ElementsAre(&shared, &own, &shared, &beast));
  EXPECT_THAT(offers("nobody", false), ElementsAre(&shared));
  存储控制器::是否完成新手引导 = false;
  EXPECT_THAT(offers(英雄::机械师, true), ElementsAre(&first));
}

TEST_F(SceneControllerTest, WithNoHeroCameraOrHubTheStepsThatNeedThemAreSkippedAndTheRestIsDone) {
  场景控制器::相机抖动(0.5f, 0.3f);
  资源状态::刷新灵性文本(5);
  EXPECT_EQ(资源状态::资源_灵性, 5);

  // Saved beforehand, so that a save made without a hero would show if it overwrote the 2.
  CrossPlatformSave::Save("属性_当前血瓶", 2, 存储控制器::存档所属位置);
  存储控制器::保存角色属性();
  存储控制器::保存角色祝福();
  存储控制器::保存角色技能();
  存储控制器::保存角色当前武器();
  存储控制器::保存角色技能附魔重置();
  EXPECT_EQ(saved<int>("属性_当前血瓶"), 2);

  门派状态::声望增加(30);
  EXPECT_EQ(saved<int>("声望"), 30);
  坐骑状态::坐骑列表_普通.clear();
  坐骑状态::生成随机坐骑(品质::普通, {0, 0}, false);
  EXPECT_EQ(坐骑状态::坐骑数量, 0);
}

class RunFlowTest : public GameTest {
 protected:
  RunFlowTest() {
    // Two maps to a list leave few enough outcomes to check the choice by name.
    局内状态::战斗地图1列表_前3层 = {"early a", "early b"};
    局内状态::战斗地图1列表 = {"late a", "late b"};
    背包::祝福背包_全部().物品列表 = {&blessing, &bond};
    blessing.物品基础数值 = 5;
  }

  static std::string choose(std::string kind) {
    场景控制器::战斗场景切换(std::move(kind));
    return UI界面通用::当前场景名称;
  }

  void play_some_of_a_run() {
    blessing.物品等级 = 3;
    // Level 3 at a base value of 5 gives 15; the reset must bring back level 0 and the base 5, not
    // 0.
    blessing.物品数值 = 15;
    背包::祝福背包_当前携带().add(&blessing);
    背包::羁绊背包_当前携带().add(&bond);
    背包::技包_当前携带().物品列表[1] = &skill;
    背包::附魔背包2().物品列表[2] = &enchantment;
    资源状态::资源_银子 = 70;
    资源状态::资源_灵性 = 资源状态::资源_血瓶碎片 = 资源状态::资源_零件 = 商人往来::赊账次数 = 4;
    局内状态::是否通关 = 商人往来::是否商人战斗 = 商人往来::是否开启收账 = true;
    CrossPlatformSave::Save("灵魂残响获得灵魂碎片", 9, 存储控制器::存档所属位置);
  }

  void expect_the_run_gone() {
    EXPECT_EQ(blessing.物品等级, 0);
    EXPECT_EQ(blessing.物品数值, 5);
    EXPECT_THAT(背包::祝福背包_当前携带().物品列表, IsEmpty());
    EXPECT_THAT(背包::羁绊背包_当前携带().物品列表, IsEmpty());
    EXPECT_THAT(背包::技包_当前携带().物品列表, ElementsAre(nullptr, nullptr, nullptr));
    EXPECT_THAT(背包::附魔背包2().物品列表, ElementsAre(nullptr, nullptr, nullptr));
    EXPECT_THAT((std::vector{资源状态::资源_灵性, 资源状态::资源_血瓶碎片, 资源状态::资源_零件, 商人往来::赊账次数}),
                Each(0));
    EXPECT_THAT((std::vector{局内状态::是否通关, 商人往来::是否商人战斗, 商人往来::是否开启收账}), Each(false));
    EXPECT_EQ(saved<int>("灵魂残响获得灵魂碎片"), 0);
    // Silver is the one thing that stays.
    EXPECT_EQ(资源状态::资源_银子, 70);
  }

  祝福 blessing, bond;
  技能 skill;
  附魔 enchantment;
};

TEST_F(RunFlowTest, ALevelGoesFromEarlyMapsToLaterOnesAndNeverRepeatsTheLast) {
  存储控制器::紫金葫保存灵性 = 12.9f;
  存储控制器::保存紫金葫保存灵性();
  场景控制器::主城前往战斗场景();
  EXPECT_EQ(UI界面通用::当前场景名称, 场景::初始房间);
  // The fraction of the stored 12.9 is dropped.
  EXPECT_EQ(资源状态::资源_灵性, 12);

  // Two rooms drawn from two early maps without a repeat must show both, in either order.
  EXPECT_THAT((std::vector{choose(房间::灵性), choose(房间::银子_难)}),
              testing::UnorderedElementsAre("early a", "early b"));
  EXPECT_TRUE(局内状态::是否难度高地图);
  for (int room = 0; room < 20; ++room) {
    const std::string last = 局内状态::当前地图;
    EXPECT_THAT(choose(房间::城隍庙), testing::AllOf(testing::StartsWith("late"), testing::Ne(last)));
  }
  EXPECT_FALSE(局内状态::是否难度高地图);
  // The 2 early rooms and the 20 later ones make 22, so the starting room is not counted.
  EXPECT_EQ(局内状态::关卡层数_当前, 22);

  // With the present map as the only one left, the rule against repeats gives way and the map
  // comes again.
  局内状态::当前地图列表 = {局内状态::当前地图};
  EXPECT_EQ(choose(房间::灵性), 局内状态::当前地图列表[0]);
}

TEST_F(RunFlowTest, OtherRoomsHaveScenesOfTheirOwnAndCountAsFloors) {
  const struct {
    int level;
    const char *kind, *scene;
  } rooms[] = {{1, 房间::休息, "战斗_休息"},        {1, 房间::黑市, "战斗_黑市"}, {1, 房间::商店, "战斗_商店"},
               {1, 房间::boss, "boss_天王_魔礼海"}, {2, 房间::boss, "boss_亡灵"}, {5, 房间::boss, "boss_炎龙"},
               {5, 房间::归途, "boss_炎龙"}};
  int floor = 0;
  for (const auto& room : rooms) {
    局内状态::关卡_当前 = room.level;
    EXPECT_EQ(choose(room.kind), room.scene);
    EXPECT_EQ(局内状态::关卡层数_当前, ++floor);
    // Wrapped in std::string, since comparing two char pointers would compare addresses. The last
    // row leads to the same scene as a boss room but is not marked as one.
    EXPECT_EQ(局内状态::是否进入黑市, room.kind == std::string("黑市"));
    EXPECT_EQ(局内状态::是否boss战斗房间, room.kind == std::string("boss"));
  }
}

TEST_F(RunFlowTest, LevelsGrowLongerAndAreShorterOnMobile) {
  const auto floors = [] {
    std::vector<int> counts;
    for (int level : {1, 2, 3}) {
      场景控制器::刷新当前地图列表(level, 0);
      counts.push_back(局内状态::关卡层数_最高);
    }
    return counts;
  };
  EXPECT_THAT(floors(), ElementsAre(7, 10, 14));
  settings().是否手游 = true;
  EXPECT_THAT(floors(), ElementsAre(6, 9, 12));
}

TEST_F(RunFlowTest, TheWayHomeTakesEverythingButSilver) {
  play_some_of_a_run();
  场景控制器::前往主城();
  EXPECT_EQ(UI界面通用::当前场景名称, 场景::主城);
  EXPECT_EQ(saved<int>("资源_银子"), 70);
  // Silver is saved at once, while the rest is checked only after these frames, since the clearing
  // need not be done when the call returns.
  run_frames(15);
  expect_the_run_gone();
}

TEST_F(RunFlowTest, ARunBegunAtOnceKeepsWhatItGains) {
  场景控制器::前往主城();
  场景控制器::主城前往战斗场景();
  // Gained before the clearing that the way home put off could run; once a new run has begun, it
  // must not take these 30.
  资源状态::刷新灵性文本(30);
  run_frames(15);
  EXPECT_EQ(资源状态::资源_灵性, 30);
}

TEST_F(RunFlowTest, TheTutorialInheritsNothingAndLeadsThroughItsSecondSceneToTheHub) {
  load_slot(1);
  play_some_of_a_run();
  场景控制器::前往新手引导();
  EXPECT_EQ(UI界面通用::当前场景名称, 场景::新手引导_1);
  // Here everything must be gone at once, with no frames run.
  expect_the_run_gone();

  // In the tutorial the kind asked for does not matter: any choice leads on to the second scene.
  EXPECT_EQ(choose(房间::城隍庙), 场景::新手引导_2);
  EXPECT_TRUE(saved<bool>("是否完成新手引导场景1"));
  EXPECT_FALSE(saved<bool>("是否完成新手引导"));

  场景控制器::完成引导前往主城();
  EXPECT_EQ(UI界面通用::当前场景名称, 场景::主城);
  // A relaunch makes the flags come from the save and not from memory.
  relaunch();
  EXPECT_TRUE(存储控制器::是否完成新手引导);
  EXPECT_TRUE(存储控制器::是否已经完成过新手引导);
}

}  // namespace
}  // namespace ink
