// Loads all of the game's content, to find what would otherwise show only in play.
#include "engine/animation/skeleton.h"
#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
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
    EXPECT_THAT(entry_names(folder), testing::Not(testing::IsEmpty()));
    for (const std::string& name : entry_names(folder)) {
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

TEST_F(Content, RigsLoad) {
  check_each("rigs", [](const std::string& name) { Rig::named(name); });
}

TEST_F(Content, TermsAreInBothLanguages) {
  check_each("terms", [](const std::string& key) {
    EXPECT_NE(translate(key, Language::chinese), "") << key;
    EXPECT_NE(translate(key, Language::english), "") << key;
  });
}

}  // namespace
}  // namespace ink
