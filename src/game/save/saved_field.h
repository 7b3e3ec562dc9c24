// Ties a save key to the field that it keeps, and to the values that it may sensibly take, so that one table serves
// saving and loading both.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/run/counts.h"
#include "game/save/cross_platform_save.h"
#include "game/save/save_controller.h"

namespace ink {

/// The values that a saved number may sensibly take. A file may hold anything: one beyond them is brought within,
/// with a warning that names the key, or read as missing when that fits it better. A list or a bag has it for each
/// of its numbers, and is always brought within.
template <class T>
struct SavedRange {
  T lowest = std::numeric_limits<T>::lowest();
  T highest = std::numeric_limits<T>::max();
  bool beyond_is_missing = false;
};
/// A count, an amount or a total: from 0 to a top that leaves play room to add to it (counts.h).
template <class T>
inline constexpr SavedRange<T> kNotNegative{.lowest = 0, .highest = static_cast<T>(kMostOfAnAmount)};
/// How many of one kind of mount or item.
inline constexpr SavedRange<int> kOfOneThing{.lowest = 0, .highest = kMostOfOneThing};

/// For values that are not numbers.
struct NoRange {};

namespace detail {
template <class T>
struct range_of {
  using type = NoRange;
};
template <OneOf<int, float> T>
struct range_of<T> {
  using type = SavedRange<T>;
};
template <OneOf<int, float> T>
struct range_of<std::vector<T>> {
  using type = SavedRange<T>;
};
template <OneOf<int, float> T>
struct range_of<Dictionary<T>> {
  using type = SavedRange<T>;
};

template <class T>
bool beyond(T number, const SavedRange<T>& range) {
  return number < range.lowest || number > range.highest;
}
template <class T>
void warn_beyond(std::string_view key, T number, const SavedRange<T>& range, std::string_view outcome) {
  log_warning("the saved value \"{}\" is {}, out of its range {} to {}, and {}", key, number, range.lowest,
              range.highest, outcome);
}
}  // namespace detail

template <class T>
using SavedRangeOf = typename detail::range_of<T>::type;

/// The value as loaded, kept within its range.
template <Storable T>
std::optional<T> within_range(std::string_view key, std::optional<T> value, const SavedRangeOf<T>& range) {
  if constexpr (OneOf<T, int, float>) {
    if (value && detail::beyond(*value, range)) {
      detail::warn_beyond(key, *value, range, range.beyond_is_missing ? "is ignored" : "is clamped");
      if (range.beyond_is_missing) return std::nullopt;
      *value = std::clamp(*value, range.lowest, range.highest);
    }
  } else if constexpr (!std::same_as<SavedRangeOf<T>, NoRange>) {
    if (!value) return value;
    bool warned = false;
    const auto within = [&](auto number) {
      if (!detail::beyond(number, range)) return number;
      if (!std::exchange(warned, true)) detail::warn_beyond(key, number, range, "is clamped, as is any other");
      return std::clamp(number, range.lowest, range.highest);
    };
    if constexpr (OneOf<T, std::vector<int>, std::vector<float>>) {
      for (auto& number : *value) number = within(number);
    } else {
      for (auto& entry : *value) entry.second = within(entry.second);
    }
  }
  return value;
}

/// What the file holds under the key, within its range.
template <Storable T>
std::optional<T> load_within_range(std::string_view key, std::string_view file, const SavedRangeOf<T>& range) {
  return within_range<T>(key, CrossPlatformSave::Find<T>(key, file), range);
}

/// Gathers the names under a key that content does not hold, which are read as missing, and warns of them once.
class UnknownNames {
 public:
  explicit UnknownNames(std::string_view key) : key_(key) {}
  UnknownNames(const UnknownNames&) = delete;
  UnknownNames& operator=(const UnknownNames&) = delete;
  ~UnknownNames() {
    if (names_.empty()) return;
    log_warning("the saved value \"{}\" names what the game does not hold ({}), which is ignored", key_, names_);
  }

  void note(std::string_view name) { names_ += fmt::format("{}\"{}\"", names_.empty() ? "" : ", ", name); }

 private:
  std::string key_;
  std::string names_;
};

class SavedField {
 public:
  /// Without `when_missing`, a file that lacks the key leaves the field as it is.
  template <Storable T>
  SavedField(std::string key, T& field, std::type_identity_t<std::optional<T>> when_missing = {},
             std::type_identity_t<SavedRangeOf<T>> range = {})
      : save_([key, &field](std::string_view file) { CrossPlatformSave::Save(key, field, file); }),
        load_([key, &field, when_missing, range](std::string_view file) {
          field = load_within_range<T>(key, file, range).value_or(when_missing.value_or(field));
        }) {}

  void save(std::string_view file) const { save_(file); }
  void load(std::string_view file) const { load_(file); }

 private:
  std::function<void(std::string_view)> save_, load_;
};

/// Fields that are saved and loaded together, in the loaded slot's file unless another is named.
class SavedFields {
 public:
  SavedFields(std::initializer_list<SavedField> fields) : fields_(fields) {}
  explicit SavedFields(std::vector<SavedField> fields) : fields_(std::move(fields)) {}

  void save(std::string_view file = 存储控制器::存档所属位置) const {
    for (const SavedField& field : fields_) field.save(file);
  }
  void load(std::string_view file = 存储控制器::存档所属位置) const {
    for (const SavedField& field : fields_) field.load(file);
  }

 private:
  std::vector<SavedField> fields_;
};

/// For the slot's values that are not simply a field.
template <Storable T>
void save_in_slot(std::string_view key, const T& value) {
  CrossPlatformSave::Save(key, value, 存储控制器::存档所属位置);
}
template <Storable T>
T load_from_slot(std::string_view key, T when_missing = {}, const SavedRangeOf<T>& range = {}) {
  return load_within_range<T>(key, 存储控制器::存档所属位置, range).value_or(std::move(when_missing));
}
inline bool slot_has(std::string_view key) { return CrossPlatformSave::KeyExists(key, 存储控制器::存档所属位置); }

}  // namespace ink
