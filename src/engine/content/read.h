// How values of each type are written in content. Another type joins by overloading read_field.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace ink {

class Object;

struct ReadContext {
  /// The object whose component is being filled in; references are looked up from here.
  Object* object = nullptr;
  /// Every root of the template or scene being made. References reach no further.
  const std::vector<Object*>* roots = nullptr;
};

void read_field(const Node& node, bool& value, const ReadContext&);
void read_field(const Node& node, int& value, const ReadContext&);
void read_field(const Node& node, float& value, const ReadContext&);
void read_field(const Node& node, std::string& value, const ReadContext&);
/// [x, y], or one number for both.
void read_field(const Node& node, Vec2& value, const ReadContext&);
/// "#rrggbb", "#rrggbbaa" or [r, g, b, a] from 0 to 1.
void read_field(const Node& node, Color& value, const ReadContext&);
/// [left, bottom, right, top].
void read_field(const Node& node, Rect& value, const ReadContext&);
void read_field(const Node& node, Countdown& value, const ReadContext&);
/// Kept as written, for a component with a format of its own.
void read_field(const Node& node, Node& value, const ReadContext&);

template <class T>
void read_field(const Node& node, std::optional<T>& value, const ReadContext& context) {
  value.reset();
  if (!node.is_nothing()) read_field(node, value.emplace(), context);
}

template <class T>
void read_field(const Node& node, std::vector<T>& list, const ReadContext& context) {
  list.clear();
  for (const Node& item : node.items()) {
    T value{};
    read_field(item, value, context);
    list.push_back(std::move(value));
  }
}

template <class T, class Less>
void read_field(const Node& node, std::map<std::string, T, Less>& map, const ReadContext& context) {
  map.clear();
  for (const Node& entry : node.entries()) read_field(entry, map[entry.key()], context);
}

template <class T>
T read_as(const Node& node) {
  T value{};
  read_field(node, value, ReadContext{});
  return value;
}

}  // namespace ink
