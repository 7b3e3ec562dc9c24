// Save files in the data folder. A change is visible at once; the disk follows in the background.
// A name that would lead out of the data folder is refused with std::invalid_argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/save_data.h"

namespace ink {

/// The file that holds the stored preferences.
inline constexpr std::string_view kPreferencesFile = "preferences.json";

/// Empty for a file that does not exist. A damaged file is set aside and its last good copy is used: one that cannot
/// be parsed, that goes beyond the limits of a save, whose checksum does not match, or that holds nothing at all. So is
/// one that cannot be read, or that is no regular file (a folder, a pipe, a link that leads nowhere). A file that is
/// missing while its last good copy is there takes that copy.
const SaveData& read_save(std::string_view file);
/// The same for changing; the file is written at the end of the frame. Do not keep the reference.
SaveData& edit_save(std::string_view file);

/// Also while only its last good copy is there.
bool save_exists(std::string_view file);
/// Takes its last good copy too.
void delete_save(std::string_view file);

/// A whole file as it is, or is about to be, on the disk; nothing when it is missing or unreadable.
std::optional<std::string> read_save_bytes(std::string_view file);
void write_save_bytes(std::string_view file, std::string bytes);

/// For the end of the frame: hands what changed to the writer and logs the writes that failed. Never waits. A file
/// that would go beyond the limits of what the game writes is not written: its last copy stays, and it counts as
/// failing.
void commit_saves();

/// A file that could not be used as it was on the disk.
struct SetAsideSave {
  enum class Why { damaged, unreadable, missing };
  std::string file;
  Why why = Why::damaged;
  /// Otherwise it starts empty, and what was there is kept as FILE.damaged-N.
  bool copy_used = false;

  bool operator==(const SetAsideSave&) const = default;
};
/// For telling the player: the files found so since the last call.
std::vector<SetAsideSave> take_set_aside_saves();
/// Whether some file could not be written, and has not been since, or the data folder cannot be written to.
bool saves_failing();
/// Whether any write has failed since the game began, even if it succeeded later.
bool saves_have_failed();

/// Waits for the disk. False when something could not be written; that is logged, and tried again later.
bool flush_saves();

}  // namespace ink
