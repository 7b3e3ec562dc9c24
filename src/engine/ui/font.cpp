#include "engine/ui/font.h"

#include <SDL_ttf.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/platform.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace ink {

namespace {

constexpr int kMeasuringSize = 200;
/// Text is drawn from the first of these that is no smaller than it.
constexpr std::array kBakedSizes{20, 24, 28, 32, 40, 48, 64, 96, 144};
/// A quarter as tall as wide, a texture of 1 MiB: a room's few words take much less than one such page, and a page of
/// menus in Chinese a few.
constexpr int kPageWidth = 1024, kPageHeight = 256;
/// With more pages than this, the atlas starts again from the glyphs still in use, so that a room holds little of it.
constexpr size_t kPageBudget = 2;

/// The face is thickened a little too: the brush strokes are thin, and thinner still in a small window.
float spread_radius(GlyphPart part, int size) { return part == GlyphPart::outline ? 1.3f + size * 0.06f : 0.4f; }

/// How much of each pixel is inked.
struct Coverage {
  int width = 0, height = 0;
  /// From the pen on the baseline to the top left corner, y up.
  Vec2 corner{};
  std::vector<std::uint8_t> ink;
};

/// The ink spread by `radius` pixels, inside a clear border that keeps neighbours in the atlas from bleeding in.
Coverage spread(const Coverage& source, float radius) {
  const int reach = static_cast<int>(std::ceil(radius)), border = reach + 1;
  Coverage result{source.width + 2 * border, source.height + 2 * border, source.corner + Vec2(-border, border)};
  result.ink.resize(result.width * result.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int weight = static_cast<int>(256 * std::clamp(radius + 1 - length(Vec2(dx, dy)), 0.0f, 1.0f));
      for (int y = 0; weight > 0 && y < source.height; ++y) {
        const std::uint8_t* from = &source.ink[y * source.width];
        std::uint8_t* to = &result.ink[(y + border + dy) * result.width + border + dx];
        for (int x = 0; x < source.width; ++x) to[x] = std::max<int>(to[x], from[x] * weight >> 8);
      }
    }
  }
  return result;
}

/// A font file's bytes, mapped into memory where the system can: FreeType reads a glyph's outline in many small pieces,
/// and read through the file, each piece cost a seek and a read, some 4 ms of the first frame of a page that brought a
/// few dozen new words. Only the pages of the file that the glyphs touch come into memory.
class FontBytes {
 public:
  explicit FontBytes(const char* file) : file_(file) {
#ifndef _WIN32
    const int descriptor = open(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat about {};
    if (fstat(descriptor, &about) == 0 && about.st_size > 0 && about.st_size <= INT32_MAX) {
      void* mapped = mmap(nullptr, static_cast<size_t>(about.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
      if (mapped != MAP_FAILED) {
        bytes_ = mapped;
        size_ = static_cast<size_t>(about.st_size);
        // A glyph's outline lies anywhere in the file: what lies next to it is read only when another glyph needs it.
        madvise(bytes_, size_, MADV_RANDOM);
      }
    }
    close(descriptor);
#endif
  }
  ~FontBytes() {
#ifndef _WIN32
    if (bytes_) munmap(bytes_, size_);
#endif
  }
  FontBytes(const FontBytes&) = delete;
  FontBytes& operator=(const FontBytes&) = delete;

  /// For SDL_ttf to read from and close; the file as it is, where it could not be mapped.
  SDL_RWops* source() const {
    return bytes_ ? SDL_RWFromConstMem(bytes_, static_cast<int>(size_)) : SDL_RWFromFile(file_, "rb");
  }

 private:
  const char* file_;
  void* bytes_ = nullptr;
  size_t size_ = 0;
};

/// A font file, opened when it is first needed.
class Face {
 public:
  Face(const char* file, int index) : file_(file), index_(index) {}

  bool has(char32_t code) { return sized(size_) && TTF_GlyphIsProvided32(font_.get(), code); }

  float advance(char32_t code) {
    int advance = 0;
    if (sized(kMeasuringSize)) TTF_GlyphMetrics32(font_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  Coverage render(char32_t code, int size) {
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!sized(size) || TTF_GlyphMetrics32(font_.get(), code, &left, &right, &bottom, &top, nullptr) != 0) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(font_.get(), code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line) return {};

    // The surface is a whole line of text, grown to hold whatever reaches left of the pen or above the ascent.
    const int pen = std::max(-left, 0), baseline = std::max(TTF_FontAscent(font_.get()), top);
    const int x0 = pen + left, x1 = std::min(pen + right + 1, line->w);
    const int y0 = std::max(baseline - top - 1, 0), y1 = std::min(baseline - bottom + 1, line->h);
    if (right <= left || x1 <= x0 || y1 <= y0) return {};
    Coverage coverage{x1 - x0, y1 - y0, Vec2(left, baseline - y0)};
    for (int y = y0; y < y1; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(line->pixels) + y * line->pitch;
      coverage.ink.insert(coverage.ink.end(), row + x0, row + x1);
    }
    return coverage;
  }

 private:
  bool sized(int size) {
    if (!std::exchange(tried_, true)) {
      bytes_ = std::make_unique<FontBytes>(file_);
      font_.reset(TTF_OpenFontIndexRW(bytes_->source(), 1, size_, index_));
      if (font_) {
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
      } else {
        break_down(fmt::format("cannot open the font {}: {}", file_, TTF_GetError()));
      }
    }
    if (font_ && size != size_) TTF_SetFontSize(font_.get(), size_ = size);
    return font_ != nullptr;
  }

  const char* file_;
  int index_;
  int size_ = kMeasuringSize;
  bool tried_ = false;
  /// Outlives the font that reads from it.
  std::unique_ptr<FontBytes> bytes_;
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, TTF_CloseFont};
};

/// Where a glyph lies in the atlas.
struct Placed {
  size_t page = 0;
  TexelRect area;
};

/// Packs glyphs in shelves on pages of one size.
class Atlas {
 public:
  Placed add(std::span<const Pixel> pixels, int width, int height) {
    if (x_ + width > kPageWidth) {
      x_ = 0;
      y_ += std::exchange(shelf_height_, 0);
    }
    if (y_ + height > kPageHeight) {
      x_ = y_ = shelf_height_ = 0;
      ++page_;
    }
    if (page_ == pages_.size()) {
      pages_.emplace_back(kPageWidth, kPageHeight);
    } else if (page_ == wiped_) {
      // Filtering reads a texel beyond each glyph's clear border, so what the last packing left there must go.
      pages_[page_].clear();
    }
    wiped_ = std::max(wiped_, page_ + 1);

    const Placed placed{page_, {x_, y_, width, height}};
    pages_[page_].write(placed.area, pixels);
    x_ += width;
    shelf_height_ = std::max(shelf_height_, height);
    return placed;
  }

  const Texture& page(size_t index) const { return pages_[index]; }

  std::vector<Pixel> read(const Placed& placed) const {
    const std::span<const Pixel> texels = pages_[placed.page].pixels();
    std::vector<Pixel> pixels;
    pixels.reserve(placed.area.width * placed.area.height);
    for (int y = placed.area.y; y < placed.area.y + placed.area.height; ++y) {
      const auto row = texels.begin() + y * kPageWidth + placed.area.x;
      pixels.insert(pixels.end(), row, row + placed.area.width);
    }
    return pixels;
  }

  size_t pages_in_use() const { return page_ + 1; }
  /// Each page is wiped as packing reaches it again.
  void restart() { page_ = wiped_ = x_ = y_ = shelf_height_ = 0; }
  /// Those after the last in use go, and with them their textures wherever they were painted.
  void let_go_of_the_rest() {
    while (pages_.size() > pages_in_use()) pages_.pop_back();
  }

 private:
  std::deque<Texture> pages_;
  size_t page_ = 0;
  /// The pages before this one are clean of glyphs from before the last restart.
  size_t wiped_ = 0;
  int x_ = 0, y_ = 0, shelf_height_ = 0;
};

struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() { TTF_Quit(); }
};

class Font {
 public:
  float advance(char32_t code) {
    const auto [entry, added] = advances_.try_emplace(code);
    if (added) entry->second = face_for(code).advance(code);
    return entry->second;
  }

  const Glyph& glyph(char32_t code, int size, GlyphPart part) {
    if (frame_ != frame_number()) begin_frame();
    const std::uint64_t key = std::uint64_t{code} << 16 | size << 1 | static_cast<int>(part);
    const auto [entry, added] = glyphs_.try_emplace(key);
    Baked& baked = entry->second;
    baked.used = frame_;
    if (added) {
      const Coverage coverage = face_for(code).render(code, size);
      if (!coverage.ink.empty()) {
        const Coverage spread_out = spread(coverage, spread_radius(part, size));
        std::vector<Pixel> pixels;
        pixels.reserve(spread_out.ink.size());
        for (const std::uint8_t ink : spread_out.ink) pixels.push_back({255, 255, 255, ink});
        const Vec2 across(spread_out.width, 0), down(0, spread_out.height);
        baked.glyph.extent = {(spread_out.corner - down) / Vec2(size), (spread_out.corner + across) / Vec2(size)};
        place(baked, pixels, spread_out.width, spread_out.height);
      }
    }
    return baked.glyph;
  }

 private:
  struct Baked {
    Glyph glyph;
    Placed placed;
    /// The last frame that asked for it.
    std::uint64_t used = 0;
  };

  void place(Baked& baked, std::span<const Pixel> pixels, int width, int height) {
    baked.placed = atlas_.add(pixels, width, height);
    const TexelRect& area = baked.placed.area;
    const Vec2 corner(area.x, area.y), across(area.width, 0), down(0, area.height), page(kPageWidth, kPageHeight);
    baked.glyph.texture = &atlas_.page(baked.placed.page);
    baked.glyph.uv = {(corner + down) / page, (corner + across) / page};
  }

  /// Starts the atlas again from the glyphs that the last frame asked for, packed together as they were drawn, so that
  /// they lie on as few pages as they can and none is drawn again.
  void restart() {
    struct Kept {
      Baked* baked;
      std::vector<Pixel> pixels;
    };
    std::vector<Kept> kept;
    for (auto entry = glyphs_.begin(); entry != glyphs_.end();) {
      Baked& baked = entry->second;
      if (!baked.glyph.texture) {
        ++entry;
      } else if (baked.used == frame_) {
        kept.push_back({&baked, atlas_.read(baked.placed)});
        ++entry;
      } else {
        entry = glyphs_.erase(entry);
      }
    }
    // The tallest first, so that each shelf wastes little above the glyphs beside them.
    std::ranges::stable_sort(kept, std::greater{}, [](const Kept& glyph) { return glyph.baked->placed.area.height; });
    atlas_.restart();
    for (const Kept& glyph : kept) {
      place(*glyph.baked, glyph.pixels, glyph.baked->placed.area.width, glyph.baked->placed.area.height);
    }
    atlas_.let_go_of_the_rest();
  }

  Face& face_for(char32_t code) { return main_.has(code) || !fallback_.has(code) ? main_ : fallback_; }

  void begin_frame() {
    // A screen that needs more than the budget by itself keeps what it took, or it would be baked anew every frame,
    // until the atlas next starts again.
    if (std::exchange(just_restarted_, false)) budget_ = std::max(kPageBudget, atlas_.pages_in_use());
    // A new scene starts from the words of the last frame before it, under the loading cover, so that what the last
    // one showed, such as a shelf of wares, is not held on through the next.
    const bool new_scene = scene_ != scene_name();
    if (new_scene) scene_ = scene_name();
    if (atlas_.pages_in_use() > budget_ || (new_scene && atlas_.pages_in_use() > 1)) {
      restart();
      just_restarted_ = true;
    }
    frame_ = frame_number();
  }

  FontLibrary library_;
  Face main_{INKBEAST_FONT, 0};
  /// The third face of the collection is the Simplified Chinese one.
  Face fallback_{INKBEAST_FALLBACK_FONT, 2};
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, Baked> glyphs_;
  Atlas atlas_;
  std::uint64_t frame_ = 0;
  std::string scene_;
  size_t budget_ = kPageBudget;
  bool just_restarted_ = false;
};

}  // namespace

float advance_of(char32_t code) { return per_game<Font>().advance(code); }

const Glyph& glyph_of(char32_t code, float size, GlyphPart part) {
  const int baked = *std::lower_bound(kBakedSizes.begin(), kBakedSizes.end() - 1, size);
  return per_game<Font>().glyph(code, baked, part);
}

}  // namespace ink
