#include "game/pages/page_pictures.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/per_game.h"
#include "engine/render/preload.h"
#include "game/pages/page_manager.h"

namespace ink {
namespace {

std::map<页面, PickedPictures::Pick>& picks() {
  static std::map<页面, PickedPictures::Pick> registered;
  return registered;
}

/// The pages that a reason to open has come for, in the order that their first reasons came, with how many times each
/// is yet to close.
struct PagesToCome {
  std::vector<std::pair<页面, int>> reasons;
  std::vector<const Texture*> while_none;
  std::map<std::string, std::vector<const Texture*>, std::less<>> at_hand;
  /// What no page is to come for is wanted now, and comes first.
  bool while_none_now = false;
  /// What their templates name, which never changes while the game runs.
  std::map<页面, std::vector<const Texture*>> named;
  /// What each page picked last before it was shown, which it goes on painting while it shows, though perhaps not at
  /// once: the bond page's seal comes in a moment after the page.
  std::map<页面, std::vector<const Texture*>> picked;
};

PagesToCome& to_come() { return per_game<PagesToCome>(); }

/// The painter decodes them in this order, as far as the budget lets it. She leaves by the door once she has taken what
/// lies in the room, so the choice of the next room comes last.
void expect_pages_to_come() {
  std::vector<const Texture*> textures;
  const auto add = [&](页面 page) {
    for (const Texture* texture : pictures_of(page)) {
      if (std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
    }
  };
  for (const auto& [page, count] : to_come().reasons) {
    if (page != 页面::选择房间) add(page);
  }
  if (std::ranges::find(to_come().reasons, 页面::选择房间, &std::pair<页面, int>::first) != to_come().reasons.end()) {
    add(页面::选择房间);
  }
  if (to_come().reasons.empty() || to_come().while_none_now) textures = to_come().while_none;
  // What stands at hand besides comes after the pages, which a stand where she stands opens.
  for (const auto& [why, at_hand] : to_come().at_hand) {
    for (const Texture* texture : at_hand) {
      if (std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
    }
  }
  expect_soon(std::move(textures));
}

auto reason_for(页面 page) {
  auto& reasons = to_come().reasons;
  return std::ranges::find(reasons, page, &std::pair<页面, int>::first);
}

}  // namespace

PickedPictures::PickedPictures(页面 page, Pick pick) { picks()[page] = pick; }

std::vector<const Texture*> pictures_of(页面 page) {
  auto& named = to_come().named;
  auto found = named.find(page);
  if (found == named.end()) {
    const std::string name(name_of(page));
    found = named.emplace(page, textures_named_by({}, std::span(&name, 1))).first;
  }
  std::vector<const Texture*> textures = found->second;
  if (const auto pick = picks().find(page); pick != picks().end()) {
    std::vector<const Texture*>& picked = to_come().picked[page];
    // A page that is showing has picked already.
    if (!UI界面::页面是否显示(page)) picked = pick->second();
    for (const Texture* texture : picked) {
      if (texture && std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
    }
  }
  return textures;
}

bool pictures_still_coming(页面 page) { return page_to_come(page) && still_decoding(pictures_of(page)); }

bool page_to_come(页面 page) { return reason_for(page) != to_come().reasons.end(); }

void expect_page(页面 page) {
  const auto found = reason_for(page);
  if (found == to_come().reasons.end()) {
    to_come().reasons.emplace_back(page, 1);
  } else {
    ++found->second;
  }
  expect_pages_to_come();
}

void expect_page_at_hand(页面 page) {
  if (!page_to_come(page)) expect_page(page);
}

void forget_pages_to_come() {
  to_come().reasons.clear();
  to_come().at_hand.clear();
  to_come().picked.clear();
  to_come().while_none.clear();
  to_come().while_none_now = false;
}

void expect_at_hand(std::string_view why, std::vector<const Texture*> textures) {
  auto& at_hand = to_come().at_hand;
  if (textures.empty()) {
    if (const auto found = at_hand.find(why); found != at_hand.end()) at_hand.erase(found);
  } else {
    at_hand.insert_or_assign(std::string(why), std::move(textures));
  }
  expect_pages_to_come();
}

void expect_while_no_page_is_to_come(std::vector<const Texture*> textures) {
  to_come().while_none = std::move(textures);
  to_come().while_none_now = false;
  expect_pages_to_come();
}

void expect_now_whatever_pages_are_to_come() {
  if (to_come().while_none.empty() || to_come().while_none_now) return;
  to_come().while_none_now = true;
  expect_pages_to_come();
}

void follow_pages_to_come() {
  if (!to_come().reasons.empty()) expect_pages_to_come();
}

void page_hidden(页面 page) {
  // Their reasons lie there until she takes a blessing from the orb, or goes through the portal to another scene.
  if (page != 页面::祝福页面 && page != 页面::选择房间) page_closed(page);
}

void page_closed(页面 page) {
  const auto found = reason_for(page);
  if (found == to_come().reasons.end()) return;
  if (--found->second <= 0) to_come().reasons.erase(found);
  expect_pages_to_come();
}

}  // namespace ink
