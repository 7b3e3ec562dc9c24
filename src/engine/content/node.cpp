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
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/strings.h"

namespace ink {
namespace {

const std::string* intern(std::string_view file) {
  static std::set<std::string, std::less<>> files;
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
  std::string_view rest = yaml.substr(std::min<size_t>(error.mark.pos, yaml.size()));
  rest = trimmed(rest.substr(0, rest.find('\n')));
  if (rest.empty()) return error.msg;
  if (rest.starts_with('?')) return R"(a text with a "?" in it needs quotes inside [ ] or { })";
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
    node.text_ = std::move(text);
    return node;
  }

  Node result;

 private:
  struct Open {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key = {};
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(make(Node::Kind::nothing, mark), anchor); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    if (!anchored_.contains(anchor)) make(Node::Kind::nothing, mark).fail("an alias cannot be inside its own anchor");
    add(anchored_[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    if (!is_closed_quote(yaml_, static_cast<size_t>(std::max(mark.pos, 0)))) {
      make(Node::Kind::nothing, mark).fail("this quote is never closed");
    }
    add(make(Node::Kind::scalar, mark, text), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({make(Node::Kind::list, mark), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({make(Node::Kind::map, mark), anchor});
  }
  void OnSequenceEnd() override { close(); }
  void OnMapEnd() override { close(); }

  void close() {
    Open closed = std::move(open_.back());
    open_.pop_back();
    add(std::move(closed.node), closed.anchor);
  }

  void add(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchored_[anchor] = node;
    if (open_.empty()) {
      result = std::move(node);
      return;
    }
    auto& [container, container_anchor, key] = open_.back();
    if (container.is_list()) {
      container.append(std::move(node));
    } else if (!key) {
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
  std::map<YAML::anchor_t, Node> anchored_;
};

void check_text(std::string_view text, std::string_view file, int first_line) {
  if (const size_t nul = text.find('\0'); nul != text.npos) {
    const auto line = first_line + std::ranges::count(text.substr(0, nul), '\n');
    throw ContentError(fmt::format("{}:{}: a NUL byte: this is not text", file, line));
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
  node.text_ = std::move(text);
  return node;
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
