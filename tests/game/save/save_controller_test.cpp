/*
 * Takes the save controller through round trips: a test changes the static game state, has it
 * stored, loads a slot or relaunches, and compares what came back. The fixture fills the bags with
 * a few known assets and then loads slot 0. Bad data is planted past the controller, in the slot's
 * file or in the one shared by all slots. Since the state is static, loading a slot has to replace
 * what the last one left.
 */
#include "game/save/save_controller.h"
#include "game/assets/assets.h"

#include <fstream>

#include "engine/content/terms.h"
#include "engine/core/platform.h"
#include "engine/storage/saves.h"
#include "engine/ui/text.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatching.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_state.h"
#include "game/run/mount_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string.
std::string on_disk(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

class SaveControllerTest : public GameTest {
 protected:
  SaveControllerTest() {
    add_assets(R"(
技能: {召唤符-纸鹤: {技能名称: 召唤符-纸鹤}}
坐骑: {纸鹤: {坐骑名称: 纸鹤, 坐骑对应技能: 召唤符-纸鹤}}
天赋: {扎马步: {天赋名称: 扎马步, 天赋初始数值: 3}, 吐纳: {天赋名称: 灵战再生, 天赋初始数值: 10}}
物品: {砚台: {物品名称: 砚台}}
枪: {竹竿: {枪名称: 竹竿}}
)");
    背包::坐骑背包().add(crane = &asset<坐骑>("纸鹤"));
    // The game's own talents would answer to the same names.
    背包::天赋背包_全部().clear();
    // As the default talent, stance is unlocked even in a slot that has stored nothing.
    背包::天赋背包_全部().add(存储控制器::默认解锁天赋 = stance = &asset<天赋>("扎马步"));
    背包::天赋背包_全部().add(breathing = &asset<天赋>("吐纳"));
    背包::物品背包_全部().add(inkstone = &asset<物品>("砚台"));
    背包::武器背包_全部().add(pole = &asset<枪>("竹竿"));
    errand = &asset<宗门任务>("送信");
    errand->任务基础目标数量 = 2;
    load_slot(0);
  }

  template <Storable T>
  static void write(std::string_view key, const T& value) {
    // Stores the value without the controller, so its type or range may be wrong for the key. The
    // game state follows at the next load_slot.
    CrossPlatformSave::Save(key, value, 存储控制器::存档所属位置);
  }

  void achieve_a_little_of_everything() {
    坐骑状态::获得新坐骑_指定(*crane, 2, false);
    门派状态::声望增加(门派状态::普通门派声望);
    背包::坐骑背包_放置().物品列表 = {crane, crane};
    存储控制器::保存坐骑背包放置数据();
    存储控制器::神兽共鸣时长("纸鹤", 270);
    存储控制器::保存神兽共鸣时长();
    stance->天赋当前等级 = 2;
    breathing->天赋当前等级 = 4;
    背包::天赋背包_已解锁().add(breathing);
    存储控制器::保存天赋数据();
    存储控制器::刷新物品背包(*inkstone, 3);
    存储控制器::保存武器背包_已解锁数据(pole);
    资源状态::资源_银子 = 250;
    存储控制器::保存资源_银子();
    局内状态::当前难度 = 局内状态::当前解锁难度 = 2;
    存储控制器::保存当前难度();
    errand->任务当前进度数量 = 1;
    宗门任务管理器::当前接取任务 = {errand};
    // The errand list and its progress have no save call of their own here, so this one comes
    // after both are set.
    存储控制器::切场保存数据();
  }

  坐骑* crane;
  天赋 *stance, *breathing;
  物品* inkstone;
  枪* pole;
  宗门任务* errand;
};

TEST_F(SaveControllerTest, ASlotComesBackWholeAndGivesNothingToAnother) {
  achieve_a_little_of_everything();
  // The second visit shows that loading the slots in turn alters neither of them.
  for (int visit = 0; visit < 2; ++visit) {
    load_slot(1);
    EXPECT_EQ(资源状态::资源_银子, 0);
    EXPECT_EQ(门派状态::门派称号, "落魄门派");
    EXPECT_EQ(局内状态::当前解锁难度, 1);
    EXPECT_FALSE(存储控制器::是否完成新手引导 || 存储控制器::是否解锁普通门派称号 ||
                 存储控制器::角色解锁标记["是否解锁机械师"]);
    EXPECT_FALSE(saved<bool>("是否解锁天赋"));
    EXPECT_EQ(crane->坐骑数量 + 坐骑状态::坐骑数量 + inkstone->物品数量 + errand->任务当前进度数量, 0);
    EXPECT_TRUE(背包::坐骑背包_已解锁().empty() && 背包::坐骑背包_当前().empty() && 背包::武器背包_已解锁().empty());
    EXPECT_THAT(孵蛋系统::坐骑列表, IsEmpty());
    EXPECT_EQ(存储控制器::获取当前神兽熟练度("纸鹤"), 0);
    EXPECT_THAT(背包::天赋背包_已解锁().物品列表, ElementsAre(stance));
    EXPECT_EQ(breathing->天赋升级数值, 0);
    EXPECT_THAT(宗门任务管理器::当前接取任务, IsEmpty());
    EXPECT_FALSE(宗门任务管理器::是否有送信任务);

    load_slot(0);
    EXPECT_EQ(资源状态::资源_银子, 250);
    EXPECT_EQ(门派状态::门派称号, "新兴强门");
    EXPECT_EQ(局内状态::当前难度名称, "玄境");
    EXPECT_EQ(坐骑状态::坐骑数量, 2);
    EXPECT_THAT(背包::坐骑背包_当前().物品列表, ElementsAre(crane->坐骑对应技能));
    EXPECT_THAT(孵蛋系统::坐骑列表, ElementsAre(crane, crane));
    EXPECT_EQ(存储控制器::获取当前神兽熟练度("纸鹤"), 2);
    EXPECT_THAT(背包::天赋背包_已解锁().物品列表, ElementsAre(stance, breathing));
    // The two talents scale in opposite ways: 3 at level 2 gives 3 * 2 = 6, while 10 at level 4
    // gives 10 / 4 = 2.5.
    EXPECT_EQ(stance->天赋升级数值, 6);
    EXPECT_EQ(breathing->天赋升级数值, 2.5f);
    EXPECT_THAT(背包::物品背包_当前().物品列表, ElementsAre(inkstone));
    EXPECT_THAT(背包::武器背包_已解锁().物品列表, ElementsAre(pole));
    EXPECT_EQ(saved<std::string>("当前接取任务列表"), "送信|");
    EXPECT_THAT(宗门任务管理器::当前接取任务, ElementsAre(errand));
    EXPECT_EQ(errand->任务当前进度数量, 1);
    EXPECT_TRUE(宗门任务管理器::是否有送信任务);
  }
}

TEST_F(SaveControllerTest, UnknownNamesAndSpoiledValuesAreSkippedAndTheRestLoads) {
  write("坐骑数据", Dictionary<int>{{"gone", 7}, {"纸鹤", 1}});
  write("武器背包_已解锁", std::vector<std::string>{"gone", "竹竿"});
  // Split at the bars, this holds an unknown name, an empty one and the same errand twice. A
  // single errand may remain.
  write("当前接取任务列表", std::string("gone||送信|送信|"));
  // Text where a number belongs reads as 0, here and for the time difference below.
  write("资源_银子", std::string("plenty"));
  write("记录当前退出时间", std::string("yesterday"));
  write("发布栏_剩余刷新时间", -5.0f);
  load_slot(0);

  EXPECT_EQ(坐骑状态::坐骑数量, 1);
  EXPECT_THAT(背包::武器背包_已解锁().物品列表, ElementsAre(pole));
  EXPECT_THAT(宗门任务管理器::当前接取任务, ElementsAre(errand));
  EXPECT_EQ(资源状态::资源_银子, 0);
  EXPECT_EQ(存储控制器::时间差秒数, 0);
  EXPECT_EQ(存储控制器::读取发布栏剩余时间(), 0);
}

TEST_F(SaveControllerTest, AValueOutOfItsRangeIsClampedOrIgnoredWithAWarningThatNamesIt) {
  achieve_a_little_of_everything();
  // Goes through the controller's own saver, unlike the five raw values below.
  breathing->天赋当前等级 = 1000;
  存储控制器::保存天赋数据();
  const std::vector<std::string> keys{"资源_银子",      "当前难度", "当前解锁难度",
                                      "通关时间_难度1", "坐骑数据", "天赋数据"};
  write(keys[0], -5);
  write(keys[1], -99999);
  write(keys[2], -1);
  write(keys[3], -99999.0f);
  // The smallest int, spelt as a difference because 2147483648 does not fit an int.
  write(keys[4], Dictionary<int>{{"纸鹤", -2147483647 - 1}});
  load_slot(0);
  EXPECT_EQ(资源状态::资源_银子, 0);
  EXPECT_EQ(局内状态::当前难度, 1);
  EXPECT_EQ(局内状态::当前解锁难度, 1);
  EXPECT_EQ(存储控制器::获取最短通关时间(1), 存储控制器::kNeverCleared);
  EXPECT_EQ(crane->坐骑数量, 0);
  EXPECT_EQ(breathing->天赋当前等级, breathing->天赋最大等级);
  for (const std::string& key : keys) EXPECT_THAT(complaints().warnings, Contains(HasSubstr(key)));
  // Exactly six such warnings rules out a repeat, or a complaint about a value that was in range.
  EXPECT_EQ(std::ranges::count_if(
                complaints().warnings,
                [](std::string_view warning) { return warning.find("the saved value") != std::string_view::npos; }),
            std::ssize(keys));

  // These two are in the file shared by all slots, so a relaunch brings them in: -7 becomes 0 and
  // 40 becomes 1.
  CrossPlatformSave::Save("累计击败敌人", -7, 存储控制器::存档全局位置);
  CrossPlatformSave::Save("音效大小", 40.0f, 存储控制器::存档全局位置);
  relaunch();
  EXPECT_EQ(存储控制器::累计击败敌人, 0);
  EXPECT_EQ(音效控制器::音乐的静态实例->音效大小, 1);
  EXPECT_THAT(complaints().warnings, Contains(HasSubstr("累计击败敌人")));
  EXPECT_THAT(complaints().warnings, Contains(HasSubstr("音效大小")));
}

TEST_F(SaveControllerTest, ADamagedSlotThatStillParsesIsSetAsideItsGoodCopyUsedAndThePlayerTold) {
  achieve_a_little_of_everything();
  ASSERT_TRUE(flush_saves());
  // A copy, because the loop clears 存档所属位置 and the name is still needed at the end.
  const std::string file = 存储控制器::存档所属位置;
  const fs::path path = data.path() / file;
  const std::string good = on_disk(path);
  // A flip of one bit in the key renames it to "资源^银子", and the silver would be gone.
  std::string renamed = good;
  // size() counts bytes, so the offset passes both characters of 资源 and lands on the underscore.
  renamed[good.find("资源_银子") + std::string_view("资源").size()] ^= 1;
  for (const std::string& damage : {renamed, std::string("{}")}) {
    存储控制器::存档所属位置.clear();  // So that quitting writes nothing over the damage.
    // The unnamed stream closes at the end of this statement, so the damage is on disk before the
    // relaunch.
    std::ofstream(path) << damage;
    relaunch();
    EXPECT_EQ(资源状态::资源_银子, 250);
    EXPECT_EQ(局内状态::当前解锁难度, 2);
    run_frames(1);
    EXPECT_EQ(UI界面::记录提示文本, translate("存档_已损坏"));
    EXPECT_THAT(complaints().warnings, Contains(HasSubstr("set aside")));
    ASSERT_TRUE(flush_saves());
  }
  EXPECT_EQ(on_disk(data.path() / (file + ".damaged-1")), renamed);
  EXPECT_EQ(on_disk(data.path() / (file + ".damaged-2")), "{}");
}

TEST_F(SaveControllerTest, ThePlayerIsToldForAsLongAsTheSlotCannotBeWritten) {
  const fs::path temporary = data.path() / (存储控制器::存档所属位置 + ".tmp");
  const Object& notice = *UI界面::UI界面静态实例->无法保存提示;
  for (int round = 0; round < 2; ++round) {
    // On Linux a write to /dev/full fails for want of space. The link sends the temporary file's
    // bytes there, so the save cannot complete.
    fs::create_symlink("/dev/full", temporary);
    for (int save = 0; save < 3; ++save) {
      资源状态::资源_银子 += 10;
      存储控制器::保存资源_银子();
      EXPECT_FALSE(flush_saves());
      run(1.0f);
      EXPECT_TRUE(notice.active());
    }
    EXPECT_EQ(notice.child("文本")->get<Text>()->text(), translate("存档_无法保存"));
    // Removes the link, not the device. The next flush succeeds without a new save call, so the
    // data that failed has to be still pending.
    fs::remove(temporary);
    EXPECT_TRUE(flush_saves());
    run_frames(2);
    EXPECT_FALSE(notice.active());
  }
  // Six flushes failed, yet there is one error per round: a repeated failure is not reported again
  // until a write has succeeded.
  EXPECT_EQ(take_errors().size(), 2u);
  存储控制器::存档所属位置.clear();
  relaunch();
  // Two rounds of three saves make 2 * 3 * 10 = 60. The cleared name keeps quitting from writing,
  // so the sum comes from the earlier flushes.
  EXPECT_EQ(资源状态::资源_银子, 60);
}

TEST_F(SaveControllerTest, AnItemIsOwnedWhileItsCountIsAboveZero) {
  // Taking from nothing stays at 0 and leaves no debt; otherwise the +1 after the -1 would give 0
  // and not 1.
  for (const auto& [change, count] : {std::pair{0, 0}, {2, 2}, {1, 3}, {-3, 0}, {-1, 0}, {1, 1}, {-5, 0}}) {
    存储控制器::刷新物品背包(*inkstone, change);
    EXPECT_EQ(saved<Dictionary<int>>("物品背包")["砚台"], count);
    EXPECT_EQ(背包::物品背包_当前().size(), count > 0 ? 1 : 0);
  }
}

TEST_F(SaveControllerTest, EachHeroKeepsTheirOwnSpareWeapons) {
  // Sets the hero before the refresh that selects the bag, and returns a reference so that add()
  // below changes the bag itself.
  const auto weapons_of = [](const char* hero) -> 枪背包& {
    角色状态::当前角色 = hero;
    场景控制器::刷新当前武器背包(hero);
    return 背包::武器背包_当前();
  };
  weapons_of(英雄::女主).add(pole);
  存储控制器::保存当前武器背包数据();
  EXPECT_THAT(weapons_of(英雄::机械师).物品列表, IsEmpty());
  EXPECT_EQ(&背包::武器背包_默认(), &背包::武器背包_机械师_默认());
  EXPECT_THAT(weapons_of(英雄::女主).物品列表, ElementsAre(pole));
}

TEST_F(SaveControllerTest, LeavingTheGameSavesWhatTimeChangesAndTheTimeAwayIsCounted) {
  errand->任务当前进度数量 = 1;
  // The pause signal alone has to store the progress; no save call is made here.
  application().paused.emit(true);
  EXPECT_EQ(saved<int>("任务_送信_当前进度"), 1);

  宗门任务管理器::剩余刷新时间 = 42;
  relaunch();
  EXPECT_EQ(存储控制器::读取发布栏剩余时间(), 42);
  const std::int64_t quit = wall_clock();
  // Both times are measured from the same quit, so the first load must not move it. A clock set
  // back gives a negative difference, -60, and not 0.
  for (int away : {3600, -60}) {
    set_wall_clock(quit + away);
    load_slot(0);
    EXPECT_NEAR(存储控制器::时间差秒数, away, 1);
  }
}

TEST_F(SaveControllerTest, ADeletedSlotStaysDeletedAndLegacyFilesGoAtStartUp) {
  load_slot(1);
  存储控制器::删除当前存档("SaveFile1zhenshi.es3");
  存储控制器::保存资源_银子();
  CrossPlatformSave::Save("声望", 1, "SaveFile1.es3");
  存储控制器::删除当前存档("SaveFile2zhenshi.es3");
  EXPECT_EQ(complaints().warning_count, 0);
  // Points the relaunch at slot 0, so that the deleted slot 1 is not opened again.
  存储控制器::存档序号 = 0;
  relaunch();

  EXPECT_TRUE(CrossPlatformSave::IsFileExists("SaveFile0zhenshi.es3"));
  EXPECT_FALSE(CrossPlatformSave::IsFileExists("SaveFile1zhenshi.es3"));
  EXPECT_FALSE(CrossPlatformSave::IsFileExists("SaveFile1.es3"));
}

TEST_F(SaveControllerTest, LanguageVolumesAndCountersAreSharedByAllSlots) {
  EXPECT_EQ(CrossPlatformSave::Load<std::string>("当前语言", "SaveFile_ty.es3"), "English");
  存储控制器::当前语言 = "ChineseSimplified";
  存储控制器::保存当前语言();
  音效控制器::音乐的静态实例->音乐大小 = 0.25f;
  存储控制器::保存音量();
  for (int slot : {0, 1}) {
    load_slot(slot);
    // Adds 1 to the named counter, so one call per slot makes 2. An unknown name creates no key.
    存储控制器::保存累计数值("累计击败敌人");
    存储控制器::保存累计数值("no such counter");
    // 1.5 twice makes 3 only if the fraction survives the relaunch; cut to whole numbers it would
    // be 2.
    存储控制器::保存神兽累计受伤伤害(1.5f);
    relaunch();
  }

  EXPECT_EQ(language(), Language::chinese);
  EXPECT_EQ(音效控制器::音乐的静态实例->音乐大小, 0.25f);
  EXPECT_EQ(存储控制器::累计击败敌人, 2);
  EXPECT_EQ(存储控制器::神兽累计受伤伤害, 3);
  EXPECT_FALSE(CrossPlatformSave::KeyExists("no such counter", "SaveFile_ty.es3"));
}

}  // namespace
}  // namespace ink
