// The data folder as a hostile player, a careless hand, a crash or a full disk leaves it: whatever was done to it, the
// game starts on the last good copy of each file, brings each value within what play can use, and says which file or
// key it did not take as it was.
#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <functional>

#include "engine/content/asset.h"
#include "engine/content/terms.h"
#include "engine/core/due_moment.h"
#include "engine/core/platform.h"
#include "engine/render/screen.h"
#include "engine/storage/saves.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/assets/weapon.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_stats.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatching.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/run/counts.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/mount_state.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/run/sect_titles.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "support/game_test.h"

namespace ink {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

constexpr int kSilver = 119;
constexpr int kRuns = 3;

/// The slot's file and the one that the slots share, as the game last wrote them: silver in one, runs in the other.
struct SaveFiles {
  fs::path slot, shared;
};
std::string on_disk(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

void put_on_disk(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

void replace_on_disk(const fs::path& file, std::string_view old_text, std::string_view new_text) {
  std::string text = on_disk(file);
  const size_t at = text.find(old_text);
  ASSERT_NE(at, std::string::npos) << old_text;
  put_on_disk(file, text.replace(at, old_text.size(), new_text));
}

/// In a file's place.
void put_in_place(const fs::path& file, const std::function<void(const fs::path&)>& make) {
  fs::remove(file);
  make(file);
}

class HostileSavesTest : public GameTest {
 public:
  using GameTest::relaunch;
  using GameTest::run_frames;
  using GameTest::saved;
  using GameTest::take_errors;

  template <Storable T>
  static void in_slot(std::string_view key, const T& value) {
    CrossPlatformSave::Save(key, value, 存储控制器::存档所属位置);
  }
  template <Storable T>
  static void in_global(std::string_view key, const T& value) {
    CrossPlatformSave::Save(key, value, 存储控制器::存档全局位置);
  }

  /// The next start of the game is one of the mobile build, which lays its touch controls out as the slot says.
  void start_mobile_build() {
    options.settings_file = data.path() / "mobile.yaml";
    std::ofstream(options.settings_file) << "是否手游: true";
  }

  /// Whether each touch control stands wholly on the screen, once they are in play.
  static bool touch_controls_on_screen() {
    常规功能& hud = *find_hud();
    hud.手游按键位置归零();
    for (Handle<Object> 常规功能::*control :
         {&常规功能::摇杆位置, &常规功能::攻击位置, &常规功能::跳跃位置, &常规功能::冲刺位置, &常规功能::技能位置,
          &常规功能::回复位置, &常规功能::召唤骑宠位置}) {
      const Rect rect = Widget::of(*(hud.*control)).world_rect();
      if (rect.min.x < kScreenRect.min.x || rect.min.y < kScreenRect.min.y || rect.max.x > kScreenRect.max.x ||
          rect.max.y > kScreenRect.max.y)
        return false;
    }
    return true;
  }

  /// Loads what the rows wrote, as the next start of the game would. Quitting first writes nothing over it.
  void load() {
    存储控制器::存档所属位置.clear();
    relaunch();
  }

  /// A hero of the next room, who has read her part of the slot.
  角色_基础属性& hero() {
    if (!hero_) {
      hero_ = spawn(Template::named("女主"))->get<角色_基础属性>();
      run_frames(1);
    }
    return *hero_;
  }

  /// The same, in a run, once what her blessings add to her maximum HP has come in.
  角色_基础属性& hero_in_a_run() {
    局内状态::是否正在战斗中 = true;
    角色_基础属性& stats = hero();
    EXPECT_TRUE(run_until([&] { return !stats.角色祝福->是否刷新中(); }));
    run_frames(1);
    return stats;
  }

  template <Storable T>
  T saved_global(std::string_view key) const {
    return CrossPlatformSave::Load<T>(key, 存储控制器::存档全局位置);
  }

  static 坐骑& mount(int index) { return *背包::坐骑背包().物品列表.at(index); }
  static 宗门任务& quest(int index) { return *背包::任务背包().物品列表.at(index); }
  /// The names of these quests, as the slot keeps a list of them.
  static std::string quest_names(std::initializer_list<int> indices, std::string_view also = {}) {
    std::string names(also);
    for (int index : indices) names += "|" + quest(index).任务名称;
    return names;
  }
  /// The place in the roster of a hero who joins the sect later, and its definition.
  static std::pair<int, const 角色定义*> later_hero() {
    for (int place = 0; place < std::ssize(角色状态::角色列表); ++place) {
      const 角色定义* hero = 模板的角色定义(角色模板(place));
      if (hero && !hero->解锁存档键.empty()) return {place, hero};
    }
    return {-1, nullptr};
  }
  static 枪& weapon() { return *背包::武器背包_全部().物品列表.at(0); }
  /// The hero of the next room, once she has read her stats and her enchantments again.
  角色_基础属性& hero_as_saved() {
    角色_基础属性& stats = hero();
    存储控制器::读取角色属性();
    return stats;
  }
  角色_祝福& blessings_as_saved() {
    角色_祝福& blessings = *hero().角色祝福;
    存储控制器::读取角色祝福(blessings);
    return blessings;
  }

  SaveFiles files() const {
    return {data.path() / 存储控制器::GetSaveFileName(存储控制器::存档序号), data.path() / 存储控制器::存档全局位置};
  }

  /// A data folder that holds only the slot's silver and the runs, as good files with their last good copies.
  void save_afresh() {
    for (const fs::path& file : {files().slot, files().shared}) delete_save(file.filename().string());
    ASSERT_TRUE(flush_saves());
    for (const fs::directory_entry& entry : fs::directory_iterator(data.path())) fs::remove_all(entry.path());
    资源状态::资源_银子 = kSilver;
    存储控制器::保存资源_银子();
    存储控制器::累计完成游戏局数 = kRuns - 1;
    存储控制器::保存累计数值("累计完成游戏局数");
    ASSERT_TRUE(flush_saves());
  }

 private:
  Handle<角色_基础属性> hero_;
};

/// What a hostile file holds, what the game that loads it shows, and what it says.
struct HostileSave {
  std::string_view name;
  /// What the data folder holds.
  std::function<void(HostileSavesTest&)> holds;
  /// What the loaded slot must show, and what play then makes of it.
  std::function<void(HostileSavesTest&)> shows;
  /// The key that a warning must name, unless the file is sound and nothing is to be said.
  std::string_view key;
  bool warned = true;
  /// Part of the warning, for a file that was wrong as a whole rather than in one of its keys.
  std::string_view warning;
};

using Test = HostileSavesTest;

/// How the game comes back from a folder spoilt in some way.
struct Recovery {
  int silver = kSilver;
  int runs = kRuns;
  /// The term of the toast that tells the player, if any.
  std::string notice;
  /// Whether the game must be saying that it cannot save.
  bool cannot_save = false;
  /// What else must hold, after the game has saved what it could.
  std::function<void(const SaveFiles&)> also;
};

/// A row for a folder whose files were good until something was done to them.
HostileSave spoilt(std::string_view name, std::function<void(const SaveFiles&)> damage, Recovery recovery,
                   std::string_view warning = {}) {
  return {
      .name = name,
      .holds =
          [damage](Test& test) {
            test.save_afresh();
            damage(test.files());
          },
      .shows =
          [recovery](Test& test) {
            test.run_frames(2);
            EXPECT_EQ(资源状态::资源_银子, recovery.silver);
            EXPECT_EQ(存储控制器::累计完成游戏局数, recovery.runs);
            EXPECT_EQ(UI界面::记录提示文本, recovery.notice.empty() ? "" : translate(recovery.notice));
            EXPECT_EQ(UI界面::UI界面静态实例->无法保存提示->active(), recovery.cannot_save);
            EXPECT_EQ(flush_saves(), !recovery.cannot_save);
            if (recovery.cannot_save) {
              EXPECT_THAT(test.take_errors(), Contains(HasSubstr("cannot save")));
            }
            if (recovery.also) recovery.also(test.files());

            // What the game saved is whole, and so is what it kept.
            test.load();
            EXPECT_EQ(资源状态::资源_银子, recovery.silver);
            EXPECT_EQ(存储控制器::累计完成游戏局数, recovery.runs);
            test.run_frames(2);
            EXPECT_EQ(UI界面::记录提示文本, "");
            test.take_errors();
          },
      .warned = !warning.empty(),
      .warning = warning,
  };
}

/// A flag that holds words where it keeps yes or no: read as no.
HostileSave flag_of_the_wrong_kind(std::string_view name, std::string_view key, std::function<bool()> flag,
                                   bool shared = false) {
  return {
      .name = name,
      .holds = [key, shared](
                   Test&) { shared ? Test::in_global(key, std::string("是")) : Test::in_slot(key, std::string("是")); },
      .shows = [flag](Test&) { EXPECT_FALSE(flag()); },
      .key = key,
  };
}

/// A number that play never writes under the key, in the slot or the shared file: read as the nearest that it uses.
template <class T>
HostileSave beyond_its_range(std::string_view name, std::string_view key, T hostile, T within,
                             std::function<T(Test&)> loaded, bool shared = false) {
  return {
      .name = name,
      .holds = [key, hostile, shared](Test&) { shared ? Test::in_global(key, hostile) : Test::in_slot(key, hostile); },
      .shows = [within, loaded](Test& test) { EXPECT_EQ(loaded(test), within); },
      .key = key,
  };
}

const HostileSave kFolders[] = {
    spoilt(
        "TheSlotsFileIsMissing", [](const SaveFiles& files) { fs::remove(files.slot); }, {.notice = "存档_已丢失"},
        "is missing; its last good copy is used"),
    spoilt(
        "TheSharedFileIsMissing", [](const SaveFiles& files) { fs::remove(files.shared); }, {.notice = "存档_已丢失"},
        "is missing; its last good copy is used"),
    spoilt(
        "ALinkThatLeadsNowhere",
        [](const SaveFiles& files) {
          put_in_place(files.slot, [](const fs::path& file) { fs::create_symlink("nowhere", file); });
        },
        {.notice = "存档_无法读取"}, "leads nowhere"),
    // Unreadable even by root, who reads a file of any mode.
    spoilt(
        "ALinkToItself",
        [](const SaveFiles& files) {
          put_in_place(files.slot, [](const fs::path& file) { fs::create_symlink(file.filename(), file); });
        },
        {.notice = "存档_无法读取"}, "cannot be examined"),
    spoilt(
        "AFolder",
        [](const SaveFiles& files) {
          put_in_place(files.slot, [](const fs::path& file) {
            fs::create_directory(file);
            put_on_disk(file / "inside", "kept");
          });
        },
        {.notice = "存档_无法读取",
         .also =
             [](const SaveFiles& files) {
               EXPECT_EQ(on_disk(files.slot.string() + ".damaged-1/inside"), "kept");
               EXPECT_TRUE(fs::is_regular_file(files.slot));
             }},
        "is not a regular file"),
    // Opened for a read that waits, it would hold the game up before its first frame.
    spoilt(
        "APipe",
        [](const SaveFiles& files) {
          put_in_place(files.shared, [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); });
        },
        {.notice = "存档_无法读取",
         .also = [](const SaveFiles& files) { EXPECT_TRUE(fs::is_fifo(files.shared.string() + ".damaged-1")); }},
        "is not a regular file"),
    // Written by hand, without a checksum: it is read, but the game's own copy of it would be read no more.
    spoilt("ASlotAtTheSizeLimit",
           [](const SaveFiles& files) {
             const std::string ballast(SaveData::kLargestText - 100, 'x');
             put_on_disk(files.slot, fmt::format(R"({{"资源_银子": 77, "ballast": "{}"}})", ballast));
             fs::remove(files.slot.string() + ".bak");
           },
           {.silver = 77,
            .cannot_save = true,
            .also =
                [](const SaveFiles& files) {
                  EXPECT_GT(fs::file_size(files.slot), SaveData::kLargestText - 100);
                  EXPECT_THAT(on_disk(files.slot), testing::Not(HasSubstr("checksum")));
                  EXPECT_FALSE(fs::exists(files.slot.string() + ".damaged-1"));
                }}),
    spoilt(
        "BothCopiesDamaged",
        [](const SaveFiles& files) {
          put_on_disk(files.slot, "{torn");
          put_on_disk(files.slot.string() + ".bak", "{torn too");
        },
        {.silver = 0,
         .notice = "存档_无完好副本",
         .also =
             [](const SaveFiles& files) {
               EXPECT_EQ(on_disk(files.slot.string() + ".damaged-1"), "{torn");
               EXPECT_EQ(on_disk(files.slot.string() + ".bak.damaged-1"), "{torn too");
             }},
        "it has no good copy"),
    spoilt(
        "TheChecksumsKeyFlipped",
        [](const SaveFiles& files) { replace_on_disk(files.slot, R"("checksum")", R"("checksul")"); },
        {.notice = "存档_已损坏"}, "damaged checksum"),
};

const HostileSave kValues[] = {
    {"SilverAtTheEndOfInt", [](Test&) { Test::in_slot("资源_银子", INT_MAX); },
     [](Test& test) {
       EXPECT_EQ(资源状态::资源_银子, kMostOfAnAmount);
       资源状态::刷新银子文本(2'000);
       存储控制器::保存资源_银子();
       EXPECT_EQ(test.saved<int>("资源_银子"), kMostOfAnAmount);
     },
     "资源_银子"},
    {"SilverAtTheTopOfItsRangeTakesEveryGainAndSpends", [](Test&) { Test::in_slot("资源_银子", kMostOfAnAmount); },
     [](Test&) {
       资源状态::刷新银子文本(INT_MAX);
       EXPECT_EQ(资源状态::资源_银子, kMostOfAnAmount);
       资源状态::刷新银子文本(-kMostOfAnAmount - 1);
       EXPECT_EQ(资源状态::资源_银子, 0);
     },
     "资源_银子", false},
    {"ReputationAtTheEndOfInt", [](Test&) { Test::in_slot("声望", INT_MAX); },
     [](Test& test) {
       门派状态::声望增加(500);
       EXPECT_EQ(门派状态::声望, kMostOfAnAmount);
       EXPECT_EQ(门派状态::门派称号, 门派称号列表().back().name);
       EXPECT_EQ(test.saved_global<int>("全局_声望"), kMostOfAnAmount);
       门派状态::声望增加(INT_MIN);
       EXPECT_EQ(门派状态::声望, 0);
     },
     "声望"},
    {"KillsAtTheEndOfInt", [](Test&) { Test::in_global("累计击败敌人", INT_MAX); },
     [](Test& test) {
       存储控制器::保存累计数值("累计击败敌人");
       EXPECT_EQ(存储控制器::累计击败敌人, kMostOfAnAmount);
       EXPECT_EQ(test.saved_global<int>("累计击败敌人"), kMostOfAnAmount);
     },
     "累计击败敌人"},
    {"FourBeastsAtTheEndOfInt",
     [](Test&) {
       Dictionary<int> counts;
       for (int i = 0; i < 4; ++i) counts[Test::mount(i).坐骑名称] = INT_MAX;
       Test::in_slot("坐骑数据", counts);
     },
     [](Test&) {
       EXPECT_EQ(Test::mount(3).坐骑数量, kMostOfOneThing);
       EXPECT_EQ(坐骑状态::坐骑数量, 4 * kMostOfOneThing);
       坐骑状态::获得新坐骑_指定(Test::mount(0), INT_MAX, false);
       EXPECT_EQ(Test::mount(0).坐骑数量, kMostOfOneThing);
       EXPECT_EQ(坐骑状态::坐骑数量, 4 * kMostOfOneThing);
     },
     "坐骑数据"},
    {"AnItemAtTheEndOfInt",
     [](Test&) {
       Test::in_slot("物品背包", Dictionary<int>{{"兽皮", INT_MAX}});
     },
     [](Test&) {
       物品& hide = *背包::物品背包_全部().find("兽皮");
       存储控制器::刷新物品背包(hide, 5);
       EXPECT_EQ(hide.物品数量, kMostOfOneThing);
     },
     "物品背包"},
    {"AStatuesAttackAtTheEndOfInt", [](Test&) { Test::in_slot("修罗雕像增加攻击力", INT_MAX); },
     [](Test& test) {
       角色_基础属性& hero = test.hero();
       存储控制器::读取角色属性();
       EXPECT_EQ(hero.修罗雕像增加攻击力, kMostOfOneThing);
     },
     "修罗雕像增加攻击力"},
    {"ResonanceAndKeptSpiritBeyondWhatAFloatCounts",
     [](Test&) {
       Test::in_slot("神兽共鸣时长字典", Dictionary<float>{{Test::mount(0).坐骑名称, 3e38f}});
       Test::in_slot("紫金葫保存灵性", 3e38f);
     },
     [](Test&) {
       EXPECT_EQ(存储控制器::获取当前神兽熟练度(Test::mount(0).坐骑名称), 100);
       EXPECT_LE(存储控制器::紫金葫保存灵性, static_cast<float>(kMostOfAnAmount));
     },
     "神兽共鸣时长字典"},
    {"HatchSlotsBeyondAnyTitle", [](Test&) { Test::in_slot("增加孵蛋位置的数量", 9'999); },
     [](Test&) { EXPECT_EQ(孵蛋系统::当前孵蛋位置数量, 孵蛋系统::默认最大孵蛋位置数量); }, "增加孵蛋位置的数量"},
    {"EggsWhoseTimesCannotBeMeant",
     [](Test&) {
       Test::in_slot("孵蛋数据", Dictionary<std::string>{{"位置0", "初级神兽蛋:soon:5"},
                                                         {"位置1", "初级神兽蛋:-9:99999999999999"},
                                                         {"位置2", "初级神兽蛋:1"}});
     },
     [](Test&) {
       // Kept, and hatching again from their own time.
       for (int slot = 0; slot < 3; ++slot) {
         ASSERT_NE(孵蛋系统::孵蛋列表[slot], nullptr) << slot;
         EXPECT_TRUE(孵蛋系统::孵蛋时间列表[slot].running()) << slot;
       }
     },
     "孵蛋数据"},
    // As the game writes them, in a nest bought besides: two hatching, one hatched and waiting, and an empty one.
    {"EggsAsSavedKeepTheirMoments",
     [](Test&) {
       Test::in_slot("增加孵蛋位置的数量", 1);
       Test::in_slot("孵蛋数据",
                     Dictionary<std::string>{{"位置0", "空位:0"},
                                             {"位置1", fmt::format("初级神兽蛋:{}:600", wall_clock() + 500)},
                                             {"位置2", "初级神兽蛋:0:0"},
                                             {"位置3", fmt::format("稀有神兽蛋:{}:1800", wall_clock() + 60)}});
     },
     [](Test&) {
       ASSERT_EQ(孵蛋系统::当前孵蛋位置数量, 4);
       EXPECT_EQ(孵蛋系统::孵蛋列表[0], nullptr);
       EXPECT_EQ(孵蛋系统::孵蛋时间列表[1].length(), 600);
       EXPECT_NEAR(孵蛋系统::孵蛋时间列表[1].left(), 500, 2);
       // Hatched before the quit, it hatches again a moment after the load, for her to collect.
       ASSERT_NE(孵蛋系统::孵蛋列表[2], nullptr);
       EXPECT_LE(孵蛋系统::孵蛋时间列表[2].left(), 1);
       EXPECT_EQ(孵蛋系统::孵蛋列表[3]->物品名称, "稀有神兽蛋");
       EXPECT_NEAR(孵蛋系统::孵蛋时间列表[3].left(), 60, 2);
     },
     "孵蛋数据", false},
    // It would keep its nest for thirty years.
    {"AnEggSetForLongerThanItsOwnHatching",
     [](Test&) {
       Test::in_slot("孵蛋数据",
                     Dictionary<std::string>{
                         {"位置0", fmt::format("初级神兽蛋:{}:{}", wall_clock() + 900'000'000, DueMoment::kLongest)}});
     },
     [](Test&) {
       ASSERT_NE(孵蛋系统::孵蛋列表[0], nullptr);
       EXPECT_EQ(孵蛋系统::孵蛋时间列表[0].length(), 600);
       EXPECT_EQ(孵蛋系统::孵蛋时间列表[0].left(), 600);
     },
     "孵蛋数据"},
    {"DisplayIncomeAndPurchasesBeyondWhatTheKeepersSell",
     [](Test&) {
       Test::in_slot("当前观赏收入", INT_MAX);
       Test::in_slot("增加观赏收入", INT_MAX);
       Test::in_slot("增加普通展区位置", 999);
     },
     [](Test&) {
       EXPECT_EQ(孵蛋系统::最大观赏收入, 1'200);
       EXPECT_EQ(孵蛋系统::当前观赏收入, 1'200);
       EXPECT_EQ(孵蛋系统::当前普通展区位置, 孵蛋系统::最大普通展区位置);
     },
     "增加观赏收入"},
    // What the keepers sold is kept as it was; more than they sell is brought down to it.
    {"DisplayPlacesAsBoughtAndBeyond",
     [](Test&) {
       Test::in_slot("增加稀有展区位置次数", 2);
       Test::in_slot("增加稀有展区位置", 6);
       Test::in_slot("增加传说展区位置次数", 9'999);
     },
     [](Test&) {
       EXPECT_EQ(孵蛋系统::增加稀有展区位置次数, 2);
       EXPECT_EQ(孵蛋系统::当前稀有展区位置, 孵蛋系统::基础稀有展区位置 + 6);
       EXPECT_EQ(孵蛋系统::增加传说展区位置次数, (孵蛋系统::最大传说展区位置 - 孵蛋系统::基础传说展区位置) / 3);
     },
     "增加传说展区位置次数"},
    {"AChosenHeroPastTheRoster", [](Test&) { Test::in_slot("角色生成当前序号", 99); },
     [](Test&) { EXPECT_EQ(角色状态::角色生成当前序号, 0); }, "角色生成当前序号"},
    // Only a hero who has joined the sect can be played.
    {"AChosenHeroWhoHasNotJoined", [](Test&) { Test::in_slot("角色生成当前序号", Test::later_hero().first); },
     [](Test&) {
       ASSERT_GT(Test::later_hero().first, 0);
       EXPECT_EQ(角色状态::角色生成当前序号, 0);
     },
     "角色生成当前序号"},
    {"AChosenHeroWhoHasJoined",
     [](Test&) {
       const auto [place, hero] = Test::later_hero();
       Test::in_slot("角色生成当前序号", place);
       Test::in_slot(hero->解锁存档键, true);
     },
     [](Test&) { EXPECT_EQ(角色状态::角色生成当前序号, Test::later_hero().first); }, "角色生成当前序号", false},
    {"ARealmUnlockedPastTheHighest", [](Test&) { Test::in_slot("当前解锁难度", 99); },
     [](Test&) { EXPECT_EQ(局内状态::当前解锁难度, 局内状态::kHighestRealm); }, "当前解锁难度"},
    {"ABestTimeBelowNever", [](Test&) { Test::in_slot("通关时间_难度1", -5.0f); },
     [](Test&) { EXPECT_EQ(存储控制器::获取最短通关时间(1), 存储控制器::kNeverCleared); }, "通关时间_难度1"},
    {"ABestTimeOfAllSlotsBelowNever", [](Test&) { Test::in_global("全局_通关时间_难度2", -5.0f); },
     [](Test&) { EXPECT_EQ(存储控制器::获得全局通关时间(2), 存储控制器::kNeverCleared); }, "全局_通关时间_难度2"},
    {"KeptSpiritBelowNothing", [](Test&) { Test::in_slot("紫金葫保存灵性", -1.0f); },
     [](Test&) { EXPECT_EQ(存储控制器::紫金葫保存灵性, 0); }, "紫金葫保存灵性"},
    {"EnergyBelowNothingAndChargesAtTheEndOfInt",
     [](Test&) {
       Test::in_slot("属性_当前能量条", -5.0f);
       Test::in_slot("属性_当前能量", INT_MAX);
     },
     [](Test& test) {
       角色_基础属性& hero = test.hero();
       存储控制器::读取角色属性();
       EXPECT_EQ(hero.属性_当前能量条, 0);
       EXPECT_EQ(hero.属性_当前能量, kMostOfOneThing);
     },
     "属性_当前能量条"},
    {"ASkillSlotPastTheLast", [](Test&) { Test::in_slot("技能序号", 7); },
     [](Test& test) {
       角色_基础属性& hero = test.hero();
       存储控制器::读取角色属性();
       EXPECT_EQ(hero.技能序号, kSkillSlots - 1);
     },
     "技能序号"},
    {"PotionsAtTheEndOfInt", [](Test&) { Test::in_slot("属性_当前血瓶", INT_MAX); },
     [](Test& test) {
       角色_基础属性& hero = test.hero();
       存储控制器::读取角色属性();
       EXPECT_EQ(hero.属性_当前血瓶, kMostOfOneThing);
     },
     "属性_当前血瓶"},
    {"HpBeyondTheHerosMaximum", [](Test&) { Test::in_slot("属性_当前生命值", 500.0f); },
     [](Test& test) {
       const 角色_基础属性& hero = test.hero_in_a_run();
       EXPECT_EQ(hero.属性_当前生命值, static_cast<float>(hero.属性_最大生命值));
     },
     "属性_当前生命值"},
    // Her maximum holds the blessing's share only some frames after she has read her HP, which is kept.
    {"HpThatABlessingOfHpMakesRoomFor", [](Test&) { Test::in_slot("属性_当前生命值", 129.5f); },
     [](Test& test) {
       祝福& heart = asset<祝福>("祝福_强化心脏");
       heart.物品数值 = 30;
       背包::祝福背包_当前携带().add_once(&heart);
       const 角色_基础属性& hero = test.hero_in_a_run();
       EXPECT_LT(hero.属性_基础生命值, 129.5f);
       EXPECT_GT(hero.属性_最大生命值, 129.5f);
       EXPECT_EQ(hero.属性_当前生命值, 129.5f);
     },
     "属性_当前生命值", false},
    {"MoreThanWholeDamageReduction", [](Test&) { Test::in_slot("药剂师增加免伤", 500); },
     [](Test& test) {
       角色_基础属性& hero = test.hero();
       存储控制器::读取角色属性();
       EXPECT_EQ(hero.药剂师增加免伤, 100);
     },
     "药剂师增加免伤"},
    {"EnchantmentsBelowTheFirstLevelAndPastTheLast",
     [](Test&) {
       Test::in_slot("附魔背包1等级", std::vector<int>{0, 500, 2});
     },
     [](Test& test) {
       角色_基础属性& hero = test.hero();
       存储控制器::读取角色属性();
       EXPECT_THAT(hero.角色技能->附魔背包1等级, testing::ElementsAre(1, 100, 2));
     },
     "附魔背包1等级"},
    {"BlessingStacksAtTheEndOfInt", [](Test&) { Test::in_slot("飞贼层数", INT_MAX); },
     [](Test& test) {
       存储控制器::读取角色祝福(*test.hero().角色祝福);
       EXPECT_EQ(test.hero().角色祝福->飞贼层数, kMostOfOneThing);
     },
     "飞贼层数"},
    {"QuestCountsBelowNothing", [](Test&) { Test::in_slot("任务_" + Test::quest(0).任务名称 + "_完成次数", -5); },
     [](Test&) {
       EXPECT_EQ(Test::quest(0).任务完成当前次数, 0);
       EXPECT_EQ(Test::quest(0).任务目标数量, 宗门任务管理器::计算本次目标数量(Test::quest(0)));
     },
     "", true, "_完成次数\" is -5"},
    {"AQuestGoalOfNothing", [](Test&) { Test::in_slot("任务_敌人杀手_目标数量", 0); },
     [](Test&) { EXPECT_EQ(背包::任务背包().find("敌人杀手")->任务目标数量, 1); }, "任务_敌人杀手_目标数量"},
    // Within its range, but the board's sums for the reward and the next target would go past what an int holds.
    {"AQuestDoneAsOftenAsACountGoes",
     [](Test&) {
       Test::in_slot("任务_敌人杀手_完成次数", kMostOfAnAmount - 1);
       Test::in_slot("任务_敌人杀手_目标数量", 1);
       Test::in_slot("任务_敌人杀手_当前进度", 1);
       Test::in_slot("当前接取任务列表", std::string("敌人杀手|"));
     },
     [](Test&) {
       宗门任务& quest = *背包::任务背包().find("敌人杀手");
       EXPECT_EQ(quest.任务奖励物品数量, 3 * quest.任务奖励基础物品数量);
       ASSERT_TRUE(宗门任务管理器::提交任务(quest));
       EXPECT_EQ(quest.任务完成当前次数, kMostOfAnAmount);
       EXPECT_EQ(quest.任务目标数量, kMostOfAnAmount);
       EXPECT_EQ(quest.任务奖励物品数量, 3 * quest.任务奖励基础物品数量);
     },
     "任务_敌人杀手_完成次数", false},
    // The board would wait for ever.
    {"ABoardCountdownBeyondItsInterval", [](Test&) { Test::in_slot("发布栏_剩余刷新时间", 3e38f); },
     [](Test&) { EXPECT_EQ(宗门任务管理器::剩余刷新时间, 宗门任务管理器::刷新间隔秒数()); }, "发布栏_剩余刷新时间"},
    {"AQuitTimeThatIsNoMoment", [](Test&) { Test::in_slot("记录当前退出时间", std::string("昨天傍晚")); },
     [](Test&) { EXPECT_EQ(存储控制器::时间差秒数, 0); }, "记录当前退出时间"},
    {"RenownOfAllSlotsAndBeastsHurtBelowNothing",
     [](Test&) {
       Test::in_global("全局_声望", -5);
       Test::in_global("神兽累计受伤伤害", -1.0f);
     },
     [](Test&) {
       EXPECT_EQ(存储控制器::全局_声望, 0);
       EXPECT_EQ(存储控制器::神兽累计受伤伤害, 0);
     },
     "全局_声望"},
    {"ALanguageTheGameDoesNotSpeak", [](Test&) { Test::in_global("当前语言", std::string("Klingon")); },
     [](Test& test) {
       EXPECT_TRUE(find_language(存储控制器::当前语言).has_value()) << 存储控制器::当前语言;
       EXPECT_NE(test.saved_global<std::string>("当前语言"), "Klingon");
     },
     "当前语言"},
    {"AVolumePastFull", [](Test&) { Test::in_global("音效大小", 5.0f); },
     [](Test&) { EXPECT_EQ(音效控制器::音乐的静态实例->音效大小, 1); }, "音效大小"},
    // A hero takes the bindings up as she comes.
    {"TornKeyBindings", [](Test&) { Test::in_global("AcitonMap", std::string("{torn")); },
     [](Test& test) { test.hero(); }, "", true, "the saved key bindings cannot be read"},
    // The first slot loaded after the game starts renews its defaults, whatever they were.
    {"ADefaultTouchLayoutOffTheScreen",
     [](Test& test) {
       test.start_mobile_build();
       Test::in_slot("默认按键位置字典", Dictionary<Vec2>{{"默认攻击位置", {9'000, -9'000}}});
     },
     [](Test& test) {
       test.run_frames(2);
       find_hud()->手游按键恢复默认位置();
       EXPECT_TRUE(Test::touch_controls_on_screen());
     },
     "默认按键位置字典", false},
    {"ATouchLayoutOffTheScreen",
     [](Test& test) {
       test.start_mobile_build();
       Test::in_slot(
           "按键位置字典",
           Dictionary<Vec2>{{"攻击位置", {3e38f, -3e38f}}, {"跳跃位置", {-5'000, 900}}, {"摇杆位置", {0, 0}}});
     },
     [](Test& test) {
       test.run_frames(2);
       EXPECT_TRUE(Test::touch_controls_on_screen());
       EXPECT_EQ(find_hud()->手游按键位置(0), Vec2(0, 0));
     },
     "按键位置字典"},
    {"ATouchLayoutAndAStickOfTheWrongKind",
     [](Test& test) {
       test.start_mobile_build();
       Test::in_slot("按键位置字典", std::string("左下"));
       Test::in_slot("是否跟随摇杆", 1);
     },
     [](Test& test) {
       test.run_frames(2);
       EXPECT_EQ(find_hud()->手游按键位置(1), Vec2(590, -270));
       EXPECT_TRUE(find_hud()->摇杆_固定->live());
     },
     "按键位置字典"},
};

const HostileSave kFlags[] = {
    flag_of_the_wrong_kind("TheTutorialDone", "是否完成新手引导", [] { return 存储控制器::是否完成新手引导; }),
    flag_of_the_wrong_kind("ATitleReached", "是否解锁新兴强门称号", [] { return 存储控制器::是否解锁新兴强门称号; }),
    flag_of_the_wrong_kind("TheTalentHallOpen", "是否解锁天赋", [] { return 存储控制器::是否解锁天赋; }),
    flag_of_the_wrong_kind("TheDragonMet", "是否不是首次进入炎龙", [] { return 存储控制器::是否不是首次进入炎龙; }),
    flag_of_the_wrong_kind("AHeroJoined", "是否解锁剑十三", [] { return 存储控制器::角色解锁标记["是否解锁剑十三"]; }),
    flag_of_the_wrong_kind("AHeroToPointOut", "是否开启引导剑十三",
                           [] { return 存储控制器::角色解锁标记["是否开启引导剑十三"]; }),
    flag_of_the_wrong_kind("TheTurtleMinisterMet", "是否解锁龟丞相", [] { return 存储控制器::是否解锁龟丞相; }),
    flag_of_the_wrong_kind("TheEggShopOpen", "是否解锁购买神兽蛋", [] { return 存储控制器::是否解锁购买神兽蛋; }),
    flag_of_the_wrong_kind("BeastMergingOpen", "是否解锁神兽合成", [] { return 存储控制器::是否解锁神兽合成; }),
    flag_of_the_wrong_kind("TheHatchKeeperMet", "是否解锁孵化管理员", [] { return 存储控制器::是否解锁孵化管理员; }),
};

// Each key that the tables above leave to one of its fellows, which are read by the same code.
const HostileSave kRanges[] = {
    beyond_its_range<int>("AQuestsProgressBelowNothing", "任务_敌人杀手_当前进度", -5, 0,
                          [](Test&) { return 背包::任务背包().find("敌人杀手")->任务当前进度数量; }),
    beyond_its_range<int>("DragonBreathStacksAtTheEndOfInt", "龙灵生息叠加层数", INT_MAX, kMostOfOneThing,
                          [](Test& test) { return test.blessings_as_saved().龙灵生息叠加层数; }),
    beyond_its_range<int>("SoulShardsBelowNothing", "灵魂残响获得灵魂碎片", -3, 0,
                          [](Test& test) { return test.blessings_as_saved().灵魂残响获得灵魂碎片; }),
    beyond_its_range<int>("ApothecaryDropsAtTheEndOfInt", "药剂师增加掉落资源", INT_MAX, 10'000,
                          [](Test& test) { return test.hero_as_saved().药剂师增加掉落资源; }),
    beyond_its_range<int>("ApothecaryHpBelowNothing", "药剂师增加最大生命值", -1, 0,
                          [](Test& test) { return test.hero_as_saved().药剂师增加最大生命值; }),
    beyond_its_range<int>("ApothecarySpeedAtTheEndOfInt", "药剂师增加移动速度", INT_MAX, 10'000,
                          [](Test& test) { return test.hero_as_saved().药剂师增加移动速度; }),
    beyond_its_range<std::vector<int>>("FirstEnchantmentsBelowTheFirstLevel", "附魔背包0等级", {0, 3}, {1, 3},
                                       [](Test& test) { return test.hero_as_saved().角色技能->附魔背包0等级; }),
    beyond_its_range<std::vector<int>>("ThirdEnchantmentsPastTheLast", "附魔背包2等级", {INT_MAX}, {100},
                                       [](Test& test) { return test.hero_as_saved().角色技能->附魔背包2等级; }),
    beyond_its_range<int>(
        "RunsBelowNothing", "累计完成游戏局数", -1, 0, [](Test&) { return 存储控制器::累计完成游戏局数; }, true),
    beyond_its_range<int>(
        "KillsByBeastsAtTheEndOfInt", "累计神兽击败敌人", INT_MAX, kMostOfAnAmount,
        [](Test&) { return 存储控制器::累计神兽击败敌人; }, true),
    beyond_its_range<int>(
        "BeastsGainedBelowNothing", "累计获得神兽", -5, 0, [](Test&) { return 存储控制器::累计获得神兽; }, true),
    beyond_its_range<int>(
        "EggsGainedAtTheEndOfInt", "累计获得神兽蛋", INT_MAX, kMostOfAnAmount,
        [](Test&) { return 存储控制器::累计获得神兽蛋; }, true),
    beyond_its_range<int>(
        "ChickensGainedBelowNothing", "累计获得鸡你太美", -1, 0, [](Test&) { return 存储控制器::累计获得鸡你太美; },
        true),
    beyond_its_range<float>(
        "AMasterVolumeBelowSilence", "全局音量", -1.0f, 0.0f,
        [](Test&) { return 音效控制器::音乐的静态实例->全局音量; }, true),
    beyond_its_range<float>(
        "AMusicVolumePastFull", "背景音乐", 5.0f, 1.0f, [](Test&) { return 音效控制器::音乐的静态实例->音乐大小; },
        true),
    beyond_its_range<int>("IncomeRaisesBeyondWhatTheKeepersSell", "增加观赏收入次数", 999, 10,
                          [](Test&) { return 孵蛋系统::增加观赏收入次数; }),
    beyond_its_range<int>("CommonPlacesBeyondWhatTheKeepersSell", "增加普通展区位置", 999,
                          孵蛋系统::最大普通展区位置 - 孵蛋系统::基础普通展区位置,
                          [](Test&) { return 孵蛋系统::增加普通展区位置; }),
    beyond_its_range<int>("CommonPurchasesBelowNothing", "增加普通展区位置次数", -2, 0,
                          [](Test&) { return 孵蛋系统::增加普通展区位置次数; }),
    beyond_its_range<int>("LegendaryPlacesBelowNothing", "增加传说展区位置", -2, 0,
                          [](Test&) { return 孵蛋系统::增加传说展区位置; }),
    beyond_its_range<int>("RarePurchasesBeyondWhatTheKeepersSell", "增加稀有展区位置次数", 999,
                          (孵蛋系统::最大稀有展区位置 - 孵蛋系统::基础稀有展区位置) / 3,
                          [](Test&) { return 孵蛋系统::增加稀有展区位置次数; }),
    flag_of_the_wrong_kind("TheOpeningSeen", "是否不是首次进入游戏", [] { return 门派状态::是否不是首次进入游戏; }),
    flag_of_the_wrong_kind("TheTutorialsFirstSceneDone", "是否完成新手引导场景1",
                           [] { return 存储控制器::是否完成新手引导场景1; }),
    flag_of_the_wrong_kind(
        "TheTutorialDoneInAnySlot", "是否已经完成过新手引导", [] { return 存储控制器::是否已经完成过新手引导; }, true),
};

const HostileSave kNames[] = {
    {"HatchingWhatIsNoEgg",
     [](Test&) {
       Test::in_slot("孵蛋数据", Dictionary<std::string>{{"位置0", "兽皮:1800000000:60"}, {"位置1", "不存在的蛋:1:1"}});
     },
     [](Test&) {
       EXPECT_EQ(孵蛋系统::孵蛋列表[0], nullptr);
       EXPECT_EQ(孵蛋系统::孵蛋列表[1], nullptr);
     },
     "孵蛋数据"},
    {"AHeldWeaponThatDoesNotExist", [](Test&) { Test::in_slot("女主当前武器名称", std::string("不存在的剑")); },
     [](Test& test) {
       角色_基础属性& hero = test.hero();
       ASSERT_NE(hero.当前武器, nullptr);
       EXPECT_EQ(hero.当前武器名称, hero.当前武器->枪名称);
       存储控制器::保存角色属性();
       存储控制器::保存角色当前武器();
       EXPECT_EQ(test.saved<std::string>("女主当前武器名称"), hero.当前武器->枪名称);
       EXPECT_EQ(test.saved<std::string>("当前武器名称"), hero.当前武器->枪名称);
     },
     "女主当前武器名称"},
    {"ASkillThatDoesNotExist", [](Test&) { Test::in_slot("角色技能1", std::string("不存在的技能")); },
     [](Test& test) {
       角色_技能& skills = *test.hero().角色技能;
       存储控制器::读取角色技能(skills);
       EXPECT_EQ(skills.技能1, nullptr);
     },
     "角色技能1"},
    {"AnotherHerosSkill",
     [](Test&) {
       Test::in_slot("角色技能1", 背包::技包_剑十三().物品列表.at(0)->技能名称);
       Test::in_slot("角色技能2", std::string("火球术"));
     },
     [](Test& test) {
       角色_技能& skills = *test.hero().角色技能;
       struct 技能* const own = 背包::技包_女主().物品列表.at(0);
       skills.技能1 = own;
       存储控制器::读取角色技能(skills);
       EXPECT_EQ(skills.技能1, own);
       // One that the War-Clan Girl's bag shares with hers is hers as well.
       ASSERT_NE(skills.技能2, nullptr);
       EXPECT_EQ(skills.技能2->技能名称, "火球术");
     },
     "角色技能1"},
    {"ACharmThatDoesNotExist", [](Test&) { Test::in_slot("角色当前召唤符", std::string("召唤符-不存在")); },
     [](Test&) { EXPECT_EQ(存储控制器::已携带召唤符(), nullptr); }, "角色当前召唤符"},
    {"ACarriedCharmAsSaved",
     [](Test&) {
       Test::in_slot("坐骑已解锁数据", Dictionary<std::string>{{"鸡你太美", "鸡你太美"}});
       Test::in_slot("角色当前召唤符", std::string("召唤符-鸡你太美"));
     },
     [](Test& test) {
       ASSERT_NE(存储控制器::已携带召唤符(), nullptr);
       EXPECT_EQ(存储控制器::已携带召唤符()->技能名称, "召唤符-鸡你太美");
       EXPECT_EQ(test.hero().角色技能->当前召唤符, 存储控制器::已携带召唤符());
     },
     "角色当前召唤符", false},
    {"BeastsThatDoNotExist",
     [](Test&) {
       Test::in_slot("坐骑已解锁数据", Dictionary<std::string>{{"不存在的神兽", "不存在的神兽"},
                                                               {Test::mount(1).坐骑名称, Test::mount(1).坐骑名称}});
       Test::in_slot("坐骑数据", Dictionary<int>{{"不存在的神兽", 3}, {Test::mount(1).坐骑名称, 2}});
     },
     [](Test&) {
       EXPECT_THAT(背包::坐骑背包_已解锁().物品列表, testing::ElementsAre(&Test::mount(1)));
       EXPECT_EQ(坐骑状态::坐骑数量, 2);
     },
     "坐骑已解锁数据"},
    {"AcceptedQuestsThatDoNotExist",
     [](Test&) { Test::in_slot("当前接取任务列表", Test::quest_names({0}, "不存在的任务")); },
     [](Test&) { EXPECT_THAT(宗门任务管理器::当前接取任务, testing::ElementsAre(&Test::quest(0))); },
     "当前接取任务列表"},
    {"AnEggThatDoesNotExist",
     [](Test&) {
       Test::in_slot("物品背包", Dictionary<int>{{"不存在的蛋", 1}, {"兽皮", 1}});
     },
     [](Test&) { EXPECT_EQ(背包::物品背包_当前().size(), 1); }, "物品背包"},
};

const HostileSave kBags[] = {
    {"FiveThousandCopiesOfOneSword",
     [](Test&) {
       角色状态::当前角色 = "女主";
       Test::in_slot("女主当前武器背包", std::vector<std::string>(5'000, Test::weapon().枪名称));
     },
     [](Test&) {
       角色状态::当前角色 = "女主";
       场景控制器::刷新当前武器背包("女主");
       EXPECT_EQ(背包::武器背包_当前().size(), kMostCopiesOfOneWeapon);
     },
     "女主当前武器背包"},
    {"MoreMountsOnDisplayThanItHasPlaces",
     [](Test&) { Test::in_slot("坐骑放置数据", std::vector<std::string>(5'000, Test::mount(0).坐骑名称)); },
     [](Test&) {
       EXPECT_EQ(std::ssize(孵蛋系统::坐骑列表),
                 孵蛋系统::最大普通展区位置 + 孵蛋系统::最大稀有展区位置 + 孵蛋系统::最大传说展区位置);
     },
     "坐骑放置数据"},
    // A god-beast has no area and takes none of their places: one beside full areas stays on display.
    {"AGodBeastBesideFullDisplays",
     [](Test&) {
       std::vector<std::string> placed(
           孵蛋系统::最大普通展区位置 + 孵蛋系统::最大稀有展区位置 + 孵蛋系统::最大传说展区位置,
           Test::mount(0).坐骑名称);
       placed.push_back("饕餮");
       Test::in_slot("坐骑放置数据", placed);
     },
     [](Test&) {
       ASSERT_FALSE(孵蛋系统::坐骑列表.empty());
       EXPECT_EQ(孵蛋系统::坐骑列表.back()->坐骑名称, "饕餮");
     },
     "坐骑放置数据", false},
    {"AnUnlockedWeaponTwice",
     [](Test&) {
       Test::in_slot("武器背包_已解锁", std::vector<std::string>{Test::weapon().枪名称, Test::weapon().枪名称});
     },
     [](Test&) { EXPECT_EQ(背包::武器背包_已解锁().size(), 1); }, "武器背包_已解锁"},
    {"ATalentPastItsOwnTop",
     [](Test&) {
       const 天赋& talent = *背包::天赋背包_全部().物品列表.at(0);
       Test::in_slot("天赋数据", Dictionary<int>{{talent.天赋名称, talent.天赋最大等级 + 1}});
     },
     [](Test&) {
       const 天赋& talent = *背包::天赋背包_全部().物品列表.at(0);
       EXPECT_EQ(talent.天赋当前等级, talent.天赋最大等级);
       EXPECT_EQ(talent.天赋升级数值, talent.等级数值(talent.天赋最大等级));
     },
     "天赋数据"},
    {"ATalentBelowItsFirstLevel",
     [](Test&) {
       Test::in_slot("天赋数据", Dictionary<int>{{背包::天赋背包_全部().物品列表.at(1)->天赋名称, -3}});
     },
     [](Test&) { EXPECT_EQ(背包::天赋背包_全部().物品列表.at(1)->天赋当前等级, 0); }, "天赋数据"},
    {"MoreQuestsAcceptedThanCanBeTaken",
     [](Test&) {
       Test::in_slot("当前接取任务列表", Test::quest_names({0, 0, 1, 2, 3, 4}));
     },
     [](Test&) {
       EXPECT_THAT(宗门任务管理器::当前接取任务,
                   testing::ElementsAre(&Test::quest(0), &Test::quest(1), &Test::quest(2)));
     },
     "当前接取任务列表"},
    // What is accepted is not on offer, nor is one quest twice, nor more than the board shows.
    {"ABoardThatPostsWhatItCannotOffer",
     [](Test&) {
       Test::in_slot("当前接取任务列表", Test::quest_names({0}));
       Test::in_slot("发布栏_任务列表", Test::quest_names({0, 1, 1, 2, 3, 4}, "不存在的任务"));
       Test::in_slot("发布栏_剩余刷新时间", 30.0f);
     },
     [](Test&) {
       EXPECT_THAT(宗门任务管理器::当前显示的发布栏任务,
                   testing::ElementsAre(&Test::quest(1), &Test::quest(2), &Test::quest(3)));
     },
     "发布栏_任务列表"},
    {"ARealmAboveTheHighestUnlocked",
     [](Test&) {
       Test::in_slot("当前难度", 3);
       Test::in_slot("当前解锁难度", 2);
     },
     [](Test&) {
       EXPECT_EQ(局内状态::当前难度, 2);
       EXPECT_EQ(局内状态::当前难度名称, "玄境");
     },
     "当前难度"},
};

class HostileSaveTest : public HostileSavesTest, public testing::WithParamInterface<HostileSave> {};

TEST_P(HostileSaveTest, LoadsWithinReachAndNamesTheKeyItDidNotTakeAsItWas) {
  const std::string said =
      GetParam().warning.empty() ? fmt::format("\"{}\"", GetParam().key) : std::string(GetParam().warning);
  // A file is judged as it is loaded, a value also as play takes it up; a row may load the game again after that.
  std::vector<std::string> warnings;
  const auto keep_warnings = [&] { std::ranges::copy(complaints().warnings, std::back_inserter(warnings)); };
  GetParam().holds(*this);
  load();
  keep_warnings();
  GetParam().shows(*this);
  keep_warnings();
  const bool named = std::ranges::any_of(
      warnings, [&](std::string_view warning) { return warning.find(said) != std::string_view::npos; });
  EXPECT_EQ(named, GetParam().warned) << testing::PrintToString(warnings);
}

std::string row_name(const testing::TestParamInfo<HostileSave>& row) { return std::string(row.param.name); }
INSTANTIATE_TEST_SUITE_P(Folders, HostileSaveTest, testing::ValuesIn(kFolders), row_name);
INSTANTIATE_TEST_SUITE_P(Values, HostileSaveTest, testing::ValuesIn(kValues), row_name);
INSTANTIATE_TEST_SUITE_P(Flags, HostileSaveTest, testing::ValuesIn(kFlags), row_name);
INSTANTIATE_TEST_SUITE_P(Ranges, HostileSaveTest, testing::ValuesIn(kRanges), row_name);
INSTANTIATE_TEST_SUITE_P(Names, HostileSaveTest, testing::ValuesIn(kNames), row_name);
INSTANTIATE_TEST_SUITE_P(Bags, HostileSaveTest, testing::ValuesIn(kBags), row_name);

}  // namespace
}  // namespace ink
