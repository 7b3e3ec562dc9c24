#include "engine/render/picture.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/content/library.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

namespace ink {
namespace {

struct Sheet {
  /// One, or a band of its rows each.
  std::deque<Texture> textures;
  StringMap<Picture::Data> pictures;
};

/// A sheet of seals is held in bands of rows at least this large, each cut where it cuts no picture: a page that shows
/// a few of them needs only theirs.
constexpr size_t kBandBytes = 256 << 10;

/// Drawn column by column, a picture must paint no more than this share of its extent to be worth the extra quads,
/// which a software painter pays for dearly.
constexpr float kSparse = 0.6f;
/// Pieces that keep up to this much more than a picture's columns paint are as close as its columns.
constexpr float kAsCloseAsColumns = 1.1f;

/// The largest upright rectangle in which all its columns that it spans are opaque: of each stretch of the width, the
/// tallest opaque run, and of neighbouring stretches, the rows that all of theirs share.
Rect solid_part(const Picture::Data& data) {
  if (data.columns.empty()) return data.opaque;
  struct Stretch {
    float left, right, bottom = 0, top = 0;
  };
  std::vector<Stretch> stretches;
  for (const Picture::Column& column : data.columns) {
    if (stretches.empty() || stretches.back().left != column.painted.min.x) {
      stretches.push_back({column.painted.min.x, column.painted.max.x});
    }
    Stretch& stretch = stretches.back();
    const Rect core = intersection(column.opaque, column.painted);
    if (core.size().x > 0 && core.size().y > stretch.top - stretch.bottom) {
      stretch.bottom = core.min.y;
      stretch.top = core.max.y;
    }
  }
  Rect best{};
  float most = 0;
  for (size_t first = 0; first < stretches.size(); ++first) {
    float bottom = -std::numeric_limits<float>::infinity(), top = std::numeric_limits<float>::infinity();
    for (size_t last = first; last < stretches.size(); ++last) {
      if (last > first && stretches[last].left != stretches[last - 1].right) break;
      bottom = std::max(bottom, stretches[last].bottom);
      top = std::min(top, stretches[last].top);
      if (!(bottom < top)) break;
      const float area = (stretches[last].right - stretches[first].left) * (top - bottom);
      if (area > most) {
        most = area;
        best = {{stretches[first].left, bottom}, {stretches[last].right, top}};
      }
    }
  }
  return best;
}

/// Of a span of a column: its left, top, width and height in texels, and the top and height of its opaque rows.
using Span = std::array<float, 6>;
/// The spans of one stretch of a picture's width, from the top down.
using Spans = std::vector<Span>;

/// What an index line gives after a picture's place: what is painted and opaque, of the whole and then of each
/// column's spans; then, after the word "cores", its cores; and after the word "gradient", the rows of a picture that
/// is a gradient from top to foot, each with its colour. Without them the whole picture may paint, and none of it is
/// known to be opaque.
struct Coverages {
  std::vector<Span> spans;
  std::vector<std::array<float, 5>> cores;
  std::vector<std::array<float, 4>> gradient;
};

/// Groups of `N` numbers, up to the next word or the end.
template <std::size_t N>
bool read_groups(std::istringstream& in, std::string& next, std::vector<std::array<float, N>>& groups) {
  next.clear();
  for (std::string word; in >> word;) {
    std::array<float, N> numbers{};
    std::istringstream first(word);
    first.imbue(std::locale::classic());
    if (!(first >> numbers[0])) {
      next = word;
      return true;
    }
    for (float& number : std::span(numbers).subspan(1)) in >> number;
    if (!in) return false;
    groups.push_back(numbers);
  }
  return true;
}

std::optional<Coverages> read_coverages(std::istringstream& in) {
  Coverages read;
  std::string word;
  if (!read_groups(in, word, read.spans)) return std::nullopt;
  if (word == "cores" && !read_groups(in, word, read.cores)) return std::nullopt;
  if (word == "gradient" && !read_groups(in, word, read.gradient)) return std::nullopt;
  if (!word.empty() || !in.eof()) return std::nullopt;
  return read;
}

/// The columns' spans by stretch of the width, where neighbouring stretches that paint and are opaque alike, from the
/// top down, are one: fewer quads paint the same.
std::vector<Spans> joined_stretches(std::span<const Span> columns) {
  std::vector<Spans> stretches;
  for (const Span& numbers : columns) {
    const bool next = !stretches.empty() && stretches.back().front()[0] == numbers[0];
    if (!next) stretches.emplace_back();
    stretches.back().push_back(numbers);
  }
  const auto alike = [](const Spans& some, const Spans& others) {
    return std::ranges::equal(some, others, [](const Span& one, const Span& other) {
      return one[1] == other[1] && one[3] == other[3] && one[4] == other[4] && one[5] == other[5];
    });
  };
  std::vector<Spans> joined;
  for (const Spans& stretch : stretches) {
    Spans* last = joined.empty() ? nullptr : &joined.back();
    if (!last || !alike(*last, stretch) || last->front()[0] + last->front()[2] != stretch.front()[0]) {
      joined.push_back(stretch);
      continue;
    }
    for (Span& span : *last) span[2] += stretch.front()[2];
  }
  return joined;
}

/// A line of an index, after the id.
std::optional<Picture::Data> parse_picture(const std::string& numbers, const Texture& texture) {
  std::istringstream in(numbers);
  in.imbue(std::locale::classic());
  Vec2 texel, texels, corner, size;
  Slices slices;
  in >> texel.x >> texel.y >> texels.x >> texels.y >> corner.x >> corner.y >> size.x >> size.y;
  texel.y -= static_cast<float>(texture.first_row());
  in >> slices.left >> slices.top >> slices.right >> slices.bottom;
  if (!in || size.x <= 0 || size.y <= 0 || texels.x <= 0 || texels.y <= 0) return std::nullopt;
  std::optional<Coverages> read = read_coverages(in);
  if (!read) return std::nullopt;
  auto& [coverages, cores, gradient] = *read;
  if (coverages.empty()) coverages.push_back({0, 0, texels.x, texels.y, 0, 0});

  const Vec2 whole(texture.layout_width(), texture.layout_height());
  for (float* slice : {&slices.left, &slices.top, &slices.right, &slices.bottom}) *slice /= kPixelsPerUnit;
  const Rect extent{Vec2(corner.x, -corner.y - size.y) / kPixelsPerUnit,
                    Vec2(corner.x + size.x, -corner.y) / kPixelsPerUnit};
  // From texels of the picture, counted down from its top left, to its extent.
  const auto within = [&](Vec2 from, Vec2 to) {
    const auto at = [&](Vec2 texel) {
      return extent.min + extent.size() * Vec2(texel.x / texels.x, 1 - texel.y / texels.y);
    };
    const Vec2 a = at(from), b = at(to);
    return Rect{{a.x, b.y}, {b.x, a.y}};
  };
  const auto column = [&](const Span& numbers) {
    const auto [x, y, width, height, opaque_top, opaque_height] = numbers;
    return Picture::Column{within({x, y}, {x + width, y + height}),
                           within({x, opaque_top}, {x + width, opaque_top + opaque_height})};
  };
  const Picture::Column all = column(coverages.front());
  Picture::Data data{.texture = &texture,
                     .uv = {Vec2(texel.x, texel.y + texels.y) / whole, Vec2(texel.x + texels.x, texel.y) / whole},
                     .extent = extent,
                     .slices = slices,
                     .painted = all.painted,
                     .opaque = {{extent.min.x, all.opaque.min.y}, {extent.max.x, all.opaque.max.y}}};
  float painted = 0;
  for (const Spans& stretch : joined_stretches(std::span(coverages).subspan(1))) {
    for (const auto& numbers : stretch) {
      const Picture::Column& each = data.columns.emplace_back(column(numbers));
      painted += each.painted.size().x * each.painted.size().y;
    }
  }
  data.sparse = !data.columns.empty() && painted < kSparse * extent.size().x * extent.size().y;
  // Of a texture kept in pieces, one that no piece holds whole has been cut: its pieces leave out its clear. It counts
  // as cut only where they leave out as much as its columns do: pieces cut coarser than its columns, as about a ring,
  // paint more drawn whole than its columns do, which are then cut along the pieces as they are drawn.
  const float left = texel.x, top = texel.y + texture.first_row(), right = left + texels.x, foot = top + texels.y;
  bool held_whole = false;
  float kept = 0;
  for (const Texture::Piece& piece : texture.pieces()) {
    const TexelRect& laid = piece.laid;
    held_whole |= laid.x <= left && laid.y <= top && right <= laid.x + laid.width && foot <= laid.y + laid.height;
    kept += std::max(0.0f, std::min(right, float(laid.x + laid.width)) - std::max(left, float(laid.x))) *
            std::max(0.0f, std::min(foot, float(laid.y + laid.height)) - std::max(top, float(laid.y)));
  }
  const float columns_share = data.columns.empty() ? 1 : painted / (extent.size().x * extent.size().y);
  data.cut = !texture.pieces().empty() && !held_whole &&
             kept <= kAsCloseAsColumns * columns_share * float(texels.x) * float(texels.y);
  for (const auto& [x, width, foot, top, height] : cores) {
    const Rect across = within({x, 0}, {x + width, texels.y});
    const Rect run = within({x, top}, {x + width, top + height});
    data.cores.push_back({.left = across.min.x,
                          .right = across.max.x,
                          .foot = within({x, texels.y - foot}, {x + width, texels.y}).max.y,
                          .bottom = run.min.y,
                          .top = height > 0 ? run.max.y : run.min.y});
  }
  // A row's colour is at its middle; the first and the last run to the edges.
  for (size_t i = 0; i < gradient.size(); ++i) {
    const auto& [row, red, green, blue] = gradient[i];
    const float from_top = i == 0 ? 0 : i + 1 == gradient.size() ? 1 : (row + 0.5f) / texels.y;
    data.gradient.push_back({from_top, Color{red / 255, green / 255, blue / 255, 1}});
  }
  data.solid = solid_part(data);
  return data;
}

/// A line of a sheet's index: a picture's name and numbers, and the rows of the sheet that it covers.
struct IndexLine {
  int number;
  std::string id, numbers;
  int top = 0, bottom = 0;
};

/// The picture lines from the index's line `first` on, each checked to lie within the `height` rows of the sheet's
/// layout.
std::vector<IndexLine> read_index_lines(std::istream& index, int height, const auto& damaged, int first) {
  std::vector<IndexLine> lines;
  for (int line = first;; ++line) {
    IndexLine& each = lines.emplace_back(IndexLine{.number = line});
    if (!std::getline(index, each.id, '\t')) {
      lines.pop_back();
      return lines;
    }
    std::getline(index, each.numbers);
    std::istringstream rows(each.numbers);
    rows.imbue(std::locale::classic());
    int x = 0, rows_high = 0;
    if (!(rows >> x >> each.top >> x >> rows_high) || each.top < 0 || rows_high <= 0 || each.top + rows_high > height) {
      throw damaged(line);
    }
    each.bottom = each.top + rows_high;
  }
}

/// Where each band of a banded sheet ends: on a row that no picture crosses, once the band is large enough. An
/// unbanded sheet is one band. Sorts the lines by their top rows.
std::vector<int> band_ends(std::vector<IndexLine>& lines, int width, int height, bool banded) {
  std::vector<int> ends;
  if (banded) {
    std::ranges::sort(lines, {}, &IndexLine::top);
    int reach = 0, start = 0;
    for (const IndexLine& line : lines) {
      if (line.top >= reach && reach > start && size_t(reach - start) * width * sizeof(Pixel) >= kBandBytes) {
        ends.push_back(start = reach);
      }
      reach = std::max(reach, line.bottom);
    }
  }
  ends.push_back(height);
  return ends;
}

/// A sheet that is not there has no pictures.
std::unique_ptr<Sheet> load_sheet(const std::string& stem, std::string_view name) {
  auto sheet = std::make_unique<Sheet>();
  std::ifstream index(stem + ".index");
  if (!index) return sheet;
  const auto damaged = [&](int line) { return ContentError(fmt::format("{}.index:{}: damaged index", stem, line)); };

  int width = 0, height = 0;
  std::string first_line;
  if (!(index >> width >> height) || width <= 0 || height <= 0 || !std::getline(index, first_line)) throw damaged(1);
  // After the size: "bands", or "pieces" and the size of the layout, with the pieces on a line of their own.
  std::istringstream marks(first_line);
  marks.imbue(std::locale::classic());
  std::string mark;
  marks >> mark;
  const bool banded = mark == "bands";
  int layout_width = width, layout_height = height;
  std::vector<Texture::Piece> pieces;
  if (mark == "pieces") {
    if (!(marks >> layout_width >> layout_height) || layout_width <= 0 || layout_height <= 0) throw damaged(1);
    std::string line;
    std::getline(index, line);
    std::istringstream numbers(line);
    numbers.imbue(std::locale::classic());
    for (Texture::Piece piece;
         numbers >> piece.laid.x >> piece.laid.y >> piece.laid.width >> piece.laid.height >> piece.x >> piece.y;) {
      const TexelRect& laid = piece.laid;
      if (laid.width <= 0 || laid.height <= 0 || laid.x < 0 || laid.y < 0 || laid.x + laid.width > layout_width ||
          laid.y + laid.height > layout_height || piece.x < 0 || piece.y < 0 || piece.x + laid.width > width ||
          piece.y + laid.height > height) {
        throw damaged(2);
      }
      pieces.push_back(piece);
    }
    if (pieces.empty() || !numbers.eof()) throw damaged(2);
  } else if (!mark.empty() && !banded) {
    throw damaged(1);
  }

  std::vector<IndexLine> lines = read_index_lines(index, layout_height, damaged, pieces.empty() ? 2 : 3);
  int first_row = 0;
  for (const int end : band_ends(lines, width, height, banded)) {
    sheet->textures.emplace_back(width, end - first_row, stem + ".png", first_row, height);
    first_row = end;
  }
  if (!pieces.empty()) sheet->textures.front().keep_in_pieces(layout_width, layout_height, std::move(pieces));
  for (const IndexLine& line : lines) {
    // A sheet kept in pieces is one texture, whose layout is larger than it.
    const Texture& band = sheet->textures.size() == 1
                              ? sheet->textures.front()
                              : *std::ranges::find_if(sheet->textures, [&](const Texture& each) {
                                  return line.top < each.first_row() + each.height();
                                });
    std::optional<Picture::Data> picture = parse_picture(line.numbers, band);
    if (!picture) throw damaged(line.number);
    picture->name = fmt::format("{}/{}", name, line.id);
    sheet->pictures.emplace(line.id, std::move(*picture));
  }
  return sheet;
}

/// The running game's sheets by name.
struct SheetNames : StringMap<const Sheet*> {};

/// Sheets last for the process, so that a Picture never dangles.
StringMap<std::unique_ptr<Sheet>>& sheets_by_path() {
  static StringMap<std::unique_ptr<Sheet>> by_path;
  return by_path;
}

std::string sheet_stem(std::string_view name) { return fmt::format("{}/art/{}", baked_folder().string(), name); }

const Sheet& sheet_named(std::string_view name) {
  auto& by_name = per_game<SheetNames>();
  if (const auto known = by_name.find(name); known != by_name.end()) return *known->second;

  const std::string stem = sheet_stem(name);
  auto& sheet = sheets_by_path()[stem];
  if (!sheet) sheet = load_sheet(stem, name);
  by_name.emplace(name, sheet.get());
  return *sheet;
}

std::string unknown(std::string_view name) { return fmt::format("unknown picture \"{}\"", name); }

}  // namespace

const Picture::Data Picture::kNone;

std::vector<Picture::Column> Picture::columns_or_whole() const {
  if (!columns().empty()) return {columns().begin(), columns().end()};
  return {{painted(), opaque()}};
}

std::array<Picture::Column::Part, 3> Picture::Column::parts(bool opaque_colour) const {
  // In world units: far less than a texel, but enough for filtering not to leave a seam.
  constexpr float kOverlap = 0.02f;
  const Rect core = intersection(opaque, painted);
  if (!opaque_colour || !(core.size().x > 0 && core.size().y > 0)) return {Part{painted}, Part{}, Part{}};
  const float overlap = std::min(core.size().y / 2, kOverlap);
  return {Part{{painted.min, {painted.max.x, core.min.y + overlap}}}, Part{core, true},
          Part{{{painted.min.x, core.max.y - overlap}, painted.max}}};
}

Picture Picture::find(std::string_view name) {
  const size_t slash = name.rfind('/');
  if (slash == name.npos) return {};
  const Sheet& sheet = sheet_named(name.substr(0, slash));
  const auto found = sheet.pictures.find(name.substr(slash + 1));
  return found == sheet.pictures.end() ? Picture() : Picture(found->second);
}

Picture Picture::named(std::string_view name) {
  const Picture picture = find(name);
  if (!picture) throw ContentError(unknown(name));
  return picture;
}

void read_field(const Node& node, Picture& picture, const ReadContext&) {
  picture = node.is_nothing() ? Picture() : Picture::find(node.text());
  if (!picture && !node.is_nothing()) node.fail(unknown(node.text()));
}

const Texture* sheet_texture(std::string_view sheet) {
  const Sheet& found = sheet_named(sheet);
  return found.textures.empty() ? nullptr : &found.textures.front();
}

std::vector<const Texture*> sheet_textures(std::string_view sheet) {
  std::vector<const Texture*> textures;
  for (const Texture& texture : sheet_named(sheet).textures) textures.push_back(&texture);
  return textures;
}

std::size_t unread_sheet_bytes(std::string_view sheet) {
  if (per_game<SheetNames>().contains(sheet)) return 0;
  const std::string stem = sheet_stem(sheet);
  if (const auto read = sheets_by_path().find(stem); read != sheets_by_path().end() && read->second) return 0;
  std::error_code missing;
  const std::uintmax_t bytes = std::filesystem::file_size(stem + ".index", missing);
  return missing ? 0 : static_cast<std::size_t>(bytes);
}

}  // namespace ink
