// What content can know of a class: its fields, and its operations that can be called by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/read.h"
#include "engine/core/handle.h"
#include "engine/core/strings.h"

namespace ink {

struct TypeInfo {
  struct Field {
    std::function<void(void* instance, const Node&, const ReadContext&)> read;
    std::function<std::string(void* instance)> show;
  };
  /// A field that must not be below another, such as a maximum below its minimum.
  struct Order {
    std::string field, least;
    std::function<bool(void* instance)> is_below;
  };
  /// `argument` is empty for an operation that takes none.
  using Operation = std::function<void(void* instance, const std::string& argument)>;

  std::string name;
  /// Absent for a class that is only a base.
  std::unique_ptr<Tracked> (*make)() = nullptr;
  int create_priority = 0;
  int start_priority = 0;
  const TypeInfo* base = nullptr;
  void* (*to_base)(void*) = nullptr;
  StringMap<Field> fields;
  StringMap<Operation> operations;
  std::vector<Order> orders;

  /// Reads `value` into the field that its key names.
  void read(void* instance, const Node& value, const ReadContext& context) const;
  /// Reads every entry of a map.
  void read_all(void* instance, const Node& map, const ReadContext& context) const;
  /// Fails on fields out of their order, blaming the last of `written` that names one of them, or else `source`.
  void check_orders(void* instance, const std::vector<const Node*>& written, const Node& source) const;
  std::optional<std::string> show(void* instance, std::string_view field) const;
  bool has_operation(std::string_view operation) const;
  /// False when there is no such operation.
  bool call(void* instance, std::string_view operation, const std::string& argument) const;
  bool is_a(const TypeInfo& other) const;
};

/// The description of a class; empty until the class is described.
TypeInfo& type_info_of(const std::type_info& type);
const TypeInfo* find_type(std::string_view name);
bool any_type_has_operation(std::string_view operation);
TypeInfo& name_type(const std::type_info& type, std::string name);

}  // namespace ink
