#include "engine/storage/saves.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/platform.h"
#include "engine/storage/file_writer.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

struct OpenSave {
  SaveData data;
  bool changed = false;
};

struct Saves {
  std::map<fs::path, OpenSave> open;
  FileWriter writer;
};
Saves& saves() { return per_game<Saves>(); }

fs::path path_of(std::string_view file) {
  const fs::path name = fs::path(file).filename();
  const fs::path path = data_folder() / name;
  if (name.empty() || name == "." || name == ".." || (file != name.native() && file != path.native())) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a file in the data folder", file));
  }
  return path;
}

// A file that cannot even be examined counts as there, so that it is never taken for new and overwritten.
bool is_on_disk(const fs::path& path) {
  std::error_code ignored;
  return fs::status(path, ignored).type() != fs::file_type::not_found;
}

bool will_exist(const fs::path& path) {
  const auto waiting = saves().writer.waiting(path);
  return waiting ? waiting->has_value() : is_on_disk(path);
}

std::optional<std::string> read_bytes(const fs::path& path) {
  if (auto waiting = saves().writer.waiting(path)) return *waiting;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

std::optional<SaveData> parse_or_set_aside(const fs::path& path) {
  std::optional<SaveData> data = SaveData::parse(read_bytes(path).value_or(""));
  if (!data) saves().writer.mark_damaged(path);
  return data;
}

OpenSave load(const fs::path& path) {
  if (!will_exist(path)) return {};
  if (auto data = parse_or_set_aside(path)) return {std::move(*data)};

  const fs::path backup = FileWriter::backup_of(path);
  auto copy = is_on_disk(backup) ? parse_or_set_aside(backup) : std::nullopt;
  log_warning("{} is damaged and is set aside; {}", path.string(),
              copy ? "its last good copy is used" : "it has no good copy");
  return {std::move(copy).value_or(SaveData()), /*changed=*/true};
}

OpenSave& open_save(std::string_view file) {
  const fs::path path = path_of(file);
  auto found = saves().open.find(path);
  if (found == saves().open.end()) found = saves().open.emplace(path, load(path)).first;
  return found->second;
}

const SaveData* uncommitted(const fs::path& path) {
  const auto found = saves().open.find(path);
  return found != saves().open.end() && found->second.changed ? &found->second.data : nullptr;
}

void replace(std::string_view file, FileWriter::Content content) {
  const fs::path path = path_of(file);
  saves().open.erase(path);
  saves().writer.put(path, std::move(content));
}

void log_failures() {
  for (const std::string& failure : saves().writer.take_failures()) log_error("{}", failure);
}

}  // namespace

const SaveData& read_save(std::string_view file) { return open_save(file).data; }

SaveData& edit_save(std::string_view file) {
  OpenSave& save = open_save(file);
  save.changed = true;
  return save.data;
}

bool save_exists(std::string_view file) {
  const fs::path path = path_of(file);
  return uncommitted(path) || will_exist(path);
}

void delete_save(std::string_view file) { replace(file, std::nullopt); }

std::optional<std::string> read_save_bytes(std::string_view file) {
  const fs::path path = path_of(file);
  const SaveData* data = uncommitted(path);
  return data ? data->to_json() : read_bytes(path);
}

void write_save_bytes(std::string_view file, std::string bytes) { replace(file, std::move(bytes)); }

void commit_saves() {
  for (auto& [path, save] : saves().open) {
    if (std::exchange(save.changed, false)) saves().writer.put(path, save.data.to_json());
  }
  log_failures();
}

bool flush_saves() {
  commit_saves();
  const bool written = saves().writer.flush();
  log_failures();
  return written;
}

}  // namespace ink
