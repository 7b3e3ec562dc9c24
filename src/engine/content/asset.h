// Data assets: named, mutable records from content/assets that last for the whole game and compare by identity.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"

namespace ink {

/// Refer to an asset with a plain pointer; null is an empty entry.
class Asset : public Tracked {
 public:
  /// The key it stands under in its file.
  const std::string& name() const { return name_; }

 private:
  friend class AssetStore;
  std::string name_;
};

namespace detail {
Asset* find_asset(const std::type_info& type, std::string_view name);
Asset& require_asset(const std::type_info& type, std::string_view name);
const std::vector<Asset*>& all_assets(const std::type_info& type);
}  // namespace detail

template <std::derived_from<Asset> T>
T* find_asset(std::string_view name) {
  return static_cast<T*>(detail::find_asset(typeid(T), name));
}

/// An asset that the content must have; throws a ContentError otherwise.
template <std::derived_from<Asset> T>
T& asset(std::string_view name) {
  return static_cast<T&>(detail::require_asset(typeid(T), name));
}

/// In the order they are written.
template <std::derived_from<Asset> T>
std::vector<T*> all_assets() {
  std::vector<T*> assets;
  for (Asset* each : detail::all_assets(typeid(T))) assets.push_back(static_cast<T*>(each));
  return assets;
}

/// Loads every asset now, so that a mistake in one shows at once. Otherwise the first look-up does it.
void load_assets();
/// Adds assets as though one more file held this text.
void add_assets(std::string_view yaml);

}  // namespace ink
