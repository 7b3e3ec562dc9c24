/*
 * Checks that keyed values saved to named files survive a restart, a deletion and damage on disk.
 * Each wrapper test runs once per platform and calls start_again between steps, so later loads
 * must come from what reached the data folder. The language test at the end needs neither fixture
 * nor files.
 */
#include "game/save/cross_platform_save.h"

#include <fstream>

#include "engine/core/platform.h"
#include "game/save/storage_kit.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using Wrapper = CrossPlatformSave;

class SaveWrapper : public EngineTest, public testing::WithParamInterface<Platform> {
 protected:
  SaveWrapper() { start_again(); }

  // The platform and IO agent are set after restart, so each new start runs with the parameter's
  // platform.
  void start_again() {
    restart();
    set_platform(GetParam());
    Quillon::StorageSystem::Instance().SetIOAgent(Quillon::UniversalIOAgent::GetInstance());
  }
};
INSTANTIATE_TEST_SUITE_P(PcAndConsole, SaveWrapper, testing::Values(Platform::pc, Platform::console));

TEST_P(SaveWrapper, TheFirstChangeToAStoredFileKeepsItsOtherKeys) {
  Wrapper::Save("银子", 30, "slot");
  Wrapper::Save("角色", "剑客", "slot");
  EXPECT_EQ(Wrapper::Load<int>("银子", "slot"), 30);
  start_again();
  // The first call after a restart is a save, with no load before it, so 角色 must survive a write
  // that never mentions it.
  Wrapper::Save("声望", 2, "slot");
  start_again();
  Wrapper::DeleteKey("银子", "slot");
  Wrapper::Save("声望", 3, "slot");
  start_again();
  EXPECT_EQ(Wrapper::Load<std::string>("角色", "slot"), "剑客");
  EXPECT_EQ(Wrapper::Load("声望", "slot", 0), 3);
  EXPECT_EQ(Wrapper::Load("银子", "slot", -1), -1);
  // Without a default, a missing key throws; the line above gets its default, -1.
  EXPECT_THROW(Wrapper::Load<int>("银子", "slot"), std::out_of_range);
}

TEST_P(SaveWrapper, ADeletedFileStaysGoneUntilTheNextSave) {
  Wrapper::Save("银子", 30, "slot");
  Wrapper::DeleteFile("slot");
  EXPECT_FALSE(Wrapper::KeyExists("银子", "slot"));
  // Deleting a key from a file that is gone must not create it again.
  Wrapper::DeleteKey("银子", "slot");
  EXPECT_FALSE(Wrapper::IsFileExists("slot"));
  Wrapper::Save("声望", 1, "slot");
  start_again();
  EXPECT_TRUE(Wrapper::KeyExists("声望", "slot"));
  EXPECT_FALSE(Wrapper::KeyExists("银子", "slot"));
}

TEST_P(SaveWrapper, ADamagedFileIsRecoveredAndKept) {
  Wrapper::Save("银子", 30, "slot");
  start_again();
  // The temporary stream closes at the end of this statement, so the torn text is on disk before
  // the next save.
  std::ofstream(data.path() / "slot") << "{torn";
  Wrapper::Save("声望", 1, "slot");
  start_again();
  // 30 from before the damage plus 1 saved after it; losing either breaks the sum.
  EXPECT_EQ(Wrapper::Load("银子", "slot", 0) + Wrapper::Load("声望", "slot", 0), 31);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "slot.damaged-1"));
}

TEST_P(SaveWrapper, WithNoSlotNothingIsKept) {
  Wrapper::Save("银子", 30, "");
  EXPECT_FALSE(Wrapper::KeyExists("银子", ""));
  start_again();
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST(SystemLanguage, ComesFromTheUsersLocale) {
  using Quillon::ApplicationEx;
  // Chinese depends on the region, while "sv" falls back to English.
  for (const auto& [locale, name] : {std::pair{"zh-CN", "ChineseSimplified"},
                                     {"zh-TW", "ChineseTraditional"},
                                     {"fr-FR", "French"},
                                     {"en-AU", "English"},
                                     {"sv", "English"}}) {
    EXPECT_EQ(ApplicationEx::GetSystemLanguage(ApplicationEx::language_code(locale)), name) << locale;
  }
}

}  // namespace
}  // namespace ink
