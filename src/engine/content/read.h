// How values of each type are written in content. Another type joins by overloading read_field.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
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

/// The numbers that a field can use, given beside it where it is described: `(radius, positive)`. Every number in the
/// field is held to them: both of a vector, each of a list.
struct Limits {
  float least = -kLargestNumber;
  float most = kLargestNumber;
  /// The least itself is too little.
  bool above_least = false;

  static constexpr float kLargestNumber = 1e6f;
};

namespace limits {
inline constexpr Limits positive{.least = 0, .above_least = true};
constexpr Limits at_least(float least) { return {.least = least}; }
constexpr Limits between(float least, float most) { return {.least = least, .most = most}; }
}  // namespace limits

/// Fails, naming the node, on a number outside the limits.
void check_limits(const Node& node, float number, const Limits& limits);

template <class T>
struct HasNumbers
    : std::bool_constant<std::is_arithmetic_v<T> || std::is_same_v<T, Vec2> || std::is_same_v<T, Countdown>> {};
template <class T>
struct HasNumbers<std::vector<T>> : HasNumbers<T> {};
template <class T>
struct HasNumbers<std::optional<T>> : HasNumbers<T> {};

template <class T>
requires HasNumbers<T>::value void check_limits(const Node& node, const T& value, const Limits& limits) {
  if constexpr (std::is_arithmetic_v<T>) {
    check_limits(node, static_cast<float>(value), limits);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    check_limits(node, value.x, limits);
    check_limits(node, value.y, limits);
  } else if constexpr (std::is_same_v<T, Countdown>) {
    check_limits(node, value.left(), limits);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) check_limits(node, *value, limits);
  } else {
    for (const auto& item : value) check_limits(node, item, limits);
  }
}

template <class T>
T read_as(const Node& node) {
  T value{};
  read_field(node, value, ReadContext{});
  return value;
}

}  // namespace ink
