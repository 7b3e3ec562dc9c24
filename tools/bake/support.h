// Errors, files and other programs: what every baker needs.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault at a line of the source being baked. Lines count from 1.
class ContentError : public std::runtime_error {
 public:
  ContentError(long line, const std::string& message) : std::runtime_error(message), line_(line) {}
  long line() const { return line_; }

 private:
  long line_;
};

/// An empty folder inside `parent`, removed with all it holds at the end of its scope.
class ScratchFolder {
 public:
  explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string read_file(const fs::path& file);
void write_file(const fs::path& file, std::string_view bytes);

/// `stem` with a suffix added. Unlike replacing the extension, this keeps any dot in the name.
fs::path with_suffix(fs::path stem, std::string_view suffix);

std::vector<std::string> split_words(const std::string& text);

/// Runs a program, without a shell, and returns what it printed. Its failure is an error at `line`.
std::string run_program(const std::vector<std::string>& arguments, long line = 1);

}  // namespace bake
