// Runs the baker on small sources and looks at what comes out.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>

#include "bake/loudness.h"
#include "bake/support.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string sheet(const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>\n" + body + "</svg>";
}

std::string score(const std::string& body) { return "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + body; }

class Atlas {
 public:
  struct Piece {
    /// In the layout that the entries are placed in, and the texel of the texture where its top left lies.
    int x, y, width, height, texture_x, texture_y;
  };
  struct Entry {
    int x, y, width, height;
    std::array<double, 4> extent, slices;
    /// The painted part's x, y, width and height, then the opaque rows' top and height, in texels.
    std::array<int, 6> coverage;
    /// Six such numbers for each column of a wide picture.
    std::vector<int> columns;
    /// Five for each stretch of a wide picture's texel columns that hide alike: x, width, the opaque rows up from its
    /// foot, and the top and height of its tallest opaque run above them.
    std::vector<std::array<int, 5>> cores;
    /// Of a picture whose every row is one opaque colour: the rows where its colour bends, each with its colour.
    std::vector<std::array<int, 4>> gradient;
  };

  explicit Atlas(const fs::path& stem) {
    std::istringstream index(read_file(with_suffix(stem, ".index")));
    int height = 0;
    index >> width_ >> height;
    std::getline(index, marks);
    if (marks.starts_with(" pieces")) {
      std::string line;
      std::getline(index, line);
      std::istringstream numbers(line);
      for (Piece piece;
           numbers >> piece.x >> piece.y >> piece.width >> piece.height >> piece.texture_x >> piece.texture_y;) {
        pieces.push_back(piece);
      }
    }
    for (std::string line; std::getline(index >> std::ws, line);) {
      std::istringstream numbers(line);
      std::string id;
      numbers >> id;
      Entry& entry = entries[id];
      numbers >> entry.x >> entry.y >> entry.width >> entry.height;
      for (double& value : entry.extent) numbers >> value;
      for (double& value : entry.slices) numbers >> value;
      for (int& value : entry.coverage) numbers >> value;
      for (int value; numbers >> value;) entry.columns.push_back(value);
      numbers.clear();
      std::string word;
      numbers >> word;
      if (word == "cores") {
        for (std::array<int, 5> core; numbers >> core[0] >> core[1] >> core[2] >> core[3] >> core[4];) {
          entry.cores.push_back(core);
        }
        numbers.clear();
        word.clear();
        numbers >> word;
      }
      if (word == "gradient") {
        for (std::array<int, 4> stop; numbers >> stop[0] >> stop[1] >> stop[2] >> stop[3];)
          entry.gradient.push_back(stop);
      }
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&png, with_suffix(stem, ".png").c_str()));
    EXPECT_EQ(std::pair(width_, height), std::pair(int(png.width), int(png.height)));
    png.format = PNG_FORMAT_RGBA;
    texels_.resize(std::size_t(png.width) * png.height);
    png_image_finish_read(&png, nullptr, texels_.data(), 0, nullptr);
  }

  /// Counted from the picture's top left corner. Of a sheet kept in pieces, what is in none is clear.
  std::array<std::uint8_t, 4> texel(const std::string& id, int x, int y) const {
    x += entries.at(id).x;
    y += entries.at(id).y;
    if (pieces.empty()) return texels_.at(std::size_t(y) * width_ + x);
    // A piece keeps two texels about it.
    for (const Piece& piece : pieces) {
      if (x >= piece.x - 2 && x < piece.x + piece.width + 2 && y >= piece.y - 2 && y < piece.y + piece.height + 2) {
        return texels_.at(std::size_t(y - piece.y + piece.texture_y) * width_ + x - piece.x + piece.texture_x);
      }
    }
    return {};
  }
  std::array<std::uint8_t, 4> texture_texel(int x, int y) const { return texels_.at(std::size_t(y) * width_ + x); }
  /// Of a sheet kept in pieces, the one that holds a texel of a picture, if any does.
  const Piece* piece_at(const std::string& id, int x, int y) const {
    x += entries.at(id).x;
    y += entries.at(id).y;
    for (const Piece& piece : pieces) {
      if (x >= piece.x && x < piece.x + piece.width && y >= piece.y && y < piece.y + piece.height) return &piece;
    }
    return nullptr;
  }

  std::map<std::string, Entry> entries;
  /// What the first line says besides the size: " bands" for a sheet that the game holds in bands of rows, or
  /// " pieces" and the layout's size for one kept in pieces.
  std::string marks;
  std::vector<Piece> pieces;

 private:
  int width_ = 0;
  std::vector<std::array<std::uint8_t, 4>> texels_;
};

class Bake : public testing::Test {
 protected:
  Bake() { unsetenv("INKBEAST_BAKE_CACHE"); }

  /// Bakes to `out` and returns the error, if there is one.
  std::string bake(const std::string& name, const std::string& text) {
    write_file(folder.path() / name, text);
    try {
      run_program({fs::canonical("/proc/self/exe").replace_filename("bake"), folder.path() / name, out});
      return "";
    } catch (const ContentError& error) {
      return error.what();
    }
  }

  /// One figure of sox's statistics for a stretch of a sound.
  static double measure(const fs::path& sound, const std::string& figure, const std::string& start = "0",
                        const std::string& end = "-0") {
    const std::string report = run_program({"sox", sound, "-n", "remix", "1", "trim", start, end, "stats"});
    return std::stod(report.substr(report.find(figure) + figure.size()));
  }

  /// Integrated loudness and true peak, as the baker measures them.
  Loudness loudness(const fs::path& sound, int channels) const {
    const fs::path raw = folder.path() / "decoded.f32";
    run_program({"sox", sound, "-t", "f32", raw});
    return loudness_of(read_samples(raw), channels);
  }

  ScratchFolder folder;
  fs::path out = folder.path() / "out";
};

TEST_F(Bake, APictureIsMeasuredFromItsPivotWhereverItLies) {
  ASSERT_EQ(bake("a.svg", sheet(R"svg(
    <defs><linearGradient id="red"><stop stop-color="#f00"/></linearGradient><linearGradient id="via" href="#red"/></defs>
    <g id="far" transform="translate(900 900)"><rect x="-300" y="-40" width="20" height="10" fill="url(#via)" opacity=".5"/></g>
    <g id="flipped" transform="translate(50 0) scale(-1 1)"><use href="#far"/></g>
    <g id="coarse" data-scale=".5"><use href="#far"/></g>)svg")),
            "");
  const Atlas atlas(out);
  EXPECT_THAT(atlas.entries.at("far").extent, ElementsAre(-301, -41, 22, 12));
  EXPECT_THAT(atlas.entries.at("flipped").extent, ElementsAre(279, -41, 22, 12));
  EXPECT_THAT(atlas.entries.at("coarse").extent, ElementsAre(-302, -42, 24, 14));
  EXPECT_EQ(atlas.entries.at("coarse").width, 12);
  EXPECT_THAT(atlas.texel("far", 5, 5), ElementsAre(255, 0, 0, 128)) << "straight alpha";
  EXPECT_THAT(atlas.texel("far", 0, 5), ElementsAre(255, 0, 0, 0)) << "colour bled into the rim";
}

TEST_F(Bake, AWideGlowIsNotCutOff) {
  ASSERT_EQ(bake("a.svg", sheet(R"svg(
    <filter id="blur" x="-3" y="-3" width="7" height="7"><feGaussianBlur stdDeviation="30"/></filter>
    <g id="glow"><circle r="30" filter="url(#blur)"/></g>)svg")),
            "");
  const Atlas atlas(out);
  const int size = atlas.entries.at("glow").width;
  EXPECT_GT(size, 180);
  EXPECT_LE(atlas.texel("glow", 1, size / 2)[3], 2);
}

TEST_F(Bake, TilesKeepTheirBoxAndRepeatTheirEdgeWithoutOverlapping) {
  std::string tiles;
  for (int i = 0; i < 40; ++i) {
    tiles += fmt::format(R"svg(<g id="{0}" data-box="-5 0 {1} {2}" data-slice="1 2 3 4">
      <rect x="-5" width="{1}" height="{2}" fill="rgb({0},9,9)"/></g>)svg",
                         i, 8 + i * 7 % 50, 8 + i * 13 % 60);
  }
  ASSERT_EQ(bake("a.svg", sheet(tiles)), "");
  const Atlas atlas(out);
  ASSERT_EQ(atlas.entries.size(), 40u);
  EXPECT_THAT(atlas.entries.at("1").extent, ElementsAre(-5, 0, 15, 21));
  EXPECT_THAT(atlas.entries.at("1").slices, ElementsAre(1, 2, 3, 4));
  for (const auto& [id, entry] : atlas.entries) {
    for (int y = -1; y <= entry.height; ++y) {
      for (int x = -1; x <= entry.width; ++x) ASSERT_THAT(atlas.texel(id, x, y), ElementsAre(std::stoi(id), 9, 9, 255));
    }
  }
}

/// The six numbers of each span in turn: x, y, width, height, opaque top and opaque height.
std::vector<std::array<int, 6>> spans_of(const std::vector<int>& columns) {
  EXPECT_EQ(columns.size() % 6, 0u);
  std::vector<std::array<int, 6>> spans;
  for (size_t at = 0; at + 6 <= columns.size(); at += 6) {
    spans.push_back({columns[at], columns[at + 1], columns[at + 2], columns[at + 3], columns[at + 4], columns[at + 5]});
  }
  return spans;
}

/// The columns that the spans part a picture into, from the left, as their left edge and width.
std::vector<std::pair<int, int>> columns_of(const std::vector<std::array<int, 6>>& spans) {
  std::vector<std::pair<int, int>> columns;
  for (const auto& span : spans) {
    if (columns.empty() || columns.back().first != span[0]) columns.emplace_back(span[0], span[2]);
    EXPECT_EQ(span[2], columns.back().second) << "the spans of a column are as wide as it";
  }
  return columns;
}

/// Side by side from the left edge to the right, none narrower than `narrowest` texels.
void expect_tiled(const std::vector<std::pair<int, int>>& columns, int width, int narrowest = 8) {
  int x = 0;
  for (const auto& [left, column] : columns) {
    EXPECT_EQ(left, x);
    EXPECT_GE(column, narrowest);
    x = left + column;
  }
  EXPECT_EQ(x, width);
}

TEST_F(Bake, TheIndexTellsWhereAPictureIsClearAndWhereOpaqueAndSoForEachColumnOfAWideOne) {
  ASSERT_EQ(bake("a.svg", sheet(R"svg(
    <g id="strip" data-box="0 -100 200 100"><rect y="-40" width="200" height="40" fill="#f00"/>
      <rect y="-80" width="50" height="40" fill="#0f0" opacity=".5"/></g>
    <g id="narrow" data-box="0 -20 20 20"><rect x="5" y="-10" width="10" height="10"/></g>)svg")),
            "");
  const Atlas atlas(out);
  // A texel of filtering's margin wherever paint meets clear, or opaque meets translucent.
  EXPECT_THAT(atlas.entries.at("strip").coverage, ElementsAre(0, 19, 200, 81, 61, 39));
  EXPECT_THAT(atlas.entries.at("narrow").coverage, ElementsAre(4, 9, 12, 11, 0, 0)) << "no row is opaque all across";
  EXPECT_TRUE(atlas.entries.at("narrow").columns.empty());
  const auto spans = spans_of(atlas.entries.at("strip").columns);
  ASSERT_GE(spans.size(), 2u);
  expect_tiled(columns_of(spans), 200);
  EXPECT_THAT(spans.front(), ElementsAre(0, 19, spans.front()[2], 81, 61, 39));
  EXPECT_THAT(spans.back(), ElementsAre(spans.back()[0], 59, spans.back()[2], 41, 61, 39));
}

// A thin ring, shown many times its texels' size: narrow columns follow its curve, where the usual ones take in the
// clear within and around its slanting arcs.
TEST_F(Bake, APictureShownLargeHasNarrowColumnsThatLeaveOutMoreOfItsClear) {
  const std::string ring = R"(<circle r="70" fill="none" stroke="#fff" stroke-width="8"/>)";
  ASSERT_EQ(bake("a.svg", sheet("<g id='usual' transform='translate(80 80)' data-box='-80 -80 160 160'>" + ring +
                                "</g><g id='large' transform='translate(80 80)' data-box='-80 -80 160 160' "
                                "data-columns='narrow'>" +
                                ring + "</g>")),
            "");
  const Atlas atlas(out);
  const auto painted = [&](const std::string& id) {
    long area = 0;
    for (const auto& span : spans_of(atlas.entries.at(id).columns)) area += long(span[2]) * span[3];
    return area;
  };
  const auto large = columns_of(spans_of(atlas.entries.at("large").columns));
  expect_tiled(large, 160, 4);
  EXPECT_TRUE(std::ranges::any_of(large, [](const auto& column) { return column.second < 8; }));
  expect_tiled(columns_of(spans_of(atlas.entries.at("usual").columns)), 160);
  EXPECT_LT(painted("large"), 0.85 * painted("usual"));
}

TEST_F(Bake, AWidePictureMostlyClearIsKeptInPiecesThatHoldAllItPaints) {
  // A hill across the foot of a strip, a peak on it, and an isle floating high above: the sky between them is clear.
  ASSERT_EQ(bake("a.svg", sheet(R"svg(
    <g id="strip" data-box="0 -300 600 300"><rect y="-60" width="600" height="60" fill="#f00"/>
      <rect x="100" y="-120" width="60" height="60" fill="#00f"/>
      <rect x="400" y="-290" width="80" height="40" fill="#0f0" opacity=".5"/></g>
    <g id="panel" data-box="0 -300 600 300" data-slice="10 10 10 10"><rect y="-60" width="600" height="60"/></g>)svg")),
            "");
  const Atlas atlas(out);
  ASSERT_TRUE(atlas.marks.starts_with(" pieces"));
  const Atlas::Entry& strip = atlas.entries.at("strip");
  const auto colour = [](int x, int y) -> std::array<std::uint8_t, 4> {
    if (y >= 240) return {255, 0, 0, 255};
    if (x >= 100 && x < 160 && y >= 180) return {0, 0, 255, 255};
    if (x >= 400 && x < 480 && y >= 10 && y < 50) return {0, 255, 0, 128};
    return {0, 0, 0, 0};
  };
  // Each piece of the strip, and the two texels about it within the strip, as the strip is whole; clear texels only
  // by their alpha, since their colour is that of the paint beside them.
  long kept = 0;
  for (const Atlas::Piece& piece : atlas.pieces) {
    const int left = piece.x - strip.x, top = piece.y - strip.y;
    if (left + piece.width <= 0 || left >= 600 || top + piece.height <= 0 || top >= 300) continue;
    kept += long(piece.width + 4) * (piece.height + 4);
    for (int y = std::max(top - 2, 0); y < std::min(top + piece.height + 2, 300); ++y) {
      for (int x = std::max(left - 2, 0); x < std::min(left + piece.width + 2, 600); ++x) {
        const auto texel = atlas.texture_texel(x - left + piece.texture_x, y - top + piece.texture_y);
        const auto expected = colour(x, y);
        if (expected[3] == 0) {
          ASSERT_EQ(texel[3], 0) << x << ", " << y;
        } else {
          ASSERT_EQ(texel, expected) << x << ", " << y;
        }
      }
    }
  }
  EXPECT_LT(kept, 0.6 * 604 * 304) << "the strip takes much less than it would whole";
  // Whatever is in no piece is clear, and so is all around it: the sky between the isle and the peak.
  for (int x = 0; x < 600; ++x) {
    for (int y = 0; y < 300; ++y) {
      if (atlas.piece_at("strip", x, y)) continue;
      for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        ASSERT_EQ(colour(x + dx, y + dy)[3], 0) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(atlas.piece_at("strip", 300, 120), nullptr);
  EXPECT_EQ(atlas.piece_at("strip", 440, 100), nullptr);
  // The hill is one piece across the strip's width, so that no cut runs through it.
  const Atlas::Piece* foot = atlas.piece_at("strip", 5, 280);
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot, atlas.piece_at("strip", 595, 250));
  // A picture that is sliced stays whole, as one piece.
  const Atlas::Piece* panel = atlas.piece_at("panel", 300, 100);
  ASSERT_NE(panel, nullptr);
  EXPECT_GE(panel->width, 600);
  EXPECT_GE(panel->height, 300);
}

// A ring narrower than a strip, such as a shield's or a burst's, is kept in pieces that leave out its middle and its
// corners, and shows from them just as it does whole: the same ring given slices stays whole, for a picture that is
// sliced is never cut.
TEST_F(Bake, ANarrowRingIsKeptInPiecesThatLeaveOutItsMiddle) {
  const std::string ring = R"(<circle r="70" fill="none" stroke="#e9b84a" stroke-width="8"/></g>)";
  ASSERT_EQ(bake("a.svg", sheet("<g id='ring' transform='translate(80 80)' data-box='-80 -80 160 160'>" + ring +
                                "<g id='whole' transform='translate(80 80)' data-box='-80 -80 160 160' "
                                "data-slice='1 1 1 1'>" +
                                ring)),
            "");
  const Atlas atlas(out);
  ASSERT_TRUE(atlas.marks.starts_with(" pieces"));
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 160; ++x) {
      const auto shown = atlas.texel("ring", x, y), whole = atlas.texel("whole", x, y);
      if (whole[3] == 0) {
        ASSERT_EQ(shown[3], 0) << x << ", " << y;
      } else {
        ASSERT_EQ(shown, whole) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(atlas.piece_at("ring", 80, 80), nullptr) << "its middle is left out";
  EXPECT_EQ(atlas.piece_at("ring", 3, 3), nullptr) << "and so are its corners";
  const Atlas::Entry& entry = atlas.entries.at("ring");
  long kept = 0;
  for (const Atlas::Piece& piece : atlas.pieces) {
    if (piece.x < entry.x + 160 && piece.x + piece.width > entry.x && piece.y < entry.y + 160 &&
        piece.y + piece.height > entry.y) {
      kept += long(piece.width + 4) * (piece.height + 4);
    }
  }
  EXPECT_LT(kept, 0.75 * 164 * 164) << "the ring takes much less than it would whole";
}

TEST_F(Bake, ASkyTellsTheRowsBetweenWhichItsColourRunsStraight) {
  ASSERT_EQ(bake("a.svg", sheet(R"svg(
    <linearGradient id="two" x2="0" y2="1"><stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/>
    </linearGradient>
    <linearGradient id="three" x2="0" y2="1"><stop offset="0" stop-color="#00f"/><stop offset=".25" stop-color="#f00"/>
      <stop offset="1" stop-color="#0f0"/></linearGradient>
    <g id="plain" data-box="0 0 10 200"><rect x="-2" y="-2" width="14" height="204" fill="url(#two)"/></g>
    <g id="bent" data-box="0 0 10 200"><rect x="-2" y="-2" width="14" height="204" fill="url(#three)"/></g>
    <g id="seen_through" data-box="0 0 10 200"><rect x="-2" y="-2" width="14" height="204" fill="url(#two)" opacity=".5"/></g>
    <g id="across" data-box="0 0 200 10"><rect x="-2" y="-2" width="204" height="14" fill="url(#two)" transform="rotate(-90 100 5)"/></g>)svg")),
            "");
  const Atlas atlas(out);
  const auto rows = [&](const std::string& id) {
    std::vector<int> all;
    for (const auto& stop : atlas.entries.at(id).gradient) all.push_back(stop[0]);
    return all;
  };
  EXPECT_THAT(rows("plain"), ElementsAre(0, 199));
  // Every row lies within a step of the lines between the rows given, read back from the texture.
  for (const char* id : {"plain", "bent"}) {
    const auto& stops = atlas.entries.at(id).gradient;
    ASSERT_GE(stops.size(), 2u);
    EXPECT_LE(stops.size(), 4u) << id;
    for (size_t i = 1; i < stops.size(); ++i) {
      for (int row = stops[i - 1][0]; row <= stops[i][0]; ++row) {
        const float t = float(row - stops[i - 1][0]) / float(stops[i][0] - stops[i - 1][0]);
        const auto texel = atlas.texel(id, 5, row);
        for (int channel = 0; channel < 3; ++channel) {
          const float line = stops[i - 1][channel + 1] + (stops[i][channel + 1] - stops[i - 1][channel + 1]) * t;
          ASSERT_NEAR(texel[channel], line, 1.01f) << id << " row " << row;
        }
      }
    }
  }
  // It bends where the red is, a quarter of the way down its rectangle.
  const auto& bent = atlas.entries.at("bent").gradient;
  EXPECT_TRUE(std::ranges::any_of(bent, [](const auto& stop) { return std::abs(stop[0] - 49) <= 2 && stop[1] > 240; }));
  EXPECT_TRUE(atlas.entries.at("seen_through").gradient.empty()) << "a sky is opaque";
  EXPECT_TRUE(atlas.entries.at("across").gradient.empty()) << "each row is one colour";
}

TEST_F(Bake, AColumnIsPartedWhereItIsClearAndBetweenWhatIsOpaqueFromItsTopAndFromItsFoot) {
  ASSERT_EQ(bake("a.svg", sheet(R"svg(
    <g id="thicket" data-box="0 -100 40 100"><rect y="-100" width="40" height="20" fill="#0f0"/>
      <rect y="-40" width="40" height="40" fill="#f00"/></g>
    <g id="slats" data-box="0 -100 40 100"><rect y="-100" width="40" height="57" fill="#0f0"/>
      <rect y="-40" width="40" height="40" fill="#f00"/></g>
    <g id="rungs" data-box="0 -72 40 72"><rect y="-72" width="40" height="6"/><rect y="-60" width="40" height="6"/>
      <rect y="-48" width="40" height="6"/><rect y="-36" width="40" height="6"/>
      <rect y="-24" width="40" height="6"/><rect y="-12" width="40" height="6"/></g>)svg")),
            "");
  const Atlas atlas(out);
  // Each span keeps its own opaque rows, so that the lowest can still hide what is beneath it, and the top one what
  // is behind it.
  const auto thicket = spans_of(atlas.entries.at("thicket").columns);
  expect_tiled(columns_of(thicket), 40);
  ASSERT_EQ(thicket.size() % 2, 0u);
  for (size_t at = 0; at < thicket.size(); at += 2) {
    const int x = thicket[at][0], width = thicket[at][2];
    EXPECT_THAT(thicket[at], ElementsAre(x, 0, width, 21, 0, 19));
    EXPECT_THAT(thicket[at + 1], ElementsAre(x, 59, width, 41, 61, 39));
  }
  // A gap of three rows is not worth a quad, but the column is parted all the same between what is opaque from its
  // top and what is opaque from its foot.
  const auto slats = spans_of(atlas.entries.at("slats").columns);
  ASSERT_GE(slats.size(), 2u);
  EXPECT_THAT(slats[0], ElementsAre(0, 0, slats[0][2], 61, 0, 56));
  EXPECT_THAT(slats[1], ElementsAre(0, 61, slats[0][2], 39, 61, 39));
  // Six rungs, six clear rows apart: each is a span of its own, with a texel of margin above and below.
  std::vector<int> tops, heights;
  for (const auto& span : spans_of(atlas.entries.at("rungs").columns)) {
    if (span[0] != 0) break;
    tops.push_back(span[1]);
    heights.push_back(span[3]);
  }
  EXPECT_THAT(tops, ElementsAre(0, 11, 23, 35, 47, 59));
  EXPECT_THAT(heights, ElementsAre(7, 8, 8, 8, 8, 8));
}

// A column is placed to hold a stalk, so that little of the clear beside it is painted, and what is alike across is
// measured in few, wide columns: each quad more costs the software painter as much as painting many texels.
TEST_F(Bake, ColumnsFitAStalkAndAreWideWhereAllIsAlike) {
  ASSERT_EQ(bake("a.svg", sheet(R"svg(
    <g id="stalk" data-box="0 -200 64 200"><rect x="29" y="-200" width="4" height="200" fill="#0f0"/>
      <rect y="-10" width="64" height="10" fill="#f00"/></g>
    <g id="wall" data-box="0 -50 256 50"><rect width="256" y="-50" height="50" fill="#00f"/></g>)svg")),
            "");
  const Atlas atlas(out);
  const auto stalk = spans_of(atlas.entries.at("stalk").columns);
  expect_tiled(columns_of(stalk), 64);
  int tall = 0;
  for (const auto& span : stalk) {
    if (span[3] > 100) tall += span[2];
  }
  EXPECT_EQ(tall, 8) << "the stalk and a texel either side, in one of the narrowest columns; a grid of them would "
                        "paint 16 texels of it";
  const auto wall = columns_of(spans_of(atlas.entries.at("wall").columns));
  expect_tiled(wall, 256);
  EXPECT_LE(wall.size(), 8u);
}

// A strip that runs across the view has its thin stalks in columns as narrow as half of those: a range of bamboo, its
// stalks each in the narrowest column, painted a column twice as wide as the stalk between every two leaves.
TEST_F(Bake, AStripsColumnsFitAThinStalkCloser) {
  ASSERT_EQ(bake("a.svg", sheet(R"svg(
    <g id="range" data-box="0 -200 520 200"><rect x="101" y="-200" width="4" height="190" fill="#0f0"/>
      <rect x="301" y="-200" width="4" height="190" fill="#0f0"/><rect y="-10" width="520" height="10" fill="#f00"/></g>
    )svg")),
            "");
  const auto spans = spans_of(Atlas(out).entries.at("range").columns);
  expect_tiled(columns_of(spans), 520, 4);
  int tall = 0;
  for (const auto& span : spans) {
    if (span[3] > 100) tall += span[2];
  }
  EXPECT_EQ(tall, 2 * 6) << "each stalk and a texel either side";
}

// In a strip that runs across the view, a stalk too thin for any column to find opaque across hides what is behind its
// middle, texel column by texel column, a texel in from its every edge for filtering; so does a hill up from the foot,
// finer than the columns.
TEST_F(Bake, AWidePictureTellsWhereTheMiddleOfAStalkHidesAndHowFarUpAHillDoes) {
  ASSERT_EQ(bake("a.svg", sheet(R"svg(
    <g id="reeds" data-box="0 -200 520 200"><rect x="20" y="-195" width="6" height="150" fill="#0f0"/>
      <rect x="200" y="-195" width="6" height="150" fill="#0f0"/><rect x="400" y="-195" width="6" height="150" fill="#0f0"/>
      <path d="M0 0V-40L520-8V0z" fill="#f00"/></g>
    <g id="haze" data-box="0 -200 520 200"><rect x="20" y="-180" width="6" height="120" fill="#0f0" opacity=".9"/>
      </g>)svg")),
            "");
  const Atlas atlas(out);
  const auto& cores = atlas.entries.at("reeds").cores;
  ASSERT_FALSE(cores.empty());
  int x = 0;
  for (const auto& core : cores) {
    EXPECT_EQ(core[0], x) << "side by side from the left";
    x += core[1];
  }
  EXPECT_EQ(x, 520) << "across the whole width";
  const auto at = [&](int texel) {
    for (const auto& core : cores) {
      if (core[0] <= texel && texel < core[0] + core[1]) return core;
    }
    return std::array<int, 5>{};
  };
  for (const int texel : {21, 22, 23, 24})
    EXPECT_THAT(at(texel), ElementsAre(testing::_, testing::_, testing::_, 6, 148));
  for (const int texel : {19, 20, 25, 26}) EXPECT_EQ(at(texel)[4], 0) << texel;
  // The hill falls from 40 rows high at the left to 8 at the right.
  EXPECT_GE(at(1)[2], 37);
  EXPECT_LE(at(518)[2], 9);
  EXPECT_GT(at(1)[2], at(260)[2]);
  EXPECT_GT(at(260)[2], at(518)[2]);
  EXPECT_TRUE(atlas.entries.at("haze").cores.empty()) << "nothing is opaque";
}

TEST_F(Bake, ASealIsCentredAndShowsItsColourAndEmblem) {
  ASSERT_EQ(bake("a.seals.yaml",
                 "one: {frame: round, colour: '#0000ff', glyph: 一}\n"
                 "dot: {frame: square, colour: jade, motif: M-9-9h18v18h-18z}"),
            "");
  const Atlas atlas(out);
  EXPECT_THAT(atlas.entries.at("one").extent, ElementsAre(-64, -64, 128, 128));
  EXPECT_GT(atlas.texel("one", 64, 90)[2], atlas.texel("one", 64, 90)[0] + 100);
  for (const char* id : {"one", "dot"}) EXPECT_GT(atlas.texel(id, 64, 62)[0], 230) << id;
  EXPECT_EQ(atlas.marks, " bands");
}

/// A content folder with two tables of seals and a template whose widget shows them, beside the sheet that gathers
/// them.
class GatheredSeals : public Bake {
 protected:
  GatheredSeals() {
    fs::create_directories(folder.path() / "art/hud/icons");
    fs::create_directories(folder.path() / "templates/hud");
    write_file(folder.path() / "art/hud/icons/a.seals.yaml", "one: {frame: round, colour: jade, glyph: 一}");
    write_file(folder.path() / "art/hud/icons/b.seals.yaml",
               "two: {frame: square, colour: ink, glyph: 二}\nthree: {frame: diamond, colour: gold, glyph: 三}");
    template_size("[60, 75]");
  }
  void template_size(const std::string& size) {
    write_file(folder.path() / "templates/hud/icons.yaml", "图标:\n  Widget: {size: " + size + "}\n");
  }
  std::string gather(const std::string& text) { return bake("art/hud/small.gather.yaml", text); }
};

TEST_F(GatheredSeals, TakeEveryTablesSealsAtTheSizeThatTheWidgetShowsThem) {
  for (const auto& [window, texels] : {std::pair{"", 60}, {", window: [1280, 720]", 40}}) {
    SCOPED_TRACE(window);
    ASSERT_EQ(gather(fmt::format("icons: {{template: hud/icons, widget: 图标{}}}", window)), "");
    const Atlas atlas(out);
    EXPECT_EQ(atlas.marks, "") << "the HUD holds it whole";
    EXPECT_EQ(atlas.entries.size(), 3u);
    for (const char* id : {"one", "two", "three"}) {
      EXPECT_EQ(atlas.entries.at(id).width, texels) << id;
      EXPECT_THAT(atlas.entries.at(id).extent, ElementsAre(-64, -64, 128, 128)) << "the same pivot and extent";
    }
  }
}

TEST_F(GatheredSeals, TheCacheFollowsTheTablesAndTheTemplate) {
  setenv("INKBEAST_BAKE_CACHE", (folder.path() / "cache").c_str(), 1);
  const auto baked = [&] {
    EXPECT_EQ(gather("icons: {template: hud/icons, widget: 图标}"), "");
    return read_file(with_suffix(out, ".index"));
  };
  const std::string first = baked();
  template_size("48");
  EXPECT_NE(baked(), first);
  write_file(folder.path() / "art/hud/icons/c.seals.yaml", "four: {frame: round, colour: rose, glyph: 四}");
  EXPECT_THAT(baked(), HasSubstr("four\t"));
}

TEST_F(GatheredSeals, AFaultNamesTheLineThatGathersIt) {
  const struct {
    std::string text;
    std::string says;
  } faults[] = {
      {"icons: {template: hud/icons, widget: 图标}\nicons/b.seals.yaml: {template: hud/icons, widget: 图标}",
       "2: error: icons/b.seals.yaml:1: 'two' is on an earlier table too"},
      {"\nicons: {template: hud/icons, widget: 框}", "2: error: '框' in icons.yaml sets no size of its own"},
      {"icons: {template: hud/none, widget: 图标}", "1: error: no template file none.yaml"},
      {"nothing: {template: hud/icons, widget: 图标}", "1: error: 'nothing' is neither"},
      {"icons: {template: hud/icons}", "1: error: the size is that of a widget"},
      {"icons: {template: hud/icons, widget: 图标, window: [0, 720]}", "1: error: a window is"},
  };
  for (const auto& [text, says] : faults) {
    SCOPED_TRACE(text);
    EXPECT_THAT(gather(text), HasSubstr("small.gather.yaml:" + says));
  }
}

TEST_F(Bake, MusicLastsExactlyItsBarsAndRingsOnOverItsStart) {
  ASSERT_EQ(bake("a.abc", score("%%loudness -24\n%%MIDI program 49\nz4|\nQ:1/4=60\nC4|\n")), "");
  const fs::path music = with_suffix(out, ".ogg");
  EXPECT_NEAR(measure(music, "Length s"), 6, 0.002);
  EXPECT_NEAR(loudness(music, 2).integrated, -24, 0.5);
  EXPECT_NEAR(measure(music, "RMS lev dB", "0", "0.05"), measure(music, "RMS lev dB", "-0.05"), 6);
}

TEST_F(Bake, LayersAreMixedInTimeAndBroughtToTheirLoudnessWithoutClipping) {
  ASSERT_EQ(bake("a.yaml", R"(
pair: {loudness: -20, layers: [[0, 0, synth 0.2 sine 440], [0.5, -12, synth 0.2 sine 440 vol 0.01]]}
spike: {loudness: -6, layers: [[0, 0, synth 0.1 whitenoise fade l 0 0.1 0.1]]}
click: {loudness: -30, layers: [[0, 0, synth 0.003 square 3000], [0.003, -24, synth 0.5 sine 200]]})"),
            "");
  EXPECT_NEAR(measure(out / "pair.wav", "Length s"), 0.7, 0.005);
  EXPECT_NEAR(loudness(out / "pair.wav", 1).integrated, -20, 0.3);
  EXPECT_NEAR(measure(out / "pair.wav", "RMS lev dB", "0.5") - measure(out / "pair.wav", "RMS lev dB", "0", "0.2"), -12,
              0.3);
  EXPECT_LT(loudness(out / "spike.wav", 1).true_peak, -1);
  // An effect's peaks stand no more than 14 dB over its loudness, so that a click does not stab.
  const Loudness click = loudness(out / "click.wav", 1);
  EXPECT_LT(click.true_peak, -30 + 14 + 0.5);
  EXPECT_NEAR(click.integrated, -30, 2);  // its loudness gives way a little to the ceiling
}

TEST_F(Bake, ASoundNameBelongsToOneTable) {
  const std::string row = "beep: {layers: [[0, 0, synth 0.1 sine 440]]}";
  ASSERT_EQ(bake("a.yaml", row), "");
  EXPECT_THAT(bake("b.yaml", "\n" + row), HasSubstr("b.yaml:2: error: 'beep' is also in a.yaml"));
}

TEST_F(Bake, ResultsRepeatAndTheCacheFollowsTheSource) {
  const auto hiss = [&](const std::string& colour) {
    EXPECT_EQ(bake("a.yaml", "hiss: {layers: [[0, 0, synth 0.1 " + colour + "noise]]}"), "");
    return read_file(out / "hiss.wav");
  };
  const std::string white = hiss("white");
  const fs::path cache = folder.path() / "cache";
  setenv("INKBEAST_BAKE_CACHE", cache.c_str(), 1);
  EXPECT_TRUE(hiss("white") == white);
  write_file(fs::directory_iterator(cache)->path() / "baked/hiss.wav", "from the cache");
  EXPECT_GT(hiss("pink").size(), 8000u);
  EXPECT_TRUE(hiss("white") == "from the cache");
}

TEST_F(Bake, AFaultNamesItsFileAndLineAndLeavesNoOutput) {
  const struct {
    std::string name, text;
    int line;
    std::string says;
  } faults[] = {
      {"a.svg", sheet("<g id='a'>\n</p>"), 3, "mismatch"},
      {"a.svg", sheet("<g id='a'/>\n<g id='a'/>"), 3, "already used on line 2"},
      {"a.svg", sheet("<g id='a'>\n<circle r='5' fill='url(#typo)'/></g>"), 3, "'typo'"},
      {"a.svg", sheet("<g id='a'/>"), 2, "paints nothing"},
      {"a.svg", sheet("<g id='a' data-box='0 0 10'/>"), 2, "4 numbers"},
      {"a.svg", sheet("<g id='a' data-box='0 0 10 10' data-slice='6 0 6 0'/>"), 2, "does not fit"},
      {"a.svg", sheet("<g id='a' data-box='0 0 1e30 10'/>"), 2, "too large"},
      {"a.svg", sheet("<g id='a' data-box='0 0 10 10' data-columns='thin'/>"), 2, "can only be narrow"},
      {"a.svg", "", 1, ""},
      {"a.seals.yaml", "a:\n  frame: oval", 2, "unknown frame 'oval'"},
      {"a.seals.yaml", "a:\n  color: jade", 2, "unknown field 'color'"},
      {"a.seals.yaml", "a: {frame: round, colour: jade}", 1, "glyph or a motif"},
      {"a.abc", score("C4|\nC3|C4|\nC4|\n"), 7, "Bar"},
      {"a.abc", score("V:1\nC4|C4|\nV:2\nC4|\n"), 10, "quarter notes long"},
      {"a.abc", "nothing", 2, "No tune"},
      {"b.yaml", "a:\n  layers:\n    - [0, 0, synth 1 sine 440; touch x]", 3, "sox failed"},
      {"b.yaml", "a:\n  layers:\n    - [0, 0, sinth 1]", 3, "sox failed"},
      {"b.yaml", "a:\n  layers:\n    - [-1, 0, synth 1]", 3, "from 0 to 10"},
      {"b.yaml", "a:\n  layers: []", 1, "no sound"},
      {"b.yaml", "../a: {}", 1, "cannot be a name"},
      {"b.yaml", "a: {}\nb: }", 2, ""},
  };
  for (const auto& [name, text, line, says] : faults) {
    SCOPED_TRACE(text);
    EXPECT_THAT(bake(name, text), AllOf(HasSubstr(fmt::format("{}:{}: error: ", name, line)), HasSubstr(says)));
    fs::remove(folder.path() / name);
    EXPECT_TRUE(fs::is_empty(folder.path()));
  }
}

}  // namespace
}  // namespace bake
