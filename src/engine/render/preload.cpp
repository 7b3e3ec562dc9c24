#include "engine/render/preload.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/animation/rig_data.h"
#include "engine/animation/skeleton.h"
#include "engine/content/library.h"
#include "engine/core/per_game.h"
#include "engine/render/picture.h"
#include "engine/scene/blueprint.h"

namespace ink {
namespace {

/// Walks content entries as they are built, with what they extend folded in and their rows laid out, following every
/// value that names a template. A legend's meanings count only where its rows use them, and what a later entry removes
/// or replaces does not count at all.
class Gatherer {
 public:
  /// Passing over what components of these types, and children of these names, name.
  explicit Gatherer(std::span<const std::string_view> passing_over = {}) : passing_over_(passing_over) {}

  void entry(std::string_view folder, std::string_view name) {
    if (!visited_.insert(std::string(folder) + '\n' + std::string(name)).second) return;
    if (has_entry(folder, name)) walk(blueprint_of(folder, name));
  }

  std::vector<const Texture*> textures() const { return {textures_.begin(), textures_.end()}; }

 private:
  void walk(const Blueprint& blueprint) {
    for (const Blueprint::Piece& component : blueprint.components) {
      if (component.type && std::ranges::find(passing_over_, component.type->name) != passing_over_.end()) continue;
      for (const Node* field : component.fields) walk(*field);
    }
    for (const Blueprint& child : blueprint.children) {
      if (std::ranges::find(passing_over_, child.name) == passing_over_.end()) walk(child);
    }
  }

  void walk(const Node& node) {
    if (node.is_map()) {
      for (const Node& each : node.entries()) walk(each);
    } else if (node.is_list()) {
      for (const Node& each : node.items()) walk(each);
    } else if (node.is_scalar()) {
      scalar(node.text());
    }
  }

  void scalar(const std::string& text) {
    if (text.empty() || text.size() > 80) return;
    // A figure's template and its rig often share a name, and a value may mean either.
    if (has_entry("rigs", text)) rig(text);
    if (has_entry("templates", text)) return entry("templates", text);
    // Pictures and tile sheets are "sheet/id" and "sheet", and a sheet's name has a folder.
    if (text.find('/') == text.npos || text.find(' ') != text.npos) return;
    if (const Picture picture = Picture::find(text)) return add(picture.texture());
    for (const Texture* texture : sheet_textures(text)) add(texture);
  }

  void rig(const std::string& name) {
    if (!visited_.insert("rigs\n" + name).second) return;
    for (std::string sheet : Rig::named(name).data().sheets) {
      // "sheet/prefix_" names the pictures of a sheet that begin so.
      if (sheet.ends_with('_')) sheet.resize(sheet.rfind('/') == sheet.npos ? 0 : sheet.rfind('/'));
      for (const Texture* texture : sheet_textures(sheet)) add(texture);
    }
  }

  void add(const Texture* texture) {
    if (texture) textures_.insert(texture);
  }

  std::span<const std::string_view> passing_over_;
  std::unordered_set<std::string> visited_;
  std::set<const Texture*> textures_;
};

/// What each entry names at any depth, kept for the game: every way into a scene walks the templates that the last one
/// walked (the HUD, the pooled kinds, the level's enemies), and a scene's own once it has been entered.
class Reached {
 public:
  /// That entry's textures, but for what the names passed over name.
  const std::vector<const Texture*>& of(std::string_view folder, std::string_view name,
                                        std::span<const std::string_view> passing_over) {
    // A test may add content after a walk: what was found holds while nothing has been added to what it reads.
    const size_t entries = entry_count("scenes") + entry_count("templates") + entry_count("rigs");
    if (entries != entries_) {
      entries_ = entries;
      reached_.clear();
    }
    std::string key = std::string(folder) + '\n' + std::string(name);
    for (const std::string_view passed : passing_over) key += '\n' + std::string(passed);
    const auto found = reached_.find(key);
    if (found != reached_.end()) return found->second;
    Gatherer gatherer(passing_over);
    gatherer.entry(folder, name);
    return reached_.emplace(std::move(key), gatherer.textures()).first->second;
  }

 private:
  size_t entries_ = 0;
  std::unordered_map<std::string, std::vector<const Texture*>> reached_;
};

/// What these entries name together.
std::set<const Texture*> reached_by(std::span<const std::string> scenes, std::span<const std::string> templates,
                                    std::span<const std::string_view> passing_over = {}) {
  Reached& reached = per_game<Reached>();
  std::set<const Texture*> textures;
  for (const std::string& scene : scenes)
    std::ranges::copy(reached.of("scenes", scene, passing_over), std::inserter(textures, textures.end()));
  for (const std::string& name : templates)
    std::ranges::copy(reached.of("templates", name, passing_over), std::inserter(textures, textures.end()));
  return textures;
}

}  // namespace

std::vector<const Texture*> textures_named_by(std::span<const std::string> scenes,
                                              std::span<const std::string> templates,
                                              std::span<const std::string_view> passing_over) {
  const std::set<const Texture*> textures = reached_by(scenes, templates, passing_over);
  return {textures.begin(), textures.end()};
}

std::vector<const Texture*> textures_only_sprites_show(std::span<const std::string> scenes,
                                                       std::span<const std::string> templates) {
  // What the scenes name but by their sprites, and what the templates name at all, for they can show anywhere.
  constexpr std::string_view kSprite[] = {"Sprite"};
  std::set<const Texture*> others = reached_by(scenes, {}, kSprite);
  others.merge(reached_by({}, templates));
  std::vector<const Texture*> shown = textures_named_by(scenes, templates);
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
}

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
