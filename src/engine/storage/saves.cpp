#include "engine/storage/saves.h"

#include <fstream>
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
  std::vector<std::string> set_aside;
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

/// At most `longest` bytes.
std::optional<std::string> read_bytes(const fs::path& path, size_t longest = std::string().max_size()) {
  if (auto waiting = saves().writer.waiting(path)) return *waiting;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string bytes;
  for (char part[1 << 16]; bytes.size() < longest && stream.read(part, sizeof part).gcount() > 0;) {
    bytes.append(part, std::min<size_t>(stream.gcount(), longest - bytes.size()));
  }
  return bytes;
}

/// Nothing, with the reason, for a file that is damaged; it is then set aside.
std::optional<SaveData> parse_or_set_aside(const fs::path& path, std::string& problem) {
  SaveData::Report report;
  // One byte more than a save may hold shows that there is more.
  std::optional<SaveData> data = SaveData::parse(read_bytes(path, SaveData::kLargestText + 1).value_or(""), &report);
  // The game never writes a file that holds nothing, with no checksum: that is a file emptied by damage.
  if (data && data->empty() && !report.had_checksum) {
    data.reset();
    report.problem = "holds nothing";
  }
  if (!data) {
    problem = report.problem;
    saves().writer.mark_damaged(path);
  }
  return data;
}

OpenSave load(const fs::path& path) {
  if (!will_exist(path)) return {};
  std::string problem, backup_problem;
  if (auto data = parse_or_set_aside(path, problem)) return {std::move(*data)};

  const fs::path backup = FileWriter::backup_of(path);
  auto copy = is_on_disk(backup) ? parse_or_set_aside(backup, backup_problem) : std::nullopt;
  log_warning("{} {}, and is set aside; {}", path.string(), problem,
              copy ? "its last good copy is used" : "it has no good copy");
  saves().set_aside.push_back(path.filename().string());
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
  return data ? data->to_file() : read_bytes(path);
}

void write_save_bytes(std::string_view file, std::string bytes) { replace(file, std::move(bytes)); }

void commit_saves() {
  for (auto& [path, save] : saves().open) {
    if (std::exchange(save.changed, false)) saves().writer.put(path, save.data.to_file());
  }
  log_failures();
}

std::vector<std::string> take_set_aside_saves() { return std::exchange(saves().set_aside, {}); }

bool saves_failing() { return saves().writer.failing(); }

bool saves_have_failed() { return saves().writer.has_failed(); }

bool flush_saves() {
  commit_saves();
  const bool written = saves().writer.flush();
  log_failures();
  return written;
}

}  // namespace ink
