// One frame's triangles, in as few draw calls as their order allows. Building it needs no window.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/tile_cover.h"

namespace ink {

struct Vertex {
  Vec2 position{};
  /// From (0, 0) at the texture's top left to (1, 1) at its bottom right.
  Vec2 uv{};
  Color color{};
};

/// What is added later covers what was added before. A null texture is plain colour; no picture draws nothing.
class DrawList {
 public:
  /// A vertex as it is painted: in screen coordinates.
  struct Point {
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };
  /// One draw call.
  struct Batch {
    const Texture* texture = nullptr;
    bool additive = false;
    /// Painted without blending: every texel and vertex it shows is fully opaque.
    bool opaque = false;
    /// Left out, rather than waited for, while its texture is not ready to paint.
    bool shows_when_ready = false;
    /// Shows the painter's picture of what holds still (see `hold_still`), with no texture of the list's own: its
    /// texture coordinates run across the screen.
    bool still = false;
    /// A veil (see `veil`): a painter that can stands for it by darkening all before it as it would, and paints it
    /// only where it cannot. It is not counted as painted.
    bool veil = false;
    Rect clip;
    /// How much of the screen its triangles cover, counting overlaps, in square canvas pixels.
    float area = 0;
    std::vector<Point> points;
    std::vector<int> indices;
  };

  /// Starts again: empty, in screen coordinates, unclipped and blending normally.
  void clear(Color background = {0, 0, 0, 1});
  /// From the coordinates of what follows to the screen's.
  void set_view(const Affine& to_screen) { view_ = to_screen; }
  void set_additive(bool additive) { additive_ = additive; }
  /// Whether what follows is known to be fully opaque, so that it may be painted without blending. Only plain colour of
  /// full alpha is opaque without it.
  void set_opaque(bool opaque) { opaque_ = opaque; }
  /// Whether what follows may be left out of the frames that its texture is not ready for.
  void set_shows_when_ready(bool when_ready) { shows_when_ready_ = when_ready; }
  /// Where the window's tiles lie on the screen, which opaque shapes are laid along; none until the painter says.
  /// Kept from frame to frame.
  void set_tiles(const TileGrid& tiles) { tiles_ = tiles; }
  /// Whether the painter can keep a picture of what holds still (see `hold_still`); kept from frame to frame. Where it
  /// cannot, what a page's panel covers is left out of the room instead.
  void allow_pictures(bool allowed) { pictures_allowed_ = allowed; }
  /// Until the matching pop, nothing shows outside this rectangle.
  void push_clip(const Rect& rect);
  void pop_clip();

  /// At its own size in world units, with its pivot at the transform's origin.
  void sprite(Picture picture, const Affine& transform, Color color = kWhite) {
    stretched(picture, transform, picture.extent(), color);
  }
  /// In these, `rect` is in the transform's space. `unit` is the length there of one world unit of the picture:
  /// kPixelsPerUnit on a canvas.
  void stretched(Picture picture, const Affine& transform, const Rect& rect, Color color = kWhite);
  /// The same, but only its columns' painted spans, leaving out what is clear between them, at any turn. Wherever two
  /// columns meet, both sides of the seam have a corner at every end of either, so that no pixel along it falls between
  /// them or is painted twice, however the picture is turned.
  void by_columns(Picture picture, const Affine& transform, const Rect& rect, Color color = kWhite);
  void nine_slice(Picture picture, const Affine& transform, const Rect& rect, Color color = kWhite, float unit = 1);
  /// Only the part of it within `shown`, as a bar that is partly full shows.
  void nine_slice(Picture picture, const Affine& transform, const Rect& rect, const Rect& shown, Color color,
                  float unit);
  /// Repeats the picture from the top left corner, and cuts the last row and column short.
  void tiled(Picture picture, const Affine& transform, const Rect& rect, Color color = kWhite, float unit = 1);
  void fill(const Affine& transform, const Rect& rect, Color color) { quad(nullptr, transform, rect, {}, color); }
  /// `uv.min` goes with `rect.min`, and `uv.max` with `rect.max`.
  void quad(const Texture* texture, const Affine& transform, const Rect& rect, const Rect& uv, Color color);

  /// Rectangles in the world that all show one texture at one scale and place: that of `reference`, whose corners
  /// show `uv.min` and `uv.max`. Drawn as `quad` draws each, except that what is opaque is laid along the window's
  /// tiles: as much as may be in rectangles that cover them whole, which may reach into `room`, where the texture
  /// may be painted too (see `cover_tiles`).
  void cover(const Texture* texture, std::span<const Rect> rects, std::span<const Rect> room, const Rect& reference,
             const Rect& uv, Color color);
  /// Leaves out what is drawn so far beneath `rect`, in the transform's space, which what is drawn next paints fully
  /// opaquely: a page's panel hides the room behind it. A shape goes when it lies wholly beneath, and of a blended
  /// upright rectangle that it partly covers, the part beneath; every shape of a batch goes when the rectangle covers
  /// its clip. Only a large upright rectangle is worth looking for.
  void leave_out_beneath(const Affine& transform, const Rect& rect);
  /// What is drawn so far, and the background, shows as it would beneath black laid over all of it at this alpha,
  /// without a pixel more painted: their colours are scaled down. Blending mixes colours in proportion, so that each
  /// pixel comes out as the black would leave it.
  void darken(float alpha);
  /// A see-through picture over the whole screen, as a page's dimmed backdrop fades, over a room that is a picture
  /// (held by the page, when `holds_room`): drawn as `stretched` draws it, as a veil of its own, which paints nothing
  /// where the painter can darken the room's picture and what lies over it as the picture would, vertex by vertex.
  /// False, drawing nothing, where there is no such picture beneath it.
  bool veil(Picture picture, const Affine& transform, const Rect& rect, Color color, bool holds_room);
  /// Whether what follows, in this colour, paints the opaque texels of a picture opaquely wherever it is drawn; or,
  /// within a fade, would at the fade's full alpha.
  bool paints_solid(Color color) const;
  /// What follows, until `end_fade`, fades in or out as one at this alpha, as a panel does when it opens: a shape that
  /// would hide what the fade drew before it at full alpha leaves that out, though not what lies beneath the fade, so
  /// that each place shows through it once, as a picture of all of it faded would, rather than every layer of it
  /// blended in turn. False, changing nothing, within another fade.
  bool begin_fade(float alpha);
  void end_fade() { fade_alpha_ = 1; }
  /// The corners in order around the edge.
  void quad(const Texture* texture, const std::array<Vertex, 4>& corners);
  void triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

  /// Whatever is drawn after this lies over all drawn so far: the world, or a page's dimmed backdrop. Once all that
  /// has come out the same for `kStillFrames` frames running, here, it is left as one opaque picture of the whole
  /// screen, if it paints more than `kWorthAPicture`, which a painter keeps for as long as it stays the same: a page
  /// that holds the game still then costs the room and its own backdrop one screen.
  void hold_still();
  /// As `hold_still`, over a page's dimmed backdrop, beneath which the room need not move: the room, all drawn before
  /// the frame's first mark, is kept as it was when a frame first had such a mark, and for as long as every frame
  /// since has had one, as one picture in its place, however little it paints: the backdrop folds in with it from the
  /// first such frame. A room that showed a texture that has gone or changed since is drawn as it is.
  void hold_room_still();
  /// Whether a page over the room asks to hold it in this frame, whether or not a picture may be kept of it.
  bool holds_room() const { return held_.this_frame; }
  /// When some of the list is still: what its picture shows, for a painter to paint into it.
  std::span<const Batch> still_world() const { return {still_.data(), still_count_}; }
  /// The same for as long as that looks the same.
  std::uint64_t still_key() const { return still_key_; }
  /// What of the still world is new in this frame's picture, over what it showed in the last frame that had one
  /// (`picture_base`), as a page that opens over another folds the one beneath in over the room: a painter that kept
  /// that picture paints only these into it. From 0, it is painted anew whole.
  size_t picture_from() const;
  std::uint64_t picture_base() const { return pictured_key_; }

  Color background() const { return background_; }
  std::span<const Batch> batches() const { return {batches_.data(), batch_count_}; }
  int draw_calls() const { return static_cast<int>(batch_count_); }
  int triangle_count() const;
  /// How many screens' worth of pixels the list paints onto the screen, overlaps counted: the fill rate that it costs,
  /// besides painting the picture of what is still anew (see `screens_into_picture`).
  float screens_painted() const;
  /// What painting the picture of what is still costs in this frame, which a painter pays before the list: nothing
  /// while it looks as it did in the last frame that had one, which a painter keeps; all that it shows when it has
  /// changed since.
  float screens_into_picture() const;
  /// The part of that which is blended.
  float screens_blended() const;

 private:
  /// How many frames running what lies beneath must come out the same before it is left as a picture: painting the
  /// picture costs a screen more once, which a figure drawn anew every other frame would pay again and again.
  static constexpr int kStillFrames = 2;
  /// Over a room that a page holds, for how many frames in a row what lies between may change and still be folded in,
  /// as a page opens, or gives way to another, and what it hides settles.
  static constexpr int kSettleFrames = 4;
  /// Over a held room, what changed is painted anew over the picture, this far around it, only while that costs at
  /// most this many screens, reckoned as its share of the screen of all that the picture shows; painting the picture
  /// anew instead costs all of that, which a frame that then changes little less would save again.
  static constexpr float kMostRepainted = 1.5f;
  static constexpr float kRepaintMargin = 4;
  /// What lies beneath is left as a picture only when it paints more than this many screens' worth, which the picture
  /// saves: painting one screen as a picture costs about as much as painting it as it is.
  static constexpr float kWorthAPicture = 1.5f;
  static constexpr int kCellSize = 40;
  static constexpr int kColumns = 1920 / kCellSize, kRows = 1080 / kCellSize;

  struct PieceMap;
  /// Of a texture kept in pieces, what of the triangles lies in each piece, with its texture coordinates moved there
  /// from the layout's; of any other, the triangles as they are.
  void add(const Texture* texture, std::span<const Point> points, std::span<const int> indices);
  void add_in_pieces(const Texture& texture, std::span<const Point> points, std::span<const int> indices);
  /// Of a shape that lies over more than one piece, those found last: a quad whose texture runs along its sides, and
  /// any other shape.
  void cut_quad_into_pieces(const PieceMap& map, std::span<const Point> points, const Rect& texels);
  void cut_triangles_into_pieces(const PieceMap& map, std::span<const Point> points, std::span<const int> indices);
  void add_shape(const Texture* texture, std::span<const Point> points, std::span<const int> indices);
  /// Puts in the room's place the picture of the room as it was held.
  void hold_room();
  /// Over the held room, when some of what lies straight over it (the HUD) has changed since it was folded in with the
  /// page's backdrop: keeps the picture as it was, and paints over it anew only where that changed, from the room up.
  /// False, changing nothing, where it cannot.
  bool repaint_where_changed();
  /// Whether the `between` batches that lie straight over the held room are those folded in with it, and where they
  /// changed since (gathered for `repaint_within_changes`) is little enough to paint anew; `too_wide_` when they are
  /// those, but changed too widely.
  bool changed_within_reach(size_t between);
  /// Adds to `dirty_scratch_` where a batch painted when it was folded in and where it paints now.
  void note_where_changed(const Batch& then, const Batch& seen);
  /// Over the picture, where it changed: the clear colour, the room, what lies over it as it is now (set aside), and
  /// then `over`, each clipped there.
  void repaint_within_changes(std::span<const Batch> over);
  /// As `veil` draws it, over a held room beneath which only a little of what lies between has changed.
  bool veil_where_changed(Picture picture, const Affine& transform, const Rect& rect, Color color);
  /// A copy of the batch's shapes that reach into the rectangle, clipped to it.
  void add_within(const Batch& batch, const Rect& rect);
  /// The batch that shows the picture of what is still, across the screen.
  static void make_still(Batch& batch);
  Batch& batch_for(const Texture* texture, bool opaque, const Rect& area);
  /// Once what is set aside from there on has joined the still world: how it looks, and whether the picture as it
  /// last was still lies beneath it, to paint what follows over that.
  void note_set_aside(size_t from);
  /// Counts on `common_` over the still batches that look as the picture's did.
  void match_picture();
  /// The screens' worth that these batches paint, veils left out.
  static float screens_of(std::span<const Batch> batches);
  /// Of a rectangle on the screen, the part made of the window's whole tiles; all of it when there are none.
  Rect whole_tiles_within(const Rect& rect) const;

  Color background_{0, 0, 0, 1};
  Affine view_;
  bool additive_ = false;
  bool opaque_ = false;
  bool shows_when_ready_ = false;
  /// Of the fade that what is drawn lies in; 1 outside any.
  float fade_alpha_ = 1;
  TileGrid tiles_;
  bool pictures_allowed_ = true;
  std::vector<Rect> clips_{kScreenRect};
  /// Those past the count are kept for their memory.
  std::vector<Batch> batches_;
  size_t batch_count_ = 0;
  /// The last batch that paints in each cell of the screen. A shape may join that one or any later.
  std::array<std::uint16_t, kColumns * kRows> top_batch_{};
  /// What is still, and the batches' memory.
  std::vector<Batch> still_;
  size_t still_count_ = 0;
  std::uint64_t still_key_ = 0;
  /// Of the last frame that had a picture of what is still: how it looked.
  std::uint64_t pictured_key_ = 0;
  /// Of each still batch, how it looks; of the last frame's picture, the same; and how many of the first still batches
  /// in this frame look as the picture's did, in order.
  std::vector<std::uint64_t> still_keys_, pictured_keys_;
  size_t common_ = 0;
  /// At each `hold_still` of a frame, in order: how all before it looked, and for how many frames running since.
  struct Mark {
    std::uint64_t key = 0;
    int runs = 0;
    /// Whether what lay beneath it was folded into the picture.
    bool folded = false;
  };
  std::vector<Mark> marks_;
  /// In this frame so far, and in the last.
  size_t marks_passed_ = 0, marks_before_ = 0;
  /// Shapes may join only batches from here on: those before the last mark lie beneath all that follows.
  size_t joins_from_ = 0;
  /// This frame's room, all that it drew before its first mark: where its batches end while it is drawn as it is,
  /// and when it is a picture instead, how many of the still batches it is.
  struct Room {
    size_t end = 0;
    std::uint64_t key = 0;
    size_t still = 0;
    /// The world drew nothing: the home page and the like lie beneath a page instead.
    bool empty = false;
  };
  Room room_;
  /// The room that a page holds: the first `count` still batches; how many program textures had gone by then.
  struct Held {
    size_t count = 0;
    std::uint64_t key = 0;
    size_t gone = 0;
    /// The scene that it was held in (`scene_serial`).
    std::uint64_t scene = 0;
    bool this_frame = false;
    /// Whether it was held anew in this frame, rather than kept from the last.
    bool fresh = false;
    /// For how many more frames what lies over it may be folded in though it changed, as a page opens or gives way to
    /// another; and whether this frame used one.
    int grace = 0;
    bool graced = false;
    /// What lay over it was folded in again in the last frame, for it had changed too widely since it was folded in.
    bool refolded = false;
    /// Nothing is held, for the world drew nothing: the pages beneath, which stand still under the page, fold in with
    /// its backdrop as a held room's picture would, from its first frame.
    bool over_pages = false;
    /// How many pages over the room have held it in this frame, and in the last.
    int pages = 0, pages_before = 0;
    /// How many batches that lay over the room were last folded in with it, after the first `base` still batches
    /// (the room's own, and a page beneath that folded in before them), and how all of them looked then.
    size_t folded = 0;
    size_t base = 0;
    std::uint64_t folded_key = 0;
  };
  Held held_;
  /// How what lay between the room's picture and the last veil looked, when it was folded in.
  std::uint64_t veiled_over_ = 0;
  bool too_wide_ = false;
  /// Of the still batches, how many lie beneath what `changed_within_reach` compared.
  size_t repaint_from_ = 0;
  std::vector<Point> scratch_;
  std::vector<Rect> cover_scratch_, room_scratch_, dirty_scratch_;
  std::vector<Batch> between_scratch_, veil_scratch_;
  std::vector<int> kept_scratch_;
  std::vector<int> pieces_scratch_, piece_indices_;
  /// The piece of a texture kept in pieces that the last shape lay in, whichever texture that was.
  int last_piece_ = 0;
  std::vector<Point> piece_points_, polygon_scratch_, clipped_scratch_;
};

}  // namespace ink
