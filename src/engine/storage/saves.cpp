#include "engine/storage/saves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>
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
  std::vector<SetAsideSave> set_aside;
  /// The files that were not written because they would go beyond the limits of what the game writes.
  std::set<fs::path> refused;
  bool has_refused = false;
  /// When the data folder was last found writable or not.
  std::optional<std::chrono::steady_clock::time_point> folder_checked;
  bool folder_writable = true;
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

// Anything there, even a link that leads nowhere or a file that cannot be examined, counts, so that it is never taken
// for new and overwritten.
bool is_on_disk(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool will_exist(const fs::path& path) {
  const auto waiting = saves().writer.waiting(path);
  return waiting ? waiting->has_value() : is_on_disk(path);
}

// A file that was removed, with nothing waiting to remove it, while its last good copy stays.
bool only_copy_left(const fs::path& path) {
  return !saves().writer.waiting(path) && !is_on_disk(path) && is_on_disk(FileWriter::backup_of(path));
}

/// What a file holds, or why it cannot be read.
struct Bytes {
  std::optional<std::string> bytes;
  std::string problem;
};

struct Descriptor {
  int number;
  ~Descriptor() {
    if (number >= 0) close(number);
  }
};

/// At most `longest` bytes. Only a regular file is opened, and never so that it could wait: a pipe or a device in a
/// save's place would hold the game up, or never end.
Bytes read_bytes(const fs::path& path, size_t longest = std::string().max_size()) {
  if (auto waiting = saves().writer.waiting(path)) return {*waiting, waiting->has_value() ? "" : "is missing"};
  const auto refused = [](std::string why) { return Bytes{std::nullopt, std::move(why)}; };
  const auto failed = [&](std::string_view doing) {
    return refused(fmt::format("cannot be {}: {}", doing, std::strerror(errno)));
  };
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (type == fs::file_type::not_found)
    return refused(is_on_disk(path) ? "is a link that leads nowhere" : "is missing");
  if (error) return refused(fmt::format("cannot be examined: {}", error.message()));
  if (type != fs::file_type::regular) return refused("is not a regular file");

  const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.number < 0) return failed("opened");
  struct stat about {};
  if (fstat(file.number, &about) != 0) return failed("examined");
  if (!S_ISREG(about.st_mode)) return refused("is not a regular file");
  std::string bytes;
  for (char part[1 << 16]; bytes.size() < longest;) {
    const ssize_t count = read(file.number, part, std::min(sizeof part, longest - bytes.size()));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return failed("read");
    if (count == 0) break;
    bytes.append(part, static_cast<size_t>(count));
  }
  return {std::move(bytes), ""};
}

/// Nothing, with the reason, for a file that is damaged or cannot be read; it is then set aside.
std::optional<SaveData> parse_or_set_aside(const fs::path& path, std::string& problem, SetAsideSave::Why& why) {
  // One byte more than a save may hold shows that there is more.
  Bytes read = read_bytes(path, SaveData::kLargestText + 1);
  std::optional<SaveData> data;
  if (read.bytes) {
    SaveData::Report report;
    data = SaveData::parse(*read.bytes, &report);
    // The game never writes a file that holds nothing, with no checksum: that is a file emptied by damage.
    if (data && data->empty() && !report.had_checksum) {
      data.reset();
      report.problem = "holds nothing";
    }
    problem = report.problem;
    why = SetAsideSave::Why::damaged;
  } else {
    problem = read.problem;
    why = SetAsideSave::Why::unreadable;
  }
  if (!data) saves().writer.mark_damaged(path);
  return data;
}

OpenSave load(const fs::path& path) {
  const fs::path backup = FileWriter::backup_of(path);
  const bool missing = only_copy_left(path);
  if (!missing && !will_exist(path)) return {};
  std::string problem = "is missing", backup_problem;
  SetAsideSave::Why why = SetAsideSave::Why::missing, backup_why{};
  if (!missing) {
    if (auto data = parse_or_set_aside(path, problem, why)) return {std::move(*data)};
  }

  auto copy = is_on_disk(backup) ? parse_or_set_aside(backup, backup_problem, backup_why) : std::nullopt;
  if (missing) {
    log_warning(
        "{} is missing; {}", path.string(),
        copy ? "its last good copy is used" : fmt::format("its last copy {}, and is set aside", backup_problem));
  } else {
    log_warning("{} {}, and is set aside; {}", path.string(), problem,
                copy ? "its last good copy is used" : "it has no good copy, and starts empty");
  }
  saves().set_aside.push_back({path.filename().string(), why, copy.has_value()});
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

// A file that the game would not read back is not written: the last copy is worth more.
void put(const fs::path& path, FileWriter::Content content) {
  if (content) {
    if (const std::string problem = SaveData::unfit_to_write(*content); !problem.empty()) {
      if (saves().refused.insert(path).second) {
        log_error("cannot save {}: it {}, and its last copy is kept", path.string(), problem);
      }
      saves().has_refused = true;
      return;
    }
  }
  saves().refused.erase(path);
  saves().writer.put(path, std::move(content));
}

void replace(std::string_view file, FileWriter::Content content) {
  const fs::path path = path_of(file);
  saves().open.erase(path);
  put(path, std::move(content));
}

void log_failures() {
  for (const std::string& failure : saves().writer.take_failures()) log_error("{}", failure);
}

// Looked at again as often as a failed write is tried again.
bool folder_writable() {
  constexpr std::chrono::seconds kCheckEvery{2};
  Saves& all = saves();
  const auto now = std::chrono::steady_clock::now();
  if (all.folder_checked && now - *all.folder_checked < kCheckEvery) return all.folder_writable;
  all.folder_checked = now;
  std::error_code error;
  fs::create_directories(data_folder(), error);
  all.folder_writable = !error && access(data_folder().c_str(), W_OK | X_OK) == 0;
  return all.folder_writable;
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
  return uncommitted(path) || will_exist(path) || only_copy_left(path);
}

void delete_save(std::string_view file) { replace(file, std::nullopt); }

std::optional<std::string> read_save_bytes(std::string_view file) {
  const fs::path path = path_of(file);
  const SaveData* data = uncommitted(path);
  return data ? data->to_file() : read_bytes(path).bytes;
}

void write_save_bytes(std::string_view file, std::string bytes) { replace(file, std::move(bytes)); }

void commit_saves() {
  for (auto& [path, save] : saves().open) {
    if (std::exchange(save.changed, false)) put(path, save.data.to_file());
  }
  log_failures();
}

std::vector<SetAsideSave> take_set_aside_saves() { return std::exchange(saves().set_aside, {}); }

bool saves_failing() { return saves().writer.failing() || !saves().refused.empty() || !folder_writable(); }

bool saves_have_failed() { return saves().writer.has_failed() || saves().has_refused || !saves().folder_writable; }

bool flush_saves() {
  commit_saves();
  const bool written = saves().writer.flush();
  log_failures();
  return written && saves().refused.empty();
}

}  // namespace ink
