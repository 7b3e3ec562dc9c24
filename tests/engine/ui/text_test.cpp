#include "engine/ui/text.h"

#include <set>

#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/font.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using TextTest = EngineTest;

std::u32string codes(const std::vector<Letter>& letters, size_t first, size_t end) {
  std::u32string text;
  for (size_t i = first; i < end; ++i) text += letters[i].code;
  return text;
}

TEST_F(TextTest, OnlyWellFormedColourTagsAreMarkup) {
  const std::vector<Letter> letters = parse_markup("1<2<color=#FFD700>金<color=red>红</color>金</color>><color=x>\xe5");
  EXPECT_EQ(codes(letters, 0, letters.size()), U"1<2金红金><color=x>\ufffd");
  EXPECT_EQ(letters[3].color, (Color{1, 215 / 255.0f, 0, 1}));
  EXPECT_NE(letters[4].color, letters[3].color);
  EXPECT_EQ(letters[5].color, letters[3].color);
  EXPECT_FALSE(letters[6].color);
}

TEST_F(TextTest, LinesBreakByTheRulesOfBothLanguages) {
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"一二三四五六", U"一二三四|五六|"},
      {"一二三四。五", U"一二三|四。五|"},
      {"一二三（四）", U"一二三|（四）|"},
      {"misty  mount", U"misty|mount|"},
      {"一二三1000%", U"一二三|1000%|"},
      {"一\n\n二", U"一||二|"},
      // A number keeps its unit on its line, whether a space or a slash stands between them.
      {"wait 10 s", U"wait|10 s|"},
      {"heal 10 / s", U"heal|10 / s|"},
      {"一二10秒", U"一二|10秒|"},
      {"at 100 HP", U"at|100 HP|"},
      {"1 2 3 4 5 6 7", U"1 2 3 4|5 6 7|"},
  };
  for (const auto& [source, expected] : cases) {
    const std::vector<Letter> letters = parse_markup(source);
    std::u32string lines;
    for (const SetText::Line& line : typeset(letters, {.size = 10, .room = {40, 100}}).lines) {
      lines += codes(letters, line.first, line.end) + U'|';
    }
    EXPECT_TRUE(lines == expected) << source;
  }
  EXPECT_EQ(typeset(parse_markup("abc"), {.room = {0, 0}}).lines.size(), 3u);
}

TEST_F(TextTest, ShrinksRatherThanOverflowingOrSplittingAWord) {
  Text& text = *make("{Widget: {size: [120, 90]}, Text: {text: 山门, size: 32}}").get<Text>();
  EXPECT_EQ(text.lines().size, 32);
  text.set_text("Reputation");
  EXPECT_EQ(text.lines().lines.size(), 1u);
  EXPECT_LE(text.lines().extent.x, 120);
  text.set_text("一二三四五六七八九十一二三四");
  EXPECT_LE(text.lines().lines.size() * text.lines().size, 90);
}

TEST_F(TextTest, ATermFollowsTheLanguageUntilItIsReplaced) {
  add_entries("terms", "gate: [山门, Mountain gate]");
  Text& text = *make("{Text: {term: gate, size: 20}}").get<Text>();
  EXPECT_EQ(text.character_count(), 13);
  set_language(Language::chinese);
  EXPECT_EQ(text.widget().width(), 40);
  text.set_text("");
  EXPECT_EQ(text.widget().width(), 0);
}

TEST_F(TextTest, TypingShowsCodePointsAndNotTags) {
  Object& canvas = make("{Canvas: {}, children: {line: {Text: {text: '墨<color=red>兽</color>行'}}}}");
  Text& text = *canvas.child("line")->get<Text>();
  EXPECT_EQ(text.character_count(), 3);
  text.visible_count = 2;
  DrawList list;
  draw_frame(list);
  EXPECT_EQ(list.triangle_count(), 4);
}

std::set<const Texture*> pages_of(const std::vector<Glyph>& glyphs) {
  std::set<const Texture*> pages;
  for (const Glyph& glyph : glyphs) pages.insert(glyph.texture);
  return pages;
}

/// What a glyph's place in its page holds.
std::vector<Pixel> texels_of(const Glyph& glyph) {
  const Texture& page = *glyph.texture;
  const int x0 = std::lround(glyph.uv.min.x * page.width()), x1 = std::lround(glyph.uv.max.x * page.width());
  const int y0 = std::lround(glyph.uv.max.y * page.height()), y1 = std::lround(glyph.uv.min.y * page.height());
  std::vector<Pixel> texels;
  for (int y = y0; y < y1; ++y) {
    const auto row = page.pixels().begin() + y * page.width();
    texels.insert(texels.end(), row + x0, row + x1);
  }
  return texels;
}

// Two screens of large letters outgrow the atlas: it starts again from the second's, which keep their looks and lie
// together from the first page on, and lets go of the first's.
TEST_F(TextTest, TheAtlasStartsAgainFromTheGlyphsInUsePackedTogether) {
  // Within the atlas's budget, but not two of them.
  constexpr int kOnAScreen = 12;
  const auto screen = [](char32_t first) {
    std::vector<Glyph> glyphs;
    for (char32_t code = first; code < first + kOnAScreen; ++code)
      glyphs.push_back(glyph_of(code, 144, GlyphPart::face));
    return glyphs;
  };
  const std::vector<Glyph> first = screen(U'一');
  const std::set<const Texture*> first_pages = pages_of(first);
  ASSERT_GT(first_pages.size(), 1u);
  run_frames(1);
  const std::vector<Glyph> second = screen(U'森');
  std::vector<std::vector<Pixel>> looks;
  for (const Glyph& glyph : second) looks.push_back(texels_of(glyph));
  ASSERT_NE(second.back().texture, first.front().texture);
  run_frames(1);

  const std::vector<Glyph> again = screen(U'森');
  for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(texels_of(again[i]), looks[i]) << i;
  const std::set<const Texture*> pages = pages_of(again);
  EXPECT_TRUE(pages.contains(first.front().texture));
  EXPECT_LE(pages.size(), first_pages.size());
  // Drawn again after those in use, it lies no longer where it did.
  const Glyph anew = glyph_of(U'一', 144, GlyphPart::face);
  EXPECT_FALSE(anew.texture == first.front().texture && anew.uv.min == first.front().uv.min);
}

// A shelf of wares in one scene leaves the next only the words that the last frame before it drew, on as few pages as
// they need; the pages that held the rest go, so that no painter holds them on.
TEST_F(TextTest, ANewSceneKeepsOfTheAtlasOnlyTheWordsInUse) {
  add_entries("scenes", "room: {}");
  std::vector<Glyph> shelf;
  for (char32_t code = U'一'; code < U'一' + 12; ++code) shelf.push_back(glyph_of(code, 144, GlyphPart::face));
  const std::set<const Texture*> pages = pages_of(shelf);
  ASSERT_GT(pages.size(), 1u);
  run_frames(1);
  const char32_t last = U'一' + 11;
  glyph_of(last, 144, GlyphPart::face);
  const std::vector<Pixel> look = texels_of(shelf.back());
  const size_t gone = detail::program_textures_gone().size();
  load_scene("room");
  run_frames(1);

  const Glyph kept = glyph_of(last, 144, GlyphPart::face);
  EXPECT_EQ(kept.texture, shelf.front().texture);
  EXPECT_EQ(texels_of(kept), look);
  EXPECT_EQ(detail::program_textures_gone().size(), gone + pages.size() - 1);
}

}  // namespace
}  // namespace ink
