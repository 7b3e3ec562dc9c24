// Finds content files and the named entries in them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace ink {

/// `root` holds the folders "content" and "baked", and a manifest of their files. Throws a ContentError when one of
/// those is missing.
void open_content(const std::filesystem::path& root);
/// The root that was built or installed beside the running program.
std::filesystem::path default_content_root();
std::filesystem::path content_folder();
std::filesystem::path baked_folder();

/// The YAML files under one folder of the content ("templates"), at any depth, sorted.
std::vector<std::filesystem::path> content_files(std::string_view folder);

/// The entries of every file under one folder of the content, each file being a map from name to entry.
/// An entry is parsed when first asked for, and lives until the game ends.
const Node* find_entry(std::string_view folder, std::string_view name);
bool has_entry(std::string_view folder, std::string_view name);
/// What asking for the entry would parse: the length of its text while it has not been parsed, and otherwise none.
size_t unparsed_bytes(std::string_view folder, std::string_view name);
std::vector<std::string> entry_names(std::string_view folder);
/// How many entries the folder has: content only grows, so what was read from it holds while this stays the same.
size_t entry_count(std::string_view folder);
/// Parses every entry of the folder now, on that many threads, rather than when each is first asked for: for a
/// thread that has the time before the game asks. Nothing else may read the content meanwhile.
void parse_entries(std::string_view folder, int threads = 1);
/// Adds entries as though one more file held this text.
void add_entries(std::string_view folder, std::string_view yaml, std::string_view file = "<text>");

/// The maps that hold the settings: "settings.yaml", then any file that overrides it.
const std::vector<Node>& settings_documents();
void override_settings(Node settings);

}  // namespace ink
