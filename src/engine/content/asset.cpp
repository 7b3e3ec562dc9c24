/*
 * Builds the assets from YAML documents and answers look-ups by type and name. The first look-up
 * loads the content files; text added later goes through the same two passes, which create the
 * objects and then fill in their fields. The store owns each asset on the heap, so plain pointers
 * to it stay valid as the maps grow.
 */
#include "engine/content/asset.h"

#include "engine/content/describe.h"
#include "engine/content/library.h"
#include "engine/core/type_name.h"

namespace ink {

class AssetStore {
 public:
  struct Kind {
    StringMap<std::unique_ptr<Asset>> by_name;
    std::vector<Asset*> in_order;
  };

  static AssetStore& loaded() {
    AssetStore& store = per_game<AssetStore>();
    // The flag is set before loading because a field that refers to an asset comes back here while
    // being read. That inner call must get the store as it stands, not start loading again.
    if (!std::exchange(store.loaded_, true)) {
      std::vector<Node> documents;
      for (const auto& file : content_files("assets")) documents.push_back(Node::load(file));
      store.add(documents);
    }
    return store;
  }

  /// Makes every asset before reading any field, since assets refer to each other in circles.
  void add(const std::vector<Node>& documents) {
    struct Unread {
      const TypeInfo* type;
      Asset* asset;
      const Node* fields;
    };
    std::vector<Unread> unread;
    for (const Node& document : documents) {
      for (const Node& group : document.entries()) {
        const TypeInfo* type = find_type(group.key());
        for (const Node& entry : group.entries()) unread.push_back({type, &make(type, group, entry), &entry});
      }
    }
    // The field accessors cast the void pointer straight back to the described class, so it must
    // be the address of the whole object, not of its Asset part.
    for (const auto& [type, asset, fields] : unread) type->read_all(dynamic_cast<void*>(asset), *fields, {});
  }

  Kind& kind(const TypeInfo& type) { return kinds_[&type]; }

 private:
  Asset& make(const TypeInfo* type, const Node& group, const Node& entry) {
    std::unique_ptr<Tracked> made = type && type->make ? type->make() : nullptr;
    if (!dynamic_cast<Asset*>(made.get())) group.fail(fmt::format("unknown kind of asset \"{}\"", group.key()));
    // Names need to be unique only within a kind: a potion and a weapon may both be "frost", but a
    // second potion "frost" fails here.
    std::unique_ptr<Asset>& asset = kind(*type).by_name[entry.key()];
    if (asset) entry.fail(fmt::format("{} \"{}\" is already defined", type->name, entry.key()));
    asset.reset(static_cast<Asset*>(made.release()));
    asset->name_ = entry.key();
    kind(*type).in_order.push_back(asset.get());
    return *asset;
  }

  bool loaded_ = false;
  std::unordered_map<const TypeInfo*, Kind> kinds_;
};

Asset* detail::find_asset(const std::type_info& type, std::string_view name) {
  // Kinds are keyed by exact type, so asking for a base class does not find assets of a derived
  // one.
  const auto& assets = AssetStore::loaded().kind(type_info_of(type)).by_name;
  const auto found = assets.find(name);
  return found == assets.end() ? nullptr : found->second.get();
}

Asset& detail::require_asset(const std::type_info& type, std::string_view name) {
  Asset* asset = find_asset(type, name);
  if (!asset) throw ContentError(fmt::format("unknown {} \"{}\"", type_name(type), name));
  return *asset;
}

const std::vector<Asset*>& detail::all_assets(const std::type_info& type) {
  return AssetStore::loaded().kind(type_info_of(type)).in_order;
}

Asset* detail::resolve_asset(const Node& node, const std::type_info& type) {
  if (node.is_nothing()) return nullptr;
  Asset* asset = find_asset(type, node.text());
  if (!asset) node.fail(fmt::format("unknown {} \"{}\"", type_name(type), node.text()));
  return asset;
}

void load_assets() { AssetStore::loaded(); }

// The content files are loaded first, so the text can refer to their assets and may not redefine
// one.
void add_assets(std::string_view yaml) { AssetStore::loaded().add({Node::parse(yaml, "<text>")}); }

}  // namespace ink
