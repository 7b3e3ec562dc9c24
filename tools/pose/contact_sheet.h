// A picture of a figure's clips: a row for each, and a moment in each cell.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ink {

/// `subject` names a rig, or else a template with a Skeleton or an Animator. No clips means all of them.
/// Throws when it names neither, or a clip is unknown.
void save_contact_sheet(const std::string& subject, std::vector<std::string> clips, const std::filesystem::path& file);

}  // namespace ink
