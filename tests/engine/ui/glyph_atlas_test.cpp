// The glyph atlas after long play: every letter must look as it did on a fresh start.
#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/ui/font.h"
#include "engine/ui/typesetting.h"
#include "support/engine_test.h"
#include "support/screenshots.h"

namespace ink {
namespace {

/// The game's own terms, so that the atlas fills as it does in play.
class GlyphAtlasTest : public EngineTest {
 protected:
  GlyphAtlasTest() : EngineTest("inkbeast") {}

  /// Bakes every letter of every term in both languages, as pages do over a long session, a frame at a time.
  void read_every_term() {
    int in_frame = 0;
    for (const std::string& key : entry_names("terms")) {
      for (const Language language : {Language::chinese, Language::english}) {
        for (const Letter& letter : parse_markup(translate(key, language))) {
          for (const float size : {24.0f, 32.0f, 44.0f}) {
            glyph_of(letter.code, size, GlyphPart::outline);
            glyph_of(letter.code, size, GlyphPart::face);
          }
        }
      }
      if (++in_frame == 60) {
        in_frame = 0;
        run_frames(1);
      }
    }
    run_frames(1);
  }
};

TEST_F(GlyphAtlasTest, LettersLookTheSameAfterTheAtlasHasFilledManyTimes) {
  make(R"({Canvas: {}, children: {
      paper: {Widget: {anchor: fill}, Image: {picture: ui/kit/white, color: "#f6ead0"}},
      lines: {Widget: {size: [1800, 1000]}, Column: {}, children: {
        a: {Widget: {size: [1800, 120]}, Text: {text: "Renown and Titles: 声望与称号", size: 44, color: "#1c1622"}},
        b: {Widget: {size: [1800, 100]}, Text: {text: "Default controls — Jump, Dash, Parry; 跳跃 冲刺 格挡", size: 32,
            color: "#1c1622"}},
        c: {Widget: {size: [1800, 100]}, Text: {text: "Welcome, traveller. Silver buys what spirit cannot. 银子",
            size: 28, color: "#f6ead0", outline: "#1c1622"}},
        d: {Widget: {size: [1800, 100]}, Text: {text: "Paused — Resume · Settings · Quit to town 暂停", size: 24,
            color: "#e9b84a", outline: "#1c1622"}}}}}})");
  const Screenshot fresh = take_screenshot();

  for (int round = 0; round < 3; ++round) read_every_term();
  const Screenshot later = take_screenshot();

  int differing = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < Screenshot::kHeight; ++y) {
    for (int x = 0; x < Screenshot::kWidth; ++x) {
      const Pixel a = fresh.at(x, y), b = later.at(x, y);
      const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      if (apart <= 2) continue;
      if (differing++ == 0) std::tie(first_x, first_y) = std::pair(x, y);
    }
  }
  EXPECT_EQ(differing, 0) << "first at " << first_x << ", " << first_y;
}

}  // namespace
}  // namespace ink
