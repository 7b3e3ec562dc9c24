/*
 * Finds the game's YAML files and hands out their named entries. A folder is read whole at its
 * first use, cut into entries by line and kept in the shared Library; an entry's text reaches
 * Node::parse only when it is looked up or when parse_entries runs ahead. open_content has to come
 * first: it sets the folder to search and drops whatever was loaded before. Parsing fills entries
 * in without a lock, so lookups must not overlap with it.
 */
#include "engine/content/library.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <thread>

#include "engine/core/per_game.h"
#include "engine/core/strings.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

/// The named entries of one folder. Parsing everything would delay the first frame, so files are only cut at
/// their unindented lines, and each piece is parsed on demand.
class Shelf {
 public:
  void add_file(std::string name, std::string text) {
    check_text(text, name);
    // Entries keep a pointer to this File and views into its text. A deque leaves its elements in
    // place when it grows or is itself moved, so these stay valid.
    const File& file = files_.emplace_back(File{std::move(name), std::move(text)});
    const std::string_view all = file.text;
    Entry* open = nullptr;
    int number = 1;
    for (size_t begin = 0; begin < all.size(); ++number) {
      // The line includes its newline, so it is never empty and front() is valid. Without a last
      // newline, "a: 1" ends at min(npos, 3) + 1 = 4.
      const size_t end = std::min(all.find('\n', begin), all.size() - 1) + 1;
      const std::string_view line = all.substr(begin, end - begin);
      // Besides indented lines, blanks and comments, a closing bracket or a "-" at the margin
      // carries on the entry above, as in a list written straight under its name.
      if (std::string_view(" \t\r\n#]}-").find(line.front()) == line.npos) {
        open = &add_entry(file, number, line);
      } else if (open) {
        open->text = {open->text.data(), line.data() + line.size()};
      } else if (!trimmed(line).empty() && !trimmed(line).starts_with('#')) {
        throw ContentError(fmt::format("{}:{}: expected an unindented \"name:\"", file.name, number));
      }
      begin = end;
    }
    // An emptied file would otherwise be found out only where something names what it held, and blamed there.
    if (!open) throw ContentError(fmt::format("{}:1: the file is empty: it names no entries", file.name));
  }

  const Node* find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    // The text still has its "name:" line, so it parses to a map from which at() takes the value.
    // Passing the line keeps errors at their place in the whole file. If parsing throws, parsed
    // stays empty and the next call tries again.
    if (!entry.parsed) entry.parsed = Node::parse(entry.text, entry.file->name, entry.line);
    return &entry.parsed->at(name);
  }

  /// Parses what is not parsed yet, shared out over that many threads. An entry that cannot be parsed is left to be
  /// found out where it is first asked for, as it would have been.
  void parse_all(int threads) {
    std::vector<Entry*> unparsed;
    for (auto& [name, entry] : entries_) {
      if (!entry.parsed) unparsed.push_back(&entry);
    }
    const auto parse_every = [&unparsed, threads](size_t first) {
      // Each thread steps by the number of threads from its own start, so no two touch the same
      // entry: with 3 threads and 7 entries, the first takes 0, 3 and 6. A step of 0 would never
      // end.
      for (size_t i = first; i < unparsed.size(); i += threads) {
        Entry& entry = *unparsed[i];
        try {
          entry.parsed = Node::parse(entry.text, entry.file->name, entry.line);
        } catch (...) {
          // Asked for, it is parsed again and fails there.
        }
      }
    };
    // Declared after the list that the threads use, so they are joined before it goes away.
    std::vector<std::jthread> helpers;
    for (int first = 1; first < threads; ++first) helpers.emplace_back(parse_every, first);
    parse_every(0);
  }

  bool contains(std::string_view name) const { return entries_.contains(name); }
  size_t unparsed_bytes(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() || found->second.parsed ? 0 : found->second.text.size();
  }
  const std::vector<std::string>& names() const { return names_; }

 private:
  struct File {
    std::string name;
    std::string text;
  };
  struct Entry {
    const File* file;
    int line;
    std::string_view text;
    std::optional<Node> parsed = {};
  };

  static std::optional<std::string_view> key_of(std::string_view line) {
    if (line.front() == '"' || line.front() == '\'') {
      const size_t quote = line.find(line.front(), 1);
      return quote == line.npos ? std::nullopt : std::optional(line.substr(1, quote - 1));
    }
    // A colon ends the name only before white space or the end of the line: "a:b: 1" is named
    // "a:b".
    for (size_t colon = line.find(':'); colon != line.npos; colon = line.find(':', colon + 1)) {
      if (trimmed(line.substr(colon + 1, 1)).empty()) return trimmed(line.substr(0, colon));
    }
    return std::nullopt;
  }

  Entry& add_entry(const File& file, int number, std::string_view line) {
    const auto key = key_of(line);
    if (!key) throw ContentError(fmt::format("{}:{}: expected \"name:\"", file.name, number));
    if (key->size() > Node::kLongestKey) {
      throw ContentError(
          fmt::format("{}:{}: a name of {} bytes, more than {}", file.name, number, key->size(), Node::kLongestKey));
    }
    // The text is only the first line for now; add_file extends it. A name must be unique across
    // the whole folder.
    const auto [entry, added] = entries_.try_emplace(std::string(*key), Entry{&file, number, line});
    if (!added) {
      throw ContentError(fmt::format("{}:{}: \"{}\" is already defined at {}:{}", file.name, number, *key,
                                     entry->second.file->name, entry->second.line));
    }
    names_.emplace_back(*key);
    return entry->second;
  }

  std::deque<File> files_;
  StringMap<Entry> entries_;
  std::vector<std::string> names_;
};

struct Library {
  fs::path content;
  fs::path baked;
  StringMap<Shelf> shelves;
  std::vector<Node> settings;
};

Library& library() { return per_game<Library>(); }

Shelf& shelf(std::string_view folder) {
  auto& shelves = library().shelves;
  if (const auto found = shelves.find(folder); found != shelves.end()) return found->second;
  // Filled before it is stored, so a file that throws leaves no partial shelf and the next call
  // reads the folder again.
  Shelf filled;
  for (const fs::path& file : content_files(folder)) filled.add_file(file.string(), read_text_file(file));
  return shelves.emplace(folder, std::move(filled)).first->second;
}

void require_present(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) throw ContentError("the game's content is missing: there is no " + path.string());
}

}  // namespace

void open_content(const fs::path& root) {
  require_present(root / "manifest");
  for (const std::string& file : split(read_text_file(root / "manifest"), '\n')) require_present(root / file);
  library() = {.content = fs::canonical(root / "content"), .baked = root / "baked"};
  if (const fs::path file = content_folder() / "settings.yaml"; fs::exists(file)) override_settings(Node::load(file));
}

// A program at /usr/bin/game gives /usr/share/inkbeast. If the link cannot be read, the result is
// the relative share/inkbeast.
fs::path default_content_root() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share" / "inkbeast";
}

fs::path content_folder() { return library().content; }
fs::path baked_folder() { return library().baked; }

std::vector<fs::path> content_files(std::string_view folder) {
  std::vector<fs::path> files;
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(content_folder() / folder, absent)) {
    if (entry.path().extension() == ".yaml") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting fixes the order of entry_names and which of two
  // duplicates is reported.
  std::ranges::sort(files);
  return files;
}

const Node* find_entry(std::string_view folder, std::string_view name) { return shelf(folder).find(name); }
bool has_entry(std::string_view folder, std::string_view name) { return shelf(folder).contains(name); }
size_t unparsed_bytes(std::string_view folder, std::string_view name) { return shelf(folder).unparsed_bytes(name); }
std::vector<std::string> entry_names(std::string_view folder) { return shelf(folder).names(); }
size_t entry_count(std::string_view folder) { return shelf(folder).names().size(); }

void parse_entries(std::string_view folder, int threads) { shelf(folder).parse_all(std::max(threads, 1)); }

void add_entries(std::string_view folder, std::string_view yaml, std::string_view file) {
  shelf(folder).add_file(std::string(file), std::string(yaml));
}

const std::vector<Node>& settings_documents() { return library().settings; }

void override_settings(Node settings) {
  // entries() throws unless this is a map or nothing. Growing the vector can move its nodes, so
  // pointers to them may not outlive this call.
  if (!settings.entries().empty()) library().settings.push_back(std::move(settings));
}

}  // namespace ink
