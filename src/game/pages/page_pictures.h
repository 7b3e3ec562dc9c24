// What a page shows, found from the page itself, and its pictures decoded behind the scenes once a reason for it to
// open has come, so that its first frame waits for none of them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ink {

class Texture;
/// In page_manager.h.
enum class 页面 : std::uint8_t;

/// For a page that picks some of its pictures from the game's data as it is shown (a blessing's icon, a speaker's
/// portrait): the page's own source names them with one of these, at namespace scope.
class PickedPictures {
 public:
  using Pick = std::vector<const Texture*> (*)();
  PickedPictures(页面 page, Pick pick);
};

/// What the page can show: the textures of every picture that its template names at any depth, and those it picks.
std::vector<const Texture*> pictures_of(页面 page);

/// Whether a reason for the page to open has come and what it shows is still being decoded behind the scenes, so that
/// its first frame, opened now, would wait for the rest.
bool pictures_still_coming(页面 page);
/// Whether a reason for the page to open has come and is not yet spent.
bool page_to_come(页面 page);
/// A reason for the page to open has come, such as an orb that offers blessings: its pictures are decoded behind the
/// scenes while frames go on. They are kept until the page has closed once for each such reason, or another scene
/// loads.
void expect_page(页面 page);
/// She stands where a confirm opens the page, as at a stand in the town: a reason for it, unless one has come already,
/// so that however often she walks up to it the page holds one.
void expect_page_at_hand(页面 page);
/// The page has closed for good for one of its reasons: that reason is spent.
void page_closed(页面 page);
/// The page has been hidden, which for most pages spends one of their reasons. The blessing page's reason is an orb,
/// which lies there until a blessing is taken from it, and the choice of the next room's is the portal, which stays
/// until she goes through it to another scene: she may come back to either.
void page_hidden(页面 page);
/// Each frame: what a page picks may change as the game goes on.
void follow_pages_to_come();
/// A new scene has reasons of its own.
void forget_pages_to_come();
/// What stands at hand besides the pages, by what puts it there, such as the sheets of the hero whose figure in the hub
/// she touches, whom a confirm makes the one played there at once: decoded behind the scenes after what the pages to
/// come show, until the next call for the same leaves them out, or another scene loads.
void expect_at_hand(std::string_view why, std::vector<const Texture*> textures);
/// These are let go of while any page is to come, and decoded again behind the scenes once none is: what the enemies of
/// a room's next fight show, which are not there while its reward's page is open.
void expect_while_no_page_is_to_come(std::vector<const Texture*> textures);
/// What that named is about to show, such as the enemies of a room's next fight, which has begun while a page is still
/// to come: it is decoded behind the scenes now, and what the pages to come show waits until the next call of
/// `expect_while_no_page_is_to_come`.
void expect_now_whatever_pages_are_to_come();

}  // namespace ink
