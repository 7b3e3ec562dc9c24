// Leaving a run for the home page, whose scene brings every manager a second time, and going on in another slot.
#include <fstream>
#include <map>

#include "engine/content/library.h"
#include "engine/content/type_info.h"
#include "engine/core/platform.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using State = std::map<std::string, std::string>;

/// Every field of the scene controller and the save controller, and what else a run leaves behind.
State shared_state() {
  // Both managers' fields are read without an instance and land in one map under their bare names,
  // so a name that both had would keep only the save controller's value.
  State state;
  for (const char* manager : {"场景控制器", "存储控制器"}) {
    for (const auto& [name, field] : find_type(manager)->fields) state[name] = field.show(nullptr);
  }
  // These live outside the two managers. Of the bags only the sizes are compared, not what is in
  // them.
  state["命运挽歌冷却"] = to_text(UI界面::命运挽歌冷却计时器.running());
  state["祝福"] = to_text(背包::祝福背包_当前携带().size());
  state["羁绊"] = to_text(背包::羁绊背包_当前携带().size());
  state["备用武器"] = to_text(背包::武器背包_当前().size());
  return state;
}

std::vector<std::string> differences(const State& expected, const State& actual,
                                     std::initializer_list<std::string_view> ignored) {
  std::vector<std::string> found;
  // Only the expected names are walked, and at() throws for one that the actual state lacks, so
  // both states should come from shared_state(). An ignored name must still be present.
  for (const auto& [name, value] : expected) {
    if (actual.at(name) != value && !is_one_of(name, ignored))
      found.push_back(fmt::format("{} is {}, not {}", name, actual.at(name), value));
  }
  return found;
}

class BetweenSlotsTest : public GameTest {
 protected:
  BetweenSlotsTest() : GameTest(AtHome{}) {}

  static void put(int slot, std::initializer_list<const char*> flags) {
    // Slots count from 0 here and from 1 on the buttons, so slot 0 is entered through 存档1.
    for (const char* flag : flags) CrossPlatformSave::Save(flag, true, 存储控制器::GetSaveFileName(slot));
  }

  void wait_for_the_hero() {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(run_until([] { return !UI界面::是否正在切换场景; }));
    run(0.5f);
    ASSERT_TRUE(find_hero());
  }

  void enter_slot(int slot) {
    click("开始");
    click(fmt::format("存档{}", slot + 1));
    click(fmt::format("存档{}/进入", slot + 1));
    wait_for_the_hero();
  }

  void play_into_a_hard_room() {
    // Every hero has joined this slot already, so that no newcomer is announced as she leaves the hub.
    put(0, {"是否不是首次进入游戏", "是否完成新手引导", "是否解锁机械师", "是否解锁战族少女", "是否解锁剑十三"});
    enter_slot(0);
    场景控制器::主城前往战斗场景();
    wait_for_the_hero();
    局内状态::难度系数 = 4;
    // The kind is stored as the current room's as well as passed on, so that a later test can tell
    // whether it outlives the run.
    场景控制器::战斗场景切换(局内状态::当前房间类型 = 房间::银子_难);
    wait_for_the_hero();

    // From here on she gathers what a fresh slot would not have, so that anything carried over
    // shows up as a difference. The weapon is added before the weapon bag is saved.
    背包::祝福背包_当前携带().add(&asset<祝福>("祝福_剑气"));
    背包::羁绊背包_当前携带().add(&asset<祝福>("羁绊_斩"));
    背包::武器背包_当前().add(&asset<枪>("赤霄剑"));
    存储控制器::保存当前武器背包数据();
    资源状态::资源_银子 = 资源状态::资源_灵性 = 商人往来::赊账次数 = 商人往来::记录当前赊账次数 = 3;
    门派状态::声望增加(200);
    UI界面::命运挽歌倒计时();
    run(2);
  }

  void leave_for_home() {
    tap("Escape");
    click("返回首页");
    run(1);
    ASSERT_THAT(UI界面::打开UI页面列表, ElementsAre("首页"));
    // No hero comes to lift the cover here.
    ASSERT_FALSE(UI界面::UI界面静态实例->切场页面->active());
  }
};

TEST_F(BetweenSlotsTest, TheHomeScenesSecondManagersDisturbNothing) {
  play_into_a_hard_room();
  const State before = shared_state();
  leave_for_home();
  // The two clock fields are left out because game time passes between the snapshots, at least the
  // second that leave_for_home() waits.
  EXPECT_THAT(differences(before, shared_state(), {"游戏时间计时器", "当前游戏时间"}), IsEmpty());
  EXPECT_THAT(complaints().warnings, IsEmpty());
}

TEST_F(BetweenSlotsTest, APageThatTheRoomOpensBehindTheCoverDoesNotFollowHerHome) {
  play_into_a_hard_room();
  tap("Escape");
  click("返回首页");
  // A tenth of a second after the click the way home is still under way, so the failure page opens
  // in the middle of it and has to be gone by the end.
  run(0.1f);
  UI界面::失败页面显示();
  run(1);
  EXPECT_THAT(UI界面::打开UI页面列表, ElementsAre("首页"));
  EXPECT_FALSE(UI界面::页面是否显示(页面::失败页面));
}

TEST_F(BetweenSlotsTest, ASlotBeginsTheSameAfterAnothersRunAsAfterAFreshStart) {
  put(1, {"是否不是首次进入游戏"});
  put(2, {"是否不是首次进入游戏", "是否完成新手引导"});
  // Slot 1 has still to finish the tutorial and slot 2 has finished it. Each is entered twice,
  // first right after a start and then after a hard run in slot 0, and both entries must leave the
  // same state. The flags are written once, before the restarts, and have to outlive them.
  for (int slot : {1, 2}) {
    restart();
    boot();
    enter_slot(slot);
    const State fresh = shared_state();

    restart();
    boot();
    play_into_a_hard_room();
    leave_for_home();
    enter_slot(slot);
    // The best reputation is shared, and the rest is set afresh before it is next read.
    EXPECT_THAT(
        differences(fresh, shared_state(),
                    {"全局_声望", "时间差秒数", "当前地图", "当前地图列表", "关卡_当前", "关卡层数_当前", "是否无伤"}),
        IsEmpty());
  }
}

TEST_F(BetweenSlotsTest, ARunsFirstRoomIsNotTheLastRunsLastRoom) {
  play_into_a_hard_room();
  场景控制器::前往主城();
  wait_for_the_hero();
  场景控制器::主城前往战斗场景();
  // Checked straight after the call, with no wait for the hero: the hard room's flag and kind must
  // be gone as soon as the new run sets out.
  EXPECT_FALSE(局内状态::是否难度高地图);
  EXPECT_EQ(局内状态::当前房间类型, "");
}

TEST_F(BetweenSlotsTest, ASlotThatIsCutShortOrHoldsNonsenseStillPlays) {
  // Slot 0 breaks off in the middle of a value, while slot 1 parses but holds numbers out of range
  // and a word for a number. Each stream is a temporary, closed at the end of its statement, so
  // the files are complete before a slot is entered.
  std::ofstream(data_folder() / 存储控制器::GetSaveFileName(0)) << R"({"是否不是首次进入游戏": tr)";
  std::ofstream(data_folder() / 存储控制器::GetSaveFileName(1))
      << R"({"是否不是首次进入游戏": true, "是否完成新手引导": true, "角色生成当前序号": 7, "当前难度": -2,
             "声望": "much", "女主当前武器名称": "gone"})";
  enter_slot(1);
  // The difficulty of -2 comes out as 1, and she can still strike although no weapon bears the
  // saved name.
  EXPECT_EQ(局内状态::当前难度, 1);
  EXPECT_GT(find_hero()->属性_当前攻击力, 0);

  leave_for_home();
  // The cut-off slot counts as a new game and leads to the opening, where enter_slot() would wait
  // for a hero in vain.
  click("开始");
  click("存档1");
  click("存档1/进入");
  EXPECT_EQ(UI界面::打开UI页面, "开场动画");
}

class EveryBuildTest : public BetweenSlotsTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Settings, EveryBuildTest,
                         testing::Values("{platform: mobile, 是否手游: true}", "{platform: console}",
                                         "{是否taptap版本: true, 是否Steam版本: true, 是否加入宗门任务系统: true}"));

TEST_P(EveryBuildTest, ARunIsLeftForTheHomePageAndItsSlotEnteredAgain) {
  restart();
  // The settings go in between restart() and boot(), so that the game starts up with them.
  override_settings(Node::parse(GetParam(), "build.yaml"));
  boot();
  // The store build lets the player past its login page once the age check has passed.
  ASSERT_TRUE(run_until([] { return !UI界面::页面是否显示(页面::taptap登录页面); }));
  play_into_a_hard_room();
  leave_for_home();
  enter_slot(0);
  EXPECT_EQ(scene_name(), 场景::主城);
  // These are the 200 that play_into_a_hard_room() earned, read back from the slot.
  EXPECT_EQ(门派状态::声望, 200);
  EXPECT_THAT(UI界面::打开UI页面列表, IsEmpty());
}

}  // namespace
}  // namespace ink
