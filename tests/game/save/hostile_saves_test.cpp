// The data folder as a hostile player, a crash or a full disk leaves it: whatever was done to it, the game starts on
// the last good copy of each file, or says plainly what it could not keep.
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/content/terms.h"
#include "engine/storage/saves.h"
#include "game/pages/page_manager.h"
#include "game/run/resources.h"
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

/// A way to spoil the data folder, and what the game shows once it is started again on it.
struct Hostile {
  std::string name;
  std::function<void(const SaveFiles&)> damage;
  int silver = kSilver;
  int runs = kRuns;
  /// The term of the toast that tells the player, if any.
  std::string notice;
  /// Part of a warning that must be logged, if any.
  std::string warning;
  /// Whether the game must be saying that it cannot save.
  bool cannot_save = false;
  /// What else must hold, after the game has saved what it could.
  std::function<void(const SaveFiles&)> also;
};

const std::vector<Hostile>& hostile_folders() {
  static const std::vector<Hostile> rows{
      {.name = "the slot's file is missing",
       .damage = [](const SaveFiles& files) { fs::remove(files.slot); },
       .notice = "存档_已丢失",
       .warning = "is missing; its last good copy is used"},
      {.name = "the shared file is missing",
       .damage = [](const SaveFiles& files) { fs::remove(files.shared); },
       .notice = "存档_已丢失",
       .warning = "is missing; its last good copy is used"},
      {.name = "a link that leads nowhere",
       .damage =
           [](const SaveFiles& files) {
             put_in_place(files.slot, [](const fs::path& file) { fs::create_symlink("nowhere", file); });
           },
       .notice = "存档_无法读取",
       .warning = "leads nowhere"},
      // Unreadable even by root, who reads a file of any mode.
      {.name = "a link to itself",
       .damage =
           [](const SaveFiles& files) {
             put_in_place(files.slot, [](const fs::path& file) { fs::create_symlink(file.filename(), file); });
           },
       .notice = "存档_无法读取",
       .warning = "cannot be examined"},
      {.name = "a folder",
       .damage =
           [](const SaveFiles& files) {
             put_in_place(files.slot, [](const fs::path& file) {
               fs::create_directory(file);
               put_on_disk(file / "inside", "kept");
             });
           },
       .notice = "存档_无法读取",
       .warning = "is not a regular file",
       .also =
           [](const SaveFiles& files) {
             EXPECT_EQ(on_disk(files.slot.string() + ".damaged-1/inside"), "kept");
             EXPECT_TRUE(fs::is_regular_file(files.slot));
           }},
      // Opened for a read that waits, it would hold the game up before its first frame.
      {.name = "a pipe",
       .damage =
           [](const SaveFiles& files) {
             put_in_place(files.shared, [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); });
           },
       .notice = "存档_无法读取",
       .warning = "is not a regular file",
       .also = [](const SaveFiles& files) { EXPECT_TRUE(fs::is_fifo(files.shared.string() + ".damaged-1")); }},
      // Written by hand, without a checksum: it is read, but the game's own copy of it would be read no more.
      {.name = "a slot at the size limit",
       .damage =
           [](const SaveFiles& files) {
             const std::string ballast(SaveData::kLargestText - 100, 'x');
             put_on_disk(files.slot, fmt::format(R"({{"资源_银子": 77, "ballast": "{}"}})", ballast));
             fs::remove(files.slot.string() + ".bak");
           },
       .silver = 77,
       .cannot_save = true,
       .also =
           [](const SaveFiles& files) {
             EXPECT_GT(fs::file_size(files.slot), SaveData::kLargestText - 100);
             EXPECT_THAT(on_disk(files.slot), testing::Not(HasSubstr("checksum")));
             EXPECT_FALSE(fs::exists(files.slot.string() + ".damaged-1"));
           }},
      {.name = "both copies damaged",
       .damage =
           [](const SaveFiles& files) {
             put_on_disk(files.slot, "{torn");
             put_on_disk(files.slot.string() + ".bak", "{torn too");
           },
       .silver = 0,
       .notice = "存档_无完好副本",
       .warning = "it has no good copy",
       .also =
           [](const SaveFiles& files) {
             EXPECT_EQ(on_disk(files.slot.string() + ".damaged-1"), "{torn");
             EXPECT_EQ(on_disk(files.slot.string() + ".bak.damaged-1"), "{torn too");
           }},
      {.name = "the checksum's key flipped",
       .damage = [](const SaveFiles& files) { replace_on_disk(files.slot, R"("checksum")", R"("checksul")"); },
       .notice = "存档_已损坏",
       .warning = "damaged checksum"},
  };
  return rows;
}

class HostileSaves : public GameTest {
 protected:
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
};

TEST_F(HostileSaves, EachLoadsTheGoodCopyOrSaysWhatWasLost) {
  for (const Hostile& row : hostile_folders()) {
    SCOPED_TRACE(row.name);
    save_afresh();
    row.damage(files());
    存储控制器::存档所属位置.clear();  // So that quitting writes nothing over the damage.
    relaunch();
    run_frames(2);

    EXPECT_EQ(资源状态::资源_银子, row.silver);
    EXPECT_EQ(存储控制器::累计完成游戏局数, row.runs);
    EXPECT_EQ(UI界面::记录提示文本, row.notice.empty() ? "" : translate(row.notice));
    if (!row.warning.empty()) {
      EXPECT_THAT(complaints().warnings, Contains(HasSubstr(row.warning)));
    }
    EXPECT_EQ(UI界面::UI界面静态实例->无法保存提示->active(), row.cannot_save);
    EXPECT_EQ(flush_saves(), !row.cannot_save);
    if (row.cannot_save) {
      EXPECT_THAT(take_errors(), Contains(HasSubstr("cannot save")));
    }
    if (row.also) row.also(files());

    // What the game saved is whole, and so is what it kept.
    存储控制器::存档所属位置.clear();
    relaunch();
    EXPECT_EQ(资源状态::资源_银子, row.silver);
    EXPECT_EQ(存储控制器::累计完成游戏局数, row.runs);
    run_frames(2);
    EXPECT_EQ(UI界面::记录提示文本, "");
    take_errors();
  }
}

}  // namespace
}  // namespace ink
