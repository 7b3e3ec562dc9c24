// The content of one save file: typed values by key.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/dictionary.h"

namespace ink {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept Storable = OneOf<T, bool, int, float, std::string, std::vector<int>, std::vector<std::string>, Dictionary<int>,
                         Dictionary<float>, Dictionary<std::string>, Dictionary<Vec2>>;

class SaveData {
 public:
  SaveData();
  SaveData(SaveData&&) noexcept;
  SaveData& operator=(SaveData&&) noexcept;
  ~SaveData();

  /// A longer text is not read.
  static constexpr size_t kLargestText = 4 << 20;
  /// The game writes no longer text, so that what it writes is read back whatever the size of the file that it reads.
  static constexpr size_t kLargestWrite = 3 << 20;

  /// What parsing found out besides the values.
  struct Report {
    /// Why there are no values.
    std::string problem;
    bool had_checksum = false;
  };

  /// Nothing for a text that is not a whole JSON object, that goes beyond the limits of a save or whose checksum does
  /// not match. A text without a checksum, such as one written by hand, is taken as it is; but one whose last member's
  /// key is a letter away from the checksum's is a file the game wrote, damaged.
  static std::optional<SaveData> parse(std::string_view json, Report* report = nullptr);
  /// Why a text must not be written as a save, which would not be read back; empty when it may be.
  static std::string unfit_to_write(std::string_view text);
  std::string to_json() const;
  /// What a save file holds: the JSON, ending with the checksum of the rest.
  std::string to_file() const;

  bool empty() const;
  bool has(std::string_view key) const;
  /// A value of another type reads as missing, with a warning.
  template <Storable T>
  std::optional<T> get(std::string_view key) const;
  template <Storable T>
  void set(std::string_view key, const T& value);
  void erase(std::string_view key);

 private:
  struct Values;
  std::unique_ptr<Values> values_;
};

}  // namespace ink
