#include "engine/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/strings.h"

namespace ink {
namespace {

/// Content nests a handful of levels deep; far more is a mistake, and would exhaust the parser's stack.
constexpr size_t kDeepestNesting = 64;
/// The values that aliases may repeat in one piece of content. Aliases of aliases double what they repeat at each
/// step, so without a bound ten lines can ask for more than memory holds.
constexpr size_t kMostRepeatedByAliases = 10'000;
/// An error shows at most this much of the line that it is on.
constexpr size_t kLongestQuote = 60;

const std::string* intern(std::string_view file) {
  // Content may be read ahead on several threads.
  static std::mutex lock;
  static std::set<std::string, std::less<>> files;
  const std::scoped_lock held(lock);
  return &*files.emplace(file).first;
}

template <class Number>
Number parse_number(const Node& node, std::string_view expected) {
  std::string_view text = node.text();
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value))) {
    node.fail(fmt::format("expected {}, not \"{}\"", expected, node.text()));
  }
  return value;
}

/// The parser's own words do not say where on the line it stopped, nor what to do about it.
std::string explain(const YAML::Exception& error, std::string_view yaml) {
  const size_t at = std::min<size_t>(std::max(error.mark.pos, 0), yaml.size());
  // The parser takes no key longer than it can look ahead, and calls the colon after it an illegal value.
  const size_t line_start = yaml.substr(0, at).rfind('\n') + 1;
  const std::string_view key = trimmed(yaml.substr(line_start, at - line_start));
  if (error.msg == YAML::ErrorMsg::MAP_VALUE && key.size() > Node::kLongestKey) {
    return fmt::format("a key of {} bytes, more than {}", key.size(), Node::kLongestKey);
  }
  std::string_view rest = yaml.substr(at);
  rest = trimmed(rest.substr(0, rest.find('\n')));
  if (rest.empty()) return error.msg;
  if (rest.starts_with('?')) return R"(a text with a "?" in it needs quotes inside [ ] or { })";
  if (rest.size() > kLongestQuote) {
    size_t cut = kLongestQuote;
    while (cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xc0) == 0x80) --cut;
    return fmt::format("{}, at: {}...", error.msg, rest.substr(0, cut));
  }
  return fmt::format("{}, at: {}", error.msg, rest);
}

/// The parser takes a quote that is still open at the end of the text as closed there.
bool is_closed_quote(std::string_view yaml, size_t start) {
  if (start >= yaml.size() || (yaml[start] != '"' && yaml[start] != '\'')) return true;
  const char quote = yaml[start];
  for (size_t i = start + 1; i < yaml.size(); ++i) {
    if (quote == '"' && yaml[i] == '\\') {
      ++i;
    } else if (yaml[i] == quote) {
      if (quote == '"' || i + 1 == yaml.size() || yaml[i + 1] != '\'') return true;
      ++i;
    }
  }
  return false;
}

}  // namespace

/// Turns the parser's events into nodes.
class NodeBuilder final : public YAML::EventHandler {
 public:
  NodeBuilder(std::string_view yaml, std::string_view file, int first_line)
      : yaml_(yaml), file_(intern(file)), first_line_(first_line) {
    result = make(Node::Kind::nothing, YAML::Mark());
  }

  Node make(Node::Kind kind, const YAML::Mark& mark, std::string text = {}) const {
    Node node;
    node.kind_ = kind;
    node.file_ = file_;
    node.line_ = first_line_ + std::max(mark.line, 0);
    node.text_line_ = node.line_;
    node.text_ = std::move(text);
    return node;
  }

  Node result;

 private:
  struct Open {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key = {};
    /// The values in the node, counting those that aliases repeat.
    size_t size = 1;
  };
  struct Anchored {
    Node node;
    size_t size;
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(make(Node::Kind::nothing, mark), anchor); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const auto found = anchored_.find(anchor);
    if (found == anchored_.end()) make(Node::Kind::nothing, mark).fail("an alias cannot be inside its own anchor");
    // Counted before the copy is made, which is what would run out of memory.
    repeated_ += found->second.size;
    if (repeated_ > kMostRepeatedByAliases) {
      make(Node::Kind::nothing, mark)
          .fail(fmt::format("aliases here repeat more than {} values: write them out, or share a template",
                            kMostRepeatedByAliases));
    }
    add(found->second.node, YAML::NullAnchor, found->second.size);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    const size_t start = static_cast<size_t>(std::max(mark.pos, 0));
    if (!is_closed_quote(yaml_, start)) make(Node::Kind::nothing, mark).fail("this quote is never closed");
    Node scalar = make(Node::Kind::scalar, mark, text);
    // A block of lines begins on the line after its "|" or ">".
    if (start < yaml_.size() && (yaml_[start] == '|' || yaml_[start] == '>')) ++scalar.text_line_;
    add(std::move(scalar), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open(make(Node::Kind::list, mark), anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open(make(Node::Kind::map, mark), anchor);
  }
  void OnSequenceEnd() override { close(); }
  void OnMapEnd() override { close(); }

  void open(Node node, YAML::anchor_t anchor) {
    if (open_.size() >= kDeepestNesting) {
      node.fail(fmt::format("lists and maps nested more than {} deep", kDeepestNesting));
    }
    open_.push_back({std::move(node), anchor});
  }

  void close() {
    Open closed = std::move(open_.back());
    open_.pop_back();
    add(std::move(closed.node), closed.anchor, closed.size);
  }

  void add(Node node, YAML::anchor_t anchor, size_t size = 1) {
    if (anchor != YAML::NullAnchor) anchored_.insert_or_assign(anchor, Anchored{node, size});
    if (open_.empty()) {
      result = std::move(node);
      return;
    }
    auto& [container, container_anchor, key, container_size] = open_.back();
    container_size += size;
    if (container.is_list()) {
      container.append(std::move(node));
    } else if (!key) {
      if (node.is_scalar() && node.text().size() > Node::kLongestKey) {
        node.fail(fmt::format("a key of {} bytes, more than {}", node.text().size(), Node::kLongestKey));
      }
      if (container.find(node.text())) node.fail(fmt::format("\"{}\" is written twice", node.text()));
      key = std::move(node);
    } else {
      // A mistake in an entry is blamed on the line of its key.
      node.line_ = key->line_;
      container.append(std::move(node), key->text());
      key.reset();
    }
  }

  std::string_view yaml_;
  const std::string* file_;
  int first_line_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Anchored> anchored_;
  size_t repeated_ = 0;
};

namespace {

/// The length of the UTF-8 sequence that starts the text, or 0 where none does.
size_t utf8_length(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(0);
  if (first < 0x80) return 1;
  // The least and most second byte keep out overlong forms, surrogates and what lies beyond U+10FFFF.
  size_t length = 0;
  unsigned char least = 0x80, most = 0xbf;
  if (first >= 0xc2 && first <= 0xdf) {
    length = 2;
  } else if (first >= 0xe0 && first <= 0xef) {
    length = 3;
    if (first == 0xe0) least = 0xa0;
    if (first == 0xed) most = 0x9f;
  } else if (first >= 0xf0 && first <= 0xf4) {
    length = 4;
    if (first == 0xf0) least = 0x90;
    if (first == 0xf4) most = 0x8f;
  }
  if (length == 0 || text.size() < length || byte(1) < least || byte(1) > most) return 0;
  for (size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

void check_text(std::string_view text, std::string_view file, int first_line) {
  const auto fail_at = [&](size_t at, std::string_view message) {
    const auto line = first_line + std::ranges::count(text.substr(0, at), '\n');
    throw ContentError(fmt::format("{}:{}: {}", file, line, message));
  };
  if (text.starts_with("\xef\xbb\xbf")) fail_at(0, "a byte-order mark begins the file: save it as UTF-8 without one");
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '\0') fail_at(at, "a NUL byte: this is not text");
    const size_t length = utf8_length(text.substr(at));
    if (length == 0) fail_at(at, "bytes that are not UTF-8: save the file as UTF-8");
    at += length;
  }
}

Node Node::parse(std::string_view yaml, std::string_view file, int first_line) {
  check_text(yaml, file, first_line);
  NodeBuilder builder(yaml, file, first_line);
  std::istringstream stream{std::string(yaml)};
  try {
    YAML::Parser parser(stream);
    parser.HandleNextDocument(builder);
    if (parser.HandleNextDocument(builder)) builder.result.fail("this belongs to nothing above it");
  } catch (const YAML::Exception& error) {
    builder.make(Kind::nothing, error.mark).fail(explain(error, yaml));
  }
  return std::move(builder.result);
}

Node Node::load(const std::filesystem::path& file) { return parse(read_text_file(file), file.string()); }

Node Node::made(Kind kind, const Node& source, std::string text) {
  Node node;
  node.kind_ = kind;
  node.file_ = source.file_;
  node.line_ = source.line_;
  node.text_line_ = source.text_line_;
  node.text_ = std::move(text);
  return node;
}

Node Node::line_of_text(int index) const {
  Node line = made(Kind::nothing, *this);
  line.line_ = text_line_ + index;
  return line;
}

const std::string& Node::text() const {
  if (!is_scalar()) fail("expected a single value");
  return text_;
}

float Node::number() const { return parse_number<float>(*this, "a number"); }

int Node::integer() const { return parse_number<int>(*this, "a whole number"); }

bool Node::boolean() const {
  if (!is_one_of(text(), {"true", "false"})) fail(fmt::format("expected true or false, not \"{}\"", text_));
  return text_ == "true";
}

const std::vector<Node>& Node::items() const {
  if (!is_list() && !is_nothing()) fail("expected a list");
  return children_;
}

const std::vector<Node>& Node::entries() const {
  if (!is_map() && !is_nothing()) fail("expected a map");
  return children_;
}

const Node* Node::find(std::string_view key) const {
  for (const Node& entry : entries()) {
    if (entry.key_ == key) return &entry;
  }
  return nullptr;
}

const Node& Node::at(std::string_view key) const {
  const Node* entry = find(key);
  if (!entry) fail(fmt::format("\"{}\" is missing", key));
  return *entry;
}

void Node::allow_only(std::initializer_list<std::string_view> keys) const {
  for (const Node& entry : entries()) {
    if (!is_one_of(entry.key_, keys)) entry.fail(fmt::format("unknown key \"{}\"", entry.key_));
  }
}

void Node::append(Node child, std::string key) {
  child.key_ = std::move(key);
  children_.push_back(std::move(child));
}

std::string Node::where() const { return fmt::format("{}:{}", file_ ? *file_ : "?", line_); }

void Node::fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", where(), message)); }

std::string read_text_file(const std::filesystem::path& file) {
  std::error_code error;
  std::ifstream stream(file, std::ios::binary);
  if (!stream || std::filesystem::is_directory(file, error)) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace ink
