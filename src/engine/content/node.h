// A parsed piece of a content file, which remembers where it was written.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// A mistake in content. Its message starts with "file:line: ".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Every accessor that finds the wrong kind of node throws a ContentError.
class Node {
 public:
  enum class Kind { nothing, scalar, list, map };

  /// Content's names and keys are a few words long.
  static constexpr size_t kLongestKey = 200;

  static Node parse(std::string_view yaml, std::string_view file, int first_line = 1);
  static Node load(const std::filesystem::path& file);
  /// A node that is not written anywhere, and whose mistakes are blamed on `source`.
  static Node made(Kind kind, const Node& source, std::string text = {});

  bool is_nothing() const { return kind_ == Kind::nothing; }
  bool is_scalar() const { return kind_ == Kind::scalar; }
  bool is_list() const { return kind_ == Kind::list; }
  bool is_map() const { return kind_ == Kind::map; }

  const std::string& text() const;
  float number() const;
  int integer() const;
  bool boolean() const;

  /// The items of a list; none for an empty node.
  const std::vector<Node>& items() const;
  /// The values of a map in written order, each knowing its key(); none for an empty node.
  const std::vector<Node>& entries() const;
  const std::string& key() const { return key_; }
  const Node* find(std::string_view key) const;
  const Node& at(std::string_view key) const;
  /// Fails on a key that is not one of these.
  void allow_only(std::initializer_list<std::string_view> keys) const;

  void append(Node child, std::string key = {});
  void set_key(std::string key) { key_ = std::move(key); }

  /// A node on the given line of a text of several lines, to blame a mistake in that line on it.
  Node line_of_text(int index) const;

  /// "file:line".
  std::string where() const;
  [[noreturn]] void fail(std::string_view message) const;

 private:
  friend class NodeBuilder;

  Kind kind_ = Kind::nothing;
  int line_ = 0;
  /// Where the text itself begins: the line after the "|" of a block of lines.
  int text_line_ = 0;
  const std::string* file_ = nullptr;
  std::string key_;
  std::string text_;
  std::vector<Node> children_;
};

/// Throws a ContentError for what cannot be content: a NUL byte, a byte-order mark, or bytes that are not UTF-8.
void check_text(std::string_view text, std::string_view file, int first_line = 1);
/// Throws a ContentError when the file cannot be read.
std::string read_text_file(const std::filesystem::path& file);

}  // namespace ink
