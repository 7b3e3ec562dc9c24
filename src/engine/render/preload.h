// What a scene can show, found in its content, and the painter's promise to decode all of it before the scene's first
// frame, so that nothing stalls later for want of a picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ink {

class Texture;

/// The textures of every picture, tile sheet and rig that these entries name ("scenes" or "templates" by name),
/// directly or through the templates that they name, at any depth, but for what components of the types passed over,
/// or the children of the names passed over, name.
std::vector<const Texture*> textures_named_by(std::span<const std::string> scenes,
                                              std::span<const std::string> templates,
                                              std::span<const std::string_view> passing_over = {});

/// How much reading ahead may begin in a frame: the bytes of sheets' indexes and of content entries still to be parsed.
/// Each read begins only while some is left, and the last may go beyond it.
struct ReadingBudget {
  std::size_t bytes = 0;
  /// A read was wanted once the budget was spent.
  bool spent = false;
};

/// Reads what `textures_named_by` reads for these entries, as far as the budget goes: the sheets' indexes that they
/// name, the rigs, and the entries themselves. Whether all of it has been read, and what they name found and kept, so
/// that `textures_named_by` reads nothing more for them. A budget spent stays spent, and reads nothing more.
bool read_ahead(ReadingBudget& budget, std::span<const std::string> scenes, std::span<const std::string> templates,
                std::span<const std::string_view> passing_over = {});

/// Of those, the ones that the scenes name only as the pictures of sprites: they show only where those stand.
std::vector<const Texture*> textures_only_sprites_show(std::span<const std::string> scenes,
                                                       std::span<const std::string> templates,
                                                       std::span<const std::string_view> passing_over = {});

/// A texture that only pictures standing in the world show, and the part of the world that they cover.
struct PlacedTexture {
  const Texture* texture = nullptr;
  Rect area;
};

/// What the present scene can show. At its next paint, each painter decodes them all, and lets go of every other
/// texture that it does not paint then. They stay until another scene asks for others. Those `placed` are decoded
/// behind the scenes, while frames go on, once the view comes near their area, so as to be ready before it is seen,
/// and let go of once the view is far from it, so that a long street need not hold all its houses at once. Only those
/// that the view is already near at the scene's first paint are decoded then with the rest. A scene loaded
/// `behind_cover` shows only a cover over it in its first frames, which stays until its pictures are in (see
/// `still_decoding`): what those frames do not paint is decoded behind the scenes while they go on, rather than the
/// first of them waiting for all of it.
void expect_textures(std::vector<const Texture*> textures, std::vector<PlacedTexture> placed = {},
                     bool behind_cover = false);

/// Textures that may soon be shown besides what the scene expects, such as those of a page that is about to open.
/// Those not yet held are decoded behind the scenes while frames go on, as placed ones are, in their order as far as
/// they fit beside what is held and a picture of the still world as big as the window, which a page holds the room in;
/// and they stay until a later call leaves them out, or the next scene. Those left out are let go of once they have not
/// been painted for ten frames.
void expect_soon(std::vector<const Texture*> textures);

/// Whether the window's painter is still decoding any of these behind the scenes, or is yet to start on one expected
/// soon, so that a frame that painted it now would wait for the rest. Asked for, one yet to start is started at the
/// next paint wherever it fits beside the sheets alone, the picture of the still world giving way to it, or else once
/// what has been let go of makes room. Without a window nothing is decoded behind the scenes, and none is.
bool still_decoding(std::span<const Texture* const> textures);

/// Whether, in the present scene, what it expects and nothing has painted for a while may make room for the picture of
/// the room that a page holds, or for what a page about to open asks for, and be decoded again once no page holds the
/// room: where nothing comes on its own, as in a town, where a room's next wave or its blessings would then wait for
/// their sheets. Not until a scene says so.
void let_unseen_make_room(bool allowed);

/// Of what the present scene expects, those that it will show no more, such as the enemies' of a room that has been
/// cleared: each is let go of once it has not been painted for ten frames, to make room for those expected soon.
/// One painted after that is decoded again, and the frame waits for it. One expected soon again, such as the enemies'
/// of the room's next fight, is decoded again behind the scenes once what was let go of has gone, whatever the budget:
/// it was held with the scene, and nothing else would make room for it.
void expect_no_more(std::span<const Texture* const> textures);

/// Beyond this, textures that are not being painted make room. What a scene expects stays, so it must fit within.
inline constexpr std::size_t kTextureBudget = 40 << 20;

struct TextureStats {
  /// Decoded or uploaded, of the painter that painted last.
  std::size_t resident_bytes = 0;
  /// Counted up by every painter, for as long as the game runs.
  int sheets_decoded = 0;
  /// Of those, the ones decoded behind the scenes while frames went on.
  int sheets_decoded_ahead = 0;
  /// The sheets that a frame painted before they were expected, or before they were decoded behind the scenes: it
  /// waited for them.
  int sheets_waited_for = 0;
  /// The file of the last of them, to say which.
  std::string last_waited_for;
  /// The pictures of what holds still that every painter has made, each as big as its window.
  int pictures_made = 0;
  /// The screens' worth of pixels that every painter has filled, overlaps counted: onto the screen and into the
  /// picture of what holds still whenever it is painted anew. A frame's is the difference across it.
  double screens_painted = 0;
};
const TextureStats& texture_stats();

namespace detail {
struct Expected {
  std::vector<const Texture*> textures;
  std::vector<PlacedTexture> placed;
  bool behind_cover = false;
  std::uint64_t revision = 0;
  std::vector<const Texture*> soon;
  std::uint64_t soon_revision = 0;
  /// Since the painter last looked.
  std::vector<const Texture*> no_more;
  bool unseen_make_room = false;
};
Expected& expected_textures();
TextureStats& mutable_texture_stats();
}  // namespace detail

}  // namespace ink
