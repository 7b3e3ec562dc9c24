#include "engine/render/preload.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "engine/core/per_game.h"
#include "engine/render/picture.h"
#include "engine/scene/blueprint.h"

namespace ink {
namespace {

/// What each entry names at any depth, kept for the game: every way into a scene walks the templates that the last one
/// walked (the HUD, the pooled kinds, the level's enemies), a scene's own once it has been entered, and the templates
/// that many others name (a pickup, an effect) once for all of them.
class Reached {
 public:
  /// That entry's textures, but for what the names passed over name.
  /// With a budget, reads no more once it is spent, and then finds nothing and keeps nothing of the entries that it
  /// was walking: `spent` says so.
  const std::vector<const Texture*>& of(std::string_view folder, std::string_view name,
                                        std::span<const std::string_view> passing_over,
                                        ReadingBudget* budget = nullptr) {
    // A test may add content after a walk: what was found holds while nothing has been added to what it reads.
    const size_t entries = entry_count("scenes") + entry_count("templates") + entry_count("rigs");
    if (entries != entries_) {
      entries_ = entries;
      reached_.clear();
      rigs_.clear();
    }
    std::string passed;
    for (const std::string_view each : passing_over) passed += '\n' + std::string(each);
    const std::string key = std::string(folder) + '\n' + std::string(name) + passed;
    if (const auto found = reached_.find(key); found != reached_.end()) return found->second;
    budget_ = budget;
    const Walk walk{*this, passing_over, passed};
    walk.entry(folder, name);
    budget_ = nullptr;
    static const std::vector<const Texture*> kUnfinished;
    if (budget && budget->spent) return kUnfinished;
    // An entry that does not exist names nothing.
    return reached_.try_emplace(key).first->second;
  }

 private:
  /// One walk from an entry, with what it passes over: each entry that it comes to is walked once, and what it names
  /// is kept under its own name, but for an entry on a loop of templates that name each other, which holds only what
  /// the walk found before it came round, and is kept only by the first of the loop that the walk came to.
  struct Walk {
    Reached& reached;
    std::span<const std::string_view> passing_over;
    const std::string& passed;

    /// What the entry names, and how far up the entries being walked a loop from it came back to, if it did.
    struct Found {
      std::set<const Texture*> textures;
      size_t loops_to = std::string::npos;
    };

    Found entry(std::string_view folder, std::string_view name) const {
      std::string key = std::string(folder) + '\n' + std::string(name) + passed;
      if (const auto found = reached.reached_.find(key); found != reached.reached_.end())
        return {{found->second.begin(), found->second.end()}};
      if (const auto on_way = std::ranges::find(reached.walking_, key); on_way != reached.walking_.end())
        return {{}, static_cast<size_t>(on_way - reached.walking_.begin())};
      Found found;
      if (!has_entry(folder, name) || !reached.affords(unparsed_bytes(folder, name))) return found;
      const size_t depth = reached.walking_.size();
      reached.walking_.push_back(key);
      walk(blueprint_of(folder, name), found);
      reached.walking_.pop_back();
      if (reached.stopped()) return found;
      if (found.loops_to >= depth) {
        reached.reached_.emplace(std::move(key),
                                 std::vector<const Texture*>(found.textures.begin(), found.textures.end()));
        found.loops_to = std::string::npos;
      }
      return found;
    }

    void walk(const Blueprint& blueprint, Found& found) const {
      if (reached.stopped()) return;
      for (const Blueprint::Piece& component : blueprint.components) {
        if (component.type && std::ranges::find(passing_over, component.type->name) != passing_over.end()) continue;
        for (const Node* field : component.fields) walk(*field, found);
      }
      for (const Blueprint& child : blueprint.children) {
        if (std::ranges::find(passing_over, child.name) == passing_over.end()) walk(child, found);
      }
    }

    void walk(const Node& node, Found& found) const {
      if (reached.stopped()) return;
      if (node.is_map()) {
        for (const Node& each : node.entries()) walk(each, found);
      } else if (node.is_list()) {
        for (const Node& each : node.items()) walk(each, found);
      } else if (node.is_scalar()) {
        scalar(node.text(), found);
      }
    }

    void scalar(const std::string& text, Found& found) const {
      if (text.empty() || text.size() > 80) return;
      // A figure's template and its rig often share a name, and a value may mean either.
      if (has_entry("rigs", text)) {
        const std::vector<const Texture*>& sheets = reached.rig(text);
        found.textures.insert(sheets.begin(), sheets.end());
      }
      if (has_entry("templates", text)) {
        Found named = entry("templates", text);
        found.textures.merge(named.textures);
        found.loops_to = std::min(found.loops_to, named.loops_to);
        return;
      }
      // Pictures and tile sheets are "sheet/id" and "sheet", and a sheet's name has a folder.
      if (text.find('/') == text.npos || text.find(' ') != text.npos) return;
      if (!reached.affords(unread_sheet_bytes(std::string_view(text).substr(0, text.rfind('/'))))) return;
      if (const Picture picture = Picture::find(text)) {
        if (picture.texture()) found.textures.insert(picture.texture());
        return;
      }
      if (!reached.affords(unread_sheet_bytes(text))) return;
      for (const Texture* texture : sheet_textures(text)) {
        if (texture) found.textures.insert(texture);
      }
    }
  };

  /// Whether reading that much more is within the budget, if there is one: a read is begun while some of it is left,
  /// and once it is spent nothing more is.
  bool affords(size_t bytes) {
    if (!budget_ || bytes == 0) return !stopped();
    if (budget_->bytes == 0) budget_->spent = true;
    if (budget_->spent) return false;
    budget_->bytes -= std::min(budget_->bytes, bytes);
    return true;
  }
  bool stopped() const { return budget_ && budget_->spent; }

  const std::vector<const Texture*>& rig(const std::string& name) {
    if (const auto found = rigs_.find(name); found != rigs_.end()) return found->second;
    static const std::vector<const Texture*> kUnfinished;
    if (!affords(unparsed_bytes("rigs", name))) return kUnfinished;
    std::set<const Texture*> textures;
    for (std::string sheet : Rig::sheets_of(name)) {
      // "sheet/prefix_" names the pictures of a sheet that begin so.
      if (sheet.ends_with('_')) sheet.resize(sheet.rfind('/') == sheet.npos ? 0 : sheet.rfind('/'));
      if (!affords(unread_sheet_bytes(sheet))) return kUnfinished;
      for (const Texture* texture : sheet_textures(sheet)) {
        if (texture) textures.insert(texture);
      }
    }
    return rigs_.emplace(name, std::vector<const Texture*>(textures.begin(), textures.end())).first->second;
  }

  size_t entries_ = 0;
  ReadingBudget* budget_ = nullptr;
  std::unordered_map<std::string, std::vector<const Texture*>> reached_;
  std::unordered_map<std::string, std::vector<const Texture*>> rigs_;
  /// The entries that the walk is in, outermost first.
  std::vector<std::string> walking_;
};

/// What these entries name together.
std::set<const Texture*> reached_by(std::span<const std::string> scenes, std::span<const std::string> templates,
                                    std::span<const std::string_view> passing_over = {},
                                    ReadingBudget* budget = nullptr) {
  Reached& reached = per_game<Reached>();
  std::set<const Texture*> textures;
  for (const std::string& scene : scenes)
    std::ranges::copy(reached.of("scenes", scene, passing_over, budget), std::inserter(textures, textures.end()));
  for (const std::string& name : templates)
    std::ranges::copy(reached.of("templates", name, passing_over, budget), std::inserter(textures, textures.end()));
  return textures;
}

}  // namespace

std::vector<const Texture*> textures_named_by(std::span<const std::string> scenes,
                                              std::span<const std::string> templates,
                                              std::span<const std::string_view> passing_over) {
  const std::set<const Texture*> textures = reached_by(scenes, templates, passing_over);
  return {textures.begin(), textures.end()};
}

bool read_ahead(ReadingBudget& budget, std::span<const std::string> scenes, std::span<const std::string> templates,
                std::span<const std::string_view> passing_over) {
  if (budget.spent) return false;
  reached_by(scenes, templates, passing_over, &budget);
  return !budget.spent;
}

std::vector<const Texture*> textures_only_sprites_show(std::span<const std::string> scenes,
                                                       std::span<const std::string> templates,
                                                       std::span<const std::string_view> passing_over) {
  // What the scenes name but by their sprites, and what the templates name at all, for they can show anywhere.
  std::vector<std::string_view> but_sprites(passing_over.begin(), passing_over.end());
  but_sprites.emplace_back("Sprite");
  std::set<const Texture*> others = reached_by(scenes, {}, but_sprites);
  others.merge(reached_by({}, templates, passing_over));
  std::vector<const Texture*> shown = textures_named_by(scenes, templates, passing_over);
  std::erase_if(shown, [&](const Texture* texture) { return others.contains(texture); });
  return shown;
}

void expect_textures(std::vector<const Texture*> textures, std::vector<PlacedTexture> placed, bool behind_cover) {
  detail::Expected& expected = detail::expected_textures();
  expected.textures = std::move(textures);
  expected.placed = std::move(placed);
  expected.behind_cover = behind_cover;
  ++expected.revision;
  expected.soon.clear();
  ++expected.soon_revision;
  expected.no_more.clear();
  expected.unseen_make_room = false;
}

void let_unseen_make_room(bool allowed) { detail::expected_textures().unseen_make_room = allowed; }

void expect_soon(std::vector<const Texture*> textures) {
  detail::Expected& expected = detail::expected_textures();
  if (textures == expected.soon) return;
  expected.soon = std::move(textures);
  ++expected.soon_revision;
}

void expect_no_more(std::span<const Texture* const> textures) {
  std::ranges::copy(textures, std::back_inserter(detail::expected_textures().no_more));
}

const TextureStats& texture_stats() { return detail::mutable_texture_stats(); }

namespace detail {
Expected& expected_textures() { return per_game<Expected>(); }
TextureStats& mutable_texture_stats() { return per_game<TextureStats>(); }
}  // namespace detail

}  // namespace ink
