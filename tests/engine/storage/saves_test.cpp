/*
 * Checks that saves survive restarts, damage, failed writes and a killed process, mostly through
 * one save called slot. Edits change the save in memory, and its file follows in the background or
 * when flushed, with a good copy beside it in slot.bak. Tests damage the file behind the engine's
 * back and then read through the engine, which should set the bad file aside under a numbered name
 * and fall back on the copy. The usual order is restart, overwrite, read: the restart makes the
 * next read go to the file instead of the save in memory.
 */
#include "engine/storage/saves.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/platform.h"
#include "support/engine_test.h"

namespace ink {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Saves : public EngineTest {
 protected:
  // Gives the raw bytes, past the engine; a file that cannot be opened reads as an empty string.
  std::string on_disk(std::string_view file) {
    std::ifstream stream(data.path() / file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }
  void overwrite(std::string_view file, std::string_view text) { std::ofstream(data.path() / file) << text; }
  // Looks every 10 ms for up to about 20 seconds and runs no frames, so the text can only arrive
  // by a write going on in the background.
  bool reaches_disk(std::string_view text) {
    for (int i = 0; i < 2000 && on_disk("slot").find(text) == std::string::npos; ++i) std::this_thread::sleep_for(10ms);
    return on_disk("slot").find(text) != std::string::npos;
  }

  void save_silver(int silver) { edit_save("slot").set("silver", silver); }
  std::optional<int> silver() { return read_save("slot").get<int>("silver"); }
};

TEST_F(Saves, EveryTypeComesBackAfterARestartWithDictionariesInOrder) {
  // The dictionaries list z before a, so sorting by key would be noticed. The smallest int is
  // spelled as a subtraction because 2147483648 does not fit an int.
  const std::tuple values{true,
                          -2147483647 - 1,
                          0.1f,
                          std::string("墨\"兽\n"),
                          std::vector<int>{3, 1},
                          std::vector<std::string>{"", "剑"},
                          Dictionary<int>{{"z", 1}, {"a", 2}},
                          Dictionary<float>{{"z", 1e-6f}},
                          Dictionary<std::string>{},
                          Dictionary<Vec2>{{"跳", {1.5f, -2}}}};
  // The keys are positions in the tuple, 0 to 9, and the fold visits from left to right, so the
  // writing and the reading pass agree on them.
  const auto for_each_value = [&](auto visit) {
    int key = 0;
    std::apply([&](const auto&... value) { (visit(std::to_string(key++), value), ...); }, values);
  };
  for_each_value([](const std::string& key, const auto& value) { edit_save("slot").set(key, value); });
  // Nothing was flushed, so the restart itself has to bring the pending edits through.
  restart();
  for_each_value([]<class T>(const std::string& key, const T& value) {
    EXPECT_TRUE(read_save("slot").get<T>(key) == value) << key;
  });
}

TEST_F(Saves, AWriteIsSeenAtOnceAndFollowsTheFrameToTheDisk) {
  EXPECT_FALSE(silver());
  EXPECT_FALSE(save_exists("slot"));
  save_silver(77);
  EXPECT_TRUE(save_exists("slot"));
  EXPECT_EQ(silver(), 77);
  run_frames(1);
  EXPECT_TRUE(reaches_disk("77"));
}

TEST_F(Saves, AValueOfTheWrongTypeReadsAsMissing) {
  // The huge number is 2^32 + 1, which would pass for 1 if it were cut down to 32 bits.
  overwrite("slot", R"({"text": "7", "fraction": 1.5, "huge": 4294967297, "mixed": [1, "2"], "whole": 2})");
  const SaveData& save = read_save("slot");
  for (const char* key : {"text", "fraction", "huge", "mixed"}) EXPECT_FALSE(save.get<int>(key)) << key;
  EXPECT_FALSE(save.get<std::vector<int>>("mixed"));
  EXPECT_EQ(save.get<float>("whole"), 2.0f);
  // Four refused reads as int and one as a list; the whole number read as a float is no cause for
  // a warning.
  EXPECT_EQ(complaints().warning_count, 5);
}

TEST_F(Saves, ADamagedFileIsSetAsideAndItsLastGoodCopyUsed) {
  save_silver(5);
  const std::vector<std::string> damage{"{\"silver\": 1", "", "[1]", "\xff\xfe"};
  for (const std::string& text : damage) {
    restart();
    overwrite("slot", text);
    EXPECT_EQ(silver(), 5);
  }
  ASSERT_TRUE(flush_saves());
  EXPECT_THAT(on_disk("slot"), HasSubstr("5"));
  // The numbers rise with each damaged file, so a later one does not replace an earlier one.
  for (size_t i = 0; i < damage.size(); ++i) EXPECT_EQ(on_disk(fmt::format("slot.damaged-{}", i + 1)), damage[i]);
}

TEST_F(Saves, AFileBeyondTheLimitsOfASaveIsSetAsideUnreadAndItsLastGoodCopyUsed) {
  save_silver(5);
  std::string crowded = R"({"bag": {)";
  for (int key = 0; key < 200'000; ++key) crowded += fmt::format(R"("{}": 1, )", key);
  crowded += R"("last": 1}})";
  // Each text holds silver 1 and, but for its excess, is well formed, so reading 5 proves that the
  // good copy was used. The second one nests only 40 deep, to test the limit itself and not just
  // an extreme.
  const std::vector<std::pair<std::string, std::string>> beyond{
      {R"({"silver": 1, "deep": )" + std::string(60'000, '[') + std::string(60'000, ']') + "}", "nested"},
      {R"({"silver": 1, "deep": )" + std::string(40, '[') + std::string(40, ']') + "}", "nested"},
      {crowded, "entries"},
      {R"({"silver": 1, "ballast": ")" + std::string(5 << 20, 'x') + R"("})", "larger"},
  };
  for (const auto& [text, problem] : beyond) {
    restart();
    overwrite("slot", text);
    EXPECT_EQ(silver(), 5) << problem;
    EXPECT_THAT(complaints().warnings, ElementsAre(HasSubstr(problem)));
  }
  ASSERT_TRUE(flush_saves());
  for (size_t i = 0; i < beyond.size(); ++i)
    EXPECT_TRUE(on_disk(fmt::format("slot.damaged-{}", i + 1)) == beyond[i].first);

  // What the game itself might keep is well within.
  std::string roomy = R"({"silver": 8, "bag": {)";
  for (int key = 0; key < 5000; ++key) roomy += fmt::format(R"("{}": 1, )", key);
  roomy += R"("last": 1}, "deep": )" + std::string(20, '[') + std::string(20, ']') + "}";
  restart();
  overwrite("slot", roomy);
  EXPECT_EQ(silver(), 8);
  // The 5000 numbered keys and the last one.
  EXPECT_EQ(read_save("slot").get<Dictionary<int>>("bag")->size(), 5001u);
}

TEST_F(Saves, AFileWhoseChecksumDoesNotMatchIsSetAsideAndTheGameIsTold) {
  save_silver(363);
  ASSERT_TRUE(flush_saves());
  const std::string good = on_disk("slot");
  ASSERT_THAT(good, HasSubstr("\"checksum\""));
  // Every flip of a single bit, whether it renames a key, changes a number or breaks the text, is seen: also one that
  // renames the checksum, which would leave a file with no checksum.
  for (size_t at = 0; at < good.size(); ++at) {
    // Asserts stop the test at the first failure, as thousands of flips would otherwise each
    // report their own.
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = good;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      restart();
      overwrite("slot", flipped);
      ASSERT_EQ(silver(), 363) << "byte " << at << ", bit " << bit;
      ASSERT_THAT(take_set_aside_saves(), ElementsAre(SetAsideSave{"slot", SetAsideSave::Why::damaged, true}))
          << "byte " << at << ", bit " << bit;
      ASSERT_EQ(complaints().warning_count, 1);
    }
  }
  ASSERT_TRUE(flush_saves());
  // Saving the recovered values again gives the same file byte for byte, checksum included.
  EXPECT_EQ(on_disk("slot"), good);
}

TEST_F(Saves, AByteOfTheLayoutChangedToAnyOtherIsSeenThoughTheValuesReadTheSame) {
  save_silver(363);
  ASSERT_TRUE(flush_saves());
  const std::string good = on_disk("slot");
  // The blanks between the values, the line breaks, and the space after the last value's colon.
  for (const size_t at : {good.find('\n'), good.find(' '), good.rfind(' ')}) {
    for (const char other : {' ', '\t', '\n', '\r'}) {
      // Each position already holds one of the four blanks, which leaves three changes for each.
      if (good[at] == other) continue;
      std::string changed = good;
      changed[at] = other;
      restart();
      overwrite("slot", changed);
      ASSERT_EQ(silver(), 363) << "byte " << at;
      ASSERT_EQ(take_set_aside_saves().size(), 1u) << "byte " << at;
      ASSERT_THAT(complaints().warnings, ElementsAre(HasSubstr("laid out"))) << "byte " << at;
    }
  }
}

TEST_F(Saves, AFileWithoutAChecksumIsReadUnlessItHoldsNothing) {
  save_silver(5);
  ASSERT_TRUE(flush_saves());
  restart();
  // An empty object is well formed, but accepting it would silently lose the 5 in the good copy.
  overwrite("slot", "{}");
  EXPECT_EQ(silver(), 5);
  EXPECT_THAT(complaints().warnings, ElementsAre(HasSubstr("holds nothing")));
  EXPECT_EQ(take_set_aside_saves().size(), 1u);

  restart();
  // A file written by hand is taken as it is, and the next save gives it a checksum.
  overwrite("slot", R"({"silver": 9})");
  EXPECT_EQ(silver(), 9);
  EXPECT_EQ(complaints().warning_count, 0);
  EXPECT_THAT(take_set_aside_saves(), IsEmpty());
  save_silver(10);
  ASSERT_TRUE(flush_saves());
  EXPECT_THAT(on_disk("slot"), HasSubstr("\"checksum\""));

  // Unless it ends with what can only be a checksum whose key was damaged.
  for (const char* last : {R"("checksul": "0")", R"("checksu": 1)", R"("checksuum": "")"}) {
    restart();
    // The doubled braces are literal ones to fmt. The file says 9 and the good copy 10, so the
    // value read tells which of them was used.
    overwrite("slot", fmt::format(R"({{"silver": 9, {}}})", last));
    EXPECT_EQ(silver(), 10) << last;
    EXPECT_THAT(complaints().warnings, ElementsAre(HasSubstr("damaged checksum"))) << last;
  }
  restart();
  // Keys that merely begin like the checksum's are ordinary ones, even in last place.
  overwrite("slot", R"({"checks": 1, "silver": 9, "check": 2})");
  EXPECT_EQ(silver(), 9);
}

TEST_F(Saves, WithNoGoodCopyBothFilesAreKeptAndTheSaveStartsEmpty) {
  overwrite("slot", "{torn");
  overwrite("slot.bak", "{also torn");
  EXPECT_FALSE(silver());
  // Saving again must not cost the player the unreadable files: both are still there under their
  // new names after the restart.
  save_silver(1);
  restart();
  EXPECT_EQ(silver(), 1);
  EXPECT_EQ(on_disk("slot.damaged-1"), "{torn");
  EXPECT_EQ(on_disk("slot.bak.damaged-1"), "{also torn");
}

TEST_F(Saves, WhatWouldNotBeReadBackIsNotWrittenAndTheLastCopyStays) {
  save_silver(5);
  ASSERT_TRUE(flush_saves());
  const std::string good = on_disk("slot");
  Dictionary<int> crowded;
  for (int key = 0; key < 10'001; ++key) crowded[std::to_string(key)] = 1;
  // The first is beyond what the game writes, but still within what it reads.
  const std::vector<std::pair<std::function<void(SaveData&)>, std::string>> beyond{
      {[](SaveData& save) { save.set("ballast", std::string(SaveData::kLargestWrite, 'x')); }, "larger than"},
      {[&](SaveData& save) { save.set("bag", crowded); }, "entries"},
  };
  // Saves 6 in the first round and 7 in the second, both unlike the 5 on disk, so that reading
  // them back proves that writing works again.
  for (int silver_saved = 6; const auto& [overfill, problem] : beyond) {
    overfill(edit_save("slot"));
    EXPECT_FALSE(flush_saves());
    EXPECT_TRUE(saves_failing());
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr(problem)));
    // The excess is still in the save, so this small edit cannot be written either.
    save_silver(99);
    EXPECT_FALSE(flush_saves());
    EXPECT_THAT(take_errors(), IsEmpty()) << "told once while it fails";
    EXPECT_EQ(on_disk("slot"), good);
    // The copy holds the same as the file, not the save before it, and a refused write touches
    // neither.
    EXPECT_EQ(on_disk("slot.bak"), good);

    // Each round added only one of these keys; erasing the one that is absent does nothing.
    edit_save("slot").erase("ballast");
    edit_save("slot").erase("bag");
    save_silver(silver_saved);
    EXPECT_TRUE(flush_saves());
    EXPECT_FALSE(saves_failing());
    // Failing describes the present and clears with a good write, while having failed stays set.
    EXPECT_TRUE(saves_have_failed());
    restart();
    EXPECT_EQ(silver(), silver_saved++);
    EXPECT_EQ(complaints().warning_count, 0);
    // Puts both files back to what good holds, which the next round compares them with.
    save_silver(5);
    ASSERT_TRUE(flush_saves());
  }
}

TEST_F(Saves, AFolderThatCannotBeWrittenToCountsAsFailingFromTheStart) {
  std::ofstream(data.path() / "file");
  // A folder cannot be made beneath a plain file, whatever the user's permissions.
  application().data_folder = data.path() / "file" / "saves";
  EXPECT_TRUE(saves_failing());
  EXPECT_TRUE(saves_have_failed());
}

TEST_F(Saves, DeletingTakesTheGoodCopyAndAnyWaitingWrite) {
  save_silver(5);
  flush_saves();
  save_silver(6);
  // Hands the 6 over for writing, so the deletion has to deal with a write that may be waiting or
  // under way.
  commit_saves();
  delete_save("slot");
  EXPECT_FALSE(save_exists("slot"));
  EXPECT_FALSE(silver());
  restart();
  // An empty folder rules out the file, its copy and a late write that brings the save back.
  EXPECT_TRUE(fs::is_empty(data.path()));
}

// Permissions do not stop root, so the temporary file leads to a full disk.
TEST_F(Saves, AFailedWriteKeepsTheOldFileIsLoggedOnceAndIsRetried) {
  save_silver(5);
  ASSERT_TRUE(flush_saves());
  // Saves are written to slot.tmp first; through this link each write to it fails for lack of
  // space.
  fs::create_symlink("/dev/full", data.path() / "slot.tmp");
  EXPECT_FALSE(saves_failing() || saves_have_failed());
  save_silver(66);
  EXPECT_FALSE(flush_saves());
  EXPECT_FALSE(flush_saves());
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("cannot save")));
  EXPECT_THAT(on_disk("slot"), HasSubstr("5"));
  EXPECT_EQ(silver(), 66);
  EXPECT_TRUE(saves_failing());

  fs::remove(data.path() / "slot.tmp");
  // No edit or flush follows the removal, so the 66 gets here only if the engine tries again by
  // itself.
  EXPECT_TRUE(reaches_disk("66"));
  EXPECT_TRUE(flush_saves());
  EXPECT_FALSE(saves_failing());
  EXPECT_TRUE(saves_have_failed());
}

TEST_F(Saves, AGameKilledWhileSavingLeavesAWholeFile) {
  // A large save takes longer to write, which gives the kill more chance to land in the middle.
  const std::string ballast(300'000, 'x');
  for (int round = 0; round < 12; ++round) {
    restart();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves without end and leaves only by being killed, so it never returns into the
      // test runner.
      for (bool first = true;; first = false) {
        save_silver(round);
        edit_save("slot").set("ballast", ballast);
        flush_saves();
        // Closing the pipe tells the parent that one whole save of this round is done.
        if (first) close(ready[1]);
      }
    }
    // The parent must drop its own writing end, or the read below would never see the end of the
    // pipe and would block forever.
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 0);
    close(ready[0]);
    // Waits from 0 to 18.7 ms over the twelve rounds, so that the kills fall at different points
    // of a save.
    std::this_thread::sleep_for(round * 1700us);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    // The value differs in each round, so a file left by an earlier one would not pass.
    EXPECT_EQ(silver(), round);
    EXPECT_TRUE(read_save("slot").get<std::string>("ballast") == ballast);
    EXPECT_EQ(complaints().warning_count, 0);
  }
}

TEST_F(Saves, ANameNeverLeadsOutOfTheDataFolder) {
  // One of these goes through a subfolder first and leaves the data folder only once its dots are
  // resolved.
  for (const char* name : {"../slot", "/tmp/slot", "a/../../slot", "..", ".", ""}) {
    EXPECT_THROW(edit_save(name), std::invalid_argument) << name;
    EXPECT_THROW(delete_save(name), std::invalid_argument) << name;
  }
  // A full path that stays inside the folder is allowed and means the same save as its bare name.
  edit_save((data.path() / "slot").string()).set("silver", 3);
  EXPECT_EQ(silver(), 3);
}

}  // namespace
}  // namespace ink
