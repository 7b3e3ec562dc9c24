/*
 * Keeps the registry of described classes, and reads, shows and calls members of an object known
 * only by a void pointer. A member lookup starts at the object's class and climbs its bases,
 * converting the pointer at each step. The registry is one static for the whole process, searched
 * by type or by name.
 */
#include "engine/content/type_info.h"

#include <fmt/core.h>

#include <algorithm>
#include <typeindex>

namespace ink {
namespace {

struct Types {
  std::unordered_map<std::type_index, TypeInfo> by_type;
  StringMap<const TypeInfo*> by_name;
};

Types& types() {
  static Types instance;
  return instance;
}

/// Looks a member up in a class and then its bases, moving `instance` to the class that has it.
template <class Member>
const Member* find_member(const TypeInfo* type, StringMap<Member> TypeInfo::*members, std::string_view name,
                          void*& instance) {
  // The nearest class wins when a base has a member of the same name. A base part may lie at
  // another address and the stored functions take a plain void pointer, so `instance` has to move
  // along with `type`.
  for (; type; type = type->base) {
    if (const auto found = (type->*members).find(name); found != (type->*members).end()) return &found->second;
    if (type->base) instance = type->to_base(instance);
  }
  return nullptr;
}

}  // namespace

void TypeInfo::read(void* instance, const Node& value, const ReadContext& context) const {
  const Field* field = find_member(this, &TypeInfo::fields, value.key(), instance);
  if (!field) value.fail(fmt::format("{} has no field \"{}\"", name, value.key()));
  field->read(instance, value, context);
}

void TypeInfo::read_all(void* instance, const Node& map, const ReadContext& context) const {
  for (const Node& entry : map.entries()) read(instance, entry, context);
}

void TypeInfo::check_orders(void* instance, const std::vector<const Node*>& written, const Node& source) const {
  // The order matters: to_base belongs to the class being left, so the pointer is converted before
  // `type` moves up.
  for (const TypeInfo* type = this; type;
       instance = type->base ? type->to_base(instance) : instance, type = type->base) {
    for (const Order& order : type->orders) {
      if (!order.is_below(instance)) continue;
      // `instance` already points at the part for `type`, so show is called on `type` and not on
      // `this`. Both names of an order must be fields of that class or its bases, because the
      // results are dereferenced.
      const auto blamed = std::ranges::find_if(written.rbegin(), written.rend(), [&](const Node* node) {
        return node->key() == order.field || node->key() == order.least;
      });
      (blamed == written.rend() ? source : **blamed)
          .fail(fmt::format("{} is {}, below {} at {}", order.field, *type->show(instance, order.field), order.least,
                            *type->show(instance, order.least)));
    }
  }
}

std::optional<std::string> TypeInfo::show(void* instance, std::string_view field_name) const {
  const Field* field = find_member(this, &TypeInfo::fields, field_name, instance);
  return field ? std::optional(field->show(instance)) : std::nullopt;
}

bool TypeInfo::has_operation(std::string_view operation) const {
  return operations.contains(operation) || (base && base->has_operation(operation));
}

bool TypeInfo::call(void* instance, std::string_view operation_name, const std::string& argument) const {
  const Operation* operation = find_member(this, &TypeInfo::operations, operation_name, instance);
  if (operation) (*operation)(instance, argument);
  return operation != nullptr;
}

bool TypeInfo::is_a(const TypeInfo& other) const { return this == &other || (base && base->is_a(other)); }

// Indexing adds an empty description for a type not seen before. An unordered_map keeps its
// elements in place when it grows, so the pointers in by_name stay valid.
TypeInfo& type_info_of(const std::type_info& type) { return types().by_type[type]; }

const TypeInfo* find_type(std::string_view name) {
  const auto found = types().by_name.find(name);
  return found == types().by_name.end() ? nullptr : found->second;
}

bool any_type_has_operation(std::string_view operation) {
  return std::ranges::any_of(types().by_type, [&](const auto& entry) { return entry.second.has_operation(operation); });
}

TypeInfo& name_type(const std::type_info& type, std::string name) {
  TypeInfo& info = type_info_of(type);
  info.name = name;
  types().by_name[std::move(name)] = &info;
  return info;
}

}  // namespace ink
