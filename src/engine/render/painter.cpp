#include "engine/render/painter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <iterator>
#include <list>
#include <numeric>
#include <semaphore>
#include <string_view>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/platform.h"
#include "engine/render/camera.h"
#include "engine/render/preload.h"
#include "engine/render/screen_cut.h"
#include "engine/render/sheet_reader.h"
#include "engine/scene/scene.h"

namespace ink {
namespace {

/// A texture of the present scene is safe for this long after it was painted.
constexpr std::uint64_t kGraceFrames = 600;
/// Beyond this, only for a moment.
constexpr size_t kTextureCeiling = 60 << 20;
constexpr std::uint64_t kShortGraceFrames = 30;
/// Under a page that holds the room, what nothing has painted for this long lies beyond the view.
constexpr std::uint64_t kUnseenFrames = 120;
/// What made room for such a page, or for what one asked for, is decoded again once no page has held the room for
/// this long.
constexpr int kUnparkAfterFrames = 30;
/// At most this many frames running are held back while the picture of what holds still is painted in bands: past
/// them, the rest of it is painted in the frame that shows it, over the budget or not.
constexpr int kMostHeldBack = 4;
/// A texture let go of stays while it is painted, and this long after, for what shows again after a moment (a page
/// that opens as another closes, a fading icon).
constexpr std::uint64_t kLetGoFrames = 10;
constexpr int kBandRows = 128;
/// What may be shown soon leaves this much of the budget to the words that the pages bring with them, which the glyph
/// atlas takes a page of 1 MiB at a time to hold.
constexpr size_t kRoomForWords = 1 << 20;
/// A frame hands over this much of a sheet decoded behind the scenes: the software driver copies a MiB in under a
/// millisecond.
constexpr size_t kUploadBytes = 1 << 20;
/// Behind a new scene's cover, which is all that its frames paint, this much: the scene shows once it is all in.
constexpr size_t kUploadBytesBehindCover = 4 << 20;
/// A placed texture is decoded once the view comes within this many views of its area, and let go of beyond the
/// second: she runs a quarter of a view in half a second, and a sheet is decoded and handed over within a few frames.
constexpr float kNearViews = 0.25f, kFarViews = 0.4f;

Rect widened(const Rect& view, float views) { return {view.min - view.size() * views, view.max + view.size() * views}; }

/// From the screen's coordinates to pixels from the top left corner.
Vec2 to_pixels(Vec2 point, Vec2 scale) {
  return Vec2(point.x - kScreenRect.min.x, kScreenRect.max.y - point.y) * scale;
}

void report_unloadable(const Texture& texture, std::string_view why) {
  break_down(fmt::format("cannot load the texture {}: {}", texture.file().string(), why));
}

/// For a texture stored blue first, which then takes the rows as they are.
void put_blue_first(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) std::swap(pixel.r, pixel.b);
}

/// A frame waited for that sheet, which the stats count and name.
void note_waited_for(const Texture& texture) {
  TextureStats& stats = detail::mutable_texture_stats();
  ++stats.sheets_waited_for;
  stats.last_waited_for = texture.file().string();
}

/// A baked sheet on its way into a texture. Each band of rows is decoded on another thread.
class SheetLoad {
 public:
  SheetLoad(const Texture& sheet, SdlOwned<SDL_Texture>& target, bool blue_first)
      : sheet_(sheet), target_(target), reader_(sheet), band_(kBandRows * sheet.width()), blue_first_(blue_first) {
    decode_next_band();
  }

  /// Waits for one band and hands it over. False when no more will come.
  bool advance() {
    if (!decoded_.get()) {
      report_unloadable(sheet_, reader_.fault());
      target_.reset();
      return false;
    }
    SDL_UpdateTexture(target_.get(), &area_, band_.data(), area_.w * sizeof(Pixel));
    if (area_.y + area_.h == sheet_.height()) return false;
    decode_next_band();
    return true;
  }

 private:
  void decode_next_band() {
    const int top = area_.y + area_.h;
    area_ = {0, top, sheet_.width(), std::min(kBandRows, sheet_.height() - top)};
    decoded_ = std::async(std::launch::async, [this, band = std::span(band_).first(area_.w * area_.h)] {
      if (!reader_.read(band)) return false;
      if (blue_first_) put_blue_first(band);
      return true;
    });
  }

  const Texture& sheet_;
  SdlOwned<SDL_Texture>& target_;
  SheetReader reader_;
  std::vector<Pixel> band_;
  const bool blue_first_;
  SDL_Rect area_{};
  std::future<bool> decoded_;
};

}  // namespace

/// Sheets decoded behind the scenes at once, at most: a new scene's thirty sheets, each decoded by a thread of its
/// own all at once, would leave the frames that go on meanwhile too little of the processor.
constexpr std::ptrdiff_t kDecodedAtOnce = 3;

/// A turn to decode a sheet behind the scenes, taken as one of the others ends.
class DecodingTurn {
 public:
  /// Waits for it, unless `stop` comes first.
  explicit DecodingTurn(const std::atomic<bool>& stop) {
    while (!turns().try_acquire_for(std::chrono::milliseconds(2))) {
      if (stop) return;
    }
    taken_ = true;
  }
  ~DecodingTurn() {
    if (taken_) turns().release();
  }
  DecodingTurn(const DecodingTurn&) = delete;
  DecodingTurn& operator=(const DecodingTurn&) = delete;

 private:
  static std::counting_semaphore<kDecodedAtOnce>& turns() {
    static std::counting_semaphore<kDecodedAtOnce> turns(kDecodedAtOnce);
    return turns;
  }
  bool taken_ = false;
};

/// A sheet decoded band by band on a thread of its own while frames go on, and then handed over a MiB a frame.
class Painter::BackgroundLoad {
 public:
  BackgroundLoad(const Texture& sheet, bool blue_first) : sheet_(sheet), reader_(sheet) {
    done_ = std::async(std::launch::async, [this, blue_first] {
      const DecodingTurn turn(stop_);
      if (stop_) return false;
      // Even filling in a few MiB of memory takes a frame milliseconds.
      pixels_.resize(size_t(sheet_.width()) * sheet_.height());
      const size_t band = size_t(kBandRows) * sheet_.width();
      for (size_t top = 0; top < pixels_.size(); top += band) {
        if (stop_) return false;
        const std::span<Pixel> rows = std::span(pixels_).subspan(top, std::min(band, pixels_.size() - top));
        if (!reader_.read(rows)) return false;
        if (blue_first) put_blue_first(rows);
      }
      return true;
    });
  }
  /// Let go of before it is done, it stops at the next band.
  ~BackgroundLoad() {
    stop_ = true;
    if (done_.valid()) done_.wait();
  }
  BackgroundLoad(const BackgroundLoad&) = delete;
  BackgroundLoad& operator=(const BackgroundLoad&) = delete;

  const Texture* sheet() const { return &sheet_; }
  bool decoded() const {
    return !done_.valid() || done_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  /// Puts about that many bytes' worth of the next rows of the decoded sheet into the texture, or all that are left,
  /// waiting for them if need be. True once the whole sheet is there, or it has failed.
  bool hand_over(SdlOwned<SDL_Texture>& target, size_t bytes = kUploadBytes) {
    if (done_.valid() && !done_.get()) {
      report_unloadable(sheet_, reader_.fault());
      target.reset();
      return true;
    }
    const size_t row = sheet_.width() * sizeof(Pixel);
    const int most = static_cast<int>(std::clamp<size_t>(bytes / row, 1, static_cast<size_t>(sheet_.height())));
    const int rows = std::min(most, sheet_.height() - handed_over_);
    const SDL_Rect band{0, handed_over_, sheet_.width(), rows};
    SDL_UpdateTexture(target.get(), &band, pixels_.data() + size_t(handed_over_) * sheet_.width(),
                      sheet_.width() * sizeof(Pixel));
    handed_over_ += rows;
    return handed_over_ == sheet_.height();
  }

 private:
  const Texture& sheet_;
  SheetReader reader_;
  std::vector<Pixel> pixels_;
  int handed_over_ = 0;
  std::atomic<bool> stop_ = false;
  std::future<bool> done_;
};

namespace {

/// A software driver keeps its textures on the heap. This gives large blocks pages of their own, which go back to the
/// system when they are freed.
void keep_textures_apart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

/// A driver holds on to a destroyed texture until it has drawn without it. Reading a pixel back waits for that.
void settle_driver(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel unused;
  // A pixel is drawing enough, and the frame paints over it, where filling the whole window costs a software driver
  // a screen's painting.
  SDL_RenderFillRect(renderer, &corner);
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &unused, sizeof(unused));
}

/// SDL's software renderer paints every upright rectangle as an unturned picture. This slants, by too little to see,
/// those that hold a picture turned by a right angle.
void slant_quarter_turns(std::span<SDL_Vertex> vertices, std::span<const int> indices) {
  for (size_t i = 0; i + 1 < indices.size(); i += 3) {
    SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]];
    if (a.position.x == b.position.x && a.tex_coord.x != b.tex_coord.x) b.position.x += 0.01f;
  }
}

/// SDL's software renderer steps across a triangle's texture with sums that overflow once a triangle is large: a
/// picture stretched over the screen then reads far before its texture. No triangle it gets spans more than this.
constexpr float kLargestSoftwareTriangle = 256;

SDL_Vertex halfway(const SDL_Vertex& a, const SDL_Vertex& b) {
  const auto mean = [](Uint8 x, Uint8 y) { return Uint8((x + y + 1) / 2); };
  return {
      {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
      {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b), mean(a.color.a, b.color.a)},
      {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

/// Appends the triangle a, b, c, cut in four until each piece is small enough for the software renderer.
void add_in_pieces(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b, int c) {
  const SDL_FPoint &p = vertices[a].position, &q = vertices[b].position, &r = vertices[c].position;
  const float width = std::max({p.x, q.x, r.x}) - std::min({p.x, q.x, r.x});
  const float height = std::max({p.y, q.y, r.y}) - std::min({p.y, q.y, r.y});
  if (!(width > kLargestSoftwareTriangle || height > kLargestSoftwareTriangle)) {
    indices.insert(indices.end(), {a, b, c});
    return;
  }
  const int ab = static_cast<int>(vertices.size());
  vertices.push_back(halfway(vertices[a], vertices[b]));
  vertices.push_back(halfway(vertices[b], vertices[c]));
  vertices.push_back(halfway(vertices[c], vertices[a]));
  const int bc = ab + 1, ca = ab + 2;
  add_in_pieces(vertices, indices, a, ab, ca);
  add_in_pieces(vertices, indices, ab, b, bc);
  add_in_pieces(vertices, indices, ca, bc, c);
  add_in_pieces(vertices, indices, ab, bc, ca);
}

/// A software OpenGL driver paints its tiles of the screen one at a time, each with all that was drawn into it since
/// it last painted, and any shape but an upright rectangle sends a whole tile down its slow general path. Once this
/// much of the screen, in square canvas pixels, has been drawn as rectangles alone, the painter has them painted before
/// it draws other shapes, such as turned limbs or shaded ground: the backdrop beneath then keeps to the fast path.
constexpr float kQuadsWorthSending = kScreenSize.x * kScreenSize.y / 2;

/// A software OpenGL driver takes the triangles of a draw call in runs of at most 4095 corners, and finds rectangles
/// only in a run whose length is a multiple of six: in a longer call, every run is painted as triangles, on its slow
/// general path. SDL draws what it is given in one call for as long as the texture and blending stay the same, so the
/// painter has it draw at most this many corners at once.
constexpr size_t kLongestDraw = 4092;

/// OpenGL's glTexImage2D, looked up at run time so that the game needs no OpenGL library of its own.
using TexImage2D = void (*)(unsigned target, int level, int inner_format, int width, int height, int border,
                            unsigned format, unsigned type, const void* pixels);
constexpr unsigned kGlTexture2D = 0x0DE1, kGlRgba = 0x1908, kGlBgra = 0x80E1, kGlUnsignedInt8888Rev = 0x8367;

/// A software OpenGL driver stores a texture made as SDL makes it, red first, and then samples it on its slow general
/// path only; stored blue first, the rectangles that show it take the driver's fast path in every tile that holds
/// nothing else, and the texture is filled in faster. This gives a new texture such storage, which SDL's own uploads
/// fill in as before.
void store_blue_first(SDL_Texture* texture, int width, int height, TexImage2D tex_image) {
  float right = 0, bottom = 0;
  if (SDL_GL_BindTexture(texture, &right, &bottom) != 0) return;
  // A texture padded out to a power of two, or of another kind, keeps its storage.
  if (right == 1 && bottom == 1) {
    tex_image(kGlTexture2D, 0, kGlRgba, width, height, 0, kGlBgra, kGlUnsignedInt8888Rev, nullptr);
  }
  SDL_GL_UnbindTexture(texture);
}

/// A texture for a sheet or for what the program fills in, stored as the painter stores it. A sheet that comes to it
/// `decoded_blue_first` is made so at once: made red first and then stored again, as SDL would first make it, the
/// driver fills in the storage twice, and a large sheet took a frame 20 ms.
SdlOwned<SDL_Texture> make_sheet_texture(SDL_Renderer* renderer, int width, int height, void* tex_image,
                                         bool decoded_blue_first) {
  const Uint32 format = decoded_blue_first ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
  SdlOwned<SDL_Texture> made(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!made) return made;
  SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
  if (tex_image && !decoded_blue_first) {
    store_blue_first(made.get(), width, height, reinterpret_cast<TexImage2D>(tex_image));
  }
  return made;
}

/// The picture of what holds still, painted into and then shown pixel for pixel.
SdlOwned<SDL_Texture> make_still_picture(SDL_Renderer* renderer, int width, int height) {
  SdlOwned<SDL_Texture> made(
      SDL_RenderTargetSupported(renderer)
          ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)
          : nullptr);
  if (made) SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeNearest);
  return made;
}

/// Opaque, whatever the colour's alpha.
void set_draw_color(SDL_Renderer* renderer, Color color) {
  const auto byte = [](float channel) { return Uint8(std::clamp(round_to_int(channel * 255), 0, 255)); };
  SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), 255);
}

/// What the list paints, and what the picture of its still world shows.
template <class Visit>
void for_each_batch(const DrawList& list, Visit visit) {
  for (const std::span<const DrawList::Batch> batches : {list.still_world(), list.batches()}) {
    for (const DrawList::Batch& batch : batches) visit(batch);
  }
}

}  // namespace

/// A software OpenGL driver makes a program of its own the first time that it meets each way of drawing: from what kind
/// of texture (down to whether it is a power of two across and up), blended how, into the window or a picture. Each
/// takes it about 6 ms, or over 30 where it has kept none on disk from an earlier run, and that held up the frame that
/// first drew that way, such as the save page's opening. The window's painter has the driver make them from its second
/// frame on, once the first picture shows, a few milliseconds' worth a frame, each by drawing a pixel of nothing that
/// the frame then paints over.
class Painter::DriverWarmUp {
 public:
  explicit DriverWarmUp(SDL_Renderer* renderer, void* tex_image) : picture_(make_still_picture(renderer, 4, 4)) {
    // Sheets are a power of two neither way, the glyphs' pages both ways, and one sheet up alone; the picture of what
    // holds still is as large as the screen's letterbox in the window, not the window, and at the screen's shape it is
    // a power of two at most one way: here neither way, or across alone (1024 by 576).
    for (const auto& [width, height] : {std::pair(3, 3), std::pair(4, 4), std::pair(3, 4)}) {
      sheets_.push_back(make_sheet_texture(renderer, width, height, tex_image, true));
      sheets_.push_back(make_sheet_texture(renderer, width, height, tex_image, false));
    }
    for (const auto& [width, height] : {std::pair(3, 3), std::pair(4, 3)}) {
      stills_.push_back(make_still_picture(renderer, width, height));
    }
    for (const bool into_picture : {false, true}) {
      for (const SDL_BlendMode blending : kBlendings) {
        ways_.push_back({.into_picture = into_picture, .blending = blending});
        for (const SdlOwned<SDL_Texture>& sheet : sheets_) {
          ways_.push_back({.into_picture = into_picture, .texture = sheet.get(), .blending = blending});
        }
        if (!into_picture) ways_.push_back({.blending = blending, .filled = true});
      }
    }
    // The picture of what holds still is painted into the window alone: opaque, or blended over the veils' ground
    // where they darken it.
    for (const SdlOwned<SDL_Texture>& still : stills_) {
      for (const SDL_BlendMode blending : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
        ways_.push_back({.texture = still.get(), .blending = blending});
      }
    }
    ways_.push_back({.read_back = true});
  }

  /// Before the frame paints anything, has the driver make the next ways, for a few milliseconds or one way. True once
  /// it has made them all.
  bool run(SDL_Renderer* renderer) {
    const auto began = std::chrono::steady_clock::now();
    auto slowest = std::chrono::steady_clock::duration::zero();
    do {
      const auto way_began = std::chrono::steady_clock::now();
      draw(renderer, ways_[next_++]);
      // Made now, where the time is counted, rather than when the frame is presented.
      SDL_RenderFlush(renderer);
      slowest = std::max(slowest, std::chrono::steady_clock::now() - way_began);
    } while (next_ < ways_.size() && std::chrono::steady_clock::now() < began + kWarmUpEachFrame);
    // A driver that has kept none on disk takes tens of milliseconds for each, and spread out they would hold up
    // dozens of frames: once one way shows it, the rest are made at once, while the title is still on the screen.
    // Some ways are cheap even then, so it is the slowest way that tells, not the frame's sum.
    if (slowest > kNoneKept) {
      while (next_ < ways_.size()) draw(renderer, ways_[next_++]);
      SDL_RenderFlush(renderer);
    }
    return next_ == ways_.size();
  }

 private:
  struct Way;

  void draw(SDL_Renderer* renderer, const Way& way) {
    if (way.into_picture && (!picture_ || SDL_SetRenderTarget(renderer, picture_.get()) != 0)) return;
    if (way.read_back) return settle_driver(renderer);
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer, &pixel);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    way.texture ? SDL_SetTextureBlendMode(way.texture, way.blending)
                : SDL_SetRenderDrawBlendMode(renderer, way.blending);
    if (way.filled) {
      SDL_RenderFillRect(renderer, &pixel);
    } else {
      const SDL_Vertex corners[] = {
          {{0, 0}, {0, 0, 0, 0}, {0, 0}}, {{1, 0}, {0, 0, 0, 0}, {1, 0}}, {{0, 1}, {0, 0, 0, 0}, {0, 1}}};
      SDL_RenderGeometry(renderer, way.texture, corners, std::size(corners), nullptr, 0);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (way.into_picture) SDL_SetRenderTarget(renderer, nullptr);
  }

  /// Of a frame's time, what the ways may take, beyond the first.
  static constexpr std::chrono::milliseconds kWarmUpEachFrame{8};
  /// Beyond this, a way was made afresh: one kept on disk takes the driver about 6 ms.
  static constexpr std::chrono::milliseconds kNoneKept{15};
  /// Every way that the painter blends.
  static constexpr SDL_BlendMode kBlendings[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};

  struct Way {
    bool into_picture = false;
    /// Null for a colour alone.
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    /// A rectangle filled, as the bars around the picture and the settling of the driver are.
    bool filled = false;
    /// Reading a pixel back, as the driver is settled.
    bool read_back = false;
  };

  SdlOwned<SDL_Texture> picture_;
  std::vector<SdlOwned<SDL_Texture>> sheets_, stills_;
  std::vector<Way> ways_;
  size_t next_ = 0;
};

Painter::Painter(SdlOwned<SDL_Renderer> renderer, bool blue_first)
    : renderer_(std::move(renderer)), gone_seen_(detail::program_textures_gone().size()) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (blue_first && std::string_view(info.name) == "opengl") {
    tex_image_ = SDL_GL_GetProcAddress("glTexImage2D");
    flush_ = SDL_GL_GetProcAddress("glFlush");
  }
  keep_textures_apart();
  if (flush_) warm_up_ = std::make_unique<DriverWarmUp>(renderer_.get(), tex_image_);
}

Painter::~Painter() = default;

void Painter::forget_textures() {
  resident_.clear();
  still_.reset();
}

std::runtime_error sdl_failure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Rect letterbox(int width, int height) {
  const float scale = std::min(width / kScreenSize.x, height / kScreenSize.y);
  const int w = std::max(1, round_to_int(kScreenSize.x * scale)), h = std::max(1, round_to_int(kScreenSize.y * scale));
  return {(width - w) / 2, (height - h) / 2, w, h};
}

TileGrid window_tiles(int width, int height) {
  // The software rasteriser's tiles, from the window's top left corner.
  constexpr float kTile = 64;
  const SDL_Rect viewport = letterbox(width, height);
  if (viewport.w <= 0) return {};
  const float scale = float(viewport.w) / kScreenSize.x;
  return {{kScreenRect.min.x - float(viewport.x) / scale, kScreenRect.max.y + float(viewport.y) / scale},
          kTile / scale};
}

void Painter::bring_in(const DrawList& list) {
  if (warm_up_ && ++paints_ >= 2) {
    if (warm_up_->run(renderer())) warm_up_.reset();
  }
  forget_gone();
  note_use(list);
  take_soon();
  const std::vector<const Texture*> expected = take_expected();
  const std::vector<const Texture*> near = follow_view();
  drop_unused();
  // Once for all that went, before what comes in takes its place.
  if (std::exchange(unsettled_, false)) settle_driver(renderer());
  load_new(list, expected);
  decode_ahead(near);
  bring_up_to_date(list);
}

void Painter::paint(const DrawList& list) {
  // Not at once: a page that asked for room for its sheets may open over the room a few frames later.
  frames_unheld_ = list.holds_room() ? 0 : frames_unheld_ + 1;
  if (frames_unheld_ > kUnparkAfterFrames) unpark();
  bring_in(list);

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer(), &width, &height);
  const SDL_Rect viewport = letterbox(width, height);
  const Vec2 scale = Vec2(viewport.w, viewport.h) / kScreenSize;
  // Only within the budget, which the sheets that the scene can show, and a page's, may leave no room for. Within it,
  // the picture is kept while nothing is still, and made again once there is room: a software driver takes
  // milliseconds to make one, which a page's first frame, painting the room into it, cannot spare.
  if (list.holds_room() && !picture_fits(viewport)) park_unseen(sizeof(Pixel) * viewport.w * viewport.h);
  const bool fits = picture_fits(viewport);
  if (fits) {
    keep_picture(viewport);
  } else {
    still_.reset();
  }
  const bool holds = fits && !list.still_world().empty();
  // A veil darkens the picture of the still world and what lies over it, where it can be read; else it is painted.
  // Reading one back waits for all that was drawn before, so it comes first.
  const std::span<const DrawList::Batch> batches = list.batches();
  bool veiling = holds && !batches.empty() && batches[0].still &&
                 std::ranges::any_of(batches, &DrawList::Batch::veil) && read_veils(list);
  const int held_in_row = std::exchange(held_back_, 0);
  if (holds) {
    if (paint_still(list, viewport, scale, held_in_row)) {
      held_back_ = held_in_row + 1;
      note_stats();
      return;
    }
  } else {
    still_whole_ = false;
    banding_.reset();
  }
  veiling = veiling && still_;
  note_stats();
  const bool bars = viewport.w != width || viewport.h != height;
  SDL_RenderSetClipRect(renderer(), nullptr);
  SDL_RenderSetViewport(renderer(), &viewport);
  if (bars) {
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
  }
  set_draw_color(renderer(), veiling ? veil_ground_ : list.background());
  bars ? SDL_RenderFillRect(renderer(), nullptr) : SDL_RenderClear(renderer());

  paint_batches(list, veiling, scale);
}

void Painter::paint_batches(const DrawList& list, bool veiling, Vec2 scale) {
  quads_unsent_ = 0;
  corners_queued_ = 0;
  const std::span<const DrawList::Batch> batches = list.batches();
  for (size_t index = 0; index < batches.size(); ++index) {
    const DrawList::Batch& batch = batches[index];
    if (veiling && index <= veils_.back().index) {
      if (batch.still) paint(veiled_still(), scale);
      const auto between = std::ranges::find(veils_, index, &Veil::index);
      if (between != veils_.end() && between->between) paint(darkened(batch, between->kept), scale);
    } else if (!batch.still || still_) {
      paint(batch, scale);
    } else {
      // Without a picture to paint into, the world is painted as it is.
      for (const DrawList::Batch& world : list.still_world()) paint(world, scale);
    }
  }
}

void Painter::send() {
  SDL_RenderFlush(renderer());
  if (flush_) reinterpret_cast<void (*)()>(flush_)();
}

namespace {

/// The grid over the screen along which a veil darkens: its corners are painted as the veil's picture lies there, and
/// the smooth shading between them as it does between its texels.
constexpr int kVeilColumns = 16, kVeilRows = 9;
constexpr int kVeilCorners = (kVeilColumns + 1) * (kVeilRows + 1);

/// A corner of the grid, from the screen's top left, row by row.
Vec2 veil_corner(int column, int row) {
  return {kScreenRect.min.x + kScreenSize.x * float(column) / kVeilColumns,
          kScreenRect.max.y - kScreenSize.y * float(row) / kVeilRows};
}

/// Where on a veil's texture a point of the screen lies: an upright rectangle's texture coordinates run along its
/// sides.
Vec2 veil_uv(const DrawList::Batch& veil, Vec2 at) {
  const auto [left, right] = std::ranges::minmax_element(veil.points, {}, [](const auto& p) { return p.position.x; });
  const auto [low, high] = std::ranges::minmax_element(veil.points, {}, [](const auto& p) { return p.position.y; });
  const auto along = [](float at, float from, float to, float from_uv, float to_uv) {
    return to == from ? from_uv : from_uv + (at - from) / (to - from) * (to_uv - from_uv);
  };
  return {along(at.x, left->position.x, right->position.x, left->uv.x, right->uv.x),
          along(at.y, low->position.y, high->position.y, low->uv.y, high->uv.y)};
}

}  // namespace

const std::vector<SDL_Color>* Painter::veil_samples(const DrawList::Batch& veil) {
  // The screen's edge pixels show the picture's edge texels whole; so do the corners of the grid there.
  const Vec2 half_texel = Vec2(0.5f) / Vec2(float(veil.texture->width()), float(veil.texture->height()));
  const Vec2 top_left = veil_uv(veil, veil_corner(0, 0)),
             bottom_right = veil_uv(veil, veil_corner(kVeilColumns, kVeilRows));
  const auto inward = [](float from, float to, float by) { return from < to ? from + by : from - by; };
  const std::array<float, 4> uv{
      inward(top_left.x, bottom_right.x, half_texel.x), inward(top_left.y, bottom_right.y, half_texel.y),
      inward(bottom_right.x, top_left.x, half_texel.x), inward(bottom_right.y, top_left.y, half_texel.y)};
  for (const VeilSamples& known : veil_samples_) {
    if (known.texture == veil.texture->id() && known.uv == uv) return &known.samples;
  }
  SDL_Texture* texture = up_to_date(*veil.texture);
  if (!texture || !ready(resident_.at(veil.texture->id()))) return nullptr;
  // Its picture over a texture a texel to each corner, which filters it as the screen would there.
  SdlOwned<SDL_Texture> corners(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                                  kVeilColumns + 1, kVeilRows + 1));
  if (!corners || SDL_SetRenderTarget(renderer(), corners.get()) != 0) return nullptr;
  SDL_RenderSetViewport(renderer(), nullptr);
  SDL_RenderSetClipRect(renderer(), nullptr);
  SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 0);
  SDL_RenderClear(renderer());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  // Texel centres lie on the corners; the quad reaches a little past them, so that the last row and column, whose
  // centres would lie on its edge, are filled too.
  constexpr float kPast = 0.01f;
  const float left = 0.5f - kPast, top = left, right = kVeilColumns + 0.5f + kPast, bottom = kVeilRows + 0.5f + kPast;
  const float past_x = (uv[2] - uv[0]) / kVeilColumns * kPast, past_y = (uv[3] - uv[1]) / kVeilRows * kPast;
  const auto within = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
  const float u0 = within(uv[0] - past_x), v0 = within(uv[1] - past_y), u1 = within(uv[2] + past_x),
              v1 = within(uv[3] + past_y);
  const SDL_Color white{255, 255, 255, 255};
  const std::array<SDL_Vertex, 4> quad{{{{left, top}, white, {u0, v0}},
                                        {{right, top}, white, {u1, v0}},
                                        {{right, bottom}, white, {u1, v1}},
                                        {{left, bottom}, white, {u0, v1}}}};
  const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
  std::vector<SDL_Color> samples(kVeilCorners);
  const bool read = SDL_RenderGeometry(renderer(), texture, quad.data(), 4, indices.data(), 6) == 0 &&
                    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, samples.data(),
                                         int(sizeof(SDL_Color)) * (kVeilColumns + 1)) == 0;
  SDL_SetRenderTarget(renderer(), nullptr);
  if (!read) return nullptr;
  veil_samples_.push_back({veil.texture->id(), uv, std::move(samples)});
  return &veil_samples_.back().samples;
}

bool Painter::read_veils(const DrawList& list) {
  const std::span<const DrawList::Batch> batches = list.batches();
  veils_.clear();
  shade_.assign(kVeilCorners, Color{0, 0, 0, 0});
  // Each veil lets through what lies beneath it in proportion, and adds its own shade.
  std::vector<float> kept(kVeilCorners, 1);
  // The picture lies beneath them, which they darken whole; and between two of them, what the first of two pages
  // shows as it closes while the next opens over it, which those over it darken vertex by vertex.
  const auto last = std::ranges::find_if(batches.rbegin(), batches.rend(), &DrawList::Batch::veil);
  const size_t end = last == batches.rend() ? 0 : size_t(batches.rend() - last);
  for (size_t index = 0; index < end; ++index) {
    const DrawList::Batch& batch = batches[index];
    if (batch.still && index == 0) continue;
    if (batch.still) return false;
    if (!batch.veil) {
      veils_.push_back({.index = index, .between = true, .kept = std::vector<float>(kVeilCorners, 1)});
      continue;
    }
    if (batch.points.empty()) continue;
    const std::vector<SDL_Color>* samples = veil_samples(batch);
    if (!samples) return false;
    const Pixel tint = batch.points[0].color;
    veils_.push_back({.index = index});
    for (int corner = 0; corner < kVeilCorners; ++corner) {
      const SDL_Color sample = (*samples)[size_t(corner)];
      const float alpha = float(sample.a) / 255 * float(tint.a) / 255;
      for (Veil& beneath : veils_) {
        if (beneath.between) beneath.kept[size_t(corner)] *= 1 - alpha;
      }
      Color& shade = shade_[size_t(corner)];
      const auto shaded = [&](float under, std::uint8_t own, std::uint8_t tinted) {
        return under * (1 - alpha) + alpha * float(own) / 255 * float(tinted) / 255;
      };
      shade = {shaded(shade.r, sample.r, tint.r), shaded(shade.g, sample.g, tint.g), shaded(shade.b, sample.b, tint.b),
               0};
      kept[size_t(corner)] *= 1 - alpha;
    }
  }
  if (std::ranges::none_of(veils_, [](const Veil& veil) { return !veil.between; })) return false;
  // The picture is blended over one colour, the veils' own where it is brightest, which shows through it in
  // proportion to the shade at each corner.
  veil_ground_ = {0, 0, 0, 1};
  for (int corner = 0; corner < kVeilCorners; ++corner) {
    const float covered = 1 - kept[size_t(corner)];
    const Color& shade = shade_[size_t(corner)];
    if (covered > 0 && (shade.r + shade.g + shade.b) / covered > veil_ground_.r + veil_ground_.g + veil_ground_.b) {
      veil_ground_ = {shade.r / covered, shade.g / covered, shade.b / covered, 1};
    }
  }
  const float length =
      veil_ground_.r * veil_ground_.r + veil_ground_.g * veil_ground_.g + veil_ground_.b * veil_ground_.b;
  for (int corner = 0; corner < kVeilCorners; ++corner) {
    Color& shade = shade_[size_t(corner)];
    const float ground =
        length > 0 ? (shade.r * veil_ground_.r + shade.g * veil_ground_.g + shade.b * veil_ground_.b) / length : 0;
    // As its alpha, how much of the picture shows over the ground; as its colour, how much of that the veils keep.
    shade.a = std::clamp(1 - ground, kept[size_t(corner)], 1.0f);
    shade.r = shade.g = shade.b = shade.a > 0 ? std::min(kept[size_t(corner)] / shade.a, 1.0f) : 0;
  }
  return true;
}

DrawList::Batch Painter::darkened(const DrawList::Batch& batch, const std::vector<float>& kept) const {
  DrawList::Batch seen = batch;
  // As black laid over it would leave it: the veils' own shade is dark, and what lies between them is a closing
  // page's, seen for a frame or two.
  for (DrawList::Point& point : seen.points) {
    const float column = std::clamp((point.position.x - kScreenRect.min.x) / kScreenSize.x, 0.0f, 1.0f) * kVeilColumns;
    const float row = std::clamp((kScreenRect.max.y - point.position.y) / kScreenSize.y, 0.0f, 1.0f) * kVeilRows;
    const int left = std::min(int(column), kVeilColumns - 1), top = std::min(int(row), kVeilRows - 1);
    const float across = column - float(left), down = row - float(top);
    const auto at = [&](int x, int y) { return kept[size_t(y * (kVeilColumns + 1) + x)]; };
    const float keeps = (at(left, top) * (1 - across) + at(left + 1, top) * across) * (1 - down) +
                        (at(left, top + 1) * (1 - across) + at(left + 1, top + 1) * across) * down;
    const auto scaled = [keeps](std::uint8_t channel) { return std::uint8_t(float(channel) * keeps + 0.5f); };
    point.color = {scaled(point.color.r), scaled(point.color.g), scaled(point.color.b), point.color.a};
  }
  return seen;
}

DrawList::Batch Painter::veiled_still() const {
  DrawList::Batch grid{.opaque = false, .still = true, .clip = kScreenRect, .area = kScreenSize.x * kScreenSize.y};
  const auto byte = [](float channel) { return std::uint8_t(std::clamp(round_to_int(channel * 255), 0, 255)); };
  for (int row = 0; row <= kVeilRows; ++row) {
    for (int column = 0; column <= kVeilColumns; ++column) {
      const Vec2 at = veil_corner(column, row);
      const Color& shade = shade_[size_t(row * (kVeilColumns + 1) + column)];
      // As the picture's own corners lie: (0, 1) at the screen's bottom left.
      grid.points.push_back({at,
                             {byte(shade.r), byte(shade.g), byte(shade.b), byte(shade.a)},
                             {float(column) / kVeilColumns, float(row) / kVeilRows}});
    }
  }
  for (int row = 0; row < kVeilRows; ++row) {
    for (int column = 0; column < kVeilColumns; ++column) {
      const int corner = row * (kVeilColumns + 1) + column, below = corner + kVeilColumns + 1;
      grid.indices.insert(grid.indices.end(), {corner, corner + 1, below + 1, corner, below + 1, below});
    }
  }
  return grid;
}

void Painter::park_unseen(size_t room) {
  if (!detail::expected_textures().unseen_make_room) return;
  std::vector<std::pair<size_t, std::uint64_t>> unseen;
  for (const auto& [id, resident] : resident_) {
    if (resident.expected && resident.file_backed && resident.texture && !resident.decoding && !resident.soon &&
        !wanted_now_.contains(id) && frame_number() - resident.frame > kUnseenFrames) {
      unseen.emplace_back(resident.bytes, id);
    }
  }
  std::ranges::sort(unseen, std::greater{});
  for (const auto& [bytes, id] : unseen) {
    if (sheet_bytes() + room <= kTextureBudget) break;
    Resident& resident = resident_.at(id);
    parked_.emplace(id, resident.sheet);
    resident.texture.reset();
    resident.tried = false;
    unsettled_ = true;
  }
}

void Painter::unpark() {
  for (const auto& [id, texture] : std::exchange(parked_, {})) {
    const auto found = resident_.find(id);
    if (found != resident_.end() && found->second.expected && !found->second.tried) {
      start_decoding(*texture, found->second);
    }
  }
}

bool Painter::picture_fits(const SDL_Rect& viewport) const {
  return sheet_bytes() + sizeof(Pixel) * viewport.w * viewport.h <= kTextureBudget;
}

size_t Painter::picture_bytes() const {
  if (!SDL_RenderTargetSupported(renderer())) return 0;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer(), &width, &height);
  const SDL_Rect viewport = letterbox(width, height);
  return sizeof(Pixel) * viewport.w * viewport.h;
}

void Painter::prepare(DrawList& list) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer(), &width, &height);
  list.set_tiles(window_tiles(width, height));
  list.allow_pictures(SDL_RenderTargetSupported(renderer()) && picture_fits(letterbox(width, height)));
}

bool Painter::keep_picture(const SDL_Rect& viewport) {
  int width = 0, height = 0;
  if (still_) SDL_QueryTexture(still_.get(), nullptr, nullptr, &width, &height);
  if (!still_ || width != viewport.w || height != viewport.h) {
    still_whole_ = false;
    banding_.reset();
    still_ = make_still_picture(renderer(), viewport.w, viewport.h);
    if (still_) ++detail::mutable_texture_stats().pictures_made;
  }
  return still_ != nullptr;
}

bool Painter::paint_still(const DrawList& list, const SDL_Rect& viewport, Vec2 scale, int held_in_row) {
  if (!keep_picture(viewport)) return false;
  if (still_whole_ && still_key_ == list.still_key()) {
    banding_.reset();
    return false;
  }
  // Bands painted of another look leave the picture showing neither that nor this one: it is painted anew.
  if (banding_ && banding_->key != list.still_key()) banding_.reset();
  if (SDL_SetRenderTarget(renderer(), still_.get()) != 0) {
    still_.reset();
    banding_.reset();
    return false;
  }
  SDL_RenderSetViewport(renderer(), nullptr);
  SDL_RenderSetClipRect(renderer(), nullptr);
  // Over the picture as it was, only what is new in it; else from the clear colour up.
  const size_t from = banding_                                            ? banding_->from
                      : still_whole_ && still_key_ == list.picture_base() ? list.picture_from()
                                                                          : 0;
  bool whole = banding_ ? banding_->whole : true;
  if (!banding_ && from == 0) {
    set_draw_color(renderer(), list.background());
    SDL_RenderClear(renderer());
  }
  const std::span<const DrawList::Batch> world = list.still_world().subspan(from);
  const int first_row = banding_ ? banding_->rows : 0;
  int last_row = viewport.h;
  bool hold_back = false;
  if (hold_back_over_ > 0) {
    cost_by_row(world, viewport, scale);
    const float left = std::accumulate(row_cost_.begin() + first_row, row_cost_.end(), 0.0f);
    hold_back = left + list.screens_painted() > hold_back_over_ && held_in_row < kMostHeldBack;
    if (hold_back) {
      // In as few frames as the budget allows, each painting about as much.
      const float bands = std::ceil(left / hold_back_over_);
      const float each = left / bands;
      float so_far = 0;
      last_row = first_row;
      while (last_row < viewport.h && (last_row == first_row || so_far + row_cost_[last_row] <= each * 1.001f)) {
        so_far += row_cost_[last_row++];
      }
    }
  }
  quads_unsent_ = 0;
  corners_queued_ = 0;
  const bool banded = first_row > 0 || last_row < viewport.h;
  const SDL_Rect band{0, first_row, viewport.w, last_row - first_row};
  for (const DrawList::Batch& batch : world) whole &= paint(batch, scale, banded ? &band : nullptr);
  if (banded) {
    detail::mutable_texture_stats().screens_painted +=
        std::accumulate(row_cost_.begin() + first_row, row_cost_.begin() + last_row, 0.0);
  }
  SDL_SetRenderTarget(renderer(), nullptr);
  if (last_row < viewport.h) {
    banding_ = Banding{list.still_key(), from, last_row, whole};
    still_whole_ = false;
    return true;
  }
  banding_.reset();
  // A picture left out while its sheet is decoded is painted into it once it is ready.
  still_whole_ = whole;
  still_key_ = list.still_key();
  return hold_back;
}

void Painter::cost_by_row(std::span<const DrawList::Batch> world, const SDL_Rect& viewport, Vec2 scale) {
  // Each triangle's share of its batch's area, spread evenly over the rows it spans within the batch's clip: as
  // differences from row to row, summed up at the end.
  row_cost_.assign(viewport.h + 1, 0);
  const float screen = kScreenSize.x * kScreenSize.y;
  for (const DrawList::Batch& batch : world) {
    if (batch.area <= 0 || batch.veil) continue;
    const float clip_top = std::max(0.0f, to_pixels(batch.clip.max, scale).y);
    const float clip_bottom = std::min(float(viewport.h), to_pixels(batch.clip.min, scale).y);
    if (clip_bottom <= clip_top) continue;
    std::vector<RowSpan>& spans = span_scratch_;
    spans.clear();
    float weights = 0;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
      const Vec2 a = batch.points[batch.indices[i]].position, b = batch.points[batch.indices[i + 1]].position,
                 c = batch.points[batch.indices[i + 2]].position;
      const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      const float top = std::max(clip_top, to_pixels({0, std::max({a.y, b.y, c.y})}, scale).y);
      const float bottom = std::min(clip_bottom, to_pixels({0, std::min({a.y, b.y, c.y})}, scale).y);
      if (area <= 0 || bottom <= top) continue;
      spans.push_back({top, bottom, area});
      weights += area;
    }
    if (weights <= 0) continue;
    for (const auto& [top, bottom, weight] : spans) {
      const int first = static_cast<int>(top), last = std::max(first + 1, static_cast<int>(std::ceil(bottom)));
      const float per_row = batch.area / screen * weight / weights / float(last - first);
      row_cost_[first] += per_row;
      row_cost_[std::min(last, viewport.h)] -= per_row;
    }
  }
  float running = 0;
  for (float& row : row_cost_) row = running += row;
  row_cost_.pop_back();
}

bool Painter::paint(const DrawList::Batch& batch, Vec2 scale, const SDL_Rect* band) {
  if (batch.texture && batch.shows_when_ready && !ready(resident_.at(batch.texture->id()))) return false;
  SDL_Texture* texture = batch.still ? still_.get() : batch.texture ? up_to_date(*batch.texture) : nullptr;
  if (batch.texture && !texture) return true;
  const SDL_BlendMode blending = batch.additive ? SDL_BLENDMODE_ADD
                                 : batch.opaque ? SDL_BLENDMODE_NONE
                                                : SDL_BLENDMODE_BLEND;
  texture ? SDL_SetTextureBlendMode(texture, blending) : SDL_SetRenderDrawBlendMode(renderer(), blending);

  const Vec2 from = to_pixels(batch.clip.min, scale), to = to_pixels(batch.clip.max, scale);
  const int left = round_to_int(from.x), top = round_to_int(to.y);
  const SDL_Rect clip{left, top, round_to_int(to.x) - left, round_to_int(from.y) - top};
  if (SDL_RectEmpty(&clip)) return true;
  // Within a band, the same shapes as whole, only fewer of their pixels: the picture comes out the same either way.
  SDL_Rect shown = clip;
  if (band && !SDL_IntersectRect(&clip, band, &shown)) return true;
  SDL_RenderSetClipRect(renderer(), &shown);
  if (!band) detail::mutable_texture_stats().screens_painted += batch.area / (kScreenSize.x * kScreenSize.y);

  vertices_.clear();
  for (const auto& [position, color, uv] : batch.points) {
    const Vec2 at = to_pixels(position, scale);
    // SDL refuses the whole batch for one coordinate that rounding has pushed off the texture.
    vertices_.push_back({{at.x, at.y},
                         {color.r, color.g, color.b, color.a},
                         {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
  }
  const bool quads =
      cut_to(SDL_FRect{float(clip.x), float(clip.y), float(clip.w), float(clip.h)}, vertices_, batch.indices, cut_);
  if (cut_.empty()) return true;
  if (quads) {
    quads_unsent_ += batch.area;
  } else if (flush_ && quads_unsent_ >= kQuadsWorthSending) {
    SDL_RenderFlush(renderer());
    reinterpret_cast<void (*)()>(flush_)();
    quads_unsent_ = 0;
    corners_queued_ = 0;
  }
  std::span<const int> indices = cut_;
  if (software_) {
    slant_quarter_turns(vertices_, cut_);
    indices_.clear();
    for (size_t i = 0; i + 2 < cut_.size(); i += 3) {
      add_in_pieces(vertices_, indices_, cut_[i], cut_[i + 1], cut_[i + 2]);
    }
    indices = indices_;
  }
  if (!flush_) {
    SDL_RenderGeometry(renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                       static_cast<int>(indices.size()));
    return true;
  }
  for (size_t first = 0; first < indices.size(); first += kLongestDraw) {
    const size_t count = std::min(kLongestDraw, indices.size() - first);
    if (corners_queued_ + count > kLongestDraw) {
      SDL_RenderFlush(renderer());
      corners_queued_ = 0;
    }
    SDL_RenderGeometry(renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data() + first, static_cast<int>(count));
    corners_queued_ += count;
  }
  return true;
}

void Painter::note_use(const DrawList& list) {
  if (scene_name_ != scene_name()) {
    scene_name_ = scene_name();
    ++scene_;
    for (auto& [id, resident] : resident_) resident.expected = false;
  }
  for_each_batch(list, [&](const DrawList::Batch& batch) {
    if (!batch.texture) return;
    Resident& resident = resident_[batch.texture->id()];
    resident.bytes = sizeof(Pixel) * batch.texture->width() * batch.texture->height();
    resident.sheet = batch.texture;
    resident.scene = scene_;
    resident.frame = frame_number();
  });
}

std::vector<const Texture*> Painter::take_expected() {
  const detail::Expected& expected = detail::expected_textures();
  if (expected.revision == expected_revision_) return {};
  expected_revision_ = expected.revision;
  behind_cover_ = expected.behind_cover;
  for (auto& [id, resident] : resident_) resident.expected = false;
  set_aside_.clear();
  // The new scene decodes what it expects itself.
  parked_.clear();
  for (const Texture* texture : expected.textures) {
    Resident& resident = resident_[texture->id()];
    resident.bytes = sizeof(Pixel) * texture->width() * texture->height();
    resident.sheet = texture;
    resident.scene = scene_;
    resident.frame = frame_number();
    resident.expected = true;
    resident.let_go = false;
  }
  placed_ = expected.placed;
  std::vector<const Texture*> wanted = expected.textures;
  std::ranges::copy(follow_view(), std::back_inserter(wanted));
  // The new scene's own are decoded next, so what it can never show makes room first. Program-filled textures are
  // kept: they cost no decoding, but an upload.
  const size_t count = resident_.size();
  std::erase_if(resident_, [&](const auto& entry) {
    const Resident& resident = entry.second;
    return !resident.expected && !resident.soon && resident.frame != frame_number() && resident.file_backed;
  });
  if (resident_.size() < count) unsettled_ = true;
  return wanted;
}

void Painter::let_go(Resident& resident) {
  resident.let_go = true;
  resident.let_go_at = frame_number();
}

void Painter::take_soon() {
  detail::Expected& wanted = detail::expected_textures();
  for (const Texture* texture : std::exchange(wanted.no_more, {})) {
    const auto found = resident_.find(texture->id());
    if (found == resident_.end() || found->second.soon) continue;
    if (found->second.expected) set_aside_.insert(texture->id());
    found->second.expected = false;
    let_go(found->second);
  }
  if (wanted.soon_revision == soon_revision_) return;
  soon_revision_ = wanted.soon_revision;
  wanted_now_.clear();
  for (auto& [id, resident] : resident_) {
    if (std::exchange(resident.soon, false) && !resident.expected) let_go(resident);
  }
  soon_ = wanted.soon;
  for (const Texture* texture : soon_) {
    Resident& resident = resident_[texture->id()];
    resident.bytes = sizeof(Pixel) * texture->width() * texture->height();
    resident.sheet = texture;
    resident.scene = scene_;
    resident.soon = true;
    resident.let_go = false;
  }
}

std::vector<const Texture*> Painter::follow_view() {
  std::vector<const Texture*> near;
  const Rect view = view_rect(), close = widened(view, kNearViews), far = widened(view, kFarViews);
  const size_t count = resident_.size();
  for (const auto& [texture, area] : placed_) {
    if (area.overlaps(close)) {
      Resident& resident = resident_[texture->id()];
      resident.bytes = sizeof(Pixel) * texture->width() * texture->height();
      resident.sheet = texture;
      resident.sheet = texture;
      resident.scene = scene_;
      if (!resident.expected) resident.frame = frame_number();
      resident.expected = true;
      resident.let_go = false;
      if (!resident.tried) near.push_back(texture);
    } else if (const auto found = resident_.find(texture->id());
               found != resident_.end() && !found->second.soon && !area.overlaps(far)) {
      if (found->second.frame == frame_number()) {
        found->second.expected = false;
      } else {
        resident_.erase(found);
      }
    }
  }
  if (resident_.size() < count) unsettled_ = true;
  return near;
}

void Painter::forget_gone() {
  const std::vector<std::uint64_t>& gone = detail::program_textures_gone();
  const size_t count = resident_.size();
  for (; gone_seen_ < gone.size(); ++gone_seen_) resident_.erase(gone[gone_seen_]);
  if (resident_.size() < count) unsettled_ = true;
}

void Painter::drop_unused() {
  const size_t count = resident_.size();
  std::erase_if(resident_, [&](const auto& entry) {
    const Resident& resident = entry.second;
    return resident.scene < scene_ - 1 ||
           (resident.let_go && frame_number() - std::max(resident.frame, resident.let_go_at) > kLetGoFrames);
  });
  size_t total = 0;
  for (const auto& [id, resident] : resident_) total += resident.soon && !resident.tried ? 0 : resident.bytes;
  while (total > kTextureBudget) {
    auto stalest = resident_.end();
    for (auto each = resident_.begin(); each != resident_.end(); ++each) {
      if (each->second.expected || each->second.soon) continue;
      if (stalest == resident_.end() || each->second.frame < stalest->second.frame) stalest = each;
    }
    if (stalest == resident_.end()) break;
    const std::uint64_t grace = total > kTextureCeiling ? kShortGraceFrames : kGraceFrames;
    if (stalest->second.scene == scene_ && frame_number() - stalest->second.frame < grace) break;
    total -= stalest->second.bytes;
    resident_.erase(stalest);
  }
  if (resident_.size() < count) unsettled_ = true;
}

void Painter::load_new(const DrawList& list, std::span<const Texture* const> expected) {
  // Made now, their sheets are decoded side by side below.
  std::list<SheetLoad> loads;
  const auto load = [&](const Texture& texture, bool frame_waits) {
    if (!make_texture(texture, frame_waits)) return;
    loads.emplace_back(texture, resident_.at(texture.id()).texture, tex_image_ != nullptr);
  };
  // Behind a new scene's cover, only what the frame paints is decoded now, and the rest while the next frames go on.
  const std::set<const Texture*> painted = painted_behind_cover(list);
  const auto covered = [&](const Texture* texture) { return behind_cover_ && !painted.contains(texture); };

  // What the scene expects is decoded behind its loading cover; what the list is the first to need, the frame waits
  // for.
  for (const Texture* texture : expected) {
    if (covered(texture)) {
      decode_later(*texture);
    } else {
      load(*texture, false);
    }
  }
  for_each_batch(list, [&](const DrawList::Batch& batch) {
    if (!batch.texture) return;
    // Wholly beneath the cover, or left out until its sheet is ready, it need not be there yet.
    if (covered(batch.texture) || (batch.shows_when_ready && !ready(resident_.at(batch.texture->id())))) {
      decode_later(*batch.texture);
    } else {
      load(*batch.texture, true);
    }
  });
  while (!loads.empty()) loads.remove_if([](SheetLoad& load) { return !load.advance(); });
}

std::set<const Texture*> Painter::painted_behind_cover(const DrawList& list) const {
  std::set<const Texture*> painted;
  if (!behind_cover_) return painted;
  for_each_batch(list, [&](const DrawList::Batch& batch) {
    if (batch.texture && batch.area > 0) painted.insert(batch.texture);
  });
  return painted;
}

bool Painter::make_texture(const Texture& texture, bool frame_waits) {
  Resident& resident = resident_.at(texture.id());
  if (resident.decoding) finish_decoding(texture, resident);
  if (std::exchange(resident.tried, true)) return false;
  resident.file_backed = !texture.file().empty();
  resident.texture = create(texture);
  if (!resident.texture || !resident.file_backed) return false;
  ++detail::mutable_texture_stats().sheets_decoded;
  if (frame_waits) note_waited_for(texture);
  return true;
}

void Painter::finish_decoding(const Texture& texture, Resident& resident) {
  if (!resident.texture) resident.texture = create(texture);
  if (resident.texture) resident.decoding->hand_over(resident.texture, resident.bytes);
  resident.decoding.reset();
  note_waited_for(texture);
}

void Painter::decode_later(const Texture& texture) {
  Resident& resident = resident_.at(texture.id());
  if (!resident.tried) start_decoding(texture, resident);
}

void Painter::decode_ahead(std::span<const Texture* const> near) {
  hand_over_decoded();
  for (const Texture* texture : near) {
    const auto found = resident_.find(texture->id());
    if (found != resident_.end() && !found->second.tried) start_decoding(*texture, found->second);
  }
  start_soon();
}

void Painter::hand_over_decoded() {
  // Of those decoded, a MiB's worth of steps a frame: making a texture, which takes the driver milliseconds for a
  // large one, or handing over the next rows. The bands of a sheet of seals are small, and many come in a frame.
  behind_cover_ = behind_cover_ && std::ranges::any_of(resident_, [](const auto& entry) {
                    return entry.second.expected && entry.second.decoding != nullptr;
                  });
  const size_t most = behind_cover_ ? kUploadBytesBehindCover : kUploadBytes;
  size_t moved = 0;
  for (auto& [id, resident] : resident_) {
    if (moved >= most) break;
    if (!resident.decoding || !resident.decoding->decoded()) continue;
    if (!resident.texture) {
      resident.texture = create(*resident.decoding->sheet());
      if (!resident.texture) {
        resident.decoding.reset();
        continue;
      }
      moved += resident.bytes;
      if (moved >= most) break;
    }
    if (resident.decoding->hand_over(resident.texture, most)) resident.decoding.reset();
    moved += std::min(resident.bytes, most);
  }
}

void Painter::start_soon() {
  // What may be shown soon waits, in its order, until it fits beside what is held and the picture of the still world,
  // which the page that it comes with holds the room in. What the scene expected and set aside was held with it, and
  // nothing else would make room for it: it waits only for what has been let go of. What a page that is about to
  // open waits for comes in whenever it fits beside the sheets alone: the picture gives way to it, and the room is
  // painted as it is under the page, rather than the page's first frame waiting for it.
  size_t held = sheet_bytes(), leaving = 0, going = 0;
  for (const auto& [id, resident] : resident_) {
    const size_t bytes = resident.texture || resident.decoding ? resident.bytes : 0;
    if (resident.let_go) going += bytes;
    if (resident.let_go && resident.frame != frame_number()) leaving += bytes;
  }
  // Where the picture could not fit even once all that has been let go of is gone, nothing is kept back for it: what
  // is still painted goes too, in time.
  const size_t picture = held - going + picture_bytes() <= kTextureBudget ? picture_bytes() : 0;
  bool waiting = false;
  for (const Texture* texture : soon_) {
    const auto found = resident_.find(texture->id());
    if (found == resident_.end() || found->second.tried || !found->second.soon) continue;
    size_t beside = held + found->second.bytes + kRoomForWords;
    const bool returns = set_aside_.contains(texture->id()) && leaving == 0;
    // Asked for, it waits only for what goes within a few frames, and only where that leaves room for the picture.
    const bool room_soon = leaving > 0 && beside - leaving + picture <= kTextureBudget;
    // Where nothing goes, what the room expects beyond the view makes room for it and for the picture of the room that
    // its page will hold.
    if (wanted_now_.contains(texture->id()) && !room_soon && beside + picture > kTextureBudget) {
      park_unseen(found->second.bytes + kRoomForWords + picture_bytes());
      held = sheet_bytes();
      beside = held + found->second.bytes + kRoomForWords;
    }
    const bool now = wanted_now_.contains(texture->id()) && beside <= kTextureBudget && !room_soon;
    if (!now && !returns && (waiting || beside + picture > kTextureBudget)) {
      waiting = true;
      continue;
    }
    held += found->second.bytes;
    start_decoding(*texture, found->second);
  }
}

bool Painter::decoding() const {
  return std::ranges::any_of(resident_, [](const auto& entry) { return entry.second.decoding != nullptr; });
}

bool Painter::decoding(std::span<const Texture* const> textures) const {
  // What has been let go of goes within a few frames of its last paint, and makes room for what waits; but what goes
  // on being painted, such as a mark that an enemy left, stays.
  const bool room_to_come = std::ranges::any_of(resident_, [](const auto& entry) {
    const Resident& resident = entry.second;
    return resident.let_go && frame_number() - resident.frame > 1 && (resident.texture || resident.decoding);
  });
  // What a new scene expects behind its cover is yet to start until the next paint takes it, and so is what has just
  // been expected soon: a blessing page opened in the frame that its orb appeared, and waited for all its sheets.
  const detail::Expected& wanted = detail::expected_textures();
  const bool untaken = wanted.revision != expected_revision_ && wanted.behind_cover;
  const bool soon_untaken = wanted.soon_revision != soon_revision_;
  // What is yet to start is asked for: the next paint brings it in beside the sheets alone, where it fits there.
  const size_t held = sheet_bytes();
  bool asked = false;
  for (const Texture* texture : textures) {
    const auto found = texture ? resident_.find(texture->id()) : resident_.end();
    if (found == resident_.end() || !found->second.soon || found->second.tried) continue;
    wanted_now_.insert(texture->id());
    asked = asked || room_to_come || held + found->second.bytes + kRoomForWords <= kTextureBudget;
  }
  return asked || std::ranges::any_of(textures, [&](const Texture* texture) {
           const auto found = texture ? resident_.find(texture->id()) : resident_.end();
           if (texture && (found == resident_.end() || !ready(found->second)) &&
               ((untaken && std::ranges::find(wanted.textures, texture) != wanted.textures.end()) ||
                (soon_untaken && std::ranges::find(wanted.soon, texture) != wanted.soon.end()))) {
             return true;
           }
           return found != resident_.end() && found->second.decoding != nullptr;
         });
}

void Painter::start_decoding(const Texture& texture, Resident& resident) {
  resident.tried = true;
  wanted_now_.erase(texture.id());
  resident.file_backed = !texture.file().empty();
  if (!resident.file_backed) {
    resident.texture = create(texture);
    return;
  }
  resident.decoding = std::make_unique<BackgroundLoad>(texture, tex_image_ != nullptr);
  ++detail::mutable_texture_stats().sheets_decoded;
  ++detail::mutable_texture_stats().sheets_decoded_ahead;
}

size_t Painter::sheet_bytes() const {
  size_t bytes = 0;
  for (const auto& [id, resident] : resident_) bytes += resident.texture || resident.decoding ? resident.bytes : 0;
  return bytes;
}

void Painter::note_stats() {
  size_t bytes = sheet_bytes();
  if (int width = 0, height = 0; still_ && SDL_QueryTexture(still_.get(), nullptr, nullptr, &width, &height) == 0) {
    bytes += sizeof(Pixel) * width * height;
  }
  detail::mutable_texture_stats().resident_bytes = bytes;
}

SdlOwned<SDL_Texture> Painter::create(const Texture& texture) {
  SdlOwned<SDL_Texture> made = make_sheet_texture(renderer(), texture.width(), texture.height(), tex_image_,
                                                  tex_image_ && !texture.file().empty());
  if (!made) report_unloadable(texture, SDL_GetError());
  return made;
}

void Painter::bring_up_to_date(const DrawList& list) {
  for_each_batch(list, [&](const DrawList::Batch& batch) {
    if (batch.texture && batch.texture->file().empty()) up_to_date(*batch.texture);
  });
}

SDL_Texture* Painter::up_to_date(const Texture& texture) {
  if (texture.file().empty() && texture.pixels().empty()) return nullptr;
  Resident& resident = resident_.at(texture.id());
  if (resident.texture && resident.revision != texture.revision()) {
    const TexelRect band = resident.revision == 0 ? TexelRect{0, 0, texture.width(), texture.height()}
                                                  : texture.changed_since(resident.revision);
    const SDL_Rect area{band.x, band.y, band.width, band.height};
    SDL_UpdateTexture(resident.texture.get(), &area, texture.pixels().data() + band.y * texture.width(),
                      texture.width() * sizeof(Pixel));
    resident.revision = texture.revision();
  }
  return resident.texture.get();
}

}  // namespace ink
