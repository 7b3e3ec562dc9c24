// A small map from text to values that keeps its entries in the order they were added.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ink {

template <class T>
class Dictionary {
 public:
  using Entry = std::pair<std::string, T>;

  Dictionary() = default;
  Dictionary(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  /// Adds the key at the end when it is new.
  T& operator[](std::string_view key) {
    T* value = find(key);
    return value ? *value : entries_.emplace_back(key, T{}).second;
  }
  const T* find(std::string_view key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  T* find(std::string_view key) { return const_cast<T*>(std::as_const(*this).find(key)); }
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  void erase(std::string_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
  }
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  /// The keys are for reading only.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  bool operator==(const Dictionary&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace ink
