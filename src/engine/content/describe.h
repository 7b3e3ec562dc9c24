// Makes classes available to content. Each macro stands in the class's .cpp, inside namespace ink:
//
//   COMPONENT(Lantern, glow, flame, put_out);   public fields, static fields and operations, in any order;
//                                               a field's limits beside it: (glow, positive), (wick, between(1, 9)),
//                                               (brightest, not_below(dimmest)); the others are in content/read.h
//   COMPONENT_OF(Torch, Lantern, fuel);         the same, on top of what its base class described
//   COMPONENT_GATHERING(Hub, HubNames, fuel);   the same, for static fields and operations that are spread over
//                                               structs: HubNames derives from Hub and from them, and names them all
//   ASSET(Potion, price, icon);                 a data asset
//   RECORD(Drop, item, chance);                 a plain struct used in a field; before its first use
//   ENUM(Side, left, right);                    an enum used in a field; before its first use
//
// An operation takes nothing, an int or a std::string. Buttons and animation events call it by name.
#pragma once

#include <optional>
#include <type_traits>

#include "engine/content/asset.h"
#include "engine/content/type_info.h"
#include "engine/core/per_game.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

namespace detail {
Object* resolve_object(const Node& node, const ReadContext& context);
Asset* resolve_asset(const Node& node, const std::type_info& type);
[[noreturn]] void fail_missing_component(const Node& node, const std::type_info& type);
}  // namespace detail

/// A reference is an object's name or a path from it ("panel/title"); the nearest such object is meant.
/// "." is the component's own object and ".." its parent.
template <class T>
void read_field(const Node& node, Handle<T>& handle, const ReadContext& context) {
  Object* object = detail::resolve_object(node, context);
  if constexpr (std::is_same_v<T, Object>) {
    handle = object;
  } else {
    handle = object ? object->get<T>() : Handle<T>();
    if (object && !handle) detail::fail_missing_component(node, typeid(T));
  }
}

template <std::derived_from<Asset> T>
void read_field(const Node& node, T*& asset, const ReadContext&) {
  asset = static_cast<T*>(detail::resolve_asset(node, typeid(T)));
}

namespace detail {

/// A field that must not be below another of the same class: `(most, not_below(least))`.
template <class T, class Owner>
struct NotBelow {
  const char* name;
  T Owner::*least;
};

template <class T>
bool is_below(const T& value, const T& least) {
  if constexpr (std::is_same_v<T, Vec2>) {
    return value.x < least.x || value.y < least.y;
  } else {
    return value < least;
  }
}

template <class T>
std::string show(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
    return to_text(value);
  } else if constexpr (std::is_enum_v<T>) {
    return to_text(static_cast<int>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return "[" + to_text(value.x) + ", " + to_text(value.y) + "]";
  } else if constexpr (std::is_same_v<T, Countdown>) {
    return to_text(value.left());
  } else if constexpr (requires { value->name(); }) {
    return value ? std::string(value->name()) : "~";
  } else if constexpr (requires { value.front(); }) {
    std::string text;
    for (const typename T::value_type& item : value) text += (text.empty() ? "" : ", ") + show(item);
    return "[" + text + "]";
  } else {
    return "?";
  }
}

template <class Self>
class Describer {
 public:
  explicit Describer(const char* name) : type_(name_type(typeid(Self), name)) {
    if constexpr (std::is_base_of_v<Tracked, Self> && std::is_default_constructible_v<Self>) {
      type_.make = []() -> std::unique_ptr<Tracked> { return std::make_unique<Self>(); };
    }
    if constexpr (std::is_base_of_v<Component, Self>) {
      type_.create_priority = Self::kCreatePriority;
      type_.start_priority = Self::kStartPriority;
    }
  }

  template <class Base>
  void inherit() {
    type_.base = &type_info_of(typeid(Base));
    type_.to_base = [](void* self) -> void* { return static_cast<Base*>(static_cast<Self*>(self)); };
  }

  template <class T, class Owner>
  requires(!std::is_function_v<T>) void member(const char* name, T Owner::*field) {
    add_field<T>(name, [field](void* self) -> T& { return static_cast<Self*>(self)->*field; });
  }
  template <class T, class Owner, class LeastOwner>
  void member(const char* name, T Owner::*field, NotBelow<T, LeastOwner> least) {
    member(name, field);
    type_.orders.push_back({name, least.name, [field, least](void* self) {
                              const Self& instance = *static_cast<Self*>(self);
                              return is_below(instance.*field, instance.*least.least);
                            }});
  }
  template <class T, class Owner>
  void member(const char* name, T Owner::*field, Limits limits) {
    static_assert(HasNumbers<T>::value, "only numbers, vectors and lists of them have limits");
    add_field<T>(
        name, [field](void* self) -> T& { return static_cast<Self*>(self)->*field; }, limits);
  }
  template <class T>
  requires(!std::is_function_v<T>) void member(const char* name, T* shared) {
    reset_with_game(*shared);
    add_field<T>(name, [shared](void*) -> T& { return *shared; });
  }
  template <class Result, class Owner, class... Argument>
  void member(const char* name, Result (Owner::*operation)(Argument...)) {
    type_.operations[name] = [operation](void* self, [[maybe_unused]] const std::string& argument) {
      (static_cast<Self*>(self)->*operation)(convert<Argument>(argument)...);
    };
  }
  template <class Result, class... Argument>
  void member(const char* name, Result (*operation)(Argument...)) {
    type_.operations[name] = [operation](void*, [[maybe_unused]] const std::string& argument) {
      operation(convert<Argument>(argument)...);
    };
  }

 private:
  template <class T, class Access>
  void add_field(const char* name, Access access, std::optional<Limits> limits = std::nullopt) {
    type_.fields[name] = {[access, limits](void* self, const Node& node, const ReadContext& context) {
                            read_field(node, access(self), context);
                            if constexpr (HasNumbers<T>::value) {
                              if (limits) check_limits(node, access(self), *limits);
                            }
                          },
                          [access](void* self) { return show<T>(access(self)); }};
  }
  template <class Argument>
  static decltype(auto) convert(const std::string& text) {
    if constexpr (std::is_same_v<Argument, int>) {
      return std::stoi(text);
    } else {
      return text;
    }
  }

  TypeInfo& type_;
};

}  // namespace detail

/// Adds one operation to a component class under a name of its own: for a family of operations kept in a table.
template <class Self>
void describe_operation(std::string name, std::function<void(Self&)> operation) {
  type_info_of(typeid(Self)).operations[std::move(name)] = [operation](void* self, const std::string&) {
    operation(*static_cast<Self*>(self));
  };
}

}  // namespace ink

// The preprocessor cannot loop: rescanning 256 times lets INK_EACH take that many names.
#define INK_RESCAN(...) INK_RESCAN3(INK_RESCAN3(INK_RESCAN3(INK_RESCAN3(__VA_ARGS__))))
#define INK_RESCAN3(...) INK_RESCAN2(INK_RESCAN2(INK_RESCAN2(INK_RESCAN2(__VA_ARGS__))))
#define INK_RESCAN2(...) INK_RESCAN1(INK_RESCAN1(INK_RESCAN1(INK_RESCAN1(__VA_ARGS__))))
#define INK_RESCAN1(...) INK_RESCAN0(INK_RESCAN0(INK_RESCAN0(__VA_ARGS__)))
#define INK_RESCAN0(...) __VA_ARGS__
#define INK_PARENS ()
#define INK_EACH(macro, ...) __VA_OPT__(INK_RESCAN(INK_EACH_STEP(macro, __VA_ARGS__)))
#define INK_EACH_STEP(macro, name, ...) macro(name) __VA_OPT__(INK_EACH_AGAIN INK_PARENS(macro, __VA_ARGS__))
#define INK_EACH_AGAIN() INK_EACH_STEP

// A field is written as its name, or as (name, limits) with the limits of engine/content/read.h.
#define INK_SECOND(first, second, ...) second
#define INK_IS_PARENTHESISED(item) INK_IS_PARENTHESISED_(INK_PROBE item)
#define INK_IS_PARENTHESISED_(...) INK_SECOND(__VA_ARGS__, 0, ~)
#define INK_PROBE(...) ~, 1
#define INK_JOIN(first, second) INK_JOIN_(first, second)
#define INK_JOIN_(first, second) first##second
#define INK_MEMBER(item) INK_JOIN(INK_MEMBER_, INK_IS_PARENTHESISED(item))(item)
#define INK_MEMBER_0(name) describer.member(#name, &Self::name);
#define INK_MEMBER_1(item) INK_LIMITED_MEMBER item
#define INK_LIMITED_MEMBER(name, range) describer.member(#name, &Self::name, INK_LIMIT_##range);
#define INK_LIMIT_positive ::ink::limits::positive
#define INK_LIMIT_at_least(least) ::ink::limits::at_least(least)
#define INK_LIMIT_between(least, most) ::ink::limits::between(least, most)
#define INK_LIMIT_not_below(least) \
  ::ink::detail::NotBelow { #least, &Self::least }
#define INK_DESCRIBE(Class, extra, ...)                       \
  [[maybe_unused]] static const bool described_##Class = [] { \
    using Self = Class;                                       \
    ::ink::detail::Describer<Self> describer(#Class);         \
    extra;                                                    \
    INK_EACH(INK_MEMBER, __VA_ARGS__)                         \
    return true;                                              \
  }()

#define COMPONENT(Class, ...) INK_DESCRIBE(Class, , __VA_ARGS__)
#define INK_GATHERED_MEMBER(name) describer.member(#name, &Names::name);
#define COMPONENT_GATHERING(Class, Gathered, ...)             \
  [[maybe_unused]] static const bool described_##Class = [] { \
    using Names = Gathered;                                   \
    ::ink::detail::Describer<Class> describer(#Class);        \
    INK_EACH(INK_GATHERED_MEMBER, __VA_ARGS__)                \
    return true;                                              \
  }()
#define COMPONENT_OF(Class, Base, ...) INK_DESCRIBE(Class, describer.inherit<Base>(), __VA_ARGS__)
#define ASSET(Class, ...) INK_DESCRIBE(Class, , __VA_ARGS__)

#define RECORD(Struct, ...)                                                                                            \
  [[maybe_unused]] inline void read_field(const ::ink::Node& node, Struct& value, const ::ink::ReadContext& context) { \
    ::ink::type_info_of(typeid(Struct)).read_all(&value, node, context);                                               \
  }                                                                                                                    \
  INK_DESCRIBE(Struct, , __VA_ARGS__)

#define INK_ENUMERATOR(name) \
  if (node.text() == #name) return void(value = Self::name);
#define ENUM(Enum, ...)                                                                                      \
  [[maybe_unused]] inline void read_field(const ::ink::Node& node, Enum& value, const ::ink::ReadContext&) { \
    using Self = Enum;                                                                                       \
    INK_EACH(INK_ENUMERATOR, __VA_ARGS__)                                                                    \
    node.fail("expected one of: " #__VA_ARGS__);                                                             \
  }                                                                                                          \
  static_assert(std::is_enum_v<Enum>)
