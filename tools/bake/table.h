// YAML tables: a map from names to rows of fields.
#pragma once

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Row {
  std::string name;
  long line;
  YAML::Node fields;

  /// A field that the row must have.
  YAML::Node required(const char* field) const;
};

/// The rows in their written order. Repeated names and fields other than `known` are errors.
std::vector<Row> read_table(const std::string& text, std::initializer_list<std::string_view> known);

long line_of(const YAML::Node& node);

}  // namespace bake
