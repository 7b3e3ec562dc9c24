// The save wrapper: every value that the game keeps goes through here.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/save_data.h"

namespace ink {

/// Files are named relative to the data folder. The empty name, which is the slot file while no slot is loaded,
/// holds nothing and keeps nothing. On the console, files are cached here and stored through the storage kit.
class CrossPlatformSave {
 public:
  static bool KeyExists(std::string_view key, std::string_view filePath);

  /// Throws when the key is missing or holds another type: prefer the form with a default.
  template <Storable T>
  static T Load(std::string_view key, std::string_view filePath) {
    if (std::optional<T> value = read(filePath).get<T>(key)) return *std::move(value);
    throw std::out_of_range("no value \"" + std::string(key) + "\" in " + std::string(filePath));
  }
  template <Storable T>
  static T Load(std::string_view key, std::string_view filePath, T defaultValue) {
    return Find<T>(key, filePath).value_or(std::move(defaultValue));
  }
  /// Nothing when the key is missing or holds another type.
  template <Storable T>
  static std::optional<T> Find(std::string_view key, std::string_view filePath) {
    return read(filePath).get<T>(key);
  }

  template <Storable T>
  static void Save(std::string_view key, const T& value, std::string_view filePath) {
    if (filePath.empty()) return;
    edit(filePath).set(key, value);
    SaveFile(filePath);
  }
  static void Save(std::string_view key, const char* value, std::string_view filePath) {
    Save(key, std::string(value), filePath);
  }

  static void DeleteKey(std::string_view key, std::string_view filePath);
  static bool IsFileExists(std::string_view path);
  static void DeleteFile(std::string_view path);

 private:
  static const SaveData& read(std::string_view filePath);
  static SaveData& edit(std::string_view filePath);
  static SaveData& CheckLoadFile(std::string_view filePath);
  static void LoadFile(std::string_view filePath);
  static void SaveFile(std::string_view filePath);
};

}  // namespace ink
