/*
 * Moves whole files in and out, keeps scratch folders and runs other programs for the bakers. A
 * file, folder or program that cannot be had throws a plain runtime_error; a program that ran and
 * failed throws a ContentError with the caller's source line.
 */
#include "support.h"

#include <fmt/core.h>
#include <glib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {

ScratchFolder::ScratchFolder(const fs::path& parent) {
  std::string name = (parent / "bake-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's, so `path_` is taken from `name` only
  // afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // With an error code a failed removal does not throw, which in a destructor would end the
  // program.
  fs::remove_all(path_, ignored);
}

std::string read_file(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void write_file(const fs::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  // Flushed before the check, or a full disk might show only as the stream closes, unnoticed.
  stream << bytes << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

fs::path with_suffix(fs::path stem, std::string_view suffix) { return stem += suffix; }

// Splits at whitespace alone and knows no quotes: `"a b" c` gives three words.
std::vector<std::string> split_words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::string run_program(const std::vector<std::string>& arguments, long line) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  g_autofree char* out = nullptr;
  g_autofree char* err = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                    &error)) {
    throw std::runtime_error(fmt::format("{} (scripts/setup installs what the build needs)", error->message));
  }
  // Standard error goes first, so the line quoted on failure comes from there if it holds
  // anything.
  const std::string printed = std::string(err) + out;
  // This is a wait status, not an exit code: a program killed by a signal counts as failed too.
  if (status != 0) {
    throw ContentError(line, fmt::format("{} failed: {}", arguments[0], printed.substr(0, printed.find('\n'))));
  }
  return printed;
}

}  // namespace bake
