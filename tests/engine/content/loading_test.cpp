/*
 * Registers YAML text under a made-up file name, then builds templates, objects and assets from it
 * and compares them with what was written. For faulty text it checks that the ContentError starts
 * with the right file and line. Syntax inside an entry and the rules of its fields are mostly
 * checked only when the entry is asked for, so many tests first add an entry and then examine,
 * find or make it.
 */
#include <fmt/format.h>

#include <ranges>

#include "engine/content/describe.h"
#include "engine/content/library.h"
#include "engine/scene/probe.h"
#include "engine/scene/tilemap.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Partners are written as names and become pointers to the assets so named; `~` becomes a null
// pointer.
struct Relic : Asset {
  int power = 0;
  std::vector<Relic*> partners;
};
ASSET(Relic, power, partners);

// Has a field for each kind of rule, while `anything` has none and so takes even -1e20.
struct Gauge : Component {
  float size = 1;
  int health = 1;
  Vec2 reach{1, 1};
  std::vector<float> steps;
  float anything = 0;
  Vec2 lowest{}, highest{};
};
// A rule on a vector or list holds for each number in it: steps [1, -2] fails on the -2. The rule
// between the two fields does not depend on the order they are written in: highest [5, 5] before
// lowest [0, 6] is refused, since 5 is below 6 in y.
COMPONENT(Gauge, (size, positive), (health, at_least(1)), (reach, between(0, 100)), (steps, positive), anything, lowest,
          (highest, not_below(lowest)));

using Loading = EngineTest;

TEST_F(Loading, TemplatesExtendNestAndOverride) {
  add_entries("templates", R"(
base:
  tag: foe
  Probe: {count: 1, target: hand}
  children:
    arm: {children: {hand: {at: [1, 0]}}}
    tail: {}
derived:
  extends: base
  Probe: {count: 2}
  children:
    arm/hand: {at: [2, 0]}
    tail: remove
    twin: base
    twin#2: base
)");
  // The Probe keeps the inherited target and overrides only the count. `arm/hand` reaches down a
  // path to move a nested child, so the hand stands at 10 + 2 = 12.
  const Handle<Object> made = spawn(Template::named("derived"), {10, 0});
  EXPECT_EQ(made->name(), "derived");
  EXPECT_EQ(made->tag(), "foe");
  EXPECT_EQ(made->get<Probe>()->count, 2);
  EXPECT_EQ(made->get<Probe>()->target->position(), Vec2(12, 0));
  // The arm and two twins; the inherited tail was removed. The `#2` only keeps the second key
  // distinct, and the object is named plain "twin".
  ASSERT_EQ(made->child_count(), 3);
  const Handle<Object> second_twin = made->child(2);
  EXPECT_EQ(second_twin->name(), "twin");
  // Each copy finds its target among its own children, not in the first hand of the whole tree.
  EXPECT_EQ(second_twin->get<Probe>()->target, second_twin->child("arm/hand"));

  EXPECT_TRUE(made->call("add", "5"));
  EXPECT_EQ(made->get<Probe>()->count, 7);
}

TEST_F(Loading, RowsPlaceTilesAndObjects) {
  add_entries("templates", "jar: {at: [0, 0.25]}");
  Object& room = make(R"(
children: {floor: {Tilemap: {}}, shelf: {at: [100, 0]}}
legend: {"#": {tiles: floor}, 罐: jar, s: {extends: jar, under: shelf, name: stored}}
rows: |
  .罐s
  ##.
)");
  // Rows are counted from the bottom, so the jar's cell is column 1, row 1. An object goes to the
  // middle of the cell's lower edge, (1.5, 1), and its own offset of 0.25 is added. The jar's sign
  // is several bytes long in UTF-8 but takes one column.
  EXPECT_EQ(room.child("jar")->position(), Vec2(1.5f, 1.25f));
  // `under` sets the parent only: the shelf's 100 does not move the object away from its cell.
  EXPECT_EQ(room.child("shelf/stored")->position(), Vec2(2.5f, 1.25f));
  const Tilemap& floor = *room.child("floor")->get<Tilemap>();
  EXPECT_TRUE(floor.has({1, 0}));
  EXPECT_FALSE(floor.has({2, 0}));
}

TEST_F(Loading, EveryMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
  // Each pair is a line put into a template and words that its error must contain. SELF stands for
  // the template's own name and ROW for 100000 dots.
  const std::pair<const char*, const char*> mistakes[] = {
      {"Prob: {}", "unknown component \"Prob\""},
      {"Relic: {}", "not a component"},
      {"Probe: {cuont: 1}", "no field \"cuont\""},
      {"Probe: {count: 1.5}", "whole number"},
      {"Probe: {count: [1]}", "single value"},
      {"Probe: {target: nobody}", "no object \"nobody\""},
      {"Probe: {others: [bare]}", "has no Probe"},
      {"Probe: {source: nothing}", "unknown template"},
      {"Probe: {count: 1, count: 2}", "written twice"},
      {"Probe: {count: 1]", "at: ],"},
      {"tag: [Who goes there?]", "needs quotes"},
      {"Probe: &loop [*loop]", "alias"},
      {"extends: nothing", "unknown template"},
      {"extends: SELF", "contains itself"},
      {"layer: nowhere", "unknown layer"},
      {"at: [1]", "[x, y]"},
      {"rows: x", "not in the legend"},
      {"rows: \"#.", "quote is never closed"},
      {"Gauge: {size: 0}", "expected more than 0 and at most 1000000, not 0"},
      {"Gauge: {size: 1e20}", "expected more than 0 and at most 1000000, not 1e+20"},
      {"Gauge: {health: 0}", "expected at least 1 and at most 1000000, not 0"},
      {"Gauge: {reach: [5, -1]}", "expected at least 0 and at most 100, not -1"},
      {"Gauge: {steps: [1, -2]}", "not -2"},
      {"scale: [1, 1e20]", "at most 1000, not 1e+20"},
      {"Gauge: {lowest: [1, 1]}", "highest is [0, 0], below lowest at [1, 1]"},
      {"Gauge: {highest: [5, 5], lowest: [0, 6]}", "highest is [5, 5], below lowest at [0, 6]"},
      {"rows: ROW", "a row of 100000 cells, more than 2000"},
      {"tag: 'it''s", "quote is never closed"},
  };
  int number = 0;
  for (const auto& [line, message] : mistakes) {
    const std::string name = fmt::format("faulty{}", ++number);
    add_entries("templates",
                fmt::format("# A comment.\n{}: {{\n  {},\n  children: {{bare: ~}}}}\n", name,
                            replaced(replaced(line, "SELF", name), "ROW", std::string(100'000, '.'))),
                "bad.yaml");
    EXPECT_THAT([&] { examine_template(name); },
                ThrowsMessage<ContentError>(AllOf(testing::ContainsRegex("^bad.yaml:[23]: "), HasSubstr(message))))
        << line;
  }
  // A refused template must not leave half-built objects behind.
  EXPECT_EQ(object_count(), 0);
  // Values on the edge of their rules pass: reach takes both 0 and 100, and highest may equal
  // lowest in y.
  EXPECT_EQ(make("Gauge: {size: 0.5, health: 1, reach: [0, 100], steps: [0.1], anything: -1e20, highest: [1, 0]}")
                .get<Gauge>()
                ->size,
            0.5f);
  // A name taken by an earlier file is refused at once, and the error gives both places.
  EXPECT_THAT([] { add_entries("templates", "\nfaulty1: {}", "again.yaml"); },
              ThrowsMessage<ContentError>(AllOf(StartsWith("again.yaml:2: "), HasSubstr("bad.yaml:2"))));
}

TEST_F(Loading, EntriesReadAheadOnThreadsAreThoseReadOnDemandAndABrokenOneIsStillBlamedWhereItIsAskedFor) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += fmt::format("ahead{}: {{Gauge: {{health: {}, steps: [{}, 2]}}}}\n", i, i + 1, i);
  text += "broken: {Gauge: {health: [1, 2}\n";
  add_entries("templates", text, "ahead.yaml");
  // The broken entry must not make this call throw; its error comes out at find_entry.
  EXPECT_NO_THROW(parse_entries("templates", 3));
  for (int i = 0; i < 40; ++i) {
    const Node* entry = find_entry("templates", fmt::format("ahead{}", i));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->at("Gauge").at("health").text(), std::to_string(i + 1));
    EXPECT_EQ(entry->where(), fmt::format("ahead.yaml:{}", i + 1));
  }
  EXPECT_THAT([] { find_entry("templates", "broken"); }, ThrowsMessage<ContentError>(StartsWith("ahead.yaml:41:")));
  EXPECT_EQ(make("{extends: ahead7}").get<Gauge>()->steps, (std::vector<float>{7, 2}));
}

TEST_F(Loading, ATemplateThatContainsItselfOrNothingIsBlamedOnTheLineThatSaysSo) {
  add_entries("templates", R"(
ring1: {extends: [base, ring2]}
ring2: {tag: x, extends: [ring1]}
nest: {children: {inner: {children: {again: nest}}}}
hollow:
base: {tag: y}
)",
              "loops.yaml");
  const std::pair<const char*, const char*> mistakes[] = {
      {"ring1", "loops.yaml:3: \"ring1\" contains itself: ring1 > ring2 > ring1"},
      {"ring2", "loops.yaml:2: \"ring2\" contains itself: ring2 > ring1 > ring2"},
      {"nest", "loops.yaml:4: \"nest\" contains itself: nest > nest"},
      {"hollow", "loops.yaml:5: \"hollow\" is empty"},
  };
  for (const auto& [name, message] : mistakes) {
    EXPECT_THAT([&] { examine_template(name); }, ThrowsMessage<ContentError>(message)) << name;
  }
  // A template that a ring extends is not itself faulty.
  examine_template("base");
}

TEST_F(Loading, ANulByteIsBlamedOnItsFileAndLine) {
  // The length is given because a view made from the bare literal would end at the NUL.
  constexpr std::string_view kText("fine: {}\nbroken: {tag: a\0b}\n", 27);
  EXPECT_THAT([&] { add_entries("templates", kText, "nul.yaml"); },
              ThrowsMessage<ContentError>(StartsWith("nul.yaml:2: a NUL byte")));
  EXPECT_THAT([&] { Node::parse(kText, "value"); }, ThrowsMessage<ContentError>(StartsWith("value:2: a NUL byte")));
}

TEST_F(Loading, BrokenTextIsRefusedWithOneLineAtItsOwnLine) {
  std::string laughs = "laughs:\n  a: &a [lol, lol, lol, lol, lol, lol, lol, lol, lol]\n";
  for (const char name : std::string_view("bcde")) {
    const char before = static_cast<char>(name - 1);
    laughs += fmt::format("  {0}: &{0} [{1}]\n", name, fmt::join(std::vector(9, fmt::format("*{}", before)), ", "));
  }
  const std::string wide_row = std::string(2001, '.');
  struct Broken {
    std::string text;
    int line;
    const char* words;
  };
  const Broken broken[] = {
      {laughs, 6, "aliases here repeat more than 10000 values"},
      {"deep: " + std::string(100, '[') + std::string(100, ']'), 1, "nested more than 64 deep"},
      {"lengthy:\n  Probe: {count: 1}\n  " + std::string(1'000'000, 'k') + ": 1\n", 3,
       "a key of 1000000 bytes, more than 200"},
      {std::string(1'000'000, 'n') + ": {}\n", 1, "a name of 1000000 bytes, more than 200"},
      {"\xef\xbb\xbf"
       "marked: {}\n",
       1, "a byte-order mark"},
      {"latin: {}\nlatin2: {tag: caf\xe9}\n", 2, "not UTF-8"},
      {"half: {tag: \xe4\xb8}\n", 1, "not UTF-8"},
      {"# Nothing but a comment.\n\n", 1, "the file is empty"},
      {"legend1:\n  children: {floor: {Tilemap: {}}}\n  legend: {\"#\": {tiles: floor}}\n  rows: |\n    ...\n    ..x\n"
       "    ###\n",
       6, "\"x\" is not in the legend"},
      {"wide1:\n  rows: |\n    ...\n\n    " + wide_row + "\n", 5, "a row of 2001 cells, more than 2000"},
  };
  int number = 0;
  for (const auto& [text, line, words] : broken) {
    const std::string file = fmt::format("broken{}.yaml", ++number);
    std::string error;
    try {
      // Some of these texts are refused when added, others only when examined, so both steps are
      // inside the try. Dropping the names known before relies on new ones being listed last.
      const size_t known = entry_names("templates").size();
      add_entries("templates", text, file);
      for (const std::string& name : entry_names("templates") | std::views::drop(known)) examine_template(name);
    } catch (const ContentError& refused) {
      error = refused.what();
    }
    // Had nothing been thrown, the empty error would fail the pattern. The length limit keeps a
    // key of a million bytes from being quoted whole.
    EXPECT_THAT(error, AllOf(testing::ContainsRegex(fmt::format("^{}:{}: ", file, line)), HasSubstr(words),
                             testing::Not(HasSubstr("\n")), testing::SizeIs(testing::Lt(300))))
        << text.substr(0, 80);
    restart();
  }
}

TEST_F(Loading, AliasesWithinBoundsRepeatWhatTheyName) {
  add_entries("templates", "shared: {Probe: &counted {count: 3}, children: {twin: {Probe: *counted}}}");
  const Handle<Object> made = spawn(Template::named("shared"), {0, 0});
  EXPECT_EQ(made->child("twin")->get<Probe>()->count, 3);
}

TEST_F(Loading, AssetsReferToEachOtherAndLastOneGame) {
  add_assets("Relic: {sun: {power: 2, partners: [moon, ~]}, moon: {partners: [sun]}}");
  Relic& sun = asset<Relic>("sun");
  // The sun names the moon before the moon is written, so references may point forward and in
  // circles.
  EXPECT_THAT(sun.partners, ElementsAre(find_asset<Relic>("moon"), nullptr));
  EXPECT_EQ(sun.partners[0]->partners[0]->power, 2);
  EXPECT_THAT([] { add_assets("Relic:\n  star: {partners: [comet]}"); },
              ThrowsMessage<ContentError>(HasSubstr(":2: unknown")));
  restart();
  EXPECT_EQ(find_asset<Relic>("sun"), nullptr);
}

}  // namespace
}  // namespace ink
