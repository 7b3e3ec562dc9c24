// Loads all of the game's content, to find what would otherwise show only in play.
#include <regex>

#include "engine/animation/skeleton.h"
#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "support/engine_test.h"

namespace ink {
namespace {

void expect_known_terms(Object& root) {
  for (const Text* text : root.all_in_children<Text>()) {
    EXPECT_TRUE(text->term.empty() || has_term(text->term)) << root.name() << ": unknown term " << text->term;
  }
}

class Content : public EngineTest {
 protected:
  Content() : EngineTest("inkbeast") {}

  /// Reports every faulty entry, not just the first.
  static void check_each(std::string_view folder, const std::function<void(const std::string&)>& check) {
    // An empty folder would let the loop below pass without checking anything, so it is a failure
    // itself.
    EXPECT_THAT(entry_names(folder), testing::Not(testing::IsEmpty()));
    for (const std::string& name : entry_names(folder)) {
      // A ContentError ends only the check of its own entry: it is reported under that name and
      // the loop goes on. Any other exception is not caught here and ends the test.
      try {
        check(name);
      } catch (const ContentError& error) {
        ADD_FAILURE() << name << ": " << error.what();
      }
    }
  }
};

TEST_F(Content, AssetsLoad) { load_assets(); }

TEST_F(Content, TemplatesLoad) {
  check_each("templates", [](const std::string& name) { examine_template(name, expect_known_terms); });
}

TEST_F(Content, ScenesLoad) {
  check_each("scenes", [](const std::string& name) { examine_scene(name, expect_known_terms); });
}

TEST_F(Content, SkillsHaveNames) {
  load_assets();
  EXPECT_THAT(all_assets<技能>(), testing::Not(testing::IsEmpty()));
  for (const 技能* skill : all_assets<技能>()) EXPECT_NE(skill->技能名称, "") << skill->name() << " has no 技能名称";
}

// A battle room without its portal would hold the hero once its fights are over.
TEST_F(Content, BattleRoomsHaveAPortal) {
  int rooms = 0;
  check_each("scenes", [&rooms](const std::string& name) {
    bool fights = false, portal = false;
    examine_scene(name, [&](Object& root) {
      // Gathered with |= so that a later root can't clear what an earlier one set, whatever their
      // order.
      fights |= root.name() == "区域1";
      portal |= root.name() == "战斗传送门";
    });
    // Adds 0 or 1, so rooms counts the scenes with a 区域1. Were that name to change in the content,
    // no scene would seem to fight and each would pass; the count of 0 then fails the test.
    rooms += fights;
    EXPECT_TRUE(portal || !fights) << name << " has fights and no 战斗传送门";
  });
  EXPECT_GT(rooms, 0);
}

// Play divides by these, spawns as many, or moves by them: a number outside what play can take is refused where
// written.
TEST_F(Content, NumbersThatPlayCannotTakeAreRefusedWhereWritten) {
  // Each pair holds a faulty field and words that the message must contain. The message shortens
  // big numbers, so 1000000000 is looked for as 1e+09, while 100000 stays as written.
  const std::pair<const char*, const char*> refused[] = {
      {"敌人_基础属性: {基础生命值: 0}", "not 0"},
      {"敌人_基础属性: {基础生命值: -5}", "not -5"},
      {"敌人_基础属性: {基础生命值: 1000000000}", "not 1e+09"},
      {"敌人_基础属性: {基础移动速度: -1000}", "not -1000"},
      {"敌人_感电水母: {飞行速度: -1000}", "not -1000"},
      {"坐骑_控制: {属性_生命值: 0}", "not 0"},
      {"坐骑_控制: {属性_移动速度x: -1000}", "not -1000"},
      {"坐骑_控制: {初始身体数量: 100000}", "not 100000"},
      {"敌人生成存放对象池: {敌人数量: -1}", "not -1"},
      {"敌人生成存放对象池: {重新生成敌人时间: 0}", "not 0"},
      {"敌人喷射器: {喷射冷却时间: 0}", "not 0"},
      {"阵法中心: {生成数量: 1000000}", "not 1000000"},
  };
  int number = 0;
  for (const auto& [fields, words] : refused) {
    const std::string name = fmt::format("越界{}", ++number);
    // The name takes the first line and the fields the second, hence the expected numbers.yaml:2.
    // The running number gives each case a template of its own.
    add_entries("templates", fmt::format("{}:\n  {}\n", name, fields), "numbers.yaml");
    EXPECT_THAT([&] { examine_template(name); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::StartsWith("numbers.yaml:2: "), testing::HasSubstr(words))))
        << fields;
  }
}

TEST_F(Content, RigsLoad) {
  // The rig is not used: a faulty one makes Rig::named throw the ContentError that check_each
  // reports.
  check_each("rigs", [](const std::string& name) { Rig::named(name); });
}

TEST_F(Content, TermsAreInBothLanguages) {
  check_each("terms", [](const std::string& key) {
    EXPECT_NE(translate(key, Language::chinese), "") << key;
    EXPECT_NE(translate(key, Language::english), "") << key;
  });
}

TEST_F(Content, EnglishPutsABlankAfterTheColonOfALabel) {
  // Finds a colon with a letter or digit right behind it: "HP:5" matches, "HP: 5" and a colon at
  // the end do not.
  const std::regex cramped(":[A-Za-z0-9]");
  check_each("terms", [&](const std::string& key) {
    EXPECT_FALSE(std::regex_search(translate(key, Language::english), cramped)) << key;
  });
}

}  // namespace
}  // namespace ink
