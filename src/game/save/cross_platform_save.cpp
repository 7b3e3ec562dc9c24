/*
 * Sends saved values either to the engine's saves or, on the console, to a cache in memory that is
 * backed by the storage kit. Reads and edits share one lookup, which loads a console file when it
 * is first needed. An edit changes only the data in memory, and SaveFile then writes the console's
 * file out whole.
 */
#include "game/save/cross_platform_save.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/strings.h"
#include "engine/storage/saves.h"
#include "game/save/storage_kit.h"

namespace ink {
namespace {

struct ConsoleCache {
  StringMap<SaveData> files;
  // Names whose content has come from storage. An entry in files alone does not prove that, as a
  // lookup creates an empty one for a file that does not exist.
  std::set<std::string, std::less<>> loadedFiles;
};
ConsoleCache& cache() { return per_game<ConsoleCache>(); }

bool on_console() { return Quillon::ApplicationEx::IsSwitchRuntime(); }
Quillon::StorageSystem& storage() { return Quillon::StorageSystem::Instance(); }

}  // namespace

bool CrossPlatformSave::KeyExists(std::string_view key, std::string_view filePath) {
  const bool result = read(filePath).has(key);
  if (on_console()) log_debug("KeyExists: {} filePath: {}Result: {}", key, filePath, result ? "True" : "False");
  return result;
}

void CrossPlatformSave::DeleteKey(std::string_view key, std::string_view filePath) {
  // The check also keeps the empty name from reaching edit, which has no guard of its own.
  if (read(filePath).has(key)) edit(filePath).erase(key);
}

bool CrossPlatformSave::IsFileExists(std::string_view path) {
  if (path.empty()) return false;
  return on_console() ? storage().IsFileExist(path) : save_exists(path);
}

void CrossPlatformSave::DeleteFile(std::string_view path) {
  if (path.empty()) return;
  if (!on_console()) return delete_save(path);
  storage().Delete(path);
  cache().files.erase(std::string(path));
  // Were the name left here, a later file of the same name would never be read from storage.
  cache().loadedFiles.erase(std::string(path));
}

const SaveData& CrossPlatformSave::read(std::string_view filePath) {
  // Static because a reference to it is returned.
  static const SaveData no_file;
  if (filePath.empty()) return no_file;
  return on_console() ? CheckLoadFile(filePath) : read_save(filePath);
}

SaveData& CrossPlatformSave::edit(std::string_view filePath) {
  return on_console() ? CheckLoadFile(filePath) : edit_save(filePath);
}

SaveData& CrossPlatformSave::CheckLoadFile(std::string_view filePath) {
  if (!cache().loadedFiles.contains(filePath) && IsFileExists(filePath)) {
    LoadFile(filePath);
    // Marked only after the load, so that one that throws is tried again at the next lookup.
    cache().loadedFiles.emplace(filePath);
  }
  return cache().files[std::string(filePath)];
}

void CrossPlatformSave::LoadFile(std::string_view filePath) {
  std::optional<SaveData> data;
  try {
    // Only a runtime_error leads to the fallback below; other exceptions pass through to the
    // caller.
    data = SaveData::parse(storage().LoadBytesFromFile(filePath));
  } catch (const std::runtime_error& unreadable) {
    log_warning("{}", unreadable.what());
  }
  // The engine sets a damaged file aside and falls back on its last good copy.
  if (!data) data = SaveData::parse(read_save(filePath).to_json());
  cache().files[std::string(filePath)] = std::move(data).value();
}

void CrossPlatformSave::SaveFile(std::string_view filePath) {
  if (on_console()) storage().WriteBytesToFile(filePath, cache().files[std::string(filePath)].to_file());
}

}  // namespace ink
