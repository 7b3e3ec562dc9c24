/*
 * Translates keys in the current language, which is English when a test begins. An entry is either
 * a list, Chinese first, or a map with `zh` and `en`.
 */
#include "engine/content/terms.h"

#include "engine/content/library.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using Terms = EngineTest;

TEST_F(Terms, FollowTheLanguageAndAnnounceEachChange) {
  add_entries("terms", "键位_D-Pad/Up: [上, Up]\n长句:\n  zh: 很久以前\n  en: Long, long ago\n");
  Tracked listener;
  int changes = 0;
  language_changed().subscribe(&listener, [&] { ++changes; });
  EXPECT_EQ(translate("键位_D-Pad/Up") + translate("长句"), "UpLong, long ago");

  set_language(find_language("ChineseSimplified").value());
  // The language is already Chinese, so this announces nothing and the count stays at 1.
  set_language(Language::chinese);
  EXPECT_EQ(translate("键位_D-Pad/Up") + translate("长句"), "上很久以前");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(find_language("French"));
}

TEST_F(Terms, AMissingOneIsEmptyAndWarnsOnceUnlessItWasExpected) {
  EXPECT_EQ(translate_or("无", "raw"), "raw");
  EXPECT_EQ(complaints().warning_count, 0);
  EXPECT_EQ(translate("无") + translate("无"), "");
  EXPECT_EQ(complaints().warning_count, 1);
}

TEST_F(Terms, AnUnquotedCommaOrARepeatedKeyIsAMistake) {
  add_entries("terms", "问候: [你好, Hello, friend]");
  // The unquoted comma makes three items where two are expected, which is noticed at the lookup.
  EXPECT_THROW(translate("问候"), ContentError);
  EXPECT_THROW(add_entries("terms", "问候: [你好, Hello]"), ContentError);
}

}  // namespace
}  // namespace ink
