/*
 * Parses a YAML text into rows and checks names and fields on the way, so a baker gets the whole
 * table or an exception. Whether a field may be left out is settled later, when the baker asks a
 * row for it.
 */
#include "table.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "support.h"

namespace bake {

// yaml-cpp counts lines from 0, so a node on the first line gives 0 + 1 = 1.
long line_of(const YAML::Node& node) { return node.Mark().line + 1; }

YAML::Node Row::required(const char* field) const {
  // `fields` is const in this method, so looking up a missing key does not add it.
  if (!fields[field]) throw ContentError(line, fmt::format("'{}' has no {}", name, field));
  return fields[field];
}

std::vector<Row> read_table(const std::string& text, std::initializer_list<std::string_view> known) {
  const YAML::Node root = YAML::Load(text);
  if (!root.IsMap()) throw ContentError(1, "a table is a map from names to rows");

  std::vector<Row> rows;
  std::set<std::string> names;
  for (const auto& entry : root) {
    const Row row{entry.first.as<std::string>(), line_of(entry.first), entry.second};
    // Bakers may build paths and line-by-line lists from names, as bake_sounds does, and these
    // characters would break them.
    if (row.name.empty() || row.name.find_first_of("/\\\t\n") != std::string::npos) {
      throw ContentError(row.line, fmt::format("'{}' cannot be a name", row.name));
    }
    if (!names.insert(row.name).second) throw ContentError(row.line, fmt::format("'{}' is here twice", row.name));
    if (!row.fields.IsMap()) throw ContentError(row.line, fmt::format("'{}' is not a map of fields", row.name));
    for (const auto& field : row.fields) {
      if (std::ranges::find(known, field.first.Scalar()) == known.end()) {
        throw ContentError(line_of(field.first),
                           fmt::format("unknown field '{}' (known: {})", field.first.Scalar(), fmt::join(known, ", ")));
      }
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace bake
