// Puts draw lists on an SDL renderer. For engine/render only.
#pragma once

#include <SDL.h>

#include <array>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/preload.h"

namespace ink {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
template <class T>
using SdlOwned = std::unique_ptr<T, SdlDeleter>;

/// What went wrong, followed by SDL's reason.
std::runtime_error sdl_failure(const std::string& what);

/// The largest 16:9 rectangle in the middle of an area.
SDL_Rect letterbox(int width, int height);
/// Where a software painter's tiles lie on the screen of a window that size.
TileGrid window_tiles(int width, int height);

/// Holds the textures that are in use: it loads each when it is first painted, or all that a new scene expects before
/// the scene's first paint (see preload.h), and those placed in the world or expected soon while frames go on, as the
/// view nears them or when the game says so; and it lets go of those left behind.
class Painter {
 public:
  /// A window's painter stores its textures `blue_first` where the renderer paints with OpenGL: a software driver then
  /// paints the rectangles that show them on its fast path (see painter.cpp). Pictures painted where nobody sees are
  /// left as they were.
  explicit Painter(SdlOwned<SDL_Renderer> renderer, bool blue_first = false);
  ~Painter();

  SDL_Renderer* renderer() const { return renderer_.get(); }
  void paint(const DrawList& list);
  /// A window's painter holds a frame back rather than paint more than this many screens in it (0: never): where the
  /// picture of what holds still must be painted anew and that with the list would cost more, it paints the picture
  /// in bands of rows over a few frames, each within the budget, and paints nothing onto the screen in them, which
  /// shows the last frame presented for as long. A frame that shows the picture comes once it stands whole.
  void hold_back_over(float screens) { hold_back_over_ = screens; }
  /// Whether the last paint was held back: it painted only into the picture, and must not be presented.
  bool held_back() const { return held_back_ > 0; }
  /// Has the driver start painting what has been drawn, on threads of its own where it has them, and goes on at once:
  /// the present then waits only for what is left.
  void send();
  /// Tells a list what this painter makes of it: where the window's tiles lie, and whether it can keep a picture of
  /// what holds still, within the budget.
  void prepare(DrawList& list) const;
  /// For when the device has lost them.
  void forget_textures();
  /// Whether a sheet is still being decoded behind the scenes, or handed over a frame at a time.
  bool decoding() const;
  /// The same, of any of these, or whether any of them that may be shown soon is yet to start, as the next paint
  /// starts it where it fits beside the sheets (asked for, it need no longer leave room for the picture of the still
  /// world), or once what has been let go of makes room.
  bool decoding(std::span<const Texture* const> textures) const;

 private:
  class BackgroundLoad;
  class DriverWarmUp;

  struct Resident {
    /// Null when it could not be loaded, or while its sheet is being decoded behind the scenes.
    SdlOwned<SDL_Texture> texture;
    size_t bytes = 0;
    bool tried = false;
    /// Decoded from a sheet, rather than filled in by the program.
    bool file_backed = false;
    /// Of a texture that the program fills in.
    std::uint64_t revision = 0;
    /// When it was last painted.
    int scene = 0;
    std::uint64_t frame = 0;
    /// The present scene can show it, so it stays whatever the budget.
    bool expected = false;
    /// It may be shown soon, so it stays as if expected.
    bool soon = false;
    /// Neither any more: it goes once it has not been painted for a moment since then.
    bool let_go = false;
    std::uint64_t let_go_at = 0;
    /// Until its sheet, being decoded while frames go on, is handed over. Nothing may paint it before.
    std::unique_ptr<BackgroundLoad> decoding;
    /// Which it is, to decode it again.
    const Texture* sheet = nullptr;
  };

  /// Whole, with nothing left to hand over.
  static bool ready(const Resident& resident) { return resident.tried && !resident.decoding; }
  void note_use(const DrawList& list);
  /// The textures that a new scene expects, if it has just said so; empty otherwise.
  std::vector<const Texture*> take_expected();
  /// Notes the textures newly expected soon, and those let go of.
  void take_soon();
  void let_go(Resident& resident);
  /// Of the textures placed in the world, those that the view has come near, and it lets go of those it has left far
  /// behind.
  std::vector<const Texture*> follow_view();
  void drop_unused();
  /// Lets go of the textures that the program has done with.
  void forget_gone();
  /// Decodes all the sheets that the list or the scene's expectations are the first to need, side by side, and
  /// finishes those of the list that are still being decoded behind the scenes; but what shows when its sheet is ready,
  /// and what a scene behind its cover expects that the list does not paint, only starts being decoded behind the
  /// scenes, and the frame leaves out the first.
  void load_new(const DrawList& list, std::span<const Texture* const> expected);
  /// Behind a new scene's cover, the textures that the list paints; empty when no cover is up.
  std::set<const Texture*> painted_behind_cover(const DrawList& list) const;
  /// Makes the texture unless it has been tried, finishing first what is being decoded of it behind the scenes, and
  /// counts the frame as waiting for it if it does. True when its sheet is still to be decoded into it.
  bool make_texture(const Texture& texture, bool frame_waits);
  /// What is about to be painted cannot wait for its turn: hands over at once what is being decoded behind the scenes.
  void finish_decoding(const Texture& texture, Resident& resident);
  /// Starts decoding it behind the scenes, unless it has been tried.
  void decode_later(const Texture& texture);
  /// Starts decoding the sheets that the view has come near, and those expected soon that fit within the budget, behind
  /// the scenes, and hands over the next rows of the first decoded.
  void decode_ahead(std::span<const Texture* const> near);
  /// Of the sheets decoded behind the scenes, hands over to the driver as much as a frame can spare.
  void hand_over_decoded();
  /// Starts decoding what may be shown soon, in its order, as far as the budget leaves room for it.
  void start_soon();
  /// Behind the scenes; what the program fills in is made at once.
  void start_decoding(const Texture& texture, Resident& resident);
  /// Of the sheets and the textures that the program fills in.
  size_t sheet_bytes() const;
  void note_stats();
  SDL_Texture* up_to_date(const Texture& texture);
  /// Hands over what the program has changed of the textures that the list paints before the frame draws anything: a
  /// texture changed after something was drawn with it waits until that is painted, and a page of glyphs that a page
  /// opening added to took its frame 3 ms.
  void bring_up_to_date(const DrawList& list);
  /// Before a frame is painted: the sheets that it and the frames to come need, decoded, handed over or let go of.
  void bring_in(const DrawList& list);
  /// The list's batches in order, where the picture of the still world and the veils over it stand in for theirs.
  void paint_batches(const DrawList& list, bool veiling, Vec2 scale);
  SdlOwned<SDL_Texture> create(const Texture& texture);
  /// False when it is left out while its texture is not ready. Within a band of rows, only they are painted, and what
  /// that costs is the caller's to count.
  bool paint(const DrawList::Batch& batch, Vec2 scale, const SDL_Rect* band = nullptr);
  /// Whether the sheets leave room within the budget for a picture of the screen as big as the window's.
  bool picture_fits(const SDL_Rect& viewport) const;
  /// What such a picture takes, where this painter can keep one.
  size_t picture_bytes() const;
  /// Makes that much room within the budget, for the picture of the room that a page holds or for what a page about
  /// to open asks for: lets go of what the scene expects but nothing has painted for a while, the largest first, until
  /// there is room or nothing more can go.
  void park_unseen(size_t room);
  /// Once no page holds the room, decodes again behind the scenes what was let go of for its picture.
  void unpark();
  /// Makes the picture of the still world, as big as the window, unless it is made already. False when it cannot be.
  bool keep_picture(const SDL_Rect& viewport);
  /// Paints the still world into its picture, unless the picture shows it already; or, where a frame may be held back
  /// for it, only the next band of it. True when the frame is held back.
  bool paint_still(const DrawList& list, const SDL_Rect& viewport, Vec2 scale, int held_in_row);
  /// Of what is painted into the picture from this still batch on, the screens' worth in each row of the picture.
  void cost_by_row(std::span<const DrawList::Batch> world, const SDL_Rect& viewport, Vec2 scale);
  /// Of the veils that lie straight over the still world's picture, the list's first batch: how much each lets through
  /// at each corner of a grid over the screen, and what they shade with. False when one cannot be read yet.
  bool read_veils(const DrawList& list);
  /// What a veil's picture shows at the corners of the grid, read back once from a small picture of it.
  const std::vector<SDL_Color>* veil_samples(const DrawList::Batch& veil);
  /// The still world's picture as the veils over it darken and shade it, corner by corner.
  DrawList::Batch veiled_still() const;
  /// What lies between two veils, darkened by those over it.
  DrawList::Batch darkened(const DrawList::Batch& batch, const std::vector<float>& kept) const;

  SdlOwned<SDL_Renderer> renderer_;
  /// Until the driver has made all its ways of drawing; and the frames painted until then.
  std::unique_ptr<DriverWarmUp> warm_up_;
  int paints_ = 0;
  bool software_ = false;
  /// OpenGL's glTexImage2D and glFlush, when the renderer paints with OpenGL.
  void* tex_image_ = nullptr;
  void* flush_ = nullptr;
  /// How much of this frame, in square canvas pixels, has been drawn as upright rectangles since the driver last
  /// painted.
  float quads_unsent_ = 0;
  /// Textures have gone since the driver was last settled.
  bool unsettled_ = false;
  /// How many corners have gone to SDL since it last drew, which it may draw in one call.
  size_t corners_queued_ = 0;
  std::map<std::uint64_t, Resident> resident_;
  std::string scene_name_;
  int scene_ = 0;
  std::uint64_t expected_revision_ = 0;
  /// What the present scene expects is being decoded behind its cover, which nothing else is painted over: a frame
  /// hands over more of it.
  bool behind_cover_ = false;
  std::uint64_t soon_revision_ = 0;
  std::vector<PlacedTexture> placed_;
  std::vector<const Texture*> soon_;
  /// Of those expected soon and yet to start, the ones that something about to show has asked for.
  mutable std::set<std::uint64_t> wanted_now_;
  /// What the present scene expected and has let go of since: expected soon again, it comes back whatever the budget.
  std::set<std::uint64_t> set_aside_;
  /// What the present scene expects and nothing had painted for a while, let go of to make room for the picture of the
  /// room that a page holds: decoded again behind the scenes once the page is gone.
  std::map<std::uint64_t, const Texture*> parked_;
  int frames_unheld_ = 0;
  /// Of detail::program_textures_gone().
  size_t gone_seen_ = 0;
  /// The picture of the still world, while it fits within the budget, which look it shows, and whether with all it
  /// shows.
  SdlOwned<SDL_Texture> still_;
  std::uint64_t still_key_ = 0;
  bool still_whole_ = false;
  /// The picture being painted in bands, over frames held back: of which look, from which still batch, the rows
  /// painted so far, and whether all that was painted could be.
  struct Banding {
    std::uint64_t key = 0;
    size_t from = 0;
    int rows = 0;
    bool whole = true;
  };
  std::optional<Banding> banding_;
  /// What painting the still world costs in each row of the picture, in screens, and the rows that each triangle spans.
  std::vector<float> row_cost_;
  struct RowSpan {
    float top, bottom, weight;
  };
  std::vector<RowSpan> span_scratch_;
  float hold_back_over_ = 0;
  /// How many frames running have been held back.
  int held_back_ = 0;
  /// Over a frame that has veils: where each lies among the batches; at each corner of the grid, how much of the
  /// picture shows and how much of it they keep; and the colour cleared to beneath the picture.
  struct Veil {
    size_t index = 0;
    /// Not a veil, but what lies between two, and how much of it those over it keep at each corner of the grid.
    bool between = false;
    std::vector<float> kept;
  };
  std::vector<Veil> veils_;
  std::vector<Color> shade_;
  Color veil_ground_;
  struct VeilSamples {
    std::uint64_t texture = 0;
    std::array<float, 4> uv{};
    std::vector<SDL_Color> samples;
  };
  std::vector<VeilSamples> veil_samples_;
  std::vector<SDL_Vertex> vertices_;
  /// Of the batch being painted: what of it shows within its clip, and that in the pieces a software painter needs.
  std::vector<int> cut_;
  std::vector<int> indices_;
};

}  // namespace ink
