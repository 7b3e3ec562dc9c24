/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with its contents.
 */
#include "engine/core/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace ink {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "inkbeast-XXXXXX";
  // mkdtemp writes the final name into `pattern`.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace ink
